#include "design/AlanResmi.h"

#include "design/Resimler.h"
#include "sheet/SayfaGeometrisi.h"

#include <QFont>
#include <QPainter>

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
