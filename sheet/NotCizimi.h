#pragma once

#include "sheet/NotYerlesimi.h"

#include <QSize>
#include <QString>

class QPainter;

// The sheet's notes drawn with a QPainter in sheet pixels from the grid's
// origin (17 per cell, the coordinates sheet/SayfaCizimi.h draws the areas
// in), so the caller's transform gives the scale: the design window at its
// zoom, the printed page, a PDF. Text is drawn as text and boxes as lines,
// never as pictures of them.
namespace notCizimi {

// Sheet pixels a point size on paper takes: the sheet is drawn for 96 dpi.
int puntoPiksel(double punto);

// The cells a text block needs to show all of its text as notCiz draws it:
// at least `enAzSutun` wide, its longest line if it is wider, at most
// `enFazlaSutun`, and as many rows as its lines take at that width.
QSize metinHucreleri(const MetinBlogu &blok, int enAzSutun, int enFazlaSutun);

// One note at its cells. Pictures are read from `klasor` when their path is
// relative; one that cannot be read is drawn as its outline.
void notCiz(QPainter &p, const NotYeri &yer, const SayfaNotlari &notlar, const QString &klasor);

// Whether the picture of a block can be read (PNG, SVG or another format Qt
// reads), its path taken from `klasor` when relative.
bool resimOkunurMu(const QString &dosya, const QString &klasor);

// Why the picture of a block cannot be drawn (it is missing, no regular
// file, too large, not a picture), in the user's words; empty when it can.
QString resimSorunu(const QString &dosya, const QString &klasor);

} // namespace notCizimi

// Every note of the design, in the order notYerleri() gives them.
void notlariCiz(QPainter &p, const TasarimModeli &m, const QString &klasor);
