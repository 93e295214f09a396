#pragma once

// Mouse input on a field area of the design window, as a person's would go:
// the areas are drawn by a layer that takes no mouse, so the event goes to
// the widget that really lies under the pointer at the area's place (the grid,
// the surface, or the selection frame's ring).

#include "design/FrmDesignu.h"
#include "TasarimIci.h"

#include <QtTest>

// The widget under a point of the sheet surface.
inline QWidget *yuzeydekiAlici(const TFrmDesign &w, QPoint yuzeyNoktasi)
{
    QWidget *alici = ici(w).yuzey->childAt(yuzeyNoktasi);
    return alici ? alici : ici(w).yuzey;
}

// A click with `dugme` at `icinde` from area n's top-left corner.
inline void alanaTikla(const TFrmDesign &w, int n, Qt::MouseButton dugme, QPoint icinde)
{
    const QRect yer = w.alanYeri(n);
    QVERIFY2(!yer.isEmpty(), qPrintable(QStringLiteral("no area %1 on the sheet").arg(n)));
    const QPoint p = yer.topLeft() + icinde;
    QWidget *alici = yuzeydekiAlici(w, p);
    QTest::mouseClick(alici, dugme, {}, alici->mapFrom(ici(w).yuzey, p));
}
