// make bench: the program's speed as ratios against floors measured in the
// same run. A group of figures is a function returning a QList<Olcum>, listed
// in main(); the groups run one after the other.

#include "bench/BelgeOlcumleri.h"
#include "bench/CiktiOlcumleri.h"
#include "bench/Olcum.h"
#include "bench/TaramaOlcumleri.h"
#include "bench/TasarimOlcumleri.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>
#include <functional>

int main(int argc, char **argv)
{
    // One sample of a figure that needs a process of its own.
    if (argc == 3 && qstrcmp(argv[1], "--acma-bellegi") == 0)
        return acmaBellegi(QString::fromLocal8Bit(argv[2]));
    if (argc >= 2 && qstrcmp(argv[1], "--yuzbin-acma") == 0)
        return yuzBinAcma(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--tasarim-bellegi") == 0)
        return tasarimBellegi(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--en-az-pdf") == 0)
        return enAzPdf(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--bos-png") == 0)
        return bosPng(argc, argv);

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

    // The allocator is left as the program has it: fresh pages the kernel
    // hands out are part of what a user waits for. The first open of a
    // fresh process is a figure of its own (cold, beside the warm one).

    QTemporaryDir klasor;
    if (!klasor.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 2;
    }

    const QList<std::pair<QString, std::function<QList<Olcum>()>>> gruplar{
        {QStringLiteral("belge"), [&klasor] { return belgeOlcumleri(klasor.path()); }},
        {QStringLiteral("tasarim"), [] { return tasarimOlcumleri(); }},
        {QStringLiteral("cikti"), [&klasor] { return ciktiOlcumleri(klasor.path()); }},
        {QStringLiteral("tarama"), [] { return taramaOlcumleri(); }},
    };
    // Groups named on the command line run alone (belge, tasarim, cikti,
    // tarama); none named, all of them.
    const QStringList secilen = QCoreApplication::arguments().mid(1);

    basligiYaz();
    bool hepsi = true;
    for (const auto &[ad, grup] : gruplar) {
        if (!secilen.isEmpty() && !secilen.contains(ad))
            continue;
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
