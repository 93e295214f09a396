#pragma once

#include "bench/Olcum.h"

// The document figures: opening a 100 000-line file into the main window, and
// the round trip of a 10 MB file (open, table, start positions, compose,
// encode). Their files are written into klasor, which must outlive the run.
QList<Olcum> belgeOlcumleri(const QString &klasor);
