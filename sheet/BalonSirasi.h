#pragma once

#include "sheet/SayfaCizimi.h"

#include <QChar>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

// The one order of a field's bubbles: which cell stands for which data
// character, and in which order the record takes the character positions.
// The page prints its characters by it (the proof, the answer sheet, the
// design window's areas) and the scan reader reads the bubbles by it, so
// what is printed in a bubble is what a mark there reads as.
//
// A vertical field (duzen 0) has one character position a column and its
// data down the rows; a horizontal one the other way round. The direction's
// first character "2" takes the rows from the bottom, its second "2" the
// columns from the right (a shorter direction counts as "1"): along a
// position the first data character lies at the start edge, and the first
// position is the one at the start edge across.
namespace sayfaCizimi {

struct BalonYeri
{
    QPoint hucre;      // x the column, y the row
    QChar karakter;    // the data character a mark here stands for
};

// One character position: its bubbles in data order. A data text shorter
// than the bubbles leaves the far ones out; they stand for nothing.
using KonumBalonlari = QList<BalonYeri>;

// The positions in record order over `hucreSayisi` cells (columns, rows),
// cells counted from the area's top-left one. `tekrar` positions at most,
// and never more than the cells across hold, so a huge repeat count never
// runs away.
QList<KonumBalonlari> balonSirasi(int duzen, const QString &veri, const QString &yon, int tekrar,
                                  QSize hucreSayisi);

// The same for an area on the sheet: cells of the grid, counted from its
// top-left.
QList<KonumBalonlari> balonSirasi(const AlanCizimi &alan);

} // namespace sayfaCizimi
