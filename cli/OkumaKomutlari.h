#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

// read and split, the commands of scanned sheets and of the reader's output.
// Each writes its messages on stderr and returns the exit code.

// read FORM.fmt SCAN... -o OUT.txt [--csv OUT.csv] [--blank C] [--multi C]:
// one record per sheet (a page of a multi-page file is a sheet) in the order
// given, Windows-1254 with CR LF; an unread sheet gives an empty line and
// "FILE[:PAGE]: why" on stderr, double and doubtful marks
// "FILE[:PAGE]: FIELD position k: ..."; 0 all read, 1 some sheet unread or
// doubtful, 2 usage or file error. Needs a QGuiApplication (offscreen).
int readKomutu(const QString &form, const QStringList &taramalar, const QString &cikti, const QString &csv,
               QChar bos, QChar coklu);

// split FORM.fmt OUTPUT.txt -o OUT.csv|OUT.xlsx: the reader's output cut
// into the fields' columns; 1 when a record is of the wrong length or holds
// a character that is not its field's (each named on stderr).
int splitKomutu(const QString &form, const QString &girdi, const QString &cikti);

// The arguments of either command, after the command's name; checks them
// and runs it.
int okumaKomutuCalistir(const QString &komut, const QStringList &konumlu, const QCommandLineParser &p);
