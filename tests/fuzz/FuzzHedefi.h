#pragma once

#include <QByteArray>

// What the fuzz targets drive, shared by the libFuzzer entries and the
// corpus replay of the normal test suite. Each aborts on a broken promise (a
// function that must not throw throwing, a saved file that does not read
// back as itself); a crash or a sanitizer report is the other kind of
// finding.

// Everything the bytes of a file reach before a person sees the form:
// reading, the table operations, saving's composition and encoding, and the
// checks.
void fmtBaytlariniSina(const QByteArray &baytlar);

// The bytes as the notes file beside a small fixed form: reading, the save's
// composition read back, the notes' check and the answer sheet drawn with
// them. Needs a QGuiApplication (the sheet draws text).
void notBaytlariniSina(const QByteArray &baytlar);

// The bytes as a scan of a small fixed form, read with it: either a picture
// file (PNG, JPEG, TIFF) or drawing operations on its blank answer sheet.
// The layout of the bytes is in TaramaHedefi.cpp. Needs a QGuiApplication.
void taramaBaytlariniSina(const QByteArray &baytlar);
