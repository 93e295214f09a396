#include "design/Resimler.h"

#include "sheet/SayfaGeometrisi.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace resimler {

namespace {

// The bubble of cell (i, j) as a 1 px outline inside its 14 px box. Qt strokes
// an ellipse one pen width beyond its rectangle, so the rectangle is one pixel
// smaller than the box to keep the outline within pixels 2..15 of the cell.
void baloncuk(QPainter &p, int i, int j)
{
    p.drawEllipse(geo::balonKutusu(i, j).adjusted(0, 0, -1, -1));
}

QImage bosResim(QSize boyut, bool saydam)
{
    QImage r(boyut, saydam ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    r.fill(saydam ? Qt::transparent : Qt::white);
    return r;
}

} // namespace

QImage yesilIzgara(int tmSayi)
{
    QImage r = bosResim(QSize(geo::IzgaraGenislik, geo::IzgaraYukseklik), true);
    const int satirlar = std::clamp(tmSayi, 0, geo::ResimSatirAdedi);
    QPainter p(&r);
    p.setPen(QColor::fromRgb(YesilCizgi));
    p.setBrush(Qt::NoBrush);   // white-filled on white: only the outline shows
    for (int i = 0; i < geo::SutunAdedi; ++i)
        for (int j = 0; j < satirlar; ++j)
            baloncuk(p, i, j);
    return r;
}

QImage kirmiziBaloncuklar(QSize boyut)
{
    QImage r = bosResim(boyut.expandedTo(QSize(1, 1)), false);
    const int sutunlar = (r.width() + geo::Adim - 1) / geo::Adim;
    const int satirlar = (r.height() + geo::Adim - 1) / geo::Adim;
    QPainter p(&r);
    p.setPen(Qt::red);
    p.setBrush(Qt::white);
    for (int i = 0; i < sutunlar; ++i)
        for (int j = 0; j < satirlar; ++j)
            baloncuk(p, i, j);
    return r;
}

QImage tamKirmiziIzgara()
{
    QImage r = bosResim(QSize(geo::IzgaraGenislik, geo::SablonYukseklik), true);
    QPainter p(&r);
    const QColor koyu(64, 16, 16);
    p.setPen(koyu);
    p.setBrush(QColor(218, 36, 33));
    for (int i = 0; i < geo::SutunAdedi; ++i)
        for (int j = 0; j < geo::ResimSatirAdedi; ++j)
            baloncuk(p, i, j);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(2, 2, r.width() - 5, r.height() - 5));
    return r;
}

QImage seritResmi(bool solda)
{
    QImage r = bosResim(QSize(geo::SeritGenislik, geo::IzgaraYukseklik), true);
    QPainter p(&r);
    QFont yazi(QStringLiteral("Arial"));
    yazi.setPixelSize(8);
    yazi.setBold(true);
    p.setFont(yazi);
    p.setPen(Qt::black);
    // Number and mark side by side in the 17 px the left strip shows; the right
    // strip keeps its mark clear of the grid it overlaps by two pixels.
    const QRect sayiAlani = solda ? QRect(0, 0, 11, geo::Adim) : QRect(9, 0, 11, geo::Adim);
    const QRect isaret = solda ? QRect(12, 6, 5, 5) : QRect(3, 6, 5, 5);
    for (int k = 1; k <= geo::ResimSatirAdedi; ++k) {
        const int ust = geo::Adim * (k - 1);
        p.drawText(sayiAlani.translated(0, ust), Qt::AlignCenter, QString::number(k));
        p.fillRect(isaret.translated(0, ust), Qt::black);
    }
    return r;
}

} // namespace resimler
