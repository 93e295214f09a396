#include "sheet/SayfaCiktisi.h"

#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "sheet/PngYazici.h"
#include "sheet/TasarimModeli.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace sayfaCiktisi {

namespace {

constexpr double KenarMm = 5.0;
constexpr double ResimSolMm = 5.26;
constexpr double ResimUstMm = 5.26;
constexpr double ResimGenislikMm = 199.2;
constexpr double ResimYukseklikMm = 286.8;
constexpr double MmInc = 25.4;

QString olusturulamadi(const QString &dosyaAdi, const QString &neden)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(dosyaAdi, neden);
}

// The file writer of the documents: a short write (a full disk, the size
// limit) is named, and the old file is kept whole.
void dosyayaYaz(const QString &dosyaAdi, const QByteArray &baytlar) { dosyaBaytlariniYaz(dosyaAdi, baytlar); }

} // namespace

std::optional<sayfaCizimi::AlanCizimi> alanCizimi(const TasarimModeli &model, int n)
{
    // A number the counter has not reached yet, or a record whose start row
    // was emptied (a cancelled or deleted field), is not on the sheet.
    const std::optional<Alan> a = model.alan(n);
    if (!a || n > model.AlanSayisi())
        return std::nullopt;
    const FmtSatiri &satir = model.satir(n);
    if (satir[FsBasSatir].isEmpty())
        return std::nullopt;
    return sayfaCizimi::AlanCizimi{a->hucreler, a->duzen, a->veri, satir[FsYon], a->tekrar};
}

sayfaCizimi::SayfaTanimi tasarimSayfasi(const TasarimModeli &model, const FormAyarlari &ayar)
{
    sayfaCizimi::SayfaTanimi sayfa;
    sayfa.tmSayi = ayar.TMSayi;
    sayfa.tmSolda = ayar.TMSolda;
    for (int n : model.alanNumaralari())
        if (const std::optional<sayfaCizimi::AlanCizimi> a = alanCizimi(model, n))
            sayfa.alanlar.append(*a);
    return sayfa;
}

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
    // picture is placed from the paper's corner, so it does not move.
    aygit.setPageSize(QPageSize(QPageSize::A4));
    aygit.setPageOrientation(QPageLayout::Portrait);
    aygit.setPageMargins(QMarginsF(KenarMm, KenarMm, KenarMm, KenarMm), QPageLayout::Millimeter);
}

QRectF resimKutusu(double dpiX, double dpiY, QPointF koken)
{
    const double sx = dpiX / MmInc;
    const double sy = dpiY / MmInc;
    return QRectF(ResimSolMm * sx - koken.x(), ResimUstMm * sy - koken.y(), ResimGenislikMm * sx,
                  ResimYukseklikMm * sy);
}

void kutuyaCiz(QPainter &p, const QRectF &kutu, const sayfaCizimi::SayfaTanimi &sayfa)
{
    // The sheet's pixels stretched over the box exactly as the composed
    // picture's are: unevenly, its whole width across and 1190 pixels down.
    const QSize resim = sayfaCizimi::sayfaBoyutu(sayfa.tmSolda);
    p.save();
    p.translate(kutu.topLeft());
    p.scale(kutu.width() / resim.width(), kutu.height() / resim.height());
    sayfaCizimi::sayfaCiz(p, sayfa);
    p.restore();
}

void sayfayaCiz(QPagedPaintDevice &aygit, const std::function<void(QPainter &, const QRectF &)> &ciz)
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
    const QPointF koken(duzen.paintRectPixels(dpiX).left(), duzen.paintRectPixels(dpiY).top());
    ciz(p, resimKutusu(dpiX, dpiY, koken));
    if (!p.end())
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "Sayfa çizilemedi: çıktı aygıtı sayfayı almadı"));
}

void sayfayaCiz(QPagedPaintDevice &aygit, const sayfaCizimi::SayfaTanimi &sayfa)
{
    sayfayaCiz(aygit, [&sayfa](QPainter &p, const QRectF &kutu) { kutuyaCiz(p, kutu, sayfa); });
}

void pdfKaydet(const std::function<void(QPagedPaintDevice &)> &ciz, const QString &dosyaAdi)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setCreator(QStringLiteral("Velmora FMT"));
        pdf.setTitle(QStringLiteral("Velmora FMT"));
        try {
            ciz(pdf);
        } catch (const FmtError &e) {
            throw FmtError(olusturulamadi(dosyaAdi, e.mesaj()));
        }
    }
    dosyayaYaz(dosyaAdi, tampon.data());
}

void pdfKaydet(const sayfaCizimi::SayfaTanimi &sayfa, const QString &dosyaAdi)
{
    pdfKaydet([&sayfa](QPagedPaintDevice &aygit) { sayfayaCiz(aygit, sayfa); }, dosyaAdi);
}

QImage sayfaResmi(const sayfaCizimi::SayfaTanimi &sayfa, int dpi)
{
    return sayfaResmi([&sayfa](QPainter &p, const QRectF &kutu) { kutuyaCiz(p, kutu, sayfa); }, dpi);
}

void pdfKaydet(const SayfaCizici &ciz, const QString &dosyaAdi)
{
    pdfKaydet([&ciz](QPagedPaintDevice &aygit) { sayfayaCiz(aygit, ciz); }, dosyaAdi);
}

QImage sayfaResmi(const SayfaCizici &ciz, int dpi)
{
    // 210 x 297 mm at the resolution, to the nearest pixel (as a PDF reader
    // renders the page at the same resolution).
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const QSize boyut(int(std::lround(mm.width() / MmInc * dpi)), int(std::lround(mm.height() / MmInc * dpi)));
    QImage resim(boyut, QImage::Format_RGB32);
    if (resim.isNull())
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "%1 x %2 piksellik sayfa resmi için bellek ayrılamadı")
                           .arg(boyut.width())
                           .arg(boyut.height()));
    resim.fill(Qt::white);
    const int metrede = int(std::lround(dpi / 0.0254));
    resim.setDotsPerMeterX(metrede);
    resim.setDotsPerMeterY(metrede);
    QPainter p(&resim);
    ciz(p, resimKutusu(dpi, dpi));
    p.end();
    return resim;
}

void pngKaydet(const sayfaCizimi::SayfaTanimi &sayfa, int dpi, const QString &dosyaAdi)
{
    pngKaydet([&sayfa](QPainter &p, const QRectF &kutu) { kutuyaCiz(p, kutu, sayfa); }, dpi, dosyaAdi);
}

void pngKaydet(const SayfaCizici &ciz, int dpi, const QString &dosyaAdi)
{
    const QImage resim = sayfaResmi(ciz, dpi);
    QByteArray png;
    if (!pngKodla(resim, png))
        throw FmtError(olusturulamadi(dosyaAdi, QCoreApplication::translate("TFrmYazdir", "PNG resmi oluşturulamadı")));
    dosyayaYaz(dosyaAdi, png);
}

} // namespace sayfaCiktisi
