#pragma once

#include "bench/Olcum.h"

// The design window's figures: opening an empty design, a corner drag step of
// the selection frame, a full repaint with a thousand fields, and the memory
// over many openings.
QList<Olcum> tasarimOlcumleri();

// One sample of the memory per design opening, in a fresh process:
// "velmora-bench --tasarim-bellegi". Prints the resident bytes the process
// gained per opening after its first ten.
int tasarimBellegi(int argc, char **argv);
