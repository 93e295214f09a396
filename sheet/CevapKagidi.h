#pragma once

#include "sheet/SayfaCiktisi.h"
#include "sheet/SayfaCizimi.h"

#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class TasarimModeli;

// The answer sheet: the page students fill, the second way of printing a
// design beside the layout proof. White paper, the timing marks, only the
// bubbles of the fields with their characters, and the sheet's notes
// (captions, question numbers, write-in boxes, texts, pictures); vector text
// and shapes on every device.
//
// It is drawn in the proof's own sheet pixels over the proof's own box
// (sayfaCiktisi::resimKutusu, stretched the same way), and every bubble and
// timing mark comes from the same pieces the proof draws them with
// (sayfaCizimi::alanCiz, isaretKutusu): the reader finds them where the proof
// put them, so a form that reads the proof reads the answer sheet.
namespace cevapKagidi {

// Paints the notes in sheet pixels from the grid's origin (cell (i, j) at
// 17i, 17j), at one sheet pixel per unit: the caller's painter scales.
using NotCizici = std::function<void(QPainter &)>;

// The page picture over the rectangle of sayfaCizimi::sayfaBoyutu(): white,
// the strip's timing marks (no row numbers: nobody reads them on an answer
// sheet), the notes, then every field, all clipped to the picture.
void sayfaCiz(QPainter &p, const sayfaCizimi::SayfaTanimi &sayfa, const NotCizici &notlar);

// That picture stretched over `kutu` exactly as the proof's.
void kutuyaCiz(QPainter &p, const QRectF &kutu, const sayfaCizimi::SayfaTanimi &sayfa, const NotCizici &notlar);

// The answer sheet of a design, ready for any page device or picture
// (sayfaCiktisi::pdfKaydet, pngKaydet, sayfayaCiz): its fields as the proof
// draws them and its notes; pictures with a relative path are looked for in
// `klasor` (the form file's folder). The design must outlive the drawing.
sayfaCiktisi::SayfaCizici tasarimCizici(const TasarimModeli &model, const QString &klasor);

// The notes' painter of a design: captions (by default the field's name),
// question numbers, write-in boxes, texts and pictures, as the design
// window shows them. The design must outlive it.
NotCizici notCizici(const TasarimModeli &model, const QString &klasor);

} // namespace cevapKagidi
