#pragma once

#include "design/SorunPaneli.h"

class TasarimModeli;

// The notes' problems as the panel lists them: each note that covers a bubble
// or the timing-mark strip, on its field's area (none for a text or picture
// block), the areas whose bubbles it covers beside it; and, as a warning,
// each picture that cannot be drawn.
QList<TasarimSorunu> notTasarimSorunlari(const TasarimModeli &model, bool tmSolda);
