#pragma once

#include <QString>
#include <QStringList>

// The subcommands; each writes its messages on stderr and returns the exit
// code (0 fine, 1 problems found, 2 usage or file error).

// Every problem of every form as "FILE:LINE: message" on stdout.
int checkKomutu(const QStringList &dosyalar);

// The field summary file exactly as the main window writes it after opening
// the form; to stdout (the same bytes) when no output file is given, but in
// the locale's encoding with plain line breaks when stdout is a terminal.
// A form with problems still gets its summary; the problems follow on stderr
// as check writes them, and the exit code is 1.
int summaryKomutu(const QString &dosya, const QString &cikti);

// The printed sheet: the very PDF "PDF Kaydet" writes, or the whole A4 page
// as a PNG picture at `dpi` on white. Needs a QGuiApplication (offscreen).
// Problems of the form are warned of as by summary (stderr, exit 1).
inline constexpr int VarsayilanDpi = 300;
inline constexpr int EnAzDpi = 50;
inline constexpr int EnCokDpi = 600;    // a 140 MB picture in memory already
// With `cevapKagidi` the answer sheet instead of the layout proof: the same
// page, the bubbles and timing marks at the same places, with the sheet's
// notes from the notes file beside the form when there is one.
int renderKomutu(const QString &dosya, const QString &cikti, bool png, int dpi, bool cevapKagidi = false);

class FmtError;

// A line on stderr, with the program's name in front.
void hataYaz(const QString &mesaj);
// An error of the form `dosya`: "FILE:LINE: " before the message when it is
// about one line of it.
void hataYaz(const QString &dosya, const FmtError &e);
