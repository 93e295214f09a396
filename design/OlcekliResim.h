#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// The sheet's static pictures (grid, strips, rubber band, area template) at a
// zoom factor and a device pixel ratio, drawn from their vectors once per
// process and kept: every design window opened later at
// the same zoom on the same screen only blits them.
//
// `ciz` draws the picture in sheet pixels over `boyut`; it is called with the
// painter already scaled to the zoom and the device pixels, so bubbles and
// characters are drawn for the device pixels, never blown up from a bitmap.
// A picture too big to keep (a high zoom on a high density screen) gives a null
// pixmap: the caller then draws the exposed part from the vectors itself.
QPixmap olcekliResim(const QString &anahtar, QSize boyut, double olcek, qreal dpr,
                     const std::function<void(QPainter &)> &ciz);

// A 1:1 picture made by `yap` once per process and shared afterwards (QImage
// copies share their pixels until one is written to).
QImage birebirResim(const QString &anahtar, const std::function<QImage()> &yap);

// Device pixels per pixel of what a widget's painter paints on: the window's
// backing store, or a picture of another density the widget is rendered into
// (the painter's own device is then the widget, redirected).
qreal aygitPikselOrani(QPainter &p);
