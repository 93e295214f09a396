#pragma once

#include <QString>

// The folder the program keeps its forms under, ending with a separator. Run
// from where it was built (or copied to), that is the folder of its own
// executable. An installed program keeps them in the user's documents folder
// instead: it must never write beside a system's executables, and every user
// gets forms of their own. The documents folder also stands in when the
// executable's folder cannot be written to. VELMORA_PROG_DIZIN names another
// folder (tests use a temporary one). Every save and open dialog starts in its
// "fmt" subfolder.
struct ProgramKlasoru
{
    QString yol;
    bool belgelerde = false;   // the documents folder stands in for the program's own
};

ProgramKlasoru programKlasoru();
// The same for an executable in programDizini.
ProgramKlasoru programKlasoru(const QString &programDizini);

// Whether the executable in this folder is an installed one: the install puts
// the program's desktop entry in the data folder beside its bin folder, under
// whichever prefix it was installed to; a build tree has none there.
bool kuruluProgram(const QString &programDizini);
