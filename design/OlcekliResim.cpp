#include "design/OlcekliResim.h"

#include <QCache>
#include <QPaintEngine>
#include <QPainter>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

// Kept pictures stay below this many kilobytes together; one picture larger
// than a quarter of it is not kept at all. The grid at 200 %, or at 100 % on a
// 2x screen (1700 x 2380 device pixels), still fits; beyond that the screen
// shows only a small part of the sheet, and that part is drawn as it shows.
constexpr int OnbellekKb = 128 * 1024;

// Made with the first picture and let go with the application: pixmaps
// outlive neither.
QCache<QString, QPixmap> *olcekliOnbellek = nullptr;

void olcekliOnbellegiBirak()
{
    delete olcekliOnbellek;
    olcekliOnbellek = nullptr;
}

} // namespace

QPixmap olcekliResim(const QString &anahtar, QSize boyut, double olcek, qreal dpr,
                     const std::function<void(QPainter &)> &ciz)
{
    // Kept apart from QPixmapCache, whose limit stays Qt's: the style keeps
    // its pictures there keyed by each window's palette, and a limit raised
    // for the sheet's pictures let those of every closed window pile up.
    // Costs in kilobytes.
    if (!olcekliOnbellek) {
        olcekliOnbellek = new QCache<QString, QPixmap>(OnbellekKb);
        qAddPostRoutine(olcekliOnbellegiBirak);
    }
    QCache<QString, QPixmap> *resimler = olcekliOnbellek;

    const double carpan = olcek * dpr;
    const QSize aygit(int(std::ceil(boyut.width() * carpan)), int(std::ceil(boyut.height() * carpan)));
    if (aygit.isEmpty() || qint64(aygit.width()) * aygit.height() * 4 / 1024 > OnbellekKb / 4)
        return {};

    const QString tam = QStringLiteral("%1@%2x%3").arg(anahtar).arg(olcek).arg(dpr);
    if (const QPixmap *p = resimler->object(tam))
        return *p;

    QImage resim(aygit, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    {
        QPainter cizer(&resim);
        cizer.scale(carpan, carpan);
        ciz(cizer);
    }
    QPixmap p = QPixmap::fromImage(std::move(resim));
    p.setDevicePixelRatio(dpr);
    resimler->insert(tam, new QPixmap(p), std::max<qsizetype>(1, qsizetype(aygit.width()) * aygit.height() * 4 / 1024));
    return p;
}

QImage birebirResim(const QString &anahtar, const std::function<QImage()> &yap, ResimTuru tur)
{
    // Costs in kilobytes; a few grids for different row counts and the other
    // pictures fit, and the least used go first beyond that. The areas'
    // pictures: a few thousand of usual fields.
    static QCache<QString, QImage> sayfanin(64 * 1024);
    static QCache<QString, QImage> alanlarin(16 * 1024);
    QCache<QString, QImage> &resimler = tur == ResimTuru::Alan ? alanlarin : sayfanin;
    if (const QImage *r = resimler.object(anahtar))
        return *r;
    QImage r = yap();
    resimler.insert(anahtar, new QImage(r), std::max<qsizetype>(1, r.sizeInBytes() / 1024));
    return r;
}

namespace {

template <typename Resim>
void parcaParcaKopyala(QPainter &p, const QRegion &bolge, QPoint koken, const Resim &resim)
{
    const qreal dpr = resim.devicePixelRatio();
    parcaParca(p, bolge, [&](const QRect &r) {
        const QRectF kaynak(QPointF(r.topLeft() - koken) * dpr, QSizeF(r.size()) * dpr);
        if constexpr (std::is_same_v<Resim, QImage>)
            p.drawImage(QPointF(r.topLeft()), resim, kaynak);
        else
            p.drawPixmap(QPointF(r.topLeft()), resim, kaynak);
    });
}

} // namespace

void parcaParcaCiz(QPainter &p, const QRegion &bolge, QPoint koken, const QImage &resim)
{
    parcaParcaKopyala(p, bolge, koken, resim);
}

void parcaParcaCiz(QPainter &p, const QRegion &bolge, QPoint koken, const QPixmap &resim)
{
    parcaParcaKopyala(p, bolge, koken, resim);
}

qreal aygitPikselOrani(QPainter &p)
{
    if (const QPaintEngine *motor = p.paintEngine(); motor && motor->paintDevice())
        return motor->paintDevice()->devicePixelRatioF();
    return p.device()->devicePixelRatioF();
}
