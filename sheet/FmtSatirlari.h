#pragma once

#include "sheet/TasarimVerisi.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// Reading a field line of the document text into a line record (the design
// opener) and composing one from an area's rectangle (the write-back). Free of
// widgets; rectangles are in the unscrolled surface coordinates of the sheet
// (an area over cells i0..i1, j0..j1 has left 17(i0+1), top 17 j0).

// Columns 0-6, 8 and 9 of a line record from a field line: 0-5 by position,
// 6 the data characters (as yuklenenVeri), 8 up to two characters after the
// first "~", 9 the text between the first "[" and the first "]". Column 7 stays
// empty; a missing marker gives an empty column.
FmtSatiri yuklenenSatir(const QString &satir);

// The characters handed to the area builder: veriGorunumuSonaKadar, from
// position 17 up to, not including, the first "=X" at or after it; empty when
// there is none. Unlike the table (veriGorunumu), a line cut inside its "=X=["
// marker keeps its data. Column 6 of the record holds the same text, so a
// data string ending in "X" survives a load and write-back whole.
QString yuklenenVeri(const QString &satir);

// The rectangle of a loaded field in surface coordinates. Throws FmtError when
// a row or column is not a decimal integer.
QRect yuklenenDikdortgen(const FmtSatiri &s, int tmSayi, bool tmSolda);

// The direction of a loaded record from the order of its numbers, which the
// reader reads: where a row's (or column's) start lies after its end in sheet
// order (a field read from the bottom or from the right) and the direction
// does not say so, or says so where the numbers do not, that character is set
// from the numbers; a start equal to its end keeps what the line gives, and a
// field in the usual order without a direction keeps none. So the field is
// placed on its own cells, printed in the reader's order and written back in
// the same order. Throws FmtError when a row or column is not a decimal
// integer.
void yonuSayilardanBul(FmtSatiri &s, int tmSayi, bool tmSolda);

// Writes columns 0-3 of the record from the area's rectangle in the reader's
// numbering (each held to two characters) and returns the FMT line with its
// "~" suffix. Parts that would not read back as written are mended first
// (FmtAlanSatiri::onarilmis) and the record keeps the mended ones.
QString geriYazimSatiri(FmtSatiri &s, const QRect &alan, int tmSayi, bool tmSolda);

// The whole written-back text: the header, then one line for every live line
// record n = 1 .. AlanSayisi, in order, with the rectangle that
// alanDikdortgeni(n) gives (unscrolled). A record for which it returns a null
// QRect (no live area) gives no line.
QStringList geriYazim(TasarimVerisi &veri, const std::function<QRect(int)> &alanDikdortgeni, int tmSayi,
                      bool tmSolda);
