// Reading filled sheets: scans made in the test from the program's own
// printed page, filled and distorted, read back and compared with the
// record the marks must give.

#include "document/FmtError.h"
#include "scan/OkumaFormu.h"
#include "scan/SayfaOkuma.h"
#include "scan/TaramaDosyasi.h"
#include "scan/TopluOkuma.h"
#include "support/TaramaUretici.h"

#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace taramaUretici;
using tarama::OkumaAyarlari;

namespace {

// Marks that spell out the characters of a record on the example form: the
// number 4719, the answers B,E,A,D and the single answer C.
QList<Isaret> ornekIsaretler()
{
    QList<Isaret> i;
    // NUMARA: column 3..6, row 05 + digit
    const int rakamlar[] = {4, 7, 1, 9};
    for (int k = 0; k < 4; ++k)
        i.append(isaret(5 + rakamlar[k], 3 + k));
    // CEVAP: rows 20..23, columns 10 + letter index
    const int harfler[] = {1, 4, 0, 3};
    for (int k = 0; k < 4; ++k)
        i.append(isaret(20 + k, 10 + harfler[k]));
    i.append(isaret(30, 22));
    return i;
}

const QString OrnekKayit = QStringLiteral("4719BEADC");

QString oku(const QImage &resim, const QStringList &fmt, tarama::SayfaOkumasi *sonuc = nullptr,
            const OkumaAyarlari &ayar = {})
{
    const OkumaFormu form = tarama::okumaFormuKur(fmt);
    const tarama::SayfaOkumasi o = tarama::sayfaOku(resim, form, ayar);
    if (sonuc)
        *sonuc = o;
    if (!o.okundu())
        return QStringLiteral("<okunmadı: %1>").arg(o.hizalama.neden);
    return o.kayit;
}

} // namespace

class TestTarama : public QObject
{
    Q_OBJECT

private slots:
    void bozulmayaRagmenOkunur_data();
    void bozulmayaRagmenOkunur();
    void kalemIzleri_data();
    void kalemIzleri();
    void bosVeCokluIsaret();
    void kayitSirasi_data();
    void kayitSirasi();
    void dosyaBicimleri_data();
    void dosyaBicimleri();
    void hataliGirdiler_data();
    void hataliGirdiler();
    void kaybolanDosyaTopluOkumayiDurdurmaz();
    void sondakiIsaret_data();
    void sondakiIsaret();

private:
    QTemporaryDir m_klasor;
};

void TestTarama::bozulmayaRagmenOkunur_data()
{
    QTest::addColumn<bool>("solda");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("aci");
    QTest::addColumn<double>("olcek");
    QTest::addColumn<QPointF>("kayma");
    QTest::addColumn<bool>("ters");
    QTest::addColumn<double>("gurultu");
    QTest::addColumn<double>("bulaniklik");
    QTest::addColumn<int>("jpeg");

    QTest::newRow("düz, şerit solda") << true << 150 << 0.0 << 1.0 << QPointF() << false << 0.0 << 0.0 << 0;
    QTest::newRow("düz, şerit sağda") << false << 150 << 0.0 << 1.0 << QPointF() << false << 0.0 << 0.0 << 0;
    QTest::newRow("+3 derece") << true << 200 << 3.0 << 1.0 << QPointF() << false << 0.0 << 0.0 << 0;
    QTest::newRow("-3 derece, sağda") << false << 200 << -3.0 << 1.0 << QPointF() << false << 0.0 << 0.0 << 0;
    QTest::newRow("%3 büyük") << true << 150 << 0.0 << 1.03 << QPointF() << false << 0.0 << 0.0 << 0;
    QTest::newRow("%3 küçük") << false << 150 << 0.0 << 0.97 << QPointF() << false << 0.0 << 0.0 << 0;
    QTest::newRow("kaymış") << true << 150 << 0.0 << 1.0 << QPointF(-8, 15) << false << 0.0 << 0.0 << 0;
    QTest::newRow("ters, solda") << true << 150 << 0.0 << 1.0 << QPointF() << true << 0.0 << 0.0 << 0;
    QTest::newRow("ters, sağda, eğik") << false << 200 << 2.0 << 0.98 << QPointF(3, -4) << true << 0.0 << 0.0 << 0;
    QTest::newRow("gürültü, bulanık, JPEG") << true << 200 << -1.5 << 1.02 << QPointF(2, 2) << false << 18.0 << 1.5 << 75;
    QTest::newRow("300 dpi, hepsi") << false << 300 << 2.5 << 0.97 << QPointF(-5, 8) << false << 12.0 << 1.0 << 85;
}

void TestTarama::bozulmayaRagmenOkunur()
{
    QFETCH(bool, solda);
    QFETCH(int, dpi);
    QFETCH(double, aci);
    QFETCH(double, olcek);
    QFETCH(QPointF, kayma);
    QFETCH(bool, ters);
    QFETCH(double, gurultu);
    QFETCH(double, bulaniklik);
    QFETCH(int, jpeg);
    const QStringList fmt = ornekForm(solda);
    const Form f = formKur(fmt);
    const QImage sayfa = doluSayfa(f, ornekIsaretler(), dpi);
    const QImage tarama = boz(sayfa, {aci, olcek, kayma, ters, gurultu, bulaniklik, jpeg}, 7);
    tarama::SayfaOkumasi o;
    QCOMPARE(oku(tarama, fmt, &o), OrnekKayit);
    QCOMPARE(o.hizalama.ters, ters);
    QVERIFY2(o.supheliIsaretler.isEmpty(), qPrintable(o.supheliIsaretler.join(u'\n')));
}

// One bubble of the single-answer field marked in various ways, beside
// ordinary dark marks elsewhere on the sheet: what it reads as and whether
// it is reported as doubtful.
void TestTarama::kalemIzleri_data()
{
    QTest::addColumn<double>("koyuluk");
    QTest::addColumn<double>("pay");
    QTest::addColumn<QPointF>("kayma");
    QTest::addColumn<double>("yaricap");
    QTest::addColumn<QString>("okunan");
    QTest::addColumn<bool>("supheli");

    QTest::newRow("koyu") << 0.9 << 1.0 << QPointF() << 6.0 << "C" << false;
    QTest::newRow("açık kalem") << 0.65 << 1.0 << QPointF() << 6.0 << "C" << false;
    QTest::newRow("ortadan kaymış") << 0.85 << 1.0 << QPointF(2, -1.5) << 6.0 << "C" << false;
    QTest::newRow("dörtte üçü dolu") << 0.85 << 0.75 << QPointF() << 6.0 << "C" << false;
    QTest::newRow("silinmiş") << 0.08 << 1.0 << QPointF() << 6.0 << " " << false;
    QTest::newRow("küçük leke") << 0.85 << 1.0 << QPointF(3, 3) << 1.2 << " " << false;
    QTest::newRow("yarısı dolu") << 0.85 << 0.45 << QPointF() << 6.0 << "" << true;
    QTest::newRow("çok soluk") << 0.5 << 1.0 << QPointF() << 6.0 << "" << true;
}

void TestTarama::kalemIzleri()
{
    QFETCH(double, koyuluk);
    QFETCH(double, pay);
    QFETCH(QPointF, kayma);
    QFETCH(double, yaricap);
    QFETCH(QString, okunan);
    QFETCH(bool, supheli);
    const QStringList fmt = ornekForm(true);
    const Form f = formKur(fmt);
    QList<Isaret> isaretler = ornekIsaretler();
    isaretler.removeLast();
    Isaret i = isaret(30, 22, koyuluk);
    i.pay = pay;
    i.kayma = kayma;
    i.yaricap = yaricap;
    isaretler.append(i);
    const QImage tarama = boz(doluSayfa(f, isaretler, 200), {0.7, 1.0, QPointF(), false, 8, 0.8, 85}, 3);
    tarama::SayfaOkumasi o;
    const QString kayit = oku(tarama, fmt, &o);
    QCOMPARE(kayit.left(8), OrnekKayit.left(8));
    if (!okunan.isEmpty())
        QCOMPARE(kayit.mid(8), okunan);
    QCOMPARE(!o.supheliIsaretler.isEmpty(), supheli);
    if (supheli)
        QCOMPARE(o.supheliIsaretler, QStringList{QStringLiteral("TEK 1. konum: şüpheli işaret (C)")});
}

// A position left blank and one marked twice: the reader's blank and "*"
// by default, or the characters asked for; doubles are named.
void TestTarama::bosVeCokluIsaret()
{
    const QStringList fmt = ornekForm(false);
    const Form f = formKur(fmt);
    QList<Isaret> isaretler = ornekIsaretler();
    isaretler.removeAt(1);                 // second digit left blank
    isaretler.append(isaret(22, 11));      // third answer: A and B
    const QImage tarama = boz(doluSayfa(f, isaretler, 150), {-1, 1.01, QPointF(1, 1), false, 6, 0.5, 0}, 5);
    tarama::SayfaOkumasi o;
    QCOMPARE(oku(tarama, fmt, &o), QStringLiteral("4 19BE*DC"));
    QCOMPARE(o.ikiliIsaretler, QStringList{QStringLiteral("CEVAP 3. konum: birden çok işaret (AB)")});
    QVERIFY(o.supheliIsaretler.isEmpty());
    OkumaAyarlari ayar;
    ayar.bos = u'_';
    ayar.coklu = u'?';
    QCOMPARE(oku(tarama, fmt, nullptr, ayar), QStringLiteral("4_19BE?DC"));
}

// Fields read from the bottom, from the right, and with either strip: the
// record follows each field's start towards its end, fields in line order.
// The marks are placed by the reader's row and column numbers; the expected
// characters are worked out by hand from the lines.
void TestTarama::kayitSirasi_data()
{
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QStringList>("alanlar");
    QTest::addColumn<QList<QPoint>>("isaretler");   // (row, column) in the reader's numbers
    QTest::addColumn<QString>("kayit");

    // Vertical, rows 10 -> 13 stand for A..D, columns 5 -> 7 are positions 1..3.
    const QString dikey = QStringLiteral("10=13=05=07=H=D=ABCD=X=[D]");
    // The same field read from row 13 down to 10 and from column 7 to 5.
    const QString dikeyTers = QStringLiteral("13=10=07=05=H=D=ABCD=X=[D]");
    // Horizontal, columns 20 -> 23 stand for A..D, rows 3 -> 4 are positions 1..2.
    const QString yatay = QStringLiteral("03=04=20=23=H=Y=ABCD=X=[Y]");
    const QString yatayTers = QStringLiteral("04=03=23=20=H=Y=ABCD=X=[Y]");
    const QList<QPoint> isaret{{11, 5}, {13, 6}, {3, 21}, {4, 23}};

    for (const char *taraf : {"T", "D"}) {
        const QString b = QStringLiteral("40=48=3=%1=").arg(QLatin1String(taraf));
        QTest::addRow("%s: düz", taraf) << b << QStringList{dikey, yatay} << isaret << "BD BD";
        QTest::addRow("%s: ikisi ters", taraf) << b << QStringList{dikeyTers, yatayTers} << isaret << " ACAC";
        QTest::addRow("%s: satır sırası ters", taraf) << b << QStringList{yatay, dikeyTers} << isaret << "BD AC";
    }
}
// Worked out: dikey with marks (11,5) and (13,6): column 5 -> row 11 = B,
// column 6 -> row 13 = D, column 7 blank: "BD ". yatay with marks (3,21) and
// (4,23): row 3 -> column 21 = B, row 4 -> column 23 = D: "BD". Read the
// other way, dikeyTers starts at column 7 (blank), then column 6 (row 13 is
// its first bubble: A), then column 5 (row 11 is its third: C): " AC";
// yatayTers starts at row 4 (column 23 is its first bubble: A), then row 3
// (column 21 is its third: C): "AC".

void TestTarama::kayitSirasi()
{
    QFETCH(QString, baslik);
    QFETCH(QStringList, alanlar);
    QFETCH(QList<QPoint>, isaretler);
    QFETCH(QString, kayit);
    const QStringList fmt = QStringList{baslik} + alanlar;
    const Form f = formKur(fmt);
    QList<Isaret> i;
    for (const QPoint &p : isaretler)
        i.append(isaret(p.x(), p.y()));
    QCOMPARE(oku(boz(doluSayfa(f, i, 150), {1.2, 1.0, QPointF(), false, 0, 0, 0}, 1), fmt), kayit);
}

// The four kinds of file, every page of them, through the batch reader: a
// blank page among them is reported by file and page and gives an empty
// record in its place.
void TestTarama::dosyaBicimleri_data()
{
    QTest::addColumn<QString>("bicim");
    QTest::newRow("PNG") << "png";
    QTest::newRow("JPEG") << "jpg";
    QTest::newRow("PNG, kâğıdı saydam") << "saydam.png";
    QTest::newRow("TIFF, üç sayfa") << "tif";
    QTest::newRow("PDF, üç sayfa") << "pdf";
}

void TestTarama::dosyaBicimleri()
{
    QFETCH(QString, bicim);
    const QStringList fmt = ornekForm(true);
    const Form f = formKur(fmt);
    const OkumaFormu form = tarama::okumaFormuKur(fmt);
    const QImage dolu = boz(doluSayfa(f, ornekIsaretler(), 150), {0.5, 1.0, QPointF(), false, 0, 0, 0}, 2);
    QList<Isaret> baska = ornekIsaretler();
    baska.removeFirst();
    const QImage eksik = boz(doluSayfa(f, baska, 150), {-0.5, 1.0, QPointF(), true, 0, 0, 0}, 2);
    QImage bos(dolu.size(), QImage::Format_RGB32);
    bos.fill(Qt::white);

    const QString ad = m_klasor.filePath(QStringLiteral("tarama.") + bicim);
    const bool cokSayfa = bicim == QLatin1String("tif") || bicim == QLatin1String("pdf");
    const QList<QImage> sayfalar = cokSayfa ? QList<QImage>{dolu, bos, eksik} : QList<QImage>{dolu};
    if (bicim == QLatin1String("pdf")) {
        QPdfWriter pdf(ad);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF());
        pdf.setResolution(150);
        QPainter p(&pdf);
        for (qsizetype i = 0; i < sayfalar.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            p.drawImage(QRect(QPoint(), pdf.pageLayout().fullRectPixels(150).size()), sayfalar[i]);
        }
    } else if (cokSayfa) {
        // Qt writes one page per TIFF; libtiff's tiffcp joins them as a scanner does.
        QStringList parcalar;
        for (qsizetype i = 0; i < sayfalar.size(); ++i) {
            parcalar << m_klasor.filePath(QStringLiteral("parca%1.tif").arg(i));
            QVERIFY(sayfalar[i].save(parcalar.last()));
        }
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("tiffcp")).isEmpty(),
                 "tiffcp (Debian's libtiff-tools) joins the TIFF pages");
        QCOMPARE(QProcess::execute(QStringLiteral("tiffcp"), parcalar + QStringList{ad}), 0);
    } else if (bicim.startsWith(QLatin1String("saydam"))) {
        // The paper left out: transparent where the page is white.
        QImage saydam = sayfalar.first().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < saydam.height(); ++y) {
            auto *s = reinterpret_cast<QRgb *>(saydam.scanLine(y));
            for (int x = 0; x < saydam.width(); ++x)
                if (qGray(s[x]) > 240)
                    s[x] = qRgba(0, 0, 0, 0);
        }
        QVERIFY(saydam.save(ad));
    } else {
        QVERIFY(sayfalar.first().save(ad, nullptr, 90));
    }

    const QList<tarama::SayfaKaydi> k = tarama::topluOku({ad}, form, {});
    QCOMPARE(k.size(), sayfalar.size());
    QCOMPARE(k[0].kayit, OrnekKayit);
    QCOMPARE(k[0].etiket(), cokSayfa ? ad + QStringLiteral(":1") : ad);
    if (cokSayfa) {
        QVERIFY(!k[1].okundu);
        QCOMPARE(k[1].kayit, QString());
        QCOMPARE(k[1].etiket(), ad + QStringLiteral(":2"));
        QVERIFY2(k[1].neden.contains(QStringLiteral("boş")), qPrintable(k[1].neden));
        QCOMPARE(k[2].kayit, QStringLiteral(" 719BEADC"));
    }
}

// Files that give no sheet, or a sheet that must not be read as blanks:
// each says why, and none of them stops the reading.
void TestTarama::hataliGirdiler_data()
{
    QTest::addColumn<QByteArray>("icerik");   // the file's bytes; empty: made in the test
    QTest::addColumn<QString>("tur");
    QTest::addColumn<QString>("neden");

    QTest::newRow("resim değil") << QByteArray("bu bir resim değil\n") << "png" << "resim değil";
    QTest::newRow("yarım PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR") << "png" << "resim";
    QTest::newRow("sayfasız PDF")
        << QByteArray("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                      "2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\n"
                      "trailer<</Root 1 0 R>>\n%%EOF\n")
        << "pdf" << "PDF";
    // Encrypted with a password that is not the empty one: the /U entry
    // matches no password the reader could try.
    QTest::newRow("parolalı PDF")
        << QByteArray("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                      "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                      "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>endobj\n"
                      "4 0 obj<</Filter/Standard/V 1/R 2/P -4"
                      "/O<0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef>"
                      "/U<fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210>>>endobj\n"
                      "trailer<</Root 1 0 R/Encrypt 4 0 R"
                      "/ID[<00112233445566778899aabbccddeeff><00112233445566778899aabbccddeeff>]>>\n%%EOF\n")
        << "pdf" << "parola";
    QTest::newRow("bozuk PDF") << QByteArray("%PDF-1.4\nbozuk") << "pdf" << "PDF";
    // A TIFF header that claims a page of 100 000 x 100 000 pixels.
    QTest::newRow("dev TIFF") << QByteArray() << "tif" << "büyük";
    QTest::newRow("boş sayfa") << QByteArray() << "png" << "boş";
    QTest::newRow("başka formun sayfası") << QByteArray() << "png" << "başka bir form";
    QTest::newRow("şeridi olmayan sayfa") << QByteArray() << "jpg" << "zamanlama işaretleri";
}

void TestTarama::hataliGirdiler()
{
    QFETCH(QByteArray, icerik);
    QFETCH(QString, tur);
    QFETCH(QString, neden);
    const QString ad = m_klasor.filePath(QStringLiteral("%1.%2").arg(QTest::currentDataTag(), tur));
    const QString etiket = QString::fromUtf8(QTest::currentDataTag());
    if (!icerik.isEmpty()) {
        QFile f(ad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    } else if (etiket == QLatin1String("dev TIFF")) {
        QByteArray t("II*\0\x08\0\0\0", 8);
        auto u16 = [&t](quint16 v) { t.append(char(v & 0xff)).append(char(v >> 8)); };
        auto u32 = [&t](quint32 v) { for (int i = 0; i < 4; ++i) t.append(char((v >> (8 * i)) & 0xff)); };
        u16(8);
        const quint16 etiketler[][2] = {{256, 4}, {257, 4}, {258, 3}, {259, 3}, {262, 3}, {273, 4}, {278, 4}, {279, 4}};
        const quint32 degerler[] = {100000, 100000, 8, 1, 1, 8, 100000, 1u << 31};
        for (int i = 0; i < 8; ++i) {
            u16(etiketler[i][0]);
            u16(etiketler[i][1]);
            u32(1);
            u32(degerler[i]);
        }
        u32(0);
        QFile f(ad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(t);
    } else if (etiket == QStringLiteral("boş sayfa")) {
        QImage bos(1240, 1754, QImage::Format_RGB32);
        bos.fill(Qt::white);
        QVERIFY(bos.save(ad));
    } else if (etiket == QStringLiteral("başka formun sayfası")) {
        // Same strip and rows, fields elsewhere.
        const Form baska = formKur({QStringLiteral("40=48=3=T="), QStringLiteral("30=39=30=40=H=D=0123456789=X=[B]")});
        QVERIFY(doluSayfa(baska, {}, 150).save(ad));
    } else {
        // A page of text without a strip: lines and blocks, no marks.
        QImage sayfa(1240, 1754, QImage::Format_RGB32);
        sayfa.fill(Qt::white);
        QPainter p(&sayfa);
        for (int y = 100; y < 1600; y += 40)
            p.fillRect(QRect(150, y, 900, 12), Qt::black);
        p.end();
        QVERIFY(sayfa.save(ad));
    }

    const OkumaFormu form = tarama::okumaFormuKur(ornekForm(true));
    const QList<tarama::SayfaKaydi> k = tarama::topluOku({ad}, form, {});
    QCOMPARE(k.size(), 1);
    QVERIFY(!k[0].okundu);
    QCOMPARE(k[0].kayit, QString());
    QVERIFY2(k[0].neden.contains(neden), qPrintable(k[0].neden));
}

// A file named in a batch that is gone by the time it is read: that sheet
// is reported, the others are read.
void TestTarama::kaybolanDosyaTopluOkumayiDurdurmaz()
{
    const QStringList fmt = ornekForm(false);
    const Form f = formKur(fmt);
    const QString var = m_klasor.filePath(QStringLiteral("var.png"));
    QVERIFY(doluSayfa(f, ornekIsaretler(), 150).save(var));
    const QString yok = m_klasor.filePath(QStringLiteral("yok.png"));
    const QList<tarama::SayfaKaydi> k = tarama::topluOku({var, yok, var}, tarama::okumaFormuKur(fmt), {});
    QCOMPARE(k.size(), 3);
    QCOMPARE(k[0].kayit, OrnekKayit);
    QVERIFY(!k[1].okundu);
    QCOMPARE(k[1].etiket(), yok);
    QVERIFY2(k[1].neden.contains(QStringLiteral("açılamadı")), qPrintable(k[1].neden));
    QCOMPARE(k[2].kayit, OrnekKayit);
}

// The last timing mark run together with its row number by a smear (the
// search sees one blot, not a mark): the line of the others still places
// it, and the sheet is read. The last mark wiped out: the page is refused,
// not read one row off.
void TestTarama::sondakiIsaret_data()
{
    QTest::addColumn<bool>("silinmis");
    QTest::newRow("numarasıyla birleşmiş") << false;
    QTest::newRow("silinmiş") << true;
}

void TestTarama::sondakiIsaret()
{
    QFETCH(bool, silinmis);
    const QStringList fmt = ornekForm(true);
    const Form f = formKur(fmt);
    const int dpi = 150;
    QImage sayfa = doluSayfa(f, ornekIsaretler(), dpi);
    {
        QPainter p(&sayfa);
        p.setTransform(sayfaDonusumu(f, dpi));
        // The 40th row's band of the strip: its number at x 0..11, its mark at 12..17.
        const int ust = geo::Adim * 39;
        if (silinmis)
            p.fillRect(QRectF(11, ust + 4, 7, 9), Qt::white);
        else
            p.fillRect(QRectF(4, ust + 7, 10, 3), Qt::black);
    }
    tarama::SayfaOkumasi o;
    const QString kayit = oku(boz(sayfa, {0.8, 1.0, QPointF(), false, 6, 0.8, 0}, 4), fmt, &o);
    if (silinmis) {
        QVERIFY(!o.okundu());
        QVERIFY2(o.hizalama.neden.contains(QStringLiteral("zamanlama işaretleri")), qPrintable(o.hizalama.neden));
    } else {
        QCOMPARE(kayit, OrnekKayit);
    }
}

QTEST_MAIN(TestTarama)
#include "test_tarama.moc"
