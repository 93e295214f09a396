#pragma once

#include <QColor>
#include <QList>
#include <QPageSize>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <climits>
#include <cmath>
#include <utility>

// What a drawing puts on an A4 page, in device pixels, instead of pixels:
// every outlined ellipse (a bubble) with its pen's colour, the rectangles
// filled solid black (timing marks) and every text item at its baseline's
// start. Tests compare where things were drawn without reading a picture.
struct CizimKaydi
{
    struct Balon
    {
        QRectF kutu;
        QColor kalem;
    };
    QList<Balon> balonlar;
    QList<QRectF> siyahlar;
    QList<std::pair<QPointF, QString>> yazilar;

    QList<QRectF> renkliBalonlar(const QColor &renk) const
    {
        QList<QRectF> sonuc;
        for (const Balon &b : balonlar)
            if (b.kalem == renk)
                sonuc << b.kutu;
        return sonuc;
    }
};

// A paint engine that records shapes instead of drawing them: with every
// feature claimed, the painter hands it each primitive with its transform.
class KayitMotoru : public QPaintEngine
{
public:
    explicit KayitMotoru(CizimKaydi &k) : QPaintEngine(QPaintEngine::AllFeatures), m_k(k) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & DirtyTransform)
            m_donusum = s.transform();
        if (s.state() & DirtyPen)
            m_kalem = s.pen();
        if (s.state() & DirtyBrush)
            m_firca = s.brush();
    }
    void drawEllipse(const QRectF &r) override
    {
        if (m_kalem.style() != Qt::NoPen)
            m_k.balonlar.append({m_donusum.mapRect(r), m_kalem.color()});
    }
    void drawEllipse(const QRect &r) override { drawEllipse(QRectF(r)); }
    void drawRects(const QRectF *r, int n) override
    {
        if (m_firca.style() != Qt::SolidPattern || m_firca.color() != QColor(Qt::black))
            return;
        for (int i = 0; i < n; ++i)
            m_k.siyahlar << m_donusum.mapRect(r[i]);
    }
    void drawRects(const QRect *r, int n) override
    {
        for (int i = 0; i < n; ++i) {
            const QRectF f(r[i]);
            drawRects(&f, 1);
        }
    }
    void drawTextItem(const QPointF &p, const QTextItem &t) override { m_k.yazilar.append({m_donusum.map(p), t.text()}); }
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

private:
    CizimKaydi &m_k;
    QTransform m_donusum;
    QPen m_kalem;
    QBrush m_firca;
};

// An A4 page of `dpi` dots per inch that records what is drawn on it.
class KayitAygiti : public QPaintDevice
{
public:
    KayitAygiti(CizimKaydi &k, int dpi) : m_motor(k), m_dpi(dpi) {}
    QPaintEngine *paintEngine() const override { return const_cast<KayitMotoru *>(&m_motor); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
        switch (m) {
        case PdmWidth: return int(std::lround(mm.width() / 25.4 * m_dpi));
        case PdmHeight: return int(std::lround(mm.height() / 25.4 * m_dpi));
        case PdmWidthMM: return int(mm.width());
        case PdmHeightMM: return int(mm.height());
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return m_dpi;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    KayitMotoru m_motor;
    int m_dpi;
};
