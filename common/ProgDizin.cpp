#include "common/ProgDizin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

ProgramKlasoru programKlasoru()
{
    ProgramKlasoru k;
    QString kok = qEnvironmentVariable("VELMORA_PROG_DIZIN");
    if (kok.isEmpty())
        kok = QCoreApplication::applicationDirPath();
    if (!QFileInfo(kok).isWritable()) {
        // Installed in a system folder, the program cannot keep its forms
        // beside itself; the user's documents folder takes its place.
        kok = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        k.belgelerde = true;
    }
    k.yol = QDir::cleanPath(QDir(kok).absolutePath());
    if (!k.yol.endsWith(u'/'))
        k.yol += u'/';
    return k;
}
