#pragma once

#include <QByteArray>

// Everything the bytes of a file reach before a person sees the form:
// reading, the table operations, saving's composition and encoding, and the
// checks. Aborts on a broken promise (a check that throws, a composed text
// that does not read back as itself); a crash or a sanitizer report is the
// other kind of finding. Shared by the libFuzzer target and the corpus
// replay of the normal test suite.
void fmtBaytlariniSina(const QByteArray &baytlar);
