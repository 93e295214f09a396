#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

#include <cmath>

namespace tarama {

// The grey of a scan's pixels, read from the picture as it was decoded
// (8-bit grey or 32-bit colour): a colour page is never converted whole,
// only the pixels that are looked at are.
// A picture whose paper is transparent (a PDF page, a PNG with alpha) laid
// on white, as it would be printed: transparent pixels would read as black.
inline QImage beyazaSer(const QImage &resim)
{
    QImage beyaz(resim.size(), QImage::Format_RGB32);
    beyaz.fill(Qt::white);
    QPainter p(&beyaz);
    p.drawImage(0, 0, resim);
    p.end();
    return beyaz;
}

class GriResim
{
public:
    // Any other format is converted once, to grey; a picture with
    // transparency is first laid on white paper, as it would be printed.
    explicit GriResim(const QImage &resim)
        : m_resim(hazirla(resim)),
          m_bitler(m_resim.constBits()), m_satir(m_resim.bytesPerLine()), m_genislik(m_resim.width()),
          m_yukseklik(m_resim.height()), m_renkli(m_resim.format() != QImage::Format_Grayscale8)
    {
    }

    int genislik() const { return m_genislik; }
    int yukseklik() const { return m_yukseklik; }
    bool bos() const { return m_resim.isNull(); }

    // Inside the picture only.
    int operator()(int x, int y) const
    {
        const uchar *s = m_bitler + y * m_satir;
        if (!m_renkli)
            return s[x];
        const QRgb c = reinterpret_cast<const QRgb *>(s)[x];
        return qGray(c);
    }

    // The pixel under a point, -1 outside the picture.
    int deger(QPointF p) const
    {
        const int x = int(std::floor(p.x()));
        const int y = int(std::floor(p.y()));
        if (x < 0 || y < 0 || x >= m_genislik || y >= m_yukseklik)
            return -1;
        return (*this)(x, y);
    }

private:
    static QImage hazirla(const QImage &resim)
    {
        if (resim.format() == QImage::Format_Grayscale8 || resim.format() == QImage::Format_RGB32)
            return resim;
        if (!resim.hasAlphaChannel())
            return resim.convertToFormat(QImage::Format_Grayscale8);
        return beyazaSer(resim);
    }

    QImage m_resim;
    const uchar *m_bitler;
    qsizetype m_satir;
    int m_genislik, m_yukseklik;
    bool m_renkli;
};

} // namespace tarama
