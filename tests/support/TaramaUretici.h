#pragma once

// Filled, distorted scans of a form, made in the test: the page is drawn by
// the program's own printing, bubbles are filled the way a pencil would,
// and the page is turned, scaled, shifted, blurred, made noisy and saved as
// JPEG as a scanner would. Seeded, so a failing case comes back the same.

#include "sheet/SayfaCiktisi.h"
#include "sheet/SayfaCizimi.h"
#include "sheet/SayfaGeometrisi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <random>

namespace taramaUretici {

// A form of every kind of field: a vertical number field, a horizontal
// letter field, and a two-column answer field.
inline QStringList ornekForm(bool solda)
{
    return {
        solda ? QStringLiteral("40=48=3=T=DENEME") : QStringLiteral("40=48=3=D=DENEME"),
        QStringLiteral("05=14=03=06=H=D=0123456789=X=[NUMARA]"),
        QStringLiteral("20=23=10=14=H=Y=ABCDE=X=[CEVAP]"),
        QStringLiteral("30=30=20=24=H=Y=ABCDE=X=[TEK]"),
    };
}

// A pencil mark on the bubble at the reader's row and column.
struct Isaret
{
    int satir = 1;
    int sutun = 1;
    double koyuluk = 0.85;     // 0 paper, 1 black
    QPointF kayma;             // off the centre, in cells' pixels (17 per cell)
    double yaricap = 6.0;      // in the same pixels; the bubble is 7
    double pay = 1.0;          // the share of the disc filled (a pie from the top)
};

// A mark of the given darkness in the middle of the bubble at row, column.
inline Isaret isaret(int satir, int sutun, double koyuluk = 0.85)
{
    Isaret i;
    i.satir = satir;
    i.sutun = sutun;
    i.koyuluk = koyuluk;
    return i;
}

struct Bozulma
{
    double aci = 0;            // degrees
    double olcek = 1;
    QPointF kaymaMm;
    bool ters = false;         // fed upside down
    double gurultu = 0;        // standard deviation of the grey noise
    double bulaniklik = 0;     // blur, in pixels of the scan
    int jpegKalitesi = 0;      // 0: no JPEG
    double kenarMm = 0;        // scanner bed beyond the paper on every side
};

struct Form
{
    sayfaCizimi::SayfaTanimi sayfa;
    int tmSayi = 0;
    bool tmSolda = true;
};

inline Form formKur(const QStringList &fmt)
{
    TasarimModeli model;
    const FormAyarlari ayar = tasarimiYukle(fmt, model);
    return {sayfaCiktisi::tasarimSayfasi(model, ayar), ayar.TMSayi, ayar.TMSolda};
}

// The page-picture pixel -> pixel of the printed page at `dpi`, as printing
// stretches it.
inline QTransform sayfaDonusumu(const Form &f, int dpi)
{
    const QRectF kutu = sayfaCiktisi::resimKutusu(dpi, dpi);
    const QSize resim = sayfaCizimi::sayfaBoyutu(f.tmSolda);
    return QTransform::fromScale(kutu.width() / resim.width(), kutu.height() / resim.height())
           * QTransform::fromTranslate(kutu.left(), kutu.top());
}

// The centre of the bubble at the reader's row and column, in page pixels.
inline QPointF balonMerkezi(const Form &f, int satir, int sutun)
{
    const int j = geo::fmtSatiri(satir, f.tmSayi, f.tmSolda) - 1;
    const int i = geo::seritSutunu(sutun, f.tmSolda) - 1;
    return QPointF(sayfaCizimi::izgaraYeri(f.tmSolda)) + QPointF(geo::Adim * i + 9, geo::Adim * j + 9);
}

// The printed page at `dpi`, filled with the marks.
inline QImage doluSayfa(const Form &f, const QList<Isaret> &isaretler, int dpi)
{
    QImage resim = sayfaCiktisi::sayfaResmi(f.sayfa, dpi);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(sayfaDonusumu(f, dpi));
    p.setPen(Qt::NoPen);
    for (const Isaret &i : isaretler) {
        const int g = int(std::lround(255 * (1 - i.koyuluk)));
        p.setBrush(QColor(g, g, g));
        const QPointF m = balonMerkezi(f, i.satir, i.sutun) + i.kayma;
        const QRectF kutu(m.x() - i.yaricap, m.y() - i.yaricap, 2 * i.yaricap, 2 * i.yaricap);
        if (i.pay < 1.0)
            p.drawPie(kutu, 90 * 16, int(std::lround(360 * 16 * i.pay)));
        else
            p.drawEllipse(kutu);
    }
    p.end();
    return resim;
}

// A stray dot of pencil at a page-picture point (between bubbles, say).
inline void lekeKoy(QImage &resim, const Form &f, int dpi, QPointF nokta, double yaricap, double koyuluk)
{
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(sayfaDonusumu(f, dpi));
    p.setPen(Qt::NoPen);
    const int g = int(std::lround(255 * (1 - koyuluk)));
    p.setBrush(QColor(g, g, g));
    p.drawEllipse(nokta, yaricap, yaricap);
}

// The page as a scanner gives it back.
inline QImage boz(const QImage &sayfa, const Bozulma &b, quint32 tohum)
{
    const double pikselMm = sayfa.width() / 210.0;
    const int kenar = int(std::lround(b.kenarMm * pikselMm));
    QImage cikti(sayfa.size() + QSize(2 * kenar, 2 * kenar), QImage::Format_RGB32);
    cikti.fill(Qt::white);
    {
        QPainter p(&cikti);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF orta(sayfa.width() / 2.0, sayfa.height() / 2.0);
        QTransform t;
        t.translate(kenar + orta.x() + b.kaymaMm.x() * pikselMm, kenar + orta.y() + b.kaymaMm.y() * pikselMm);
        t.rotate(b.aci + (b.ters ? 180 : 0));
        t.scale(b.olcek, b.olcek);
        t.translate(-orta.x(), -orta.y());
        p.setTransform(t);
        p.drawImage(0, 0, sayfa);
    }
    if (b.bulaniklik > 0) {
        const double k = 1 + b.bulaniklik;
        const QSize kucuk(int(cikti.width() / k), int(cikti.height() / k));
        cikti = cikti.scaled(kucuk, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .scaled(cikti.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
    }
    if (b.gurultu > 0) {
        std::mt19937 uretec(tohum);
        std::normal_distribution<double> dagilim(0, b.gurultu);
        for (int y = 0; y < cikti.height(); ++y) {
            auto *s = reinterpret_cast<QRgb *>(cikti.scanLine(y));
            for (int x = 0; x < cikti.width(); ++x) {
                const int n = int(std::lround(dagilim(uretec)));
                auto k = [n](int v) { return std::clamp(v + n, 0, 255); };
                s[x] = qRgb(k(qRed(s[x])), k(qGreen(s[x])), k(qBlue(s[x])));
            }
        }
    }
    if (b.jpegKalitesi > 0) {
        QByteArray baytlar;
        QBuffer tampon(&baytlar);
        tampon.open(QIODevice::WriteOnly);
        cikti.save(&tampon, "JPG", b.jpegKalitesi);
        cikti = QImage::fromData(baytlar, "JPG");
    }
    return cikti;
}

} // namespace taramaUretici
