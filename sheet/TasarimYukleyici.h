#pragma once

#include "sheet/TasarimModeli.h"
#include "sheet/TasarimVerisi.h"

#include <QStringList>

// Loading a design from the lines of an FMT document, free of widgets: the
// design window, the print page and the command line all start from the same
// model.

// Every field covers at least one of the sheet's 50 x 70 cells; a document with
// more field lines than that is not a sheet, and building ever more areas would
// make the design window slow to open and to use.
inline constexpr int EnFazlaAlanSatiri = 50 * 70;

// Reads the document's lines (header first) into the design document,
// replacing what it held (its history too): the form settings, the header into
// line 0, field line i into record i (an empty line gives a record without a
// start row), the area counter to the number of field lines, and an area for
// every record with a start row, on the cells its rows and columns give (cut
// back at the form's last row). Returns the form's rows and strip side from
// the header.
//
// Throws FmtError, leaving the records filled as far as they got, when the
// document has no header, more field lines than EnFazlaAlanSatiri, a header
// whose row count is not a decimal integer, or a field line whose rows or
// columns are not.
FormAyarlari tasarimiYukle(const QStringList &satirlar, TasarimModeli &model);

// The values the area builder paints a loaded area from: its layout and
// characters, and its cells as the field line dialog's four boxes would hold
// them (only their differences count).
AlanDegerleri yuklenenDegerler(const Alan &alan);
