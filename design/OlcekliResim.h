#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QSize>
#include <QString>

#include <functional>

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

// Which kept 1:1 pictures a picture is among, each kind with a limit of its
// own: the sheet's few large ones (grids, strips, band) and the areas' many
// small ones, so that a form of many different fields never pushes a grid out.
enum class ResimTuru { Sayfa, Alan };

// A 1:1 picture made by `yap` once per process and shared afterwards (QImage
// copies share their pixels until one is written to).
QImage birebirResim(const QString &anahtar, const std::function<QImage()> &yap, ResimTuru tur = ResimTuru::Sayfa);

// `ciz(r)` for each rectangle r of `bolge`, the painter clipped to r alone
// (the clip stays set to the last one). Under the clip of a region of several
// rectangles the painter takes the slow way through every line, and from
// about a hundred lines on hands the lines out to its threads, which for the
// thin strips of a drag step costs many times the drawing.
template <typename Ciz>
void parcaParca(QPainter &p, const QRegion &bolge, Ciz &&ciz)
{
    for (const QRect &r : bolge) {
        p.setClipRect(r);
        ciz(r);
    }
}

// The parts of `bolge` copied from `resim`, whose top-left lies at `koken`
// (in the painter's coordinates; the picture's own density counted), part by
// part (parcaParca).
void parcaParcaCiz(QPainter &p, const QRegion &bolge, QPoint koken, const QImage &resim);
void parcaParcaCiz(QPainter &p, const QRegion &bolge, QPoint koken, const QPixmap &resim);

// Device pixels per pixel of what a widget's painter paints on: the window's
// backing store, or a picture of another density the widget is rendered into
// (the painter's own device is then the widget, redirected).
qreal aygitPikselOrani(QPainter &p);
