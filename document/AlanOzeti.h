#pragma once

#include <QStringList>

struct FmtDocument;

// The field summary file's lines: the form name, then for every row of the
// line table "name:start-length", the cells taken as they stand (nothing is
// padded or recomputed).
QStringList alanOzeti(const FmtDocument &belge);
