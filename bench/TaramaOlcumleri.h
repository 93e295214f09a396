#pragma once

#include "bench/Olcum.h"

// Reading scanned sheets: the accuracy on generated, distorted sheets (wrong
// characters against the share allowed, blanks and doubles missed) and the
// time to read a 300-dpi A4 page against decoding its file alone.
QList<Olcum> taramaOlcumleri();
