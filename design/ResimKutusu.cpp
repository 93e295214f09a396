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

bool ResimKutusu::birebirCizilir(qreal dpr) const
{
    // Without a drawing of its own the picture is blown up; with one, it is
    // drawn for the device pixels except at one pixel per pixel.
    return m_olcek == 1.0 && (!m_ciz || dpr == 1.0);
}

QRegion ResimKutusu::opakBolge(qreal dpr) const
{
    if (!isVisible() || m_resim.isNull() || m_resim.hasAlphaChannel() || !birebirCizilir(dpr))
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
    if (birebirCizilir(dpr)) {
        parcaParcaCiz(p, bolge, QPoint(0, 0), m_resim);
        return;
    }
    if (!m_ciz) {
        p.setClipRegion(bolge);
        p.scale(m_olcek, m_olcek);
        p.drawImage(0, 0, m_resim);
        return;
    }
    const QPixmap kayitli = olcekliResim(m_anahtar, m_boyut, m_olcek, dpr, m_ciz);
    if (!kayitli.isNull()) {
        parcaParcaCiz(p, bolge, QPoint(0, 0), kayitli);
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
    parcaParca(p, bolge, [&](const QRect &r) { p.fillRect(r, zemin); });
}
