/*
 * Places a caption before a control, narrowing its letters only when it exceeds the whole width
 * left of sagSinir.
 */
#include "common/Etiket.h"

#include <QLabel>

#include <algorithm>

QLabel *etiketKoy(QWidget *ebeveyn, const QString &metin, int x, int y, int sagSinir)
{
    auto *l = new QLabel(metin, ebeveyn);
    l->adjustSize();
    const int bosluk = 3;
    for (int genislik = 95; l->width() > sagSinir - bosluk && genislik >= 70; genislik -= 5) {
        QFont f = l->font();
        f.setStretch(genislik);
        l->setFont(f);
        l->adjustSize();
    }
    // With sagSinir 100 and width 60, x 50 becomes 37.
    if (x + l->width() > sagSinir - bosluk)
        x = std::max(0, sagSinir - bosluk - l->width());
    l->move(x, y);
    return l;
}
