#include "print/FrmYazdiru.h"

#include "sheet/SayfaGeometrisi.h"
#include "document/FmtError.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QMetaObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QSaveFile>

#include <functional>

namespace {

// The page: A4 portrait with 5 mm margins, and the box the picture is
// stretched into, measured from the paper's top-left corner. The box is fixed
// whatever the picture's proportions, so a printed sheet always lines up with
// the reader's expectations of where the bubbles lie.
constexpr double KenarMm = 5.0;
constexpr double ResimSolMm = 5.26;
constexpr double ResimUstMm = 5.26;
constexpr double ResimGenislikMm = 199.2;
constexpr double ResimYukseklikMm = 286.8;
constexpr double MmInc = 25.4;

QPageLayout a4Sayfa()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(KenarMm, KenarMm, KenarMm, KenarMm), QPageLayout::Millimeter);
}

void sayfaDuzeniKur(QPagedPaintDevice &aygit)
{
    if (aygit.setPageLayout(a4Sayfa()))
        return;
    // A printer that cannot reach 5 mm from the edge refuses the whole
    // layout; it still gets A4 portrait with its own smallest margins. The
    // picture is placed from the paper's corner below, so it does not move.
    aygit.setPageSize(QPageSize(QPageSize::A4));
    aygit.setPageOrientation(QPageLayout::Portrait);
    aygit.setPageMargins(QMarginsF(KenarMm, KenarMm, KenarMm, KenarMm), QPageLayout::Millimeter);
}

} // namespace

QImage TFrmYazdir::beyazSeffaf(const QImage &resim)
{
    QImage sonuc = resim.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < sonuc.height(); ++y) {
        auto *satir = reinterpret_cast<QRgb *>(sonuc.scanLine(y));
        for (int x = 0; x < sonuc.width(); ++x) {
            if ((satir[x] & 0x00ffffffu) == 0x00ffffffu)
                satir[x] = 0;
        }
    }
    return sonuc;
}

QImage TFrmYazdir::Birlestir(const QImage &izgara, const QImage &serit, bool tmSolda,
                             const QList<AlanResmi> &alanlar)
{
    // A fresh white canvas each time: what an earlier print drew (an area
    // deleted since, say) must not reappear on the next page.
    const int genislik = tmSolda ? geo::Adim + geo::IzgaraGenislik : geo::IzgaraGenislik + geo::SeritGenislik;
    QImage tuval(genislik, geo::IzgaraYukseklik, QImage::Format_RGB32);
    if (tuval.isNull())
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "Yazdırılacak sayfa resmi için bellek ayrılamadı; sayfa yazdırılmadı"));
    tuval.fill(Qt::white);

    const QPoint izgaraYeri = tmSolda ? QPoint(geo::Adim, 0) : QPoint(0, 0);
    const QPoint seritYeri = tmSolda ? QPoint(0, 0) : QPoint(geo::IzgaraGenislik, 0);
    // Areas sit at 17(i+1) on the surface; on the page the grid is 17 px to the
    // right of that when the strip is on the left and at 0 otherwise, so only
    // the right-strip case shifts them back by one cell.
    const QPoint alanKaymasi = tmSolda ? QPoint(0, 0) : QPoint(-geo::Adim, 0);

    QPainter p(&tuval);
    p.drawImage(izgaraYeri, beyazSeffaf(izgara));
    // The strip and the areas are opaque: their white covers the grid's bubbles.
    // The strip's picture keeps a transparent background for the screen, so
    // its white is laid down first; with the strip on the left it hides the
    // grid's first three pixel columns, the left edge of the first bubbles.
    p.fillRect(QRect(seritYeri, serit.size()), Qt::white);
    p.drawImage(seritYeri, serit);
    for (const AlanResmi &alan : alanlar)
        p.drawImage(alan.first + alanKaymasi, alan.second);
    p.end();
    return tuval;
}

// Draws one page: the painter is handed over with the box the sheet's picture
// fills, in the device's pixels.
static void sayfayiCiz(QPagedPaintDevice &aygit, const std::function<void(QPainter &, const QRectF &)> &ciz)
{
    sayfaDuzeniKur(aygit);

    QPainter p;
    if (!p.begin(&aygit))
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "Sayfa çizilemedi: çıktı aygıtı açılmadı"));

    // The painter's origin is the top-left of the printable area, which a
    // printer may have moved; the box is measured from the paper's corner.
    // The device rounds that corner to its own pixels, so it is taken in them.
    const QPageLayout duzen = aygit.pageLayout();
    const int dpiX = aygit.logicalDpiX();
    const int dpiY = aygit.logicalDpiY();
    const double sx = dpiX / MmInc;
    const double sy = dpiY / MmInc;
    const QRectF kutu(ResimSolMm * sx - duzen.paintRectPixels(dpiX).left(),
                      ResimUstMm * sy - duzen.paintRectPixels(dpiY).top(), ResimGenislikMm * sx,
                      ResimYukseklikMm * sy);
    ciz(p, kutu);
    if (!p.end())
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "Sayfa çizilemedi: çıktı aygıtı sayfayı almadı"));
}

void TFrmYazdir::sayfayaCiz(QPagedPaintDevice &aygit, const QImage &resim)
{
    sayfayiCiz(aygit, [&resim](QPainter &p, const QRectF &kutu) {
        // A JPEG copy of the sheet would blur the bubbles' edges.
        p.setRenderHint(QPainter::LosslessImageRendering);
        p.drawImage(kutu, resim);
    });
}

void TFrmYazdir::sayfayaCiz(QPagedPaintDevice &aygit, const sayfaCizimi::SayfaTanimi &sayfa)
{
    sayfayiCiz(aygit, [&sayfa](QPainter &p, const QRectF &kutu) {
        // The sheet's pixels stretched over the box exactly as the composed
        // picture's are: unevenly, its whole width across and 1190 pixels down.
        const QSize resim = sayfaCizimi::sayfaBoyutu(sayfa.tmSolda);
        p.translate(kutu.topLeft());
        p.scale(kutu.width() / resim.width(), kutu.height() / resim.height());
        sayfaCizimi::sayfaCiz(p, sayfa);
    });
}

QPrinterInfo TFrmYazdir::varsayilanYazici()
{
    const QPrinterInfo varsayilan = QPrinterInfo::defaultPrinter();
    if (varsayilan.isNull())
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "Varsayılan yazıcı bulunamadı; sayfa yazdırılmadı. Bir yazıcı kurun ya da "
                                      "\"PDF Kaydet\" ile PDF dosyası oluşturun"));
    return varsayilan;
}

static void varsayilanaYazdir(const std::function<void(QPagedPaintDevice &)> &ciz)
{
    const QPrinterInfo varsayilan = TFrmYazdir::varsayilanYazici();

    QPrinter yazici(varsayilan, QPrinter::HighResolution);
    yazici.setDocName(QStringLiteral("Velmora FMT"));
    yazici.setCopyCount(1);
    yazici.setDuplex(QPrinter::DuplexNone);
    yazici.setPaperSource(QPrinter::Auto);
    const QString ad = varsayilan.printerName();
    if (!yazici.isValid())
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "\"%1\" yazıcısı kullanılamıyor; sayfa yazdırılmadı").arg(ad));
    try {
        ciz(yazici);
    } catch (const FmtError &e) {
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "\"%1\" yazıcısına yazdırılamadı; sayfa yazdırılmadı. %2").arg(ad, e.mesaj()));
    }
    if (yazici.printerState() == QPrinter::Error)
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "\"%1\" yazıcısı sayfayı almadı; sayfa yazdırılmadı").arg(ad));
}

void TFrmYazdir::Yazdir(const QImage &resim)
{
    varsayilanaYazdir([&resim](QPagedPaintDevice &aygit) { sayfayaCiz(aygit, resim); });
}

void TFrmYazdir::Yazdir(const sayfaCizimi::SayfaTanimi &sayfa)
{
    varsayilanaYazdir([&sayfa](QPagedPaintDevice &aygit) { sayfayaCiz(aygit, sayfa); });
}

static void pdfYaz(const std::function<void(QPagedPaintDevice &)> &ciz, const QString &dosyaAdi)
{
    // The whole document is made in memory first, so an existing file is
    // replaced only by a complete PDF.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setCreator(QStringLiteral("Velmora FMT"));
        pdf.setTitle(QStringLiteral("Velmora FMT"));
        try {
            ciz(pdf);
        } catch (const FmtError &e) {
            throw FmtError(QStringLiteral("Cannot create file \"%1\". %2").arg(dosyaAdi, e.mesaj()));
        }
    }
    const QByteArray &baytlar = tampon.data();

    QSaveFile dosya(dosyaAdi);
    if (!dosya.open(QIODevice::WriteOnly))
        throw FmtError(QStringLiteral("Cannot create file \"%1\". %2").arg(dosyaAdi, dosya.errorString()));
    if (dosya.write(baytlar) != baytlar.size() || !dosya.commit())
        throw FmtError(QStringLiteral("Cannot create file \"%1\". %2").arg(dosyaAdi, dosya.errorString()));
}

void TFrmYazdir::PdfKaydet(const QImage &resim, const QString &dosyaAdi)
{
    pdfYaz([&resim](QPagedPaintDevice &aygit) { sayfayaCiz(aygit, resim); }, dosyaAdi);
}

void TFrmYazdir::PdfKaydet(const sayfaCizimi::SayfaTanimi &sayfa, const QString &dosyaAdi)
{
    pdfYaz([&sayfa](QPagedPaintDevice &aygit) { sayfayaCiz(aygit, sayfa); }, dosyaAdi);
}

void TFrmYazdir::Onizle(const sayfaCizimi::SayfaTanimi &sayfa, QWidget *ust)
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setDocName(QStringLiteral("Velmora FMT"));
    yazici.setCopyCount(1);
    yazici.setDuplex(QPrinter::DuplexNone);
    // The preview's own page controls start on the page it will show.
    sayfaDuzeniKur(yazici);

    QPrintPreviewDialog onizleme(&yazici, ust);
    onizleme.setWindowTitle(QCoreApplication::translate("TFrmYazdir", "Önizleme"));
    // The page is drawn inside the dialog's event loop: an error must not
    // leave it there. The dialog closes and the error is reported afterwards.
    QString hata;
    QObject::connect(&onizleme, &QPrintPreviewDialog::paintRequested, &onizleme, [&](QPrinter *aygit) {
        try {
            sayfayaCiz(*aygit, sayfa);
        } catch (const FmtError &e) {
            if (hata.isEmpty())
                hata = e.mesaj();
            QMetaObject::invokeMethod(&onizleme, &QDialog::reject, Qt::QueuedConnection);
        }
    });
    onizleme.exec();
    if (!hata.isEmpty())
        throw FmtError(hata);
}
