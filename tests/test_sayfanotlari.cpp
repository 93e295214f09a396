#include "sheet/GeriAlKomutlari.h"
#include "sheet/NotCizimi.h"
#include "sheet/NotYerlesimi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QPainter>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

// The sheet's notes without a window: where each note lies, and what the
// drawing puts there.
class TestSayfaNotlari : public QObject
{
    Q_OBJECT
private slots:
    void yerler_data();
    void yerler();
    void cizim();
    void resimler();
    void duzenleme_data();
    void duzenleme();
    void geriYazim();
};

Q_DECLARE_METATYPE(AlanNotu)

namespace {

FmtSatiri satirYap(bool dikey, const QString &ad)
{
    FmtSatiri s;
    s[FsBasSatir] = QStringLiteral("01");
    s[FsHarf] = QStringLiteral("H");
    s[FsDuzen] = dikey ? QStringLiteral("D") : QStringLiteral("Y");
    s[FsVeri] = QStringLiteral("ABCD");
    s[FsAd] = ad;
    return s;
}

// One field (area 1) at `hucreler` with the notes `not_`, on a 60-row form.
void tekAlan(TasarimModeli &m, bool dikey, QRect hucreler, const AlanNotu &not_)
{
    TasarimVerisi veri;
    veri.baslik() = QStringLiteral("60=48=2=D=DENEME");
    veri.satir(1) = satirYap(dikey, QStringLiteral("AD"));
    m.ac(FormAyarlari{60, false}, veri, {{1, Alan{hucreler, dikey ? 0 : 1, QStringLiteral("ABCD"), 1}}});
    SayfaNotlari n;
    n.alanlar.insert(1, not_);
    m.notlariAc(n);
}

QString yaz(const QList<NotYeri> &yerler)
{
    static const char *const adlar[] = {"baslik", "numara", "kutu", "metin", "resim"};
    QStringList s;
    for (const NotYeri &y : yerler)
        s << QStringLiteral("%1#%2 %3,%4 %5x%6 %7")
                 .arg(QLatin1String(adlar[int(y.tur)]))
                 .arg(y.sira)
                 .arg(y.hucreler.x())
                 .arg(y.hucreler.y())
                 .arg(y.hucreler.width())
                 .arg(y.hucreler.height())
                 .arg(y.metin);
    return s.join(QLatin1String(" | "));
}

} // namespace

void TestSayfaNotlari::yerler_data()
{
    QTest::addColumn<bool>("dikey");
    QTest::addColumn<QRect>("hucreler");
    QTest::addColumn<AlanNotu>("not_");
    QTest::addColumn<QString>("beklenen");

    AlanNotu n;
    QTest::newRow("default caption: the name, above") << true << QRect(5, 4, 3, 10) << n << "baslik#0 5,3 3x1 AD";
    QTest::newRow("no row above: the caption goes left")
        << true << QRect(5, 0, 3, 10) << n << "baslik#0 3,0 2x1 AD";
    QTest::newRow("top-left corner: no room, no caption") << true << QRect(0, 0, 3, 10) << n << "";
    AlanNotu kitapcik;
    kitapcik.baslik = QStringLiteral("KİTAPÇIK");
    QTest::newRow("one column: the caption as wide as its text")
        << true << QRect(20, 4, 1, 2) << kitapcik << "baslik#0 20,3 4x1 KİTAPÇIK";
    QTest::newRow("...but not past the last column")
        << true << QRect(48, 4, 1, 2) << kitapcik << "baslik#0 48,3 2x1 KİTAPÇIK";

    n.baslik = QStringLiteral("ÖĞRENCİ NUMARASI");
    n.yazmaKutulari = true;
    QTest::newRow("write-in boxes, caption above them")
        << true << QRect(5, 4, 3, 10) << n
        << "baslik#0 5,2 7x1 ÖĞRENCİ NUMARASI | kutu#0 5,3 1x1  | kutu#1 6,3 1x1  | kutu#2 7,3 1x1 ";
    QTest::newRow("boxes are for vertical fields only")
        << false << QRect(5, 4, 3, 2) << n << "baslik#0 5,3 7x1 ÖĞRENCİ NUMARASI";
    QTest::newRow("no row for the boxes") << true << QRect(9, 0, 1, 10) << n
                                          << "baslik#0 2,0 7x1 ÖĞRENCİ NUMARASI";

    n = AlanNotu{};
    n.soruNumaralari = true;
    n.ilkSoru = 21;
    n.yer = BaslikYeri::Sol;
    QTest::newRow("numbers from 21, caption left of them")
        << false << QRect(10, 7, 4, 3) << n
        << "baslik#0 6,7 2x1 AD | numara#0 8,7 2x1 21 | numara#1 8,8 2x1 22 | numara#2 8,9 2x1 23";
    QTest::newRow("numbers are for horizontal fields only")
        << true << QRect(10, 7, 1, 3) << n << "baslik#0 8,7 2x1 AD";
    QTest::newRow("one cell for the numbers in column 1")
        << false << QRect(1, 7, 4, 2) << n << "baslik#0 1,6 4x1 AD | numara#0 0,7 1x1 21 | numara#1 0,8 1x1 22";

    n = AlanNotu{};
    n.baslikHucreleri = QRect(20, 1, 8, 2);
    QTest::newRow("a caption moved by the user stays there")
        << true << QRect(5, 4, 3, 10) << n << "baslik#0 20,1 8x2 AD";
    n.baslikGoster = false;
    QTest::newRow("hidden caption") << true << QRect(5, 4, 3, 10) << n << "";
    AlanNotu bosBaslik;
    bosBaslik.baslik.emplace();
    QTest::newRow("empty caption") << true << QRect(5, 4, 3, 10) << bosBaslik << "";
}

void TestSayfaNotlari::yerler()
{
    QFETCH(bool, dikey);
    QFETCH(QRect, hucreler);
    QFETCH(AlanNotu, not_);
    QFETCH(QString, beklenen);
    TasarimModeli m;
    tekAlan(m, dikey, hucreler, not_);
    QCOMPARE(yaz(notYerleri(m)), beklenen);
}

void TestSayfaNotlari::cizim()
{
    // Boxes over a vertical field, a text block and a picture that is not
    // there, drawn at 2x as a printed page would be.
    TasarimModeli m;
    AlanNotu n;
    n.yazmaKutulari = true;
    n.baslikGoster = false;
    tekAlan(m, true, QRect(2, 3, 2, 4), n);
    SayfaNotlari notlar = m.notlar();
    notlar.metinler.append({QRect(10, 0, 10, 2), QStringLiteral("SINAV"), 14, true, Qt::AlignCenter});
    notlar.resimler.append({QRect(30, 0, 4, 4), QStringLiteral("yok.png")});
    notlar.alanlar.remove(99);
    m.notlariAc(notlar);

    const QList<NotYeri> yerler = notYerleri(m);
    QCOMPARE(yaz(yerler), QStringLiteral("kutu#0 2,2 1x1  | kutu#1 3,2 1x1  | metin#0 10,0 10x2 SINAV | resim#0 30,0 4x4 "));

    QImage resim(850 * 2, 1190 * 2, QImage::Format_RGB32);
    resim.fill(Qt::white);
    {
        QPainter p(&resim);
        p.scale(2, 2);
        notlariCiz(p, m, QDir::tempPath());
    }
    // Device pixels darker than `esik` in the cells.
    auto murekkep = [&](QRect hucre, int esik = 160) {
        int koyu = 0;
        const QRect r(hucre.x() * 34, hucre.y() * 34, hucre.width() * 34, hucre.height() * 34);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                koyu += qGray(resim.pixel(x, y)) < esik;
        return koyu;
    };
    // A box: ink on its edge, none in its middle nor on the field below.
    QVERIFY(murekkep(QRect(2, 2, 1, 1)) > 0);
    QCOMPARE(qGray(resim.pixel(2 * 34 + 17, 2 * 34 + 17)), 255);
    QCOMPARE(murekkep(QRect(2, 3, 2, 4), 255), 0);
    // The text inside its block, the missing picture as its outline only.
    QVERIFY(murekkep(QRect(10, 0, 10, 2)) > 50);
    QVERIFY(murekkep(QRect(30, 0, 4, 4), 250) > 0);
    QCOMPARE(murekkep(QRect(31, 1, 2, 2), 255), 0);
    // Nothing anywhere else.
    QCOMPARE(murekkep(QRect(0, 4, 50, 60), 255), 0);
    QCOMPARE(murekkep(QRect(0, 0, 2, 4), 255), 0);
}

void TestSayfaNotlari::resimler()
{
    // A PNG by a path relative to the form's folder and an SVG by a full
    // path, each fitted into its block with its proportions kept; a file
    // that is not a picture is only an outline.
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    QImage kirmizi(10, 10, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    QVERIFY(kirmizi.save(klasor.filePath(QStringLiteral("logo.png"))));
    QFile svg(klasor.filePath(QStringLiteral("mavi.svg")));
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
              "<rect width='20' height='10' fill='#0000ff'/></svg>");
    svg.close();
    QFile bozuk(klasor.filePath(QStringLiteral("bozuk.png")));
    QVERIFY(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("not a picture");
    bozuk.close();

    QVERIFY(notCizimi::resimOkunurMu(QStringLiteral("logo.png"), klasor.path()));
    QVERIFY(notCizimi::resimOkunurMu(svg.fileName(), QString()));
    QVERIFY(!notCizimi::resimOkunurMu(QStringLiteral("bozuk.png"), klasor.path()));
    QVERIFY(!notCizimi::resimOkunurMu(QStringLiteral("logo.png"), QDir::rootPath() + QStringLiteral("yok")));

    TasarimModeli m;
    tekAlan(m, true, QRect(40, 40, 1, 1), AlanNotu{});
    SayfaNotlari notlar = m.notlar();
    notlar.resimler = {{QRect(0, 0, 4, 2), QStringLiteral("logo.png")},
                       {QRect(0, 4, 2, 4), svg.fileName()},
                       {QRect(10, 0, 2, 2), QStringLiteral("bozuk.png")}};
    m.notlariAc(notlar);
    QImage resim(850, 1190, QImage::Format_RGB32);
    resim.fill(Qt::white);
    {
        QPainter p(&resim);
        notlariCiz(p, m, klasor.path());
    }
    // The square logo in the middle 34 x 34 of its 68 x 34 block.
    QCOMPARE(resim.pixel(34, 17), qRgb(255, 0, 0));
    QCOMPARE(resim.pixel(20, 17), qRgb(255, 0, 0));
    QCOMPARE(resim.pixel(12, 17), qRgb(255, 255, 255));
    QCOMPARE(resim.pixel(56, 17), qRgb(255, 255, 255));
    // The wide SVG across its 34 x 68 block, 17 high in the middle.
    QCOMPARE(resim.pixel(17, 68 + 34), qRgb(0, 0, 255));
    QCOMPARE(resim.pixel(17, 68 + 10), qRgb(255, 255, 255));
    // The broken one: an outline, white inside.
    int kenar = 0;
    for (int y = 0; y < 34; ++y)
        kenar += resim.pixel(170, y) != qRgb(255, 255, 255);
    QVERIFY(kenar > 10);
    QCOMPARE(resim.pixel(187, 17), qRgb(255, 255, 255));
}

void TestSayfaNotlari::duzenleme_data()
{
    QTest::addColumn<QString>("hareket");
    QTest::addColumn<QString>("adim");
    QTest::newRow("caption text") << "başlık" << geriAl::BaslikDuzenle;
    QTest::newRow("caption hidden") << "gizle" << geriAl::BaslikDuzenle;
    QTest::newRow("caption to the left") << "sola" << geriAl::BaslikDuzenle;
    QTest::newRow("caption moved") << "başlık taşı" << geriAl::NotTasi;
    QTest::newRow("question numbers") << "numaralar" << geriAl::SoruNumaralari;
    QTest::newRow("write-in boxes") << "kutular" << geriAl::YazmaKutulari;
    QTest::newRow("text added") << "metin ekle" << geriAl::MetinEkle;
    QTest::newRow("text edited") << "metin düzenle" << geriAl::MetinDuzenle;
    QTest::newRow("text resized") << "metin boyutlandır" << geriAl::NotBoyutlandir;
    QTest::newRow("text deleted") << "metin sil" << geriAl::MetinSil;
    QTest::newRow("picture added") << "resim ekle" << geriAl::ResimEkle;
    QTest::newRow("picture moved") << "resim taşı" << geriAl::NotTasi;
    QTest::newRow("picture deleted") << "resim sil" << geriAl::ResimSil;
}

void TestSayfaNotlari::duzenleme()
{
    // Every kind of note edit is one step: undo gives back the notes before
    // it, redo the notes after it, and the step carries its name.
    QFETCH(QString, hareket);
    QFETCH(QString, adim);
    TasarimModeli m;
    tekAlan(m, true, QRect(5, 4, 3, 10), AlanNotu{});
    SayfaNotlari once = m.notlar();
    once.metinler.append({QRect(0, 0, 10, 2), QStringLiteral("MATEMATİK SINAVI"), 16, true});
    once.resimler.append({QRect(40, 0, 4, 4), QStringLiteral("logo.svg")});
    m.notlariAc(once);
    QUndoStack &yigin = *m.geriAlYigini();
    QCOMPARE(yigin.count(), 0);

    SayfaNotlari sonra = once;
    AlanNotu &an = sonra.alanlar[1];
    if (hareket == "başlık")
        an.baslik = QStringLiteral("ÖĞRENCİ NO");
    else if (hareket == "gizle")
        an.baslikGoster = false;
    else if (hareket == "sola")
        an.yer = BaslikYeri::Sol;
    else if (hareket == "başlık taşı")
        an.baslikHucreleri = QRect(20, 1, 6, 1);
    else if (hareket == "numaralar") {
        an.soruNumaralari = true;
        an.ilkSoru = 21;
    } else if (hareket == "kutular")
        an.yazmaKutulari = true;
    else if (hareket == "metin ekle")
        sonra.metinler.append({QRect(0, 60, 20, 1), QStringLiteral("Adı Soyadı / İmza")});
    else if (hareket == "metin düzenle") {
        sonra.metinler[0].metin = QStringLiteral("FİZİK");
        sonra.metinler[0].punto = 12;
        sonra.metinler[0].kalin = false;
    } else if (hareket == "metin boyutlandır")
        sonra.metinler[0].hucreler = QRect(0, 0, 12, 3);
    else if (hareket == "metin sil")
        sonra.metinler.removeAt(0);
    else if (hareket == "resim ekle")
        sonra.resimler.append({QRect(40, 5, 2, 2), QStringLiteral("/tmp/okul.png")});
    else if (hareket == "resim taşı")
        sonra.resimler[0].hucreler.translate(-3, 2);
    else if (hareket == "resim sil")
        sonra.resimler.clear();
    QVERIFY(sonra != once);

    QSignalSpy degisti(&m, &TasarimModeli::notlarDegisti);
    m.notlariDegistir(sonra, geriAl::ad(adim.toUtf8().constData()));
    QCOMPARE(m.notlar(), sonra);
    QCOMPARE(yigin.count(), 1);
    QCOMPARE(yigin.undoText(), adim);
    QCOMPARE(degisti.count(), 1);

    yigin.undo();
    QCOMPARE(m.notlar(), once);
    yigin.redo();
    QCOMPARE(m.notlar(), sonra);
    QCOMPARE(degisti.count(), 3);

    // The same value again is no step.
    m.notlariDegistir(sonra, adim);
    QCOMPARE(yigin.count(), 1);
    // Opening another design forgets the notes and their history.
    tekAlan(m, true, QRect(5, 4, 3, 10), AlanNotu{});
    QCOMPARE(yigin.count(), 0);
}

void TestSayfaNotlari::geriYazim()
{
    // Opened from a document: field line n is area n and takes the notes kept
    // under n. Written back, the notes go to the lines their fields are
    // written on, so that the next opening finds each caption on its field.
    const QStringList belge{
        QStringLiteral("60=48=3=D=DENEME"),
        QStringLiteral("02=02=48=48=H=D=0123456789=X=[BIR]"),
        QStringLiteral("02=02=40=40=H=D=0123456789=X=[IKI]"),
        QStringLiteral("02=02=30=30=H=D=0123456789=X=[UC]"),
    };
    TasarimModeli m;
    tasarimiYukle(belge, m);
    QCOMPARE(m.alanNumaralari(), QList<int>({1, 2, 3}));
    SayfaNotlari notlar;
    for (int n : {1, 2, 3})
        notlar.alanlar[n].baslik = QStringLiteral("Başlık %1").arg(n);
    notlar.alanlar[3].yer = BaslikYeri::Sol;
    notlar.alanlar[7].baslik = QStringLiteral("no such field");
    notlar.metinler.append({QRect(0, 0, 10, 1), QStringLiteral("SINAV")});
    m.notlariAc(notlar);
    QCOMPARE(baslikMetni(m, 2), QStringLiteral("Başlık 2"));

    // The second field deleted, a new one drawn above the others (it takes
    // the next number, so it is written last) and captioned.
    AlanDurumu silinen = m.durum(2);
    silinen.satir[FsBasSatir].clear();
    silinen.alan.reset();
    m.degistir(2, silinen, QStringLiteral("sil"));
    const int yeni = m.yeniNumara();
    FmtSatiri satir = m.satirKopyasi(1);
    satir[FsAd] = QStringLiteral("DORT");
    m.degistir(yeni, AlanDurumu{satir, Alan{QRect(20, 0, 1, 10), 0, QStringLiteral("0123456789"), 1}},
               QStringLiteral("çiz"));
    SayfaNotlari sonra = m.notlar();
    sonra.alanlar[yeni].baslik = QStringLiteral("Başlık yeni");
    sonra.alanlar[yeni].yazmaKutulari = true;
    m.notlariDegistir(sonra, QStringLiteral("başlık"));

    const QStringList yazilan = m.geriYaz();
    const SayfaNotlari yazilanNotlar = m.geriYazNotlari();
    QCOMPARE(yazilan.size(), 4);
    QVERIFY(yazilan.at(1).contains(QLatin1String("[BIR]")));
    QVERIFY(yazilan.at(2).contains(QLatin1String("[UC]")));
    QVERIFY(yazilan.at(3).contains(QLatin1String("[DORT]")));
    QCOMPARE(yazilanNotlar.alanlar.keys(), QList<int>({1, 2, 3}));
    QCOMPARE(yazilanNotlar.metinler, notlar.metinler);

    // Opened again: every field has its own caption back.
    TasarimModeli tekrar;
    tasarimiYukle(yazilan, tekrar);
    tekrar.notlariAc(yazilanNotlar);
    QStringList basliklar;
    for (int n : tekrar.alanNumaralari())
        basliklar << tekrar.satir(n)[FsAd] + QLatin1Char('=') + baslikMetni(tekrar, n);
    QCOMPARE(basliklar, QStringList({"BIR=Başlık 1", "UC=Başlık 3", "DORT=Başlık yeni"}));
    QCOMPARE(tekrar.notlar().alan(2).yer, BaslikYeri::Sol);
    QVERIFY(tekrar.notlar().alan(3).yazmaKutulari);

    // Undone, the deleted field comes back with the caption it had.
    m.geriAlYigini()->undo();
    m.geriAlYigini()->undo();
    m.geriAlYigini()->undo();
    QCOMPARE(m.geriYazNotlari().alanlar.value(2).baslik, std::optional<QString>(QStringLiteral("Başlık 2")));
    QVERIFY(!m.geriYazNotlari().alanlar.contains(4));
}

QTEST_MAIN(TestSayfaNotlari)
#include "test_sayfanotlari.moc"
