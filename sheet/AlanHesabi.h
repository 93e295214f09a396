#pragma once

#include "sheet/TasarimVerisi.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <utility>

// The arithmetic of field areas, free of widgets: where a drawn, loaded or
// framed area lies, and the rows and columns the field line dialog shows for
// it.
//
// Cells of an area: a QRect whose x is the 0-based column counted from the
// left of the grid, y the 0-based row counted from the top, width and height
// the number of columns and rows. Pixels are the unscrolled surface
// coordinates of geo::alanDikdortgeni (left 17(i0+1), top 17 j0).
namespace geo {

// The surface rectangle of an area's cells, and back. An area's pixel edges
// always lie on multiples of 17; the way back rounds down all the same.
QRect hucredenPiksel(const QRect &hucreler);
QRect piksedenHucre(const QRect &piksel);

// The band of rows an area may cover: none below the form's last row. Rows
// past it are cut off; a band lying wholly below it shrinks to that last
// row, so the area and the rows its line states always agree. A form without
// rows (tmSayi below 1) cuts nothing.
QRect satirlariKes(const QRect &hucreler, int tmSayi);

} // namespace geo

// Start and end row and column in the numbering the read-out and the field
// line dialog use: rows from the top, columns from the strip.
struct SatirSutun
{
    int basSat = 0;
    int bitSat = 0;
    int basSut = 0;
    int bitSut = 0;

    bool operator==(const SatirSutun &) const = default;
};

// The cells the rubber band covers along one axis while it is dragged, from
// the start cell `bas` to the pointer at pixel v: forward it reaches a cell
// once the pointer is 9 px into it (measured from the start cell's near
// edge), backward the same rule mirrored from the start cell's far edge. The
// start cell always stays in. Returns the first cell and the count.
std::pair<int, int> bantKapsami(int v, int bas);

// An area already on the sheet (framed, or pasted): rows top to bottom,
// columns in the order they are counted from the strip.
SatirSutun alanOlcusu(const QRect &hucreler, bool tmSolda);

// Writes a measured area into a field line's four positions, two digits
// each as the field line dialog shows them.
void konumlariYaz(FmtSatiri &satir, const SatirSutun &olcu);

// The way back: the cells between a start and an end row and column in that
// numbering, whichever way round each pair is given. Rows and columns off
// the sheet are the caller's to refuse.
QRect olcudenHucreler(const SatirSutun &olcu, bool tmSolda);

// A new area drawn from the press cell to the release cell (both as
// QPoint(column, row), 0-based from the left and the top). Its cells are the
// band between the two, cut back at the form's last row whichever way it was
// drawn; its start and end keep the order of drawing, so an area drawn upward
// or toward the strip starts at its far edge.
struct CizilenAlan
{
    QRect hucreler;
    SatirSutun olcu;
};
CizilenAlan cizilenAlan(QPoint basHucre, QPoint bitisHucre, int tmSayi, bool tmSolda);

// A field line of a loaded document (its record, with the direction already
// found) placed on the sheet: its cells, cut back at the form's last row, and
// the values the area builder paints it from. Throws FmtError when a row or
// column is not a decimal integer.
struct YuklenenAlan
{
    QRect hucreler;
    AlanDegerleri degerler;
};
YuklenenAlan yuklenenAlan(const FmtSatiri &s, const QString &veri, int tmSayi, bool tmSolda);

// How many times an area's picture repeats its characters: once per column
// of a vertical field (duzen 0), once per row of a horizontal one, counted
// from the two boxes the builder is given (text that is not a number counts
// as 0).
int tekrarSayisi(const AlanDegerleri &d);

// The selection frame's drag: the framed rectangle `eski` (pixels) with the
// pointer moved by `fark` while holding `tutamac` (0 top-left, 1 top-right,
// 2 bottom-left, 3 bottom-right corner, anything else the ring: a move).
// Every edge that moves is snapped to a multiple of 17; a corner dragged past
// the opposite edge stops one cell short of it.
QRect cerceveSurukle(const QRect &eski, int tutamac, QPoint fark);

// The same drag on screen at a zoom factor: `eski` and `fark` in screen
// pixels, the framed rectangle's edges on cell edges (see
// geo::sayfaDikdortgeni). The drag is made on the sheet, in whole cells, and
// the result given back in screen pixels; at 1 it is the drag above.
QRect cerceveSurukle(const QRect &eski, int tutamac, QPoint fark, double olcek);

// The field line dialog's check: the bubbles along the data direction (rows
// of a vertical field, duzen 0; columns of a horizontal one, duzen 1) against
// the number of data characters. Boxes read leniently; each character counts
// once, as in the single-byte file. Another duzen (a typed layout that names
// no item) never passes and has no message.
struct BalonDenetimi
{
    bool uygun = false;
    bool mesaj = false;       // the mismatch message is to be shown
    qint64 beklenen = 0;      // bubbles along the data direction
    qint64 girilen = 0;       // characters given
};
BalonDenetimi balonSayisiDenetle(int duzen, const QString &bas, const QString &bit, const QString &veri);
