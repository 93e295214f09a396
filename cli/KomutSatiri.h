#pragma once

#include <QString>
#include <QStringList>

// The program's command line, read before any application object exists:
// either a window is to open (with the named file, as always), or a command
// runs without one.
struct KomutSatiri
{
    bool pencere = true;   // false: a command, help, version or a usage error
    QString dosya;         // the FMT file the window opens at start, if any
    bool cizim = false;    // the command draws (render): it needs the offscreen platform
};

// The raw arguments, program name first.
KomutSatiri komutSatiriniAyir(const QStringList &argumanlar);

// Runs what the arguments ask for when they ask for no window, and returns
// the exit code: 0 fine, 1 problems found, 2 usage or file error. Needs a
// QCoreApplication and nothing more (a QGuiApplication on the offscreen
// platform for a command with `cizim`): no display.
int komutuCalistir(const QStringList &argumanlar);
