#pragma once

#include "sheet/TasarimModeli.h"

#include <QList>
#include <QRect>
#include <QString>

// Where each of the sheet's notes lies, in whole cells like an area's (x the
// 0-based column from the left, y the row from the top), worked out from the
// notes and the areas on the sheet. The drawing, the design window's overlay
// and the check that a note covers a bubble all read the same places.
//
// The rules, field by field (x, y, w, h the field's cells):
// - Write-in boxes (vertical fields): one per column, on row y - 1.
// - Question numbers (horizontal fields): one per row, in the two cells left
//   of it (one when the field starts in column 1; none in column 0).
// - The caption, when shown and not empty: at its own cells when the user
//   gave it some; else above (the row over the boxes, or over the field),
//   starting at the field's first column, as wide as the field or as its
//   text needs (up to the sheet's last column), or left of the first row,
//   left of the numbers, as many cells as its text needs and the sheet has. A caption with no row above
//   goes to the left, one with no cells left goes above; with room on
//   neither side it is not shown.
// Notes of area numbers not on the sheet are left out.
enum class NotTuru
{
    Baslik,
    SoruNumarasi,
    YazmaKutusu,
    Metin,
    Resim,
};

struct NotYeri
{
    NotTuru tur;
    int alan = 0;     // the field's area number (0 for text and picture blocks)
    int sira = 0;     // index in metinler/resimler; the row (numbers) or column (boxes) within the field
    QRect hucreler;   // cells it covers
    QString metin;    // what it shows (caption text, the number "21", a block's text; empty for boxes/pictures)

    bool operator==(const NotYeri &) const = default;
};

// A field's notes once its area has gone from the cells `eski` to `yeni`
// (moved, nudged, resized, or copied there). Numbers and boxes are worked out
// from the field's cells and a caption without cells of its own from its
// side, so they follow by themselves; a caption the user placed keeps its
// place relative to the field's first cell (the top-left one, the corner a
// caption above or to the left is laid against). Where that would put it
// past the sheet's columns or above its first row, it is kept whole on the
// sheet at the nearest place, as a new note is.
AlanNotu alanlaGidenNot(const AlanNotu &not_, const QRect &eski, const QRect &yeni);

// A field's caption text: the one the user gave, else the field's name.
QString baslikMetni(const TasarimModeli &m, int alan);

// Every note, fields in area number order (caption, then boxes or numbers),
// then text blocks, then pictures, each in list order.
QList<NotYeri> notYerleri(const TasarimModeli &m);
