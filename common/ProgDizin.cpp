/*
 * Finds the folder for the forms by trying the environment variable, then the executable's folder,
 * then the documents folder.
 */
#include "common/ProgDizin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Set by the build from the install layout (GNUInstallDirs); these are its
// defaults.
#ifndef VM_BIN_DEN_VERIYE
#define VM_BIN_DEN_VERIYE "../share"
#endif
#ifndef VM_MASAUSTU_KIMLIGI
#define VM_MASAUSTU_KIMLIGI "org.velmora.fmt"
#endif

bool kuruluProgram(const QString &programDizini)
{
    // For /usr/bin with the default this looks under /usr/bin/../share/applications.
    const QDir veri(QDir(programDizini).filePath(QStringLiteral(VM_BIN_DEN_VERIYE)));
    return QFileInfo(veri.filePath(QStringLiteral("applications/" VM_MASAUSTU_KIMLIGI ".desktop"))).isFile();
}

ProgramKlasoru programKlasoru()
{
    return programKlasoru(QCoreApplication::applicationDirPath());
}

ProgramKlasoru programKlasoru(const QString &programDizini)
{
    ProgramKlasoru k;
    QString kok = qEnvironmentVariable("VELMORA_PROG_DIZIN");
    if (kok.isEmpty()) {
        kok = programDizini;
        if (kuruluProgram(kok))
            kok.clear();
    }
    // The folder named by the variable is tested as well: if missing or read-only, it gives way to
    // the documents.
    if (kok.isEmpty() || !QFileInfo(kok).isWritable()) {
        kok = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        k.belgelerde = true;
    }
    k.yol = QDir::cleanPath(QDir(kok).absolutePath());
    // cleanPath drops a trailing slash except for the root, which must not get a second one.
    if (!k.yol.endsWith(u'/'))
        k.yol += u'/';
    return k;
}
