// make bench: the program's speed as ratios against floors measured in the
// same run. A group of figures is a function returning a QList<Olcum>, listed
// in main(); the groups run one after the other.

#include "bench/BelgeOlcumleri.h"
#include "bench/Olcum.h"
#include "bench/TaramaOlcumleri.h"
#include "bench/TasarimOlcumleri.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>
#include <functional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char **argv)
{
    // One sample of the memory figure, in a process of its own.
    if (argc == 3 && qstrcmp(argv[1], "--acma-bellegi") == 0)
        return acmaBellegi(QString::fromLocal8Bit(argv[2]));

    // The window figures mean what the user waits for only on a display
    // (make bench finds one, or starts Xvfb); run by hand without one, the
    // benchmark still runs offscreen, and says so, since offscreen makes no
    // window and no backing store and reads low.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString platform = QGuiApplication::platformName();
    std::printf("window figures on the platform \"%s\"%s\n", platform.toUtf8().constData(),
                platform == QLatin1String("offscreen") ? " (no window, no backing store: they read low)" : "");

#ifdef __GLIBC__
    // Memory freed between samples stays with the process and is used again,
    // for the floors and the figures alike. Otherwise every sample would also
    // time the kernel handing out fresh pages, which on a virtual machine can
    // cost more than the work itself and says nothing about the program.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif

    QTemporaryDir klasor;
    if (!klasor.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 2;
    }

    const QList<std::function<QList<Olcum>()>> gruplar{
        [&klasor] { return belgeOlcumleri(klasor.path()); },
        [] { return tasarimOlcumleri(); },
        [] { return taramaOlcumleri(); },
    };

    basligiYaz();
    bool hepsi = true;
    for (const auto &grup : gruplar) {
        {
            const QList<Olcum> olcumler = grup();
            const QList<OlcumSonucu> sonuclar = olcumleriCalistir(olcumler);
            for (qsizetype i = 0; i < sonuclar.size(); ++i)
                hepsi = hepsi && sonuclar[i].oran() <= olcumler[i].hedef;
        }
        // A group's windows are gone with its figures; what they still
        // checked in the background is finished before the next group, so
        // that it neither shares the processor nor counts as memory in use.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    return hepsi ? 0 : 1;
}
