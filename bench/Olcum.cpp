/*
 * Turns pairs of samplers into a printed table and a list of medians. A sampler is a plain
 * function returning one number; the two makers here wrap a piece of work in a clock, and the
 * runner calls floor and figure in turn without knowing what they measure.
 */
#include "bench/Olcum.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double islemciMs()
{
    // Stays zero if the clock cannot be read. Only the difference of two calls on the same thread
    // has a meaning.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Sorts its own copy. An even count takes the mean of the middle two, so 1, 2, 4, 9 gives 3.
double ortanca(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

std::function<double()> sureOlc(std::function<void()> hazirlik, std::function<void()> is)
{
    return [hazirlik = std::move(hazirlik), is = std::move(is)] {
        // An empty hazirlik is allowed and skipped, while is must be callable. The clock is read
        // only after the preparation.
        if (hazirlik)
            hazirlik();
        const double bas = islemciMs();
        is();
        return islemciMs() - bas;
    };
}

std::function<double()> duvarSuresiOlc(std::function<void()> hazirlik, std::function<void()> is)
{
    return [hazirlik = std::move(hazirlik), is = std::move(is)] {
        if (hazirlik)
            hazirlik();
        QElapsedTimer saat;
        saat.start();
        is();
        return double(saat.nsecsElapsed()) / 1e6;
    };
}

void basligiYaz()
{
    std::printf("%-44s %-36s %10s %10s %7s %7s\n", "figure", "floor", "floor", "figure", "ratio", "target");
}

QList<OlcumSonucu> olcumleriCalistir(const QList<Olcum> &olcumler)
{
    // A part of a figure's name in VM_BENCH_FIGURE runs only the figures
    // that have it (for a profiler); the others count as met.
    const QString suzgec = qEnvironmentVariable("VM_BENCH_FIGURE");
    QList<OlcumSonucu> sonuclar;
    for (const Olcum &o : olcumler) {
        if (!suzgec.isEmpty() && !o.ad.contains(suzgec)) {
            // An empty result has ratio 0 and keeps the results aligned with the list of figures.
            sonuclar.append(OlcumSonucu{});
            continue;
        }
        o.taban();
        o.olculen();
        QList<double> taban, olculen;
        for (int i = 0; i < std::max(1, o.tekrar); ++i) {
            taban.append(o.taban());
            olculen.append(o.olculen());
        }
        OlcumSonucu s{ortanca(taban), ortanca(olculen)};
        const QByteArray birim = o.birim.toUtf8();
        // A value of 7, a space and a unit of 2 fill the 10 columns of the heading.
        std::printf("%-44s %-36s %7.2f %-2s %7.2f %-2s %6.2fx %6.2fx %s\n", o.ad.toUtf8().constData(),
                    o.tabanAdi.toUtf8().constData(), s.taban, birim.constData(), s.olculen, birim.constData(),
                    s.oran(), o.hedef, s.oran() <= o.hedef ? "ok" : "OVER TARGET");
        std::fflush(stdout);
        sonuclar.append(s);
    }
    return sonuclar;
}
