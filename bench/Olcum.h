#pragma once

#include <QList>
#include <QString>

#include <functional>

// One figure of the benchmark: something the program does, measured against
// a floor that cannot be beaten on the same machine in the same run (a raw
// read of the same file, one blit of the same picture, ...). Only the ratio
// is compared with the target, so the figures mean the same on a slow build
// machine as on a fast desktop.
struct Olcum
{
    QString ad;         // what the program does
    QString tabanAdi;   // what it is compared with
    // One sample each, in the same unit (birim): the run time of one pass for
    // a time figure (see sureOlc), or any other quantity, e.g. the memory in
    // use after a number of openings against the memory after the first.
    std::function<double()> taban;
    std::function<double()> olculen;
    double hedef = 1.0;   // the largest acceptable ratio olculen / taban
    QString birim = QStringLiteral("ms");
    int tekrar = 7;       // samples of each; the medians are compared
};

// A time sample: runs hazirlik (not timed), then is, and gives the processor
// time the calling thread spent in is, in milliseconds. Other programs running
// on the same machine leave it alone, where they would stretch the wall-clock
// time of the figure and its floor by different amounts.
std::function<double()> sureOlc(std::function<void()> hazirlik, std::function<void()> is);

// The same in wall-clock time, for figures whose work is not all done by the
// calling thread or that wait for something (the display, a timer).
std::function<double()> duvarSuresiOlc(std::function<void()> hazirlik, std::function<void()> is);

struct OlcumSonucu
{
    double taban = 0;
    double olculen = 0;
    double oran() const { return taban > 0 ? olculen / taban : 0; }
};

// The heading of the table the figures are printed in.
void basligiYaz();

// Runs every figure (one sample of each discarded first as a warm-up, then
// floor and figure alternately so that a disturbance of the machine hits
// both), prints a line per figure as it finishes and returns the results in
// order.
QList<OlcumSonucu> olcumleriCalistir(const QList<Olcum> &olcumler);
