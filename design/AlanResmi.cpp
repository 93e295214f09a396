#include "design/AlanResmi.h"

#include "design/Resimler.h"
#include "sheet/SayfaGeometrisi.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

bool tersSiraMi(int duzen, const QString &yon)
{
    const int yonHarfi = duzen == 0 ? 0 : 1;
    return yon.size() > yonHarfi && yon.at(yonHarfi) == u'2';
}

QList<KarakterYeri> karakterYerleri(int duzen, const QString &veri, const QString &yon, int tekrar,
                                    QSize sinir)
{
    const bool dikey = duzen == 0;
    const bool tersSira = tersSiraMi(duzen, yon);
    const qsizetype L = veri.size();

    // A typed column range can be huge; only what starts inside the picture
    // can show, so the loops stop there and never run away.
    const int sutunSiniri = (sinir.width() + geo::Adim - 1) / geo::Adim;
    const int satirSiniri = (sinir.height() + geo::Adim - 1) / geo::Adim;
    const int k = std::min(std::max(tekrar, 0), dikey ? sutunSiniri : satirSiniri);
    const qsizetype f0 = std::min<qsizetype>(L, dikey ? satirSiniri : sutunSiniri);

    QList<KarakterYeri> yerler;
    yerler.reserve(k * f0);
    for (int d = 0; d < k; ++d)
        for (qsizetype f = 0; f < f0; ++f) {
            const QChar c = tersSira ? veri.at(L - 1 - f) : veri.at(f);
            const int boyunca = geo::Adim * int(f);
            const int karsi = geo::Adim * d;
            yerler.append({c, dikey ? QPoint(karsi + 7, boyunca + 3) : QPoint(boyunca + 7, karsi + 3)});
        }
    return yerler;
}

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
    m_resim = alanResmiCiz(size(), duzen, veri, yon, tekrar);
    update();
}

void AlanResmi::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setClipRect(event->rect());
    // While the frame drags a corner the area's size runs ahead of its
    // picture: the template fills the new cells so that no green bubble of
    // the sheet shows through, and the picture follows at the release.
    if (m_resim.size() != size())
        p.drawImage(0, 0, resimler::kirmiziBaloncuklar(size()));
    p.drawImage(0, 0, m_resim);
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
