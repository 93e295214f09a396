#include "sheet/SayfaGeometrisi.h"
#include "document/FmtError.h"
#include "print/FrmYazdiru.h"

#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QRgb Yesil = qRgb(0, 160, 0);
const QRgb Mavi = qRgb(0, 0, 255);
const QRgb Siyah = qRgb(0, 0, 0);
const QRgb Kirmizi = qRgb(255, 0, 0);
const QRgb Beyaz = qRgb(255, 255, 255);

// A grid like the design window's: white, a green bubble in every cell, and
// its last pixel column and row marked blue so that a cut edge shows.
QImage izgaraOrnegi()
{
    QImage izgara(geo::IzgaraGenislik, geo::IzgaraYukseklik, QImage::Format_RGB32);
    izgara.fill(Beyaz);
    QPainter p(&izgara);
    for (int j = 0; j < geo::ResimSatirAdedi; ++j)
        for (int i = 0; i < geo::SutunAdedi; ++i)
            p.fillRect(geo::balonKutusu(i, j), QColor(Yesil));
    p.fillRect(QRect(geo::IzgaraGenislik - 1, 0, 1, geo::IzgaraYukseklik), QColor(Mavi));
    p.fillRect(QRect(0, geo::IzgaraYukseklik - 1, geo::IzgaraGenislik, 1), QColor(Mavi));
    return izgara;
}

// A black strip whose last column holds one white pixel at row 5: where the
// strip overlaps a bubble, that pixel shows whether the strip is drawn opaque.
QImage seritOrnegi()
{
    QImage serit(geo::SeritGenislik, geo::IzgaraYukseklik, QImage::Format_RGB32);
    serit.fill(Siyah);
    serit.setPixel(geo::SeritGenislik - 1, 5, Beyaz);
    return serit;
}

// An area of two cells over grid column 3, row 2: white with a red dot at
// (1, 1), which lies on the grid's white between bubbles.
TFrmYazdir::AlanResmi alanOrnegi()
{
    QImage resim(2 * geo::Adim, geo::Adim, QImage::Format_RGB32);
    resim.fill(Beyaz);
    resim.setPixel(1, 1, Kirmizi);
    return {QPoint(geo::Adim * (3 + 1), geo::Adim * 2), resim};
}

QString calistir(const QString &program, const QStringList &argumanlar)
{
    const QString yol = QStandardPaths::findExecutable(program);
    if (yol.isEmpty())
        qFatal("%s not found: install poppler-utils (scripts/setup.sh does)", qPrintable(program));
    QProcess islem;
    islem.start(yol, argumanlar);
    if (!islem.waitForFinished(60000) || islem.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), islem.readAllStandardError().constData());
    return QString::fromUtf8(islem.readAllStandardOutput());
}

// Bounding box of the pixels that the test picks.
template <typename Secici>
QRect kapsayan(const QImage &resim, Secici sec)
{
    QRect kutu;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            if (sec(resim.pixel(x, y)))
                kutu |= QRect(x, y, 1, 1);
    return kutu;
}

} // namespace

class TestPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void birlestir_data();
    void birlestir();
    void izgaraninBeyaziSeffaf();
    void silinenAlanIkinciBaskidaYok();
    void pdfSayfasi();
    void pdfYazilamazsaHata();
    void varsayilanYaziciYoksaHata();
};

void TestPrint::initTestCase()
{
    // Never reach a real printer from a test: point CUPS at a server that does
    // not exist and drop the user's choice of printer.
    qputenv("CUPS_SERVER", "/nonexistent/velmora-test-cups.sock");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

void TestPrint::birlestir_data()
{
    QTest::addColumn<bool>("tmSolda");
    QTest::addColumn<QSize>("boyut");
    QTest::addColumn<int>("seritX");
    QTest::addColumn<int>("izgaraX");
    QTest::addColumn<QPoint>("alanYeri");

    QTest::newRow("strip left") << true << QSize(867, 1190) << 0 << 17 << QPoint(68, 34);
    QTest::newRow("strip right") << false << QSize(870, 1190) << 850 << 0 << QPoint(51, 34);
}

void TestPrint::birlestir()
{
    QFETCH(bool, tmSolda);
    QFETCH(QSize, boyut);
    QFETCH(int, seritX);
    QFETCH(int, izgaraX);
    QFETCH(QPoint, alanYeri);

    const QImage sayfa = TFrmYazdir::Birlestir(izgaraOrnegi(), seritOrnegi(), tmSolda, {alanOrnegi()});
    QCOMPARE(sayfa.size(), boyut);

    // The strip whole and opaque: its white pixel covers the bubble under it.
    QCOMPARE(sayfa.pixel(seritX, 600), Siyah);
    QCOMPARE(sayfa.pixel(seritX + 19, 600), Siyah);
    QCOMPARE(sayfa.pixel(seritX + 19, 5), Beyaz);

    // The grid whole: its farthest column and its bottom row are on the page.
    QCOMPARE(sayfa.pixel(izgaraX + 849, 600), Mavi);
    QCOMPARE(sayfa.pixel(izgaraX + 400, 1189), Mavi);
    QCOMPARE(sayfa.pixel(izgaraX + geo::balonKutusu(49, 69).center().x(), geo::balonKutusu(49, 69).center().y()),
             Yesil);

    // The area lands on its own cells, opaque over the bubble it hides.
    const QRect balon = geo::balonKutusu(3, 2).translated(izgaraX, 0);
    QCOMPARE(alanYeri, QPoint(balon.left() - 2, balon.top() - 2));
    QCOMPARE(sayfa.pixel(alanYeri + QPoint(1, 1)), Kirmizi);
    QCOMPARE(sayfa.pixel(balon.center()), Beyaz);
    QCOMPARE(sayfa.pixel(geo::balonKutusu(5, 2).translated(izgaraX, 0).center()), Yesil);
}

void TestPrint::izgaraninBeyaziSeffaf()
{
    QImage tuval(geo::IzgaraGenislik, geo::IzgaraYukseklik, QImage::Format_RGB32);
    tuval.fill(Kirmizi);
    QPainter p(&tuval);
    p.drawImage(0, 0, TFrmYazdir::beyazSeffaf(izgaraOrnegi()));
    p.end();

    QCOMPARE(tuval.pixel(0, 0), Kirmizi);
    QCOMPARE(tuval.pixel(16, 16), Kirmizi);
    QCOMPARE(tuval.pixel(geo::balonKutusu(7, 9).center()), Yesil);
    QCOMPARE(tuval.pixel(849, 100), Mavi);
}

void TestPrint::silinenAlanIkinciBaskidaYok()
{
    const QImage izgara = izgaraOrnegi();
    const QImage serit = seritOrnegi();
    const QImage ilk = TFrmYazdir::Birlestir(izgara, serit, true, {alanOrnegi()});
    const QImage ikinci = TFrmYazdir::Birlestir(izgara, serit, true, {});

    const QPoint nokta = alanOrnegi().first + QPoint(1, 1);
    QCOMPARE(ilk.pixel(nokta), Kirmizi);
    QCOMPARE(ikinci.pixel(nokta), Beyaz);
    QCOMPARE(ikinci.pixel(geo::balonKutusu(3, 2).translated(17, 0).center()), Yesil);
}

// The page checked as a reader of the PDF sees it: poppler's pdfinfo for the
// page count and paper, pdftoppm for where the picture lands.
void TestPrint::pdfSayfasi()
{
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    const QString dosya = klasor.filePath(QStringLiteral("sayfa.pdf"));
    {
        QFile eski(dosya);
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("eski dosya");
    }

    // Proportions unlike the box's, red top-left quarter: an even scale, a
    // flip or a shift would all move the red corner.
    QImage resim(870, 1190, QImage::Format_RGB32);
    resim.fill(Mavi);
    QPainter(&resim).fillRect(0, 0, 435, 595, QColor(Kirmizi));

    TFrmYazdir yazdir;
    yazdir.PdfKaydet(resim, dosya);

    const QString bilgi = calistir(QStringLiteral("pdfinfo"), {dosya});
    QVERIFY2(bilgi.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                               QRegularExpression::MultilineOption)), qPrintable(bilgi));
    const QRegularExpressionMatch boyut =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(bilgi);
    QVERIFY2(boyut.hasMatch(), qPrintable(bilgi));
    QVERIFY(qAbs(boyut.captured(1).toDouble() - 595.3) < 1.0);
    QVERIFY(qAbs(boyut.captured(2).toDouble() - 841.9) < 1.0);

    // 300 dpi: a pixel is under 0.085 mm, fine enough to see the 0.26 mm inset.
    const QString onEk = klasor.filePath(QStringLiteral("sayfa"));
    calistir(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), dosya, onEk});
    const QImage sayfa(onEk + QStringLiteral(".png"));
    QVERIFY(!sayfa.isNull());
    // Edges are found where a smoothed rendering is half-way between the
    // colours either side.
    const auto mm = [](double v) { return v / 25.4 * 300.0; };
    QVERIFY(qAbs(sayfa.width() - mm(210)) <= 1.5 && qAbs(sayfa.height() - mm(297)) <= 1.5);

    const auto yakin = [](const QRect &k, double sol, double ust, double sag, double alt) {
        const double pay = 1.5;
        return qAbs(k.left() - sol) <= pay && qAbs(k.top() - ust) <= pay && qAbs(k.right() + 1 - sag) <= pay
            && qAbs(k.bottom() + 1 - alt) <= pay;
    };
    const QRect tum = kapsayan(sayfa, [](QRgb c) { return qGreen(c) < 128; });
    QVERIFY2(yakin(tum, mm(5.26), mm(5.26), mm(5.26 + 199.2), mm(5.26 + 286.8)),
             qPrintable(QStringLiteral("picture at %1,%2 %3x%4").arg(tum.x()).arg(tum.y()).arg(tum.width()).arg(tum.height())));
    const QRect kirmizi = kapsayan(sayfa, [](QRgb c) { return qRed(c) > qBlue(c) && qGreen(c) < 128; });
    QVERIFY2(yakin(kirmizi, mm(5.26), mm(5.26), mm(5.26 + 99.6), mm(5.26 + 143.4)),
             qPrintable(QStringLiteral("red quarter at %1,%2 %3x%4")
                            .arg(kirmizi.x()).arg(kirmizi.y()).arg(kirmizi.width()).arg(kirmizi.height())));
}

void TestPrint::pdfYazilamazsaHata()
{
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    const QString dosya = klasor.filePath(QStringLiteral("yok/sayfa.pdf"));
    QImage resim(10, 10, QImage::Format_RGB32);
    resim.fill(Mavi);
    TFrmYazdir yazdir;
    try {
        yazdir.PdfKaydet(resim, dosya);
        QFAIL("no error for a folder that does not exist");
    } catch (const FmtError &e) {
        QVERIFY2(e.mesaj().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(dosya)), qPrintable(e.mesaj()));
    }
    QVERIFY(!QFile::exists(dosya));
}

void TestPrint::varsayilanYaziciYoksaHata()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer; the test would print on it");
    TFrmYazdir yazdir;
    try {
        yazdir.Yazdir(TFrmYazdir::Birlestir(izgaraOrnegi(), seritOrnegi(), true, {}));
        QFAIL("no error without a default printer");
    } catch (const FmtError &e) {
        QVERIFY2(e.mesaj().startsWith(QStringLiteral("Varsayılan yazıcı bulunamadı; sayfa yazdırılmadı.")),
                 qPrintable(e.mesaj()));
        QVERIFY(e.mesaj().contains(QStringLiteral("\"PDF Kaydet\"")));
    }
}

QTEST_MAIN(TestPrint)
#include "test_print.moc"
