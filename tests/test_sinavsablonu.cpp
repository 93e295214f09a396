#include "document/Denetim.h"
#include "document/FmtError.h"
#include "document/FmtSatiri.h"
#include "sheet/NotDenetimi.h"
#include "sheet/NotYerlesimi.h"
#include "sheet/SayfaGeometrisi.h"
#include "sheet/SablonKomutu.h"
#include "sheet/SinavSablonu.h"
#include "sheet/TasarimModeli.h"

#include <QSet>
#include <QUndoStack>
#include <QtTest>

// Exam templates and question blocks: a form the reader reads without a
// problem, blocks that never overlap, questions numbered per subject, a
// clear refusal of what does not fit, and one undo step for all of it.
Q_DECLARE_METATYPE(SinavSablonu)

class TestSinavSablonu : public QObject
{
    Q_OBJECT
private slots:
    void sorunsuzForm_data();
    void sorunsuzForm();
    void bosHucre_data();
    void bosHucre();
    void sigmayan_data();
    void sigmayan();
    void soruBlogu_data();
    void soruBlogu();
    void tekGeriAlAdimi();
};

namespace {

// The accepted baseline: 60 rows, 48 columns and three subjects of 40, 40 and 20 questions.
// Changing it shifts the numbers in the expected messages of sigmayan_data.
SinavSablonu ornek()
{
    SinavSablonu g;
    g.formAdi = QStringLiteral("DENEME SINAVI");
    g.dersler = {{QStringLiteral("Türkçe"), 40, 5}, {QStringLiteral("Matematik"), 40, 5},
                 {QStringLiteral("Fen Bilimleri"), 20, 5}};
    return g;
}

// Every block lies inside the declared columns and the form's rows, and no
// two share a cell; every field and its caption lie inside a block.
void yerlesimiDenetle(const SablonParcasi &p, int tmSayi, int sol, int sag)
{
    // Both column limits are inclusive, hence the + 1: 0 to 47 gives a width of 48.
    const QRect sinir(sol, 0, sag - sol + 1, tmSayi);
    for (int i = 0; i < p.bloklar.size(); ++i) {
        QVERIFY2(sinir.contains(p.bloklar[i]), qPrintable(QStringLiteral("blok %1 dışarıda").arg(i)));
        for (int j = i + 1; j < p.bloklar.size(); ++j)
            QVERIFY2(!p.bloklar[i].intersects(p.bloklar[j]), qPrintable(QStringLiteral("blok %1 ve %2").arg(i).arg(j)));
    }
    for (const SablonAlani &a : p.alanlar) {
        // The field and its caption must lie in the same block; a caption in a neighbouring block
        // does not count. A field without caption cells is judged by its own cells alone.
        bool icinde = false;
        for (const QRect &b : p.bloklar)
            if (b.contains(a.alan.hucreler) && (!a.notu.baslikHucreleri || b.contains(*a.notu.baslikHucreleri)))
                icinde = true;
        QVERIFY2(icinde, qPrintable(a.ad));
        // Question numbers stand in the two cells left of the rows; write-in
        // boxes on the row above: both must be the block's too.
        if (a.notu.soruNumaralari) {
            const QRect &h = a.alan.hucreler;
            // Two columns wide and as tall as the field: answers starting in column 10 have their
            // numbers in columns 8 and 9.
            const QRect numaralar(h.x() - 2, h.y(), 2, h.height());
            QVERIFY(std::any_of(p.bloklar.cbegin(), p.bloklar.cend(), [&](const QRect &b) { return b.contains(numaralar); }));
        }
        if (a.notu.yazmaKutulari) {
            // Moves the field up one row and cuts its height to 1. A field of 3x10 cells at 5,4
            // becomes 5,3 3x10 and then 5,3 3x1.
            const QRect kutular = a.alan.hucreler.translated(0, -1).adjusted(0, 0, 0, 1 - a.alan.hucreler.height());
            QVERIFY(std::any_of(p.bloklar.cbegin(), p.bloklar.cend(), [&](const QRect &b) { return b.contains(kutular); }));
        }
    }
}

} // namespace

void TestSinavSablonu::sorunsuzForm_data()
{
    QTest::addColumn<SinavSablonu>("girdi");

    QTest::newRow("üç ders, şerit solda") << ornek();
    SinavSablonu g = ornek();
    g.tmSolda = false;
    QTest::newRow("şerit sağda") << g;
    g = ornek();
    g.kitapcikTuru = 4;
    g.dersler = {{QStringLiteral("Din"), 20, 4}, {QStringLiteral("İngilizce"), 20, 4}, {QStringLiteral("Tarih"), 25, 5}};
    QTest::newRow("A-D kitapçık, dört seçenek") << g;
    g = ornek();
    g.ogrenciNoHane = 0;
    g.adHarf = 0;
    g.sinifHane = 0;
    g.subeler.clear();
    g.kitapcikTuru = 0;
    g.formAdi.clear();
    g.dersler = {{QStringLiteral("Genel"), 120, 5}};
    QTest::newRow("yalnız tek uzun ders") << g;
    g = ornek();
    g.enFazlaSatir = 10;
    g.dersler = {{QStringLiteral("Türkçe"), 30, 5}, {QStringLiteral("Sosyal"), 15, 4}};
    QTest::newRow("sütunda en çok 10 soru") << g;
    g = ornek();
    g.tmSayi = 70;
    g.sutunSayisi = 50;
    g.adHarf = 20;
    g.dersler = {{QStringLiteral("Türkçe"), 40, 5}, {QStringLiteral("Matematik"), 40, 5},
                 {QStringLiteral("Fen"), 30, 5}, {QStringLiteral("Sosyal"), 30, 5}};
    QTest::newRow("70 satır, 50 sütun, dört ders") << g;
}

void TestSinavSablonu::sorunsuzForm()
{
    QFETCH(SinavSablonu, girdi);
    const SinavFormu f = sinavFormu(girdi);

    // The form as FMT lines passes the very check "Sorunlar" and check run.
    const QStringList satirlar = sinavFormuSatirlari(f);
    QCOMPARE(satirlar.size(), f.alanlar.size() + 1);
    const QList<Sorun> sorunlar = formuDenetle(satirlar);
    for (const Sorun &s : sorunlar)
        qWarning().noquote() << s.satir << s.metin() << satirlar.value(s.satir - 1);
    QVERIFY(sorunlar.isEmpty());
    QCOMPARE(FmtBasligi::oku(satirlar.first()).tmSolda(), girdi.tmSolda);

    const auto [sol, sag] = kullanilanSutunlar(girdi.sutunSayisi, girdi.tmSolda);
    yerlesimiDenetle(f, girdi.tmSayi, sol, sag);
    if (QTest::currentTestFailed())
        return;

    // Every note where the design puts it (captions, numbers, boxes, texts)
    // lies on the form's cells and on no field's bubble: the reader would
    // see its ink.
    TasarimModeli m;
    yeniFormuAc(m, f.ayar, f.baslik, &f, QStringLiteral("Sınav şablonu"));
    const QRect sinir(sol, 0, sag - sol + 1, girdi.tmSayi);
    const QList<NotYeri> notlar = notYerleri(m);
    QVERIFY(notlar.size() > f.alanlar.size());
    for (const NotYeri &y : notlar) {
        QVERIFY2(sinir.contains(y.hucreler), qPrintable(y.metin));
        for (int n : m.alanNumaralari())
            QVERIFY2(!m.alan(n)->hucreler.intersects(y.hucreler),
                     qPrintable(QStringLiteral("%1 / %2").arg(y.metin, m.satir(n)[FsAd])));
    }

    // Each subject: its questions numbered 1.. across its columns, every
    // column within the row limit, the caption on its first column only.
    for (const DersGirdisi &d : girdi.dersler) {
        int sonraki = 1;
        int sutun = 0;
        for (const SablonAlani &a : f.alanlar) {
            if (a.notu.baslik != d.ad || !a.notu.soruNumaralari)
                continue;
            QCOMPARE(a.notu.ilkSoru, sonraki);
            QCOMPARE(a.alan.hucreler.width(), d.secenekSayisi);
            QCOMPARE(a.alan.veri, QStringLiteral("ABCDE").left(d.secenekSayisi));
            QCOMPARE(a.notu.baslikGoster, sutun == 0);
            if (girdi.enFazlaSatir > 0)
                QVERIFY(a.alan.hucreler.height() <= girdi.enFazlaSatir);
            sonraki += a.alan.hucreler.height();
            ++sutun;
        }
        QCOMPARE(sonraki - 1, d.soruSayisi);
    }
    // The name field carries the 29 letters, one write-in box a column.
    for (const SablonAlani &a : f.alanlar)
        if (a.ad == QLatin1String("AD")) {
            QCOMPARE(a.alan.veri, QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"));
            QCOMPARE(a.alan.hucreler.width(), girdi.adHarf);
            QVERIFY(a.notu.yazmaKutulari);
        }
}

void TestSinavSablonu::bosHucre_data()
{
    QTest::addColumn<SinavSablonu>("girdi");
    QTest::addColumn<bool>("yayilir");   // the example an exam centre would print

    SinavSablonu g = ornek();
    g.dersler = {{QStringLiteral("Türkçe"), 20, 5}, {QStringLiteral("Matematik"), 20, 5},
                 {QStringLiteral("Fen Bilimleri"), 20, 5}};
    QTest::newRow("üç ders, 60 soru, şerit solda") << g << true;
    g.tmSolda = false;
    QTest::newRow("üç ders, 60 soru, şerit sağda") << g << true;
    g = ornek();
    QTest::newRow("üç ders, 100 soru") << g << false;
    g.tmSolda = false;
    g.sutunSayisi = 50;
    QTest::newRow("100 soru, şerit sağda, 50 sütun") << g << false;
    g = ornek();
    g.kitapcikTuru = 4;
    g.dersler = {{QStringLiteral("Din"), 20, 4}, {QStringLiteral("İngilizce"), 20, 4}, {QStringLiteral("Tarih"), 25, 5}};
    QTest::newRow("dört seçenek, A-D kitapçık") << g << false;
    g = ornek();
    g.tmSayi = 40;
    g.adHarf = 0;
    g.dersler = {{QStringLiteral("Türkçe"), 15, 4}, {QStringLiteral("Matematik"), 15, 4}};
    QTest::newRow("40 satır, adsız") << g << false;
    g = ornek();
    g.tmSayi = 70;
    g.sutunSayisi = 50;
    g.enFazlaSatir = 15;
    g.dersler = {{QStringLiteral("Türkçe"), 30, 5}, {QStringLiteral("Matematik"), 30, 4},
                 {QStringLiteral("Fen"), 15, 5}, {QStringLiteral("Sosyal"), 15, 5}};
    QTest::newRow("70 satır, sütunda 15 soru") << g << false;
    g = ornek();
    g.ogrenciNoHane = 0;
    g.adHarf = 0;
    g.sinifHane = 0;
    g.subeler.clear();
    g.kitapcikTuru = 0;
    g.dersler = {{QStringLiteral("Genel"), 200, 5}};
    QTest::newRow("öğrenci bilgisi yok, tek ders") << g << false;
}

// Every note of a template (caption, number, write-in box, text) keeps one
// free cell from the timing-mark strip and from any other field's bubbles,
// and the fields keep one from the strip; the example spreads over the page.
void TestSinavSablonu::bosHucre()
{
    QFETCH(SinavSablonu, girdi);
    QFETCH(bool, yayilir);
    const SinavFormu f = sinavFormu(girdi);
    TasarimModeli m;
    yeniFormuAc(m, f.ayar, f.baslik, &f, QStringLiteral("Sınav şablonu"));
    QVERIFY(notSorunlari(m, girdi.tmSolda).isEmpty());

    // The strip lies left of column 0 or right of column 49.
    const auto seridinYaninda = [&](const QRect &r) {
        return girdi.tmSolda ? r.left() < 1 : r.right() > geo::SutunAdedi - 2;
    };
    for (const NotYeri &y : notYerleri(m)) {
        const QRect cevresi = y.hucreler.adjusted(-1, -1, 1, 1);
        QVERIFY2(!seridinYaninda(y.hucreler), qPrintable(y.metin));
        for (int n : m.alanNumaralari())
            if (n != y.alan)
                QVERIFY2(!m.alan(n)->hucreler.intersects(cevresi),
                         qPrintable(QStringLiteral("%1 / %2").arg(y.metin, m.satir(n)[FsAd])));
    }
    for (int n : m.alanNumaralari())
        QVERIFY2(!seridinYaninda(m.alan(n)->hucreler), qPrintable(m.satir(n)[FsAd]));

    if (!yayilir)
        return;
    // The blocks reach over 85 % of the declared rows and of the 50 columns
    // less the one kept free beside the strip.
    QRect kapli;
    for (const QRect &b : f.bloklar)
        kapli = kapli.united(b);
    QVERIFY2(kapli.height() * 100 >= 85 * girdi.tmSayi, qPrintable(QString::number(kapli.height())));
    QVERIFY2(kapli.width() * 100 >= 85 * (geo::SutunAdedi - 1), qPrintable(QString::number(kapli.width())));
    // The subjects themselves, not only the student's band, reach the last
    // rows and the far side.
    int enAlt = 0, enSag = 0, enSol = geo::SutunAdedi;
    for (const SablonAlani &a : f.alanlar)
        if (a.notu.soruNumaralari) {
            enAlt = std::max(enAlt, a.alan.hucreler.bottom());
            enSag = std::max(enSag, a.alan.hucreler.right());
            enSol = std::min(enSol, a.alan.hucreler.left() - 2);
        }
    QVERIFY2((enAlt + 1) * 100 >= 85 * girdi.tmSayi, qPrintable(QString::number(enAlt)));
    QVERIFY2((enSag - enSol + 1) * 100 >= 85 * (geo::SutunAdedi - 1), qPrintable(QString::number(enSag - enSol)));
}

void TestSinavSablonu::sigmayan_data()
{
    QTest::addColumn<SinavSablonu>("girdi");
    QTest::addColumn<QString>("ileti");

    SinavSablonu g = ornek();
    g.dersler << DersGirdisi{QStringLiteral("Sosyal"), 60, 5} << DersGirdisi{QStringLiteral("Din"), 40, 5};
    // 60 rows: 24 rows a column under the band; the band's right leaves 14
    // columns beside it. The five subjects need more than the 48 columns.
    QTest::newRow("çok soru") << g << QStringLiteral("Dersler 48 sütuna sığmıyor: ");
    g = ornek();
    g.adHarf = 40;
    QTest::newRow("geniş kimlik") << g
                                  << QStringLiteral("Öğrenci bilgileri (numara, ad, sınıf, şube, kitapçık) 48 sütuna sığmıyor: 18 sütun fazla");
    g = ornek();
    g.tmSayi = 30;
    QTest::newRow("ad 30 satıra sığmaz") << g << QStringLiteral("\"ADI SOYADI\" bloğu 30 satırlık forma sığmıyor: 5 satır fazla");
    g = ornek();
    g.dersler = {{QStringLiteral("Türkçe"), 10, 3}};
    QTest::newRow("üç seçenek") << g << QStringLiteral("seçenek sayısı 4 (ABCD) ya da 5 (ABCDE) olmalı; 3 verildi");
    g = ornek();
    g.dersler = {{QStringLiteral("Türkçe"), 10, 5}, {QStringLiteral("TÜRKÇE"), 10, 5}};
    QTest::newRow("aynı ad") << g << QStringLiteral("\"TÜRKÇE\" adı iki kez verildi");
    g = ornek();
    g.dersler = {{QStringLiteral("A=B"), 10, 5}};
    QTest::newRow("adda eşittir") << g << QStringLiteral("\"A=B\" ders adında \"=\" olamaz");
    g = ornek();
    g.dersler = {{QStringLiteral("Ad"), 10, 5}};
    QTest::newRow("ayrılmış ad") << g << QStringLiteral("\"AD\" adı öğrenci bilgilerinin alanına ayrılmış");
    g = ornek();
    g.sutunSayisi = 51;
    QTest::newRow("51 sütun") << g << QStringLiteral("Sütun sayısı 10 ile 50 arasında olmalı; 51 verildi");
}

void TestSinavSablonu::sigmayan()
{
    QFETCH(SinavSablonu, girdi);
    QFETCH(QString, ileti);
    try {
        sinavFormu(girdi);
        // QFAIL records the failure and returns, so an accepted template never reaches the message
        // check.
        QFAIL("sığmayan şablon kabul edildi");
    } catch (const FmtError &e) {
        QVERIFY2(e.mesaj().contains(ileti), qPrintable(e.mesaj()));
    }
}

void TestSinavSablonu::soruBlogu_data()
{
    QTest::addColumn<int>("soru");
    QTest::addColumn<int>("secenek");
    QTest::addColumn<int>("enFazla");
    QTest::addColumn<QPoint>("hucre");
    QTest::addColumn<QList<int>>("sutunlar");   // rows of each column; empty: refused
    QTest::addColumn<QString>("ileti");

    QTest::newRow("tek sütun") << 15 << 5 << 20 << QPoint(2, 5) << QList<int>{15} << QString();
    QTest::newRow("üç sütuna bölünür") << 50 << 4 << 20 << QPoint(0, 0) << QList<int>{20, 20, 10} << QString();
    QTest::newRow("alttaki satırlar sınır") << 30 << 5 << 40 << QPoint(0, 45) << QList<int>{14, 14, 2} << QString();
    QTest::newRow("sağa taşar") << 100 << 5 << 10 << QPoint(0, 0) << QList<int>{}
                               << QStringLiteral("100 soruluk blok 10 sütuna bölününce sığmıyor: 31 sütun fazla");
    QTest::newRow("son satırda") << 10 << 5 << 10 << QPoint(0, 59) << QList<int>{}
                                << QStringLiteral("en az 2 satır gerekir, 1 satır var");
}

void TestSinavSablonu::soruBlogu()
{
    QFETCH(int, soru);
    QFETCH(int, secenek);
    QFETCH(int, enFazla);
    QFETCH(QPoint, hucre);
    QFETCH(QList<int>, sutunlar);
    QFETCH(QString, ileti);

    SoruBlogu b;
    b.ad = QStringLiteral("Fizik");
    b.soruSayisi = soru;
    b.secenekSayisi = secenek;
    b.enFazlaSatir = enFazla;
    b.ilkSoru = 21;
    try {
        const SablonParcasi p = ::soruBlogu(b, hucre, 60, 0, 47);
        QVERIFY2(ileti.isEmpty(), "sığmayan blok kabul edildi");
        QList<int> satirlar;
        int sonraki = 21;
        for (const SablonAlani &a : p.alanlar) {
            satirlar << a.alan.hucreler.height();
            QCOMPARE(a.notu.ilkSoru, sonraki);
            sonraki += a.alan.hucreler.height();
            QCOMPARE(a.ad, sutunlar.size() > 1 ? QStringLiteral("FİZİK_%1").arg(satirlar.size()) : QStringLiteral("FİZİK"));
        }
        QCOMPARE(satirlar, sutunlar);
        QCOMPARE(p.alanlar.first().notu.baslikHucreleri->topLeft(), hucre);
        yerlesimiDenetle(p, 60, 0, 47);
        // A column's numbers and caption keep a free cell from the bubbles
        // of the column before it.
        for (int i = 0; i < p.bloklar.size(); ++i)
            for (int j = 0; j < p.alanlar.size(); ++j)
                if (i != j)
                    QVERIFY(!p.bloklar[i].adjusted(-1, -1, 1, 1).intersects(p.alanlar[j].alan.hucreler));
    } catch (const FmtError &e) {
        QVERIFY2(!ileti.isEmpty() && e.mesaj().contains(ileti), qPrintable(e.mesaj()));
    }
}

void TestSinavSablonu::tekGeriAlAdimi()
{
    // A design with one field of its own; the template's fields come after it.
    TasarimModeli m;
    const SinavFormu f = sinavFormu(ornek());
    TasarimVerisi veri;
    veri.baslik() = f.baslik;
    m.ac(f.ayar, veri);
    SablonAlani kendi;
    kendi.ad = QStringLiteral("ESKİ");
    kendi.alan = {QRect(40, 50, 2, 1), 1, QStringLiteral("AB"), 1};
    m.degistir(m.yeniNumara(), AlanDurumu{sablonSatiri(kendi, 60, true), kendi.alan}, QStringLiteral("Alan çiz"));
    // Taken after the design's own field is in, so that one undo of the template must lead back to
    // exactly this state.
    const QStringList once = m.geriYaz();
    const SayfaNotlari notlarOnce = m.notlar();

    parcayiKoy(m, f, QStringLiteral("Sınav şablonu"));
    // One step for the field drawn above and one for the whole template, however many fields and
    // notes it brings.
    QCOMPARE(m.geriAlYigini()->count(), 2);
    QCOMPARE(m.geriAlYigini()->undoText(), QStringLiteral("Sınav şablonu"));
    const QStringList sonra = m.geriYaz();
    QCOMPARE(sonra.size(), once.size() + f.alanlar.size());
    QCOMPARE(sonra.mid(0, once.size()), once);
    // mid(1) drops the template's header line, because the design keeps its own.
    QCOMPARE(sonra.mid(once.size()), sinavFormuSatirlari(f).mid(1));
    QCOMPARE(m.notlar().metinler, f.metinler);
    // The notes are under the numbers the fields got.
    for (int i = 0; i < f.alanlar.size(); ++i)
        QCOMPARE(m.notlar().alan(2 + i), f.alanlar[i].notu);
    // Kept before the undo, to be compared with what redo restores.
    const SayfaNotlari notlarSonra = m.notlar();

    m.geriAlYigini()->undo();
    QCOMPARE(m.geriYaz(), once);
    QCOMPARE(m.notlar(), notlarOnce);
    m.geriAlYigini()->redo();
    QCOMPARE(m.geriYaz(), sonra);
    QCOMPARE(m.notlar(), notlarSonra);
}

// Runs with a QCoreApplication only, so no display is needed; a test that creates widgets here
// would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestSinavSablonu)
#include "test_sinavsablonu.moc"
