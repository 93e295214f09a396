#pragma once

#include <QStringList>

struct FmtDocument;

// The document as the main window holds it right after opening a file with
// these lines: the form name taken from the header, the table filled and
// the start positions computed. Throws FmtError where opening does.
void fmtBelgesiniAc(FmtDocument &belge, const QStringList &satirlar);

// The field summary file's lines: the form name, then for every row of the
// line table "name:start-length", the cells taken as they stand (nothing is
// padded or recomputed).
QStringList alanOzeti(const FmtDocument &belge);
