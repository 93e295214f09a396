#include "app/MainFrmu.h"
#include "cli/KomutSatiri.h"
#include "common/Dil.h"
#include "dialogs/HakkindaTusu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QtMessageHandler oncekiYazici = nullptr;

// Until the application object stands, Qt's complaints about a missing
// display come as several lines and an abort. A person starting the program
// without a display gets one line that says what is wrong instead.
void baslangicYazicisi(QtMsgType tur, const QMessageLogContext &yer, const QString &mesaj)
{
    if (tur == QtFatalMsg) {
        std::fprintf(stderr, "velmora-fmt: cannot open a window: no usable display (DISPLAY=\"%s\"); "
                             "set DISPLAY or run under xvfb-run\n",
                     qgetenv("DISPLAY").constData());
        std::exit(1);
    }
    if (QByteArray(yer.category).startsWith("qt.qpa"))
        return;   // the platform's own account of the same failure
    if (oncekiYazici)
        oncekiYazici(tur, yer, mesaj);
}

// Lets only serious messages through, to whoever wrote them before.
void sessizYazici(QtMsgType tur, const QMessageLogContext &yer, const QString &mesaj)
{
    if (tur == QtDebugMsg || tur == QtInfoMsg || tur == QtWarningMsg)
        return;
    if (oncekiYazici)
        oncekiYazici(tur, yer, mesaj);
}

} // namespace

int main(int argc, char *argv[])
{
    // A write past the file size limit (ulimit -f) must fail as a write, named
    // and with the old file kept, not end the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // Read before any application object exists: the commands run without
    // a display, so they must not start the window system at all.
    QStringList argumanlar;
    for (int i = 0; i < argc; ++i)
        argumanlar << QString::fromLocal8Bit(argv[i]);
    // The language is the program's own option: taken out before the rest is
    // read, so it goes with a window and with every command alike.
    QString dilHatasi;
    const QString dilSecenegi = dilSeceneginiAyir(argumanlar, &dilHatasi);
    if (!dilHatasi.isEmpty()) {
        std::fprintf(stderr, "velmora-fmt: %s\n", dilHatasi.toLocal8Bit().constData());
        return 2;
    }
    const Dil dil = dilSec(dilSecenegi);
    const KomutSatiri komutSatiri = komutSatiriniAyir(argumanlar);
    if (!komutSatiri.pencere) {
        // Drawing the page needs fonts and a paint engine, not a screen: the
        // offscreen platform, whatever the environment or the arguments name.
        // The command's own arguments are already read above.
        std::unique_ptr<QCoreApplication> app;
        if (komutSatiri.cizim) {
            static char platformSecenegi[] = "-platform";
            static char ekransiz[] = "offscreen";
            static int cizimArgc = 3;
            static char *cizimArgv[] = {argv[0], platformSecenegi, ekransiz, nullptr};
            // The platform's notes (no runtime folder and the like) are no
            // concern of a command whose own errors go to stderr itself.
            oncekiYazici = qInstallMessageHandler(sessizYazici);
            app = std::make_unique<QGuiApplication>(cizimArgc, cizimArgv);
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        QCoreApplication::setApplicationName(QStringLiteral("Velmora FMT"));
        diliKur(dil);
        return komutuCalistir(argumanlar);
    }

    oncekiYazici = qInstallMessageHandler(baslangicYazicisi);
    QApplication app(argc, argv);
    qInstallMessageHandler(oncekiYazici);
    // The title the error boxes carry; the main window has its own caption.
    QApplication::setApplicationName(QStringLiteral("Velmora FMT"));
    // The menu entry's icon on every window, and the entry itself named, so a
    // desktop (Wayland's above all) ties the windows to it.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/velmora-fmt.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral(VM_MASAUSTU_KIMLIGI));
    hakkindaTusunuKur(&app);
    diliKur(dil);

    auto MainFrm = std::make_unique<TMainFrm>();
    // An FMT file to open at start: the first argument.
    MainFrm->Edit1 = komutSatiri.dosya;
    MainFrm->show();
    const int sonuc = app.exec();
    MainFrm.reset();
    return sonuc;
}
