#include "design/AlanResmi.h"

#include "design/OlcekliResim.h"
#include "design/Resimler.h"
#include "sheet/SayfaCizimi.h"
#include "sheet/SayfaGeometrisi.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

QImage alanResmiCiz(QSize boyut, int duzen, const QString &veri, const QString &yon, int tekrar)
{
    QImage r = resimler::kirmiziBaloncuklar(boyut);
    QPainter p(&r);
    // 7 pt at the 96 dpi the sheet is drawn for is a 9 px font; asked in pixels
    // so that the characters sit in their bubbles whatever the screen's dpi.
    QFont yazi(QStringLiteral("Courier New"));
    yazi.setPixelSize(9);
    yazi.setBold(true);
    yazi.setStyleStrategy(QFont::NoAntialias);
    p.setFont(yazi);
    p.setPen(Qt::black);
    for (const KarakterYeri &y : karakterYerleri(duzen, veri, yon, tekrar, r.size()))
        p.drawText(QRect(y.konum, QSize(geo::Adim, geo::Adim)), Qt::AlignLeft | Qt::AlignTop,
                   QString(y.karakter));
    return r;
}

AlanResmi::AlanResmi(int no, QWidget *parent) : QWidget(parent), m_no(no)
{
    setObjectName(QStringLiteral("Alan") + QString::number(no));
    setProperty("tag", no);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AlanResmi::resimOlustur(int duzen, const QString &veri, const QString &yon, int tekrar)
{
    m_duzen = duzen;
    m_veri = veri;
    m_tekrar = tekrar;
    m_yon = yon;
    // The 1:1 picture at the size the area has at 100 %.
    m_resim = alanResmiCiz(sayfaBoyutu(), duzen, veri, yon, tekrar);
    update();
}

QSize AlanResmi::sayfaBoyutu() const
{
    if (m_olcek == 1.0)
        return size();
    // Zoomed, the area lies on whole cells: its screen size is off the true
    // one by under a pixel, which the nearest cell edge takes back.
    return QSize(geo::hizala(int(std::lround(width() / m_olcek))), geo::hizala(int(std::lround(height() / m_olcek))));
}

void AlanResmi::setOlcek(double olcek)
{
    if (m_olcek == olcek)
        return;
    m_olcek = olcek;
    update();
}

void AlanResmi::setSorunlu(bool sorunlu)
{
    if (m_sorunlu == sorunlu)
        return;
    m_sorunlu = sorunlu;
    update();
}

namespace {

// The template of every area, over the whole surface (cells from its origin,
// as the areas lie on them), kept once per zoom: an area shows its part of it.
// Areas reach at most to the right-hand strip and a few rows below the grid.
const QSize SablonBoyutu(geo::Adim * 52, geo::Adim * 76);

} // namespace

void AlanResmi::sablonCiz(QPainter &p, qreal dpr)
{
    const QRect yer = geometry();
    const QPixmap sablon = olcekliResim(QStringLiteral("sablon"), SablonBoyutu, m_olcek, dpr, [](QPainter &c) {
        sayfaCizimi::kirmiziBaloncuklarCiz(c, SablonBoyutu);
    });
    const QRect kapsam(QPoint(0, 0), SablonBoyutu * m_olcek);
    if (!sablon.isNull() && kapsam.contains(yer)) {
        p.drawPixmap(QPointF(0, 0), sablon, QRectF(QPointF(yer.topLeft()) * dpr, QSizeF(yer.size()) * dpr));
        return;
    }
    // Far off the surface or too big to keep: the bubbles the area shows,
    // drawn where they are exposed.
    p.save();
    p.scale(m_olcek, m_olcek);
    sayfaCizimi::kirmiziBaloncuklarCiz(p, sayfaBoyutu());
    p.restore();
}

void AlanResmi::karakterleriCiz(QPainter &p, const QRect &acilan)
{
    // Only the characters whose cell shows are drawn: a long field at a high
    // zoom has far more characters than the few cells in view.
    const QRect gorunen(QPoint(int(std::floor(acilan.x() / m_olcek)) - geo::Adim,
                               int(std::floor(acilan.y() / m_olcek)) - geo::Adim),
                        QSize(int(std::ceil(acilan.width() / m_olcek)) + 2 * geo::Adim,
                              int(std::ceil(acilan.height() / m_olcek)) + 2 * geo::Adim));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(m_olcek, m_olcek);
    QFont yazi(QStringLiteral("Courier New"));
    yazi.setPixelSize(9);
    yazi.setBold(true);
    p.setFont(yazi);
    p.setPen(Qt::black);
    for (const sayfaCizimi::KarakterYeri &y :
         sayfaCizimi::karakterYerleri(m_duzen, m_veri, m_yon, m_tekrar, sayfaBoyutu())) {
        const QRect hucre(y.konum, QSize(geo::Adim, geo::Adim));
        if (gorunen.intersects(hucre))
            p.drawText(hucre, Qt::AlignLeft | Qt::AlignTop, QString(y.karakter));
    }
    p.restore();
}

void AlanResmi::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setClipRect(event->rect());
    const qreal dpr = aygitPikselOrani(p);
    if (m_olcek == 1.0 && dpr == 1.0) {
        // While the frame drags a corner the area's size runs ahead of its
        // picture: the template fills the new cells so that no green bubble
        // of the sheet shows through, and the picture follows at the release.
        // The template is blitted from the kept one, never drawn anew while
        // the mouse moves.
        if (m_resim.size() != size())
            sablonCiz(p, dpr);
        p.drawImage(0, 0, m_resim);
    } else {
        // Zoomed or on a high density screen: bubbles and characters drawn
        // for the device pixels, only where exposed.
        sablonCiz(p, dpr);
        karakterleriCiz(p, event->rect());
    }
    if (m_sorunlu) {
        const QColor kirmizi(220, 0, 0);
        // As thick as two sheet pixels and never under three screen pixels:
        // it must stand out from the red bubbles at every zoom.
        const int k = std::min({std::max(3, int(std::lround(2 * m_olcek))), width() / 2, height() / 2});
        p.fillRect(0, 0, width(), k, kirmizi);
        p.fillRect(0, height() - k, width(), k, kirmizi);
        p.fillRect(0, 0, k, height(), kirmizi);
        p.fillRect(width() - k, 0, k, height(), kirmizi);
    }
}

void AlanResmi::mousePressEvent(QMouseEvent *event)
{
    m_basilan = event->button();
    emit basildi(this, event->button());
    event->accept();
}

void AlanResmi::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tik = event->button() == Qt::LeftButton && m_basilan == Qt::LeftButton
                     && rect().contains(event->position().toPoint());
    m_basilan = Qt::NoButton;
    event->accept();
    if (tik)
        emit tiklandi(this);
}

void AlanResmi::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    emit menuIstendi(this, event->globalPos());
}
