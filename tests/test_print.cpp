#include "support/TasarimIci.h"
#include "design/AlanKatmani.h"
#include "design/FrmDesignu.h"
#include "support/EskiResimler.h"
#include "sheet/TasarimVerisi.h"
#include "sheet/SayfaGeometrisi.h"
#include "document/FmtError.h"
#include "print/FrmYazdiru.h"
#include "support/ResimSayfasi.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/TasarimModeli.h"

#include <QPainter>
#include <QFrame>
#include <QPushButton>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QImageReader>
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
resimSayfasi::AlanResmi alanOrnegi()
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

// The vector page of a sheet description written to PDF, read back as a PDF
// reader shows it: pieces of the page rendered by pdftoppm at `dpi`.
class PdfSayfasi
{
public:
    PdfSayfasi(const sayfaCizimi::SayfaTanimi &sayfa, int dpi) : m_dpi(dpi)
    {
        if (!m_klasor.isValid())
            qFatal("no temporary folder");
        m_dosya = m_klasor.filePath(QStringLiteral("sayfa.pdf"));
        yazdirma::pdfKaydet(sayfa, m_dosya);
    }

    double piksel(double mm) const { return mm / 25.4 * m_dpi; }
    double mm(double piksel) const { return piksel * 25.4 / m_dpi; }

    // The page's pixels in `alan` (page pixels at the resolution above); the
    // picture's pixel (0, 0) is the page's alan.topLeft().
    QImage parca(const QRect &alan) const
    {
        const QString onEk = m_klasor.filePath(QStringLiteral("parca"));
        calistir(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(m_dpi), QStringLiteral("-x"), QString::number(alan.x()),
                  QStringLiteral("-y"), QString::number(alan.y()), QStringLiteral("-W"),
                  QString::number(alan.width()), QStringLiteral("-H"), QString::number(alan.height()),
                  QStringLiteral("-png"), QStringLiteral("-singlefile"), m_dosya, onEk});
        return QImage(onEk + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }

private:
    QTemporaryDir m_klasor;
    QString m_dosya;
    int m_dpi;
};

// Where a point of the page picture (867 or 870 x 1190 sheet pixels) lands on
// paper, in millimetres from the paper's top-left corner: the picture
// stretched over 199.2 x 286.8 mm from 5.26 mm.
QPointF kagitta(QPointF resimde, bool tmSolda)
{
    const QSize boyut = sayfaCizimi::sayfaBoyutu(tmSolda);
    return {5.26 + resimde.x() * 199.2 / boyut.width(), 5.26 + resimde.y() * 286.8 / boyut.height()};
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
    void pngSayfasi();
    void varsayilanYaziciYoksaHata();
    void seritZemini_data();
    void seritZemini();
    void vektorSayfaYerleri_data();
    void vektorSayfaYerleri();
    void onizlemeTekSayfa();
    void onizlemeTusu();
    void tasarimdanSayfa_data();
    void tasarimdanSayfa();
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

    const QImage sayfa = resimSayfasi::Birlestir(izgaraOrnegi(), seritOrnegi(), tmSolda, {alanOrnegi()});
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
    p.drawImage(0, 0, resimSayfasi::beyazSeffaf(izgaraOrnegi()));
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
    const QImage ilk = resimSayfasi::Birlestir(izgara, serit, true, {alanOrnegi()});
    const QImage ikinci = resimSayfasi::Birlestir(izgara, serit, true, {});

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

    resimSayfasi::PdfKaydet(resim, dosya);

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
    try {
        resimSayfasi::PdfKaydet(resim, dosya);
        QFAIL("no error for a folder that does not exist");
    } catch (const FmtError &e) {
        QVERIFY2(e.mesaj().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(dosya)), qPrintable(e.mesaj()));
    }
    QVERIFY(!QFile::exists(dosya));
}

// The PNG holds the page picture pixel for pixel, at the resolution asked,
// whoever decodes it; a file that cannot be written is named and not left.
void TestPrint::pngSayfasi()
{
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    sayfaCizimi::SayfaTanimi sayfa{48, true, {}};
    sayfa.alanlar.append({QRect(2, 3, 10, 1), 1, QStringLiteral("ABCDEFGHIJ"), QStringLiteral("H1"), 1});
    sayfa.alanlar.append({QRect(20, 5, 1, 10), 0, QStringLiteral("0123456789"), QStringLiteral("D2"), 1});
    const int dpi = 150;
    const QString dosya = klasor.filePath(QStringLiteral("sayfa.png"));
    sayfaCiktisi::pngKaydet(sayfa, dpi, dosya);

    const QImage beklenen = sayfaCiktisi::sayfaResmi(sayfa, dpi);
    QImageReader okuyucu(dosya);
    QCOMPARE(okuyucu.format(), QByteArray("png"));
    const QImage okunan = okuyucu.read();
    QVERIFY2(!okunan.isNull(), qPrintable(okuyucu.errorString()));
    QCOMPARE(okunan.convertToFormat(QImage::Format_RGB32), beklenen);
    QCOMPARE(okunan.dotsPerMeterX(), beklenen.dotsPerMeterX());
    QCOMPARE(okunan.dotsPerMeterY(), beklenen.dotsPerMeterY());
    // Colours whose red and blue differ (the fields' red, the grid's green):
    // swapped channels would not compare equal above.
    bool renkli = false;
    for (int y = 0; y < okunan.height() && !renkli; ++y)
        for (int x = 0; x < okunan.width() && !renkli; ++x)
            renkli = qRed(beklenen.pixel(x, y)) != qBlue(beklenen.pixel(x, y));
    QVERIFY(renkli);

    const QString yok = klasor.filePath(QStringLiteral("yok/sayfa.png"));
    QVERIFY_THROWS_EXCEPTION(FmtError, sayfaCiktisi::pngKaydet(sayfa, dpi, yok));
    QVERIFY(!QFile::exists(yok));
}

void TestPrint::varsayilanYaziciYoksaHata()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer; the test would print on it");
    try {
        yazdirma::yazdir(sayfaCizimi::SayfaTanimi{60, true, {}});
        QFAIL("no error without a default printer");
    } catch (const FmtError &e) {
        QVERIFY2(e.mesaj().startsWith(QStringLiteral("Varsayılan yazıcı bulunamadı; sayfa yazdırılmadı.")),
                 qPrintable(e.mesaj()));
        QVERIFY(e.mesaj().contains(QStringLiteral("\"PDF Kaydet\"")));
    }
}

// The strip is opaque on the page: with the strip on the left its white
// covers the grid's first three pixel columns, so the first bubble of a row
// loses its left outline pixel (page x 19) and keeps its right one (x 32).
// Checked on the composed picture and on the vector page read back from PDF.
void TestPrint::seritZemini_data()
{
    QTest::addColumn<bool>("vektor");
    QTest::newRow("composed picture") << false;
    QTest::newRow("vector page") << true;
}

void TestPrint::seritZemini()
{
    QFETCH(bool, vektor);
    const int tmSayi = 60;
    const QPoint solCizgi(17 + 2, 9);
    const QPoint sagCizgi(17 + 15, 9);

    QRgb sol = 0;
    QRgb sag = 0;
    if (!vektor) {
        const QImage serit = resimler::seritResmi(true).copy(0, 0, geo::SeritGenislik, geo::Adim * tmSayi);
        const QImage sayfa = resimSayfasi::Birlestir(resimler::yesilIzgara(tmSayi), serit, true, {});
        sol = sayfa.pixel(solCizgi);
        sag = sayfa.pixel(sagCizgi);
    } else {
        const PdfSayfasi pdf(sayfaCizimi::SayfaTanimi{tmSayi, true, {}}, 600);
        const auto piksel = [&](QPoint p) {
            const QPointF mm = kagitta(QPointF(p) + QPointF(0.5, 0.5), true);
            return pdf.parca(QRect(qFloor(pdf.piksel(mm.x())), qFloor(pdf.piksel(mm.y())), 1, 1)).pixel(0, 0);
        };
        sol = piksel(solCizgi);
        sag = piksel(sagCizgi);
    }
    QCOMPARE(sol, qRgb(255, 255, 255));
    // The outline's green, as far as the reading back of its stroke allows.
    QVERIFY2(qRed(sag) < 230 && qGreen(sag) > qRed(sag) + 10 && qGreen(sag) > qBlue(sag) + 10,
             qPrintable(QString::number(sag, 16)));
}

// Every bubble and timing mark of the vector page lies, within 0.1 mm, where
// the stretched picture puts it: measured on the page read back from PDF at
// 600 dpi (0.042 mm a pixel), from the bounding box of the area's red outline
// or of the black mark.
void TestPrint::vektorSayfaYerleri_data()
{
    QTest::addColumn<bool>("tmSolda");
    QTest::newRow("strip left") << true;
    QTest::newRow("strip right") << false;
}

void TestPrint::vektorSayfaYerleri()
{
    QFETCH(bool, tmSolda);
    const int tmSayi = 60;
    const QList<QPoint> hucreler{{0, 0}, {49, 0}, {25, 30}, {0, 59}, {49, 59}};
    sayfaCizimi::SayfaTanimi tanim{tmSayi, tmSolda, {}};
    for (QPoint h : hucreler)
        tanim.alanlar.append({QRect(h, QSize(1, 1)), 0, QString(), QString(), 0});
    const PdfSayfasi pdf(tanim, 600);

    // The measured centre against the expected one, both in mm on paper; the
    // search box reaches `yaricap` sheet pixels from the expected centre.
    const auto olc = [&](const char *ne, QPointF merkez, double yaricap, auto sec) {
        const QPointF beklenen = kagitta(merkez, tmSolda);
        const QPointF r = kagitta(merkez + QPointF(yaricap, yaricap), tmSolda) - beklenen;
        const QRect alan(QPoint(qFloor(pdf.piksel(beklenen.x() - r.x())), qFloor(pdf.piksel(beklenen.y() - r.y()))),
                         QPoint(qCeil(pdf.piksel(beklenen.x() + r.x())), qCeil(pdf.piksel(beklenen.y() + r.y()))));
        const QRect k = kapsayan(pdf.parca(alan), sec).translated(alan.topLeft());
        const QPointF olculen(pdf.mm((k.left() + k.right() + 1) / 2.0), pdf.mm((k.top() + k.bottom() + 1) / 2.0));
        const QString mesaj = QStringLiteral("%1 at (%2, %3) mm, expected (%4, %5)")
                                  .arg(QLatin1String(ne)).arg(olculen.x()).arg(olculen.y())
                                  .arg(beklenen.x()).arg(beklenen.y());
        QVERIFY2(!k.isEmpty(), qPrintable(mesaj));
        QVERIFY2(qAbs(olculen.x() - beklenen.x()) <= 0.1 && qAbs(olculen.y() - beklenen.y()) <= 0.1,
                 qPrintable(mesaj));
    };

    const auto kirmizi = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 128 && qBlue(c) < 128; };
    const auto siyah = [](QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; };
    const QPoint izgara = sayfaCizimi::izgaraYeri(tmSolda);
    for (QPoint h : hucreler) {
        // A bubble fills pixels 2..15 of its cell: centre 9 pixels in.
        olc("bubble", QPointF(izgara + QPoint(17 * h.x() + 9, 17 * h.y() + 9)), 8.0, kirmizi);
        if (QTest::currentTestFailed())
            return;
    }
    // Timing marks: 5 x 5 pixels from 6 down in their row, 12 across in the
    // left strip and 3 in the right one.
    const double isaretX = sayfaCizimi::seritYeri(tmSolda).x() + (tmSolda ? 14.5 : 5.5);
    for (int satir : {1, tmSayi}) {
        olc("timing mark", QPointF(isaretX, 17 * (satir - 1) + 8.5), 3.2, siyah);
        if (QTest::currentTestFailed())
            return;
    }
}

// "Önizleme" shows the one page in Qt's print preview.
void TestPrint::onizlemeTekSayfa()
{
    int sayfalar = -1;
    bool acildi = false;
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        acildi = true;
        if (auto *onizleme = dlg->findChild<QPrintPreviewWidget *>())
            sayfalar = onizleme->pageCount();
        dlg->reject();
    });
    yazdirma::onizle(sayfaCizimi::SayfaTanimi{60, false, {{QRect(3, 4, 2, 10), 0, QStringLiteral("0123456789"),
                                                             QStringLiteral("11"), 2}}},
                       nullptr);
    QVERIFY(acildi);
    QCOMPARE(sayfalar, 1);
}

// The design window's "Önizleme", under "PDF Kaydet" and as big, shows the
// design's one page in the preview.
void TestPrint::onizlemeTusu()
{
    TasarimModeli belge;
    belge.ac(FormAyarlari{60, true}, TasarimVerisi());
    TFrmDesign w(belge);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(ici(w).BtnOnizleme->text(), QStringLiteral("Önizleme"));
    QVERIFY(ici(w).BtnOnizleme->parentWidget() == static_cast<QWidget *>(ici(w).Panel1));
    QCOMPARE(ici(w).BtnOnizleme->geometry(), ici(w).BtnPdf->geometry().translated(0, 30));
    QVERIFY(!ici(w).BtnOnizleme->autoDefault());

    int sayfalar = -1;
    QWidget *ust = nullptr;
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        ust = dlg->parentWidget();
        if (auto *onizleme = dlg->findChild<QPrintPreviewWidget *>())
            sayfalar = onizleme->pageCount();
        dlg->reject();
    });
    QTest::mouseClick(ici(w).BtnOnizleme, Qt::LeftButton);
    QCOMPARE(ust, &w);
    QCOMPARE(sayfalar, 1);
}

// The description taken from the design model draws, at 1:1, the very page
// that printing composed from the design window's pictures of the same
// areas: live areas only, each on its own cells with its own characters.
void TestPrint::tasarimdanSayfa_data()
{
    QTest::addColumn<bool>("tmSolda");
    QTest::newRow("strip left") << true;
    QTest::newRow("strip right") << false;
}

void TestPrint::tasarimdanSayfa()
{
    QFETCH(bool, tmSolda);
    const FormAyarlari ayar{60, tmSolda};
    TasarimModeli model;
    QWidget yuzey;
    // The design window's areas: the layer that shows the model's areas.
    AlanKatmani alanlar(model, &yuzey);
    const struct
    {
        QRect hucreler;   // column and row from the top-left, size in cells
        int duzen;
        const char *veri;
        const char *yon;
    } tanimlar[] = {
        {QRect(0, 0, 3, 10), 0, "0123456789", "11"},
        {QRect(10, 10, 4, 2), 1, "ABCD", "12"},   // deleted below: not on the page
        {QRect(44, 57, 6, 3), 1, "ABCDEF", "12"},
        {QRect(20, 30, 2, 4), 0, "ŞĞÜÇ", "21"},
    };
    for (const auto &t : tanimlar) {
        const int n = model.yeniNumara();
        FmtSatiri satir;
        satir[FsBasSatir] = QStringLiteral("01");
        satir[FsYon] = QString::fromUtf8(t.yon);
        const int tekrar = t.duzen == 0 ? t.hucreler.width() : t.hucreler.height();
        model.degistir(n, {satir, Alan{t.hucreler, t.duzen, QString::fromUtf8(t.veri), tekrar}}, QString());
        alanlar.alaniGoster(n);
        QCOMPARE(alanlar.alanYeri(n), geo::alanDikdortgeni(t.hucreler.left(), t.hucreler.top(),
                                                           t.hucreler.right(), t.hucreler.bottom()));
    }
    AlanDurumu ikinci = model.durum(2);
    ikinci.satir[FsBasSatir].clear();
    model.degistir(2, ikinci, QString());

    QList<resimSayfasi::AlanResmi> resimler;
    for (int n : {1, 3, 4})
        resimler.append({alanlar.alanYeri(n).topLeft(), alanlar.resim(n)});
    const QImage serit = resimler::seritResmi(tmSolda).copy(0, 0, geo::SeritGenislik, geo::Adim * ayar.TMSayi);
    const QImage bugunku = resimSayfasi::Birlestir(resimler::yesilIzgara(ayar.TMSayi), serit, tmSolda, resimler);

    const sayfaCizimi::SayfaTanimi sayfa = sayfaCiktisi::tasarimSayfasi(model, ayar);
    QCOMPARE(sayfa.alanlar.size(), 3);
    QImage cizilen(sayfaCizimi::sayfaBoyutu(tmSolda), QImage::Format_RGB32);
    QPainter p(&cizilen);
    sayfaCizimi::sayfaCiz(p, sayfa);
    p.end();
    QVERIFY(cizilen == bugunku);
}

QTEST_MAIN(TestPrint)
#include "test_print.moc"
