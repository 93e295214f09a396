#pragma once

// The page as printing composed it before the sheet drew it as vectors: the
// design surface's pictures laid on a white canvas and stretched over the
// page. Kept here, apart from the program, as the witness that the vector
// page lies where that picture lay, pixel for pixel at 1:1.

#include "document/FmtError.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/SayfaGeometrisi.h"

#include <QImage>
#include <QList>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QString>

#include <utility>

namespace resimSayfasi {

// One area of the sheet: its top-left corner in the design surface's
// unscrolled coordinates (left 17(i+1), top 17j) and its picture.
using AlanResmi = std::pair<QPoint, QImage>;

// The picture with its pure white pixels made fully transparent, so that
// drawing it leaves the canvas under them as it was (the grid is drawn so).
inline QImage beyazSeffaf(const QImage &resim)
{
    QImage sonuc = resim.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < sonuc.height(); ++y) {
        auto *satir = reinterpret_cast<QRgb *>(sonuc.scanLine(y));
        for (int x = 0; x < sonuc.width(); ++x) {
            if ((satir[x] & 0x00ffffffu) == 0x00ffffffu)
                satir[x] = 0;
        }
    }
    return sonuc;
}

// The sheet picture on a white canvas that holds the grid and the strip
// whole: the strip at x 0 and the grid at x 17 when the strip is on the
// left (867 px wide), the grid at 0 and the strip at 850 when it is on the
// right (870 px wide); 1190 px high. The grid goes on with its white left
// out, then the strip opaque, then the areas opaque, in the order given.
inline QImage Birlestir(const QImage &izgara, const QImage &serit, bool tmSolda, const QList<AlanResmi> &alanlar)
{
    const int genislik = tmSolda ? geo::Adim + geo::IzgaraGenislik : geo::IzgaraGenislik + geo::SeritGenislik;
    QImage tuval(genislik, geo::IzgaraYukseklik, QImage::Format_RGB32);
    tuval.fill(Qt::white);
    const QPoint izgaraYeri = tmSolda ? QPoint(geo::Adim, 0) : QPoint(0, 0);
    const QPoint seritYeri = tmSolda ? QPoint(0, 0) : QPoint(geo::IzgaraGenislik, 0);
    // Areas sit at 17(i+1) on the surface; on the page the grid is 17 px to
    // the right of that when the strip is on the left and at 0 otherwise.
    const QPoint alanKaymasi = tmSolda ? QPoint(0, 0) : QPoint(-geo::Adim, 0);
    QPainter p(&tuval);
    p.drawImage(izgaraYeri, beyazSeffaf(izgara));
    p.fillRect(QRect(seritYeri, serit.size()), Qt::white);
    p.drawImage(seritYeri, serit);
    for (const AlanResmi &alan : alanlar)
        p.drawImage(alan.first + alanKaymasi, alan.second);
    p.end();
    return tuval;
}

// The picture on one page of the device, where the vector page goes.
inline void sayfayaCiz(QPagedPaintDevice &aygit, const QImage &resim)
{
    sayfaCiktisi::sayfayaCiz(aygit, [&resim](QPainter &p, const QRectF &kutu) {
        p.setRenderHint(QPainter::LosslessImageRendering);
        p.drawImage(kutu, resim);
    });
}

// The picture's page written to a PDF file. Throws FmtError when it cannot.
inline void PdfKaydet(const QImage &resim, const QString &dosyaAdi)
{
    sayfaCiktisi::pdfKaydet([&resim](QPagedPaintDevice &aygit) { sayfayaCiz(aygit, resim); }, dosyaAdi);
}

} // namespace resimSayfasi
