#pragma once

#include "bench/Olcum.h"

class TMainFrm;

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

// One sample of the 100 000-line figures, in a fresh process with the
// allocator as it comes: "velmora-bench --yuzbin-acma FILE taban|program".
// The main window is made and shown first; then either the floor (a bare
// read, decode and split) or what "FMT Aç" does, up to the table shown and on
// to the problem marks shown. Prints the calling thread's processor time to
// the table, every thread's to the table and to the marks (ms), and the most
// resident memory the process held (kB).
int yuzBinAcma(int argc, char **argv);

// The main window's check of its table, asked for or running, brought to its
// end: the problem marks are on the table.
void isaretleriBekle(TMainFrm &w);
