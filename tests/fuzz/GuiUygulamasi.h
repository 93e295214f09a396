#pragma once

#include <QGuiApplication>

// The sheet draws text, which needs a QGuiApplication: one for the whole
// fuzzing run, offscreen, made before the first input. It is never
// destroyed: libFuzzer ends the process with exit(), and tearing the font
// caches down among the other statics would leave pieces the leak checker
// counts against the last input.
inline void guiUygulamasiKur()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char ad[] = "velmora-fuzz";
    static char *argv[] = {ad, nullptr};
    static QGuiApplication *uygulama = new QGuiApplication(argc, argv);
    (void)uygulama;
}
