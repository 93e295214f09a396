#pragma once

#include "scan/GriResim.h"

#include <QPointF>
#include <QString>

#include <vector>

// The search for the strip's timing marks on a scan, the first step of its
// alignment (Hizalama.h); OpenCV stays inside it.
namespace tarama {

// Dark, nearly square spots the size of a timing mark (beklenenX x
// beklenenY pixels) in the band of columns x0..x1, looked at in blocks of
// k x k pixels; appended to `adaylar`. `karsitlik` is raised to the band's
// difference between paper and its darkest grey.
void adaylariBul(const GriResim &gri, int x0, int x1, int k, double beklenenX, double beklenenY,
                 std::vector<QPointF> &adaylar, double &karsitlik);

// The timing marks among the spots: the line within a few degrees of the
// vertical that holds the most of them, evenly spaced at about `adim0`, each
// spot with the row it stands on (from the topmost one found, 0). Spots
// between the rows (digits, dots) are dropped; `neden` says why when no line
// of marks is found.
struct IsaretSirasi
{
    std::vector<QPointF> noktalar;
    std::vector<int> satirlar;
    QString neden;
};
IsaretSirasi isaretSirasiniBul(const std::vector<QPointF> &adaylar, double adim0, double tolerans);

// When exactly one row short of N, gives back the missing mark at the end
// where the picture is dark and paper lies half a row away; nothing when
// both or neither end look so.
void eksikUcuTamamla(const GriResim &gri, IsaretSirasi &sira, int N);

// The median (0 for none).
double ortanca(std::vector<double> v);

} // namespace tarama
