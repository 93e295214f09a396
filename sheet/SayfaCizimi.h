#pragma once

#include "sheet/SayfaGeometrisi.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// The answer sheet drawn with a QPainter on any device: a window at any zoom
// and device pixel ratio, a printer, a PDF file, a picture.
//
// Every piece draws in sheet pixels (17 per cell, the unit of the design
// surface); the caller's painter transform gives the scale. At one device
// pixel per sheet pixel (no scaling, whole-pixel offsets) a piece draws
// exactly the pixels of the 1:1 pictures the design surface has always shown,
// bubble outlines and all. At any other scale it draws the true shapes as
// smoothed vectors: a bubble is the circle 14 px across with a 1 px outline
// that its cell's pixels 2..15 hold at 1:1, so on paper or at 2x it lies where
// the 1:1 picture put it, only sharper.
//
// Pieces draw only what they own and respect the painter's clip, so a window
// can repaint an exposed part by clipping and calling the piece again.
namespace sayfaCizimi {

// The sheet's measures, as the geometry gives them.
inline constexpr int Adim = geo::Adim;                      // cell pitch, both directions
inline constexpr int SutunAdedi = geo::SutunAdedi;          // bubble columns, always drawn in full
inline constexpr int SatirAdedi = geo::ResimSatirAdedi;     // rows the sheet holds
inline constexpr int IzgaraGenislik = geo::IzgaraGenislik;  // 50 x 17
inline constexpr int IzgaraYukseklik = geo::IzgaraYukseklik; // 70 x 17
inline constexpr int SeritGenislik = geo::SeritGenislik;    // a timing-mark strip

// Outline colour of the green bubbles of the sheet.
inline constexpr QRgb YesilCizgi = qRgb(192, 220, 192);

// One field area as it is drawn: whole cells and what its picture shows.
struct AlanCizimi
{
    // Cells covered: x the 0-based column from the sheet's left edge, y the
    // 0-based row from the top, width and height in cells.
    QRect hucreler;
    int duzen = 0;     // 0: the characters run down the columns; else along the rows
    QString veri;      // the characters the bubbles stand for
    QString yon;       // reading direction, e.g. "11", "21"; may be shorter
    int tekrar = 0;    // how many columns (vertical) or rows carry the characters
};

// What a page of the sheet shows: plain values, nothing of a window.
struct SayfaTanimi
{
    int tmSayi = 0;       // timing-mark rows: green bubble rows and strip marks
    bool tmSolda = true;  // strip on the left
    QList<AlanCizimi> alanlar;   // drawn in this order, later ones over earlier
};

// Sheet pixels covered by the cells of an area, relative to the grid's origin.
QRect alanKutusu(const QRect &hucreler);

// A character of a field and the top-left corner of its place, in pixels of
// the area: each data character in the bubble the reader takes it from
// (sayfaCizimi::balonSirasi, sheet/BalonSirasi.h), so the order is reversed
// when the direction's first character (vertical layout) or second character
// (horizontal) is "2". Places that start beyond `sinir` are left out, so a
// huge repeat count never runs away; listed column by column (vertical) or
// row by row from the area's top-left.
struct KarakterYeri
{
    QChar karakter;
    QPoint konum;
};
QList<KarakterYeri> karakterYerleri(int duzen, const QString &veri, const QString &yon, int tekrar,
                                    QSize sinir);

// A field's characters are written in reverse order when the direction's
// first character (vertical layout, duzen 0) or second character (horizontal)
// is "2"; a shorter direction counts as not "2".
bool tersSiraMi(int duzen, const QString &yon);

// --- Pieces, each in sheet pixels from the painter's origin ----------------------------

// The green grid: a green-outlined bubble in every cell of the 50 columns and
// of the first tmSayi rows (0..70 of them); nothing else, the background is
// left as it is.
void yesilIzgaraCiz(QPainter &p, int tmSayi);

// A timing-mark strip, 20 x 1190: for rows 1..satirSayisi (at most 70) the
// row's number and a short black timing mark; the number on the left and the
// mark on the right for the left-hand strip, the other way round for the
// right-hand one. With `zemin` the strip first paints its white background,
// which covers whatever lies under it.
void seritCiz(QPainter &p, bool solda, int satirSayisi, bool zemin);

// The timing mark of row k (1-based) in a strip's own pixels: the one place
// the reader looks for it, shared by every page that prints the strip.
QRect isaretKutusu(bool solda, int k);

// White area of the given size with a red-outlined, white-filled bubble in
// every cell that starts inside it: the template under a field's characters.
void kirmiziBaloncuklarCiz(QPainter &p, QSize boyut);

// One field area at its cells (relative to the grid's origin): the template
// bubbles over its rectangle, then its characters in bold Courier New, black.
void alanCiz(QPainter &p, const AlanCizimi &alan);

// The rubber band's picture over the given size: a red disc with a dark
// outline in every cell that starts inside it, and a thin dark line 2 px
// inside the edges. Transparent between the discs.
void kirmiziBantCiz(QPainter &p, QSize boyut);

// --- The printed sheet --------------------------------------------------------------

// The page's picture side by side: the strip at x 0 and the grid at x 17 when
// the strip is on the left (867 x 1190), the grid at 0 and the strip at 850
// when it is on the right (870 x 1190).
QSize sayfaBoyutu(bool tmSolda);
QPoint izgaraYeri(bool tmSolda);
QPoint seritYeri(bool tmSolda);

// The whole page picture over the rectangle of sayfaBoyutu(): white, the green
// grid, the strip with its white background over the grid's first pixels,
// then every area, all clipped to the picture.
void sayfaCiz(QPainter &p, const SayfaTanimi &sayfa);

// --- The 1:1 pictures of the design surface -------------------------------------------

// A picture of `boyut` (at least 1 x 1) drawn by `ciz` at one pixel per sheet
// pixel: white, or transparent when it is shown over the white sheet.
QImage birebirResim(QSize boyut, bool saydam, const std::function<void(QPainter &)> &ciz);
// The green grid the user draws on, 850 x 1190, transparent between bubbles.
QImage yesilIzgaraResmi(int tmSayi);
// A timing-mark strip with all 70 rows, 20 x 1190, transparent.
QImage seritResmi(bool solda);
// The rubber band over `boyut`, transparent between its discs.
QImage kirmiziBantResmi(QSize boyut);
// An area's picture of the given size: the template bubbles, then its
// characters (white, not transparent: an area hides what lies beneath).
QImage alanResmi(QSize boyut, int duzen, const QString &veri, const QString &yon, int tekrar);

} // namespace sayfaCizimi
