#include "app/MainFrmu.h"
#include "print/FrmYazdiru.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The title the error boxes carry; the main window has its own caption.
    QApplication::setApplicationName(QStringLiteral("Velmora FMT"));

    auto MainFrm = std::make_unique<TMainFrm>();
    // The print form lives as long as the program and is never shown.
    auto FrmYazdir = std::make_unique<TFrmYazdir>();
    MainFrm->FrmYazdir = FrmYazdir.get();
    // Only the first argument counts: an FMT file to open at start.
    MainFrm->Edit1 = QApplication::arguments().value(1);
    MainFrm->show();
    const int sonuc = app.exec();
    MainFrm.reset();
    return sonuc;
}
