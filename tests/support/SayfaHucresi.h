#pragma once

#include <QPoint>

// The sheet point inside the cell of screen row `satir` and column `sutun`
// (columns counted from the strip), `ox`/`oy` pixels into the cell.
inline QPoint hucre(int satir, int sutun, bool solda, int ox = 8, int oy = 8)
{
    const int i = solda ? sutun - 1 : 50 - sutun;
    return QPoint(17 * i + ox, 17 * (satir - 1) + oy);
}
