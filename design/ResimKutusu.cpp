#include "design/ResimKutusu.h"

#include "design/OlcekliResim.h"

#include <QPaintEvent>
#include <QPainter>

ResimKutusu::ResimKutusu(QWidget *parent, const QImage &resim) : QWidget(parent), m_resim(resim)
{
    if (!m_resim.isNull())
        resize(m_resim.size());
}

void ResimKutusu::setResim(const QImage &resim)
{
    m_resim = resim;
    update();
}

void ResimKutusu::setCizim(const QString &anahtar, QSize boyut, std::function<void(QPainter &)> ciz)
{
    m_anahtar = anahtar;
    m_boyut = boyut;
    m_ciz = std::move(ciz);
    update();
}

void ResimKutusu::setOlcek(double olcek)
{
    if (m_olcek == olcek)
        return;
    m_olcek = olcek;
    update();
}

QRegion ResimKutusu::opakBolge(qreal dpr) const
{
    // The paths of paintEvent that copy m_resim one pixel per pixel.
    if (!isVisible() || m_resim.isNull() || m_resim.hasAlphaChannel() || m_olcek != 1.0 || (m_ciz && dpr != 1.0))
        return {};
    QRegion bolge(rect() & QRect(QPoint(0, 0), m_resim.size()));
    if (m_ortulen)
        bolge -= m_ortulen().translated(-pos());
    return bolge.translated(pos());
}

void ResimKutusu::paintEvent(QPaintEvent *event)
{
    if (m_resim.isNull() && !m_ciz)
        return;
    QRegion bolge = event->region();
    if (m_ortulen) {
        bolge -= m_ortulen().translated(-pos());
        if (bolge.isEmpty())
            return;
    }
    QPainter p(this);
    // The painter's device tells the device pixels: the window's backing
    // store, or a picture of another density that the widget is rendered into.
    const qreal dpr = aygitPikselOrani(p);
    // Part by part, each a plain copy of its own rectangle under a clip of
    // that rectangle alone: under the clip of a paint region of several
    // rectangles the painter takes the slow way through every line, and past
    // about a hundred lines hands them out to its threads.
    const auto parcaParca = [&p, &bolge](auto ciz) {
        for (const QRect &r : bolge) {
            p.setClipRect(r);
            ciz(r);
        }
    };
    if (!m_ciz || (m_olcek == 1.0 && dpr == 1.0)) {
        if (m_olcek == 1.0) {
            parcaParca([&](const QRect &r) { p.drawImage(r.topLeft(), m_resim, r); });
        } else {
            p.setClipRegion(bolge);
            p.scale(m_olcek, m_olcek);
            p.drawImage(0, 0, m_resim);
        }
        return;
    }
    const QPixmap kayitli = olcekliResim(m_anahtar, m_boyut, m_olcek, dpr, m_ciz);
    if (!kayitli.isNull()) {
        parcaParca([&](const QRect &r) {
            p.drawPixmap(QPointF(r.topLeft()), kayitli, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
        });
        return;
    }
    p.setClipRegion(bolge);
    p.scale(m_olcek, m_olcek);
    m_ciz(p);
}

Yuzey::Yuzey(QWidget *parent) : QWidget(parent)
{
    // Everything the paint event asks for is filled, here or, where
    // `ortulen` says so, by the opaque layer above in the same paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Yuzey::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QBrush zemin = palette().brush(backgroundRole());
    QRegion bolge = event->region();
    if (m_ortulen)
        bolge -= m_ortulen(aygitPikselOrani(p));
    for (const QRect &r : bolge) {
        p.setClipRect(r);
        p.fillRect(r, zemin);
    }
}
