#pragma once

#include "document/SayfaNotlari.h"

// A field's notes are kept under its line number, so the numbers follow the
// lines when the table's rows are removed or moved. Lines are counted as in
// the document text: line n is table data row n - 1 of the document's rows.

// Line n is removed: its notes go, the notes of the lines after it move up.
void notlariSatirSilindi(SayfaNotlari &notlar, int n);

// Line `kaynak` is moved to be line `hedef` (as QList::move does with the
// rows): the notes move with it and with the lines it passes.
void notlariSatirTasindi(SayfaNotlari &notlar, int kaynak, int hedef);
