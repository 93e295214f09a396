#pragma once

#include "bench/Olcum.h"

// The document figures: opening a 100 000-line file into the main window, and
// the round trip of a 10 MB file (open, table, start positions, compose,
// encode), and the most memory opening a file with one 50 MB line holds,
// against the file's size. Their files are written into klasor, which must
// outlive the run.
QList<Olcum> belgeOlcumleri(const QString &klasor);

// The most memory opening `dosya` holds beyond what the process held before,
// in MB, printed on stdout: run as "velmora-bench --acma-bellegi FILE", in a
// process of its own with the allocator's own settings.
int acmaBellegi(const QString &dosya);
