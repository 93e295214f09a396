#pragma once

#include "sheet/SinavSablonu.h"

#include <QString>

class TasarimModeli;

// Puts what a template or a question block made into the design as one undo
// step named `adim`: every field under a new area number, its notes under
// that number, the texts after the design's own. Undo takes all of it away
// at once (the numbers stay used, as with any undone area).
void parcayiKoy(TasarimModeli &model, const SablonParcasi &parca, const QString &adim);

// Opens the design of a new form with the header `baslik` (as the new form
// dialog writes it) and no field; a template, when there is one, goes in
// as parcayiKoy puts it, as the one step `adim`.
void yeniFormuAc(TasarimModeli &model, const FormAyarlari &ayar, const QString &baslik,
                 const SablonParcasi *sablon = nullptr, const QString &adim = QString());
