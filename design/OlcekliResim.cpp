#include "design/OlcekliResim.h"

#include <QCache>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace {

// Kept pictures stay below this many kilobytes together; one picture larger
// than a quarter of it is not kept at all. The grid at 200 %, or at 100 % on a
// 2x screen (1700 x 2380 device pixels), still fits; beyond that the screen
// shows only a small part of the sheet, and that part is drawn as it shows.
constexpr int OnbellekKb = 128 * 1024;

} // namespace

QPixmap olcekliResim(const QString &anahtar, QSize boyut, double olcek, qreal dpr,
                     const std::function<void(QPainter &)> &ciz)
{
    // Raised once, never lowered: other users of the cache keep what they had.
    static const bool sinirKondu = [] {
        if (QPixmapCache::cacheLimit() < OnbellekKb)
            QPixmapCache::setCacheLimit(OnbellekKb);
        return true;
    }();
    Q_UNUSED(sinirKondu);

    const double carpan = olcek * dpr;
    const QSize aygit(int(std::ceil(boyut.width() * carpan)), int(std::ceil(boyut.height() * carpan)));
    if (aygit.isEmpty() || qint64(aygit.width()) * aygit.height() * 4 / 1024 > OnbellekKb / 4)
        return {};

    const QString tam = QStringLiteral("velmora:%1@%2x%3").arg(anahtar).arg(olcek).arg(dpr);
    QPixmap p;
    if (QPixmapCache::find(tam, &p))
        return p;

    QImage resim(aygit, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    {
        QPainter cizer(&resim);
        cizer.scale(carpan, carpan);
        ciz(cizer);
    }
    p = QPixmap::fromImage(std::move(resim));
    p.setDevicePixelRatio(dpr);
    QPixmapCache::insert(tam, p);
    return p;
}

QImage birebirResim(const QString &anahtar, const std::function<QImage()> &yap)
{
    // Costs in kilobytes; a few grids for different row counts and the other
    // pictures fit, and the least used go first beyond that.
    static QCache<QString, QImage> resimler(64 * 1024);
    if (const QImage *r = resimler.object(anahtar))
        return *r;
    QImage r = yap();
    resimler.insert(anahtar, new QImage(r), std::max<qsizetype>(1, r.sizeInBytes() / 1024));
    return r;
}

qreal aygitPikselOrani(QPainter &p)
{
    if (const QPaintEngine *motor = p.paintEngine(); motor && motor->paintDevice())
        return motor->paintDevice()->devicePixelRatioF();
    return p.device()->devicePixelRatioF();
}
