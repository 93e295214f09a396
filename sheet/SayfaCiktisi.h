#pragma once

#include "sheet/SayfaCizimi.h"
#include "sheet/TasarimVerisi.h"

#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class TasarimModeli;

// The printed page of a design: one A4 portrait page (margins 5 mm) with the
// sheet's picture stretched over 199.2 x 286.8 mm from 5.26 mm off the
// paper's left and top edges. The box is fixed whatever the picture's
// proportions, so a printed sheet always meets the reader's timing marks
// where it expects them. Any paged device (a printer, a PDF file) and a
// picture of the whole page get the same drawing.
namespace sayfaCiktisi {

// What the design shows, for the page: the form's rows and strip side, and
// every area whose line record has a start row, in number order, with its
// cells, layout, characters, repeat count and the direction of its record.
sayfaCizimi::SayfaTanimi tasarimSayfasi(const TasarimModeli &model, const FormAyarlari &ayar);

// Area n as the page draws it; nothing when the page leaves it out.
std::optional<sayfaCizimi::AlanCizimi> alanCizimi(const TasarimModeli &model, int n);

// A4 portrait with 5 mm margins, and that page set on a device (a printer
// that cannot reach 5 mm from the edge keeps A4 portrait with its own
// smallest margins).
QPageLayout a4Sayfa();
void sayfaDuzeniKur(QPagedPaintDevice &aygit);

// The box the sheet's picture fills, in pixels of a device of the given
// resolution, measured from `koken`: the point (in the same pixels, from the
// paper's top-left corner) where the painter's origin lies.
QRectF resimKutusu(double dpiX, double dpiY, QPointF koken = QPointF());

// The sheet's page picture (sayfaCizimi::sayfaCiz) stretched over `kutu`
// as vectors: its whole width across and 1190 pixels down.
void kutuyaCiz(QPainter &p, const QRectF &kutu, const sayfaCizimi::SayfaTanimi &sayfa);

// Sets the page up on the device and hands a painter on it over with the
// box in the device's pixels. Throws FmtError when the device cannot be
// drawn on.
void sayfayaCiz(QPagedPaintDevice &aygit, const std::function<void(QPainter &, const QRectF &)> &ciz);
void sayfayaCiz(QPagedPaintDevice &aygit, const sayfaCizimi::SayfaTanimi &sayfa);

// A one-page PDF drawn by `ciz` to the file, made whole in memory first so
// that an existing file is replaced only by a complete PDF. Throws FmtError
// ("Cannot create file ...") when it cannot be made or written.
void pdfKaydet(const std::function<void(QPagedPaintDevice &)> &ciz, const QString &dosyaAdi);
void pdfKaydet(const sayfaCizimi::SayfaTanimi &sayfa, const QString &dosyaAdi);

// The whole A4 page as a picture at `dpi` dots per inch: white paper with
// the sheet where the printed page has it. Throws FmtError when the picture
// is too big to be made.
QImage sayfaResmi(const sayfaCizimi::SayfaTanimi &sayfa, int dpi);

// That picture as a PNG file, replaced only by a complete one. Throws FmtError
// ("Cannot create file ...") when it cannot be written.
void pngKaydet(const sayfaCizimi::SayfaTanimi &sayfa, int dpi, const QString &dosyaAdi);

// Any drawing of the sheet over its box (the layout proof above, the answer
// sheet of sheet/CevapKagidi.h): the same page, the same picture.
using SayfaCizici = std::function<void(QPainter &, const QRectF &)>;
QImage sayfaResmi(const SayfaCizici &ciz, int dpi);
void pngKaydet(const SayfaCizici &ciz, int dpi, const QString &dosyaAdi);
void pdfKaydet(const SayfaCizici &ciz, const QString &dosyaAdi);

} // namespace sayfaCiktisi
