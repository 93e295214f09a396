#pragma once

#include "bench/Olcum.h"

// The design window's figures: opening an empty design, a corner drag step of
// the selection frame, a full repaint with a thousand fields, and the memory
// over many openings.
QList<Olcum> tasarimOlcumleri();
