#pragma once

#include <QString>

// The folder the program keeps its forms under, ending with a separator: the
// folder of its own executable, or the user's documents folder when that one is
// not writable (an installed program). VELMORA_PROG_DIZIN names another one
// (tests use a temporary folder). Every save and open dialog starts in its
// "fmt" subfolder.
struct ProgramKlasoru
{
    QString yol;
    bool belgelerde = false;   // the documents folder stands in for the program's own
};

ProgramKlasoru programKlasoru();
