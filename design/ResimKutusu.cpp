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
    if (m_olcek == 1.0 && dpr == 1.0 && bolge.rectCount() > 1) {
        // Part by part, each a plain blit: a clip of many rectangles would
        // take the slow way through every line.
        for (const QRect &r : bolge)
            p.drawImage(r.topLeft(), m_resim, r);
        return;
    }
    if (m_ortulen)
        p.setClipRegion(bolge);
    else
        p.setClipRect(event->rect());
    if (!m_ciz || (m_olcek == 1.0 && dpr == 1.0)) {
        if (m_olcek == 1.0) {
            p.drawImage(0, 0, m_resim);
        } else {
            p.scale(m_olcek, m_olcek);
            p.drawImage(0, 0, m_resim);
        }
        return;
    }
    const QPixmap kayitli = olcekliResim(m_anahtar, m_boyut, m_olcek, dpr, m_ciz);
    if (!kayitli.isNull()) {
        p.drawPixmap(0, 0, kayitli);
        return;
    }
    p.scale(m_olcek, m_olcek);
    m_ciz(p);
}
