#pragma once

// The design surface's pictures as they were drawn before the sheet's own
// drawing made them: kept here, apart from the program, as the witness that
// the sheet's 1:1 pictures are the very pixels the surface always showed.

#include "sheet/SayfaCizimi.h"
#include "sheet/SayfaGeometrisi.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include <algorithm>

namespace resimler {

inline constexpr QRgb YesilCizgi = qRgb(192, 220, 192);

namespace ic {

// The bubble of cell (i, j) as a 1 px outline inside its 14 px box. Qt strokes
// an ellipse one pen width beyond its rectangle, so the rectangle is one pixel
// smaller than the box to keep the outline within pixels 2..15 of the cell.
inline void baloncuk(QPainter &p, int i, int j)
{
    p.drawEllipse(geo::balonKutusu(i, j).adjusted(0, 0, -1, -1));
}

inline QImage bosResim(QSize boyut, bool saydam)
{
    QImage r(boyut, saydam ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    r.fill(saydam ? Qt::transparent : Qt::white);
    return r;
}

} // namespace ic

inline QImage yesilIzgara(int tmSayi)
{
    QImage r = ic::bosResim(QSize(geo::IzgaraGenislik, geo::IzgaraYukseklik), true);
    const int satirlar = std::clamp(tmSayi, 0, geo::ResimSatirAdedi);
    QPainter p(&r);
    p.setPen(QColor::fromRgb(YesilCizgi));
    p.setBrush(Qt::NoBrush);   // white-filled on white: only the outline shows
    for (int i = 0; i < geo::SutunAdedi; ++i)
        for (int j = 0; j < satirlar; ++j)
            ic::baloncuk(p, i, j);
    return r;
}

inline QImage kirmiziBaloncuklar(QSize boyut)
{
    QImage r = ic::bosResim(boyut.expandedTo(QSize(1, 1)), false);
    const int sutunlar = (r.width() + geo::Adim - 1) / geo::Adim;
    const int satirlar = (r.height() + geo::Adim - 1) / geo::Adim;
    QPainter p(&r);
    p.setPen(Qt::red);
    p.setBrush(Qt::white);
    for (int i = 0; i < sutunlar; ++i)
        for (int j = 0; j < satirlar; ++j)
            ic::baloncuk(p, i, j);
    return r;
}

inline QImage tamKirmiziIzgara()
{
    QImage r = ic::bosResim(QSize(geo::IzgaraGenislik, geo::SablonYukseklik), true);
    QPainter p(&r);
    const QColor koyu(64, 16, 16);
    p.setPen(koyu);
    p.setBrush(QColor(218, 36, 33));
    for (int i = 0; i < geo::SutunAdedi; ++i)
        for (int j = 0; j < geo::ResimSatirAdedi; ++j)
            ic::baloncuk(p, i, j);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(2, 2, r.width() - 5, r.height() - 5));
    return r;
}

inline QImage seritResmi(bool solda)
{
    QImage r = ic::bosResim(QSize(geo::SeritGenislik, geo::IzgaraYukseklik), true);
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

inline QImage alanResmiCiz(QSize boyut, int duzen, const QString &veri, const QString &yon, int tekrar)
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
    for (const sayfaCizimi::KarakterYeri &y : sayfaCizimi::karakterYerleri(duzen, veri, yon, tekrar, r.size()))
        p.drawText(QRect(y.konum, QSize(geo::Adim, geo::Adim)), Qt::AlignLeft | Qt::AlignTop,
                   QString(y.karakter));
    return r;
}
