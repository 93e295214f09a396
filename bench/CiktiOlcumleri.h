#pragma once

#include "bench/Olcum.h"

// The page output figures: "velmora-fmt render" to PDF and to a 300-dpi PNG,
// each a whole process as the user starts it, against a process of the same
// kind that writes the least such a file can be. The form is written into
// klasor, which must outlive the run.
QList<Olcum> ciktiOlcumleri(const QString &klasor);

// The floors' processes: "--en-az-pdf OUT CIRCLES CHARACTERS" writes a one-page
// A4 PDF by hand with that many circles as curves and that many characters
// in a standard font; "--bos-png OUT DPI" writes a blank A4 PNG.
int enAzPdf(int argc, char **argv);
int bosPng(int argc, char **argv);
