#include "design/ResimKutusu.h"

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

void ResimKutusu::paintEvent(QPaintEvent *event)
{
    if (m_resim.isNull())
        return;
    QPainter p(this);
    p.setClipRect(event->rect());
    p.drawImage(0, 0, m_resim);
}
