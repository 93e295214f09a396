#include "app/MainFrmu.h"
#include "print/FrmYazdiru.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora FMT"));
    TFrmYazdir yazdir;
    TMainFrm w(&yazdir);
    w.show();
    return app.exec();
}
