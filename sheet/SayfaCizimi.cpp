#include "sheet/SayfaCizimi.h"

#include "sheet/BalonSirasi.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace sayfaCizimi {

namespace {

// One device pixel per sheet pixel, on whole pixels: the place where the 1:1
// pictures are drawn pixel for pixel as they always were.
bool birebir(const QPainter &p)
{
    const QTransform t = p.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy());
}

// Runs a piece with the painter's state saved: on the 1:1 pixel grid without
// smoothing, as the pictures always were drawn (smoothed, the same boxes would
// come out blurred and half a pixel off); elsewhere smoothed, since there the
// shapes are vectors and their edges are computed.
template <typename Parca>
void parcaCiz(QPainter &p, Parca &&parca)
{
    p.save();
    const bool kesin = birebir(p);
    p.setRenderHint(QPainter::Antialiasing, !kesin);
    parca(kesin);
    p.restore();
}

// The bubble of cell (i, j): a 1 px outline over pixels 2..15 of its cell.
// On the pixel grid Qt strokes an ellipse one pen width beyond its rectangle,
// so the 1:1 picture asks for a box one pixel smaller; as geometry the pen is
// centred on the path, so the true circle runs through the middle of those
// outline pixels, half a pixel in from the box.
void baloncuk(QPainter &p, int i, int j, bool kesin)
{
    const int x = Adim * i + 2;
    const int y = Adim * j + 2;
    if (kesin)
        p.drawEllipse(QRect(x, y, 13, 13));
    else
        p.drawEllipse(QRectF(x + 0.5, y + 0.5, 13, 13));
}

// A rectangle outline over the pixel rows and columns that the integer box's
// edges name, the same way as the bubble.
void cerceve(QPainter &p, const QRect &r, bool kesin)
{
    if (kesin)
        p.drawRect(r);
    else
        p.drawRect(QRectF(r).translated(0.5, 0.5));
}

int hucreSayisi(int piksel) { return (std::max(piksel, 0) + Adim - 1) / Adim; }

} // namespace

QRect alanKutusu(const QRect &hucreler)
{
    return QRect(Adim * hucreler.x(), Adim * hucreler.y(), Adim * hucreler.width(), Adim * hucreler.height());
}

bool tersSiraMi(int duzen, const QString &yon)
{
    const int yonHarfi = duzen == 0 ? 0 : 1;
    return yon.size() > yonHarfi && yon.at(yonHarfi) == u'2';
}

QList<KarakterYeri> karakterYerleri(int duzen, const QString &veri, const QString &yon, int tekrar,
                                    QSize sinir)
{
    // Where the reader takes each character from: the one order of the
    // field's bubbles. A typed column range can be huge; only what starts
    // inside the picture can show, so only its cells are asked for.
    const QSize hucreler(hucreSayisi(sinir.width()), hucreSayisi(sinir.height()));
    QList<KarakterYeri> yerler;
    for (const KonumBalonlari &konum : balonSirasi(duzen, veri, yon, tekrar, hucreler))
        for (const BalonYeri &b : konum)
            yerler.append({b.karakter, QPoint(Adim * b.hucre.x() + 7, Adim * b.hucre.y() + 3)});
    // Listed as they lie on the area, position by position from its top-left.
    const bool dikey = duzen == 0;
    std::sort(yerler.begin(), yerler.end(), [dikey](const KarakterYeri &a, const KarakterYeri &b) {
        const QPoint &x = a.konum, &y = b.konum;
        return dikey ? std::pair(x.x(), x.y()) < std::pair(y.x(), y.y()) : std::pair(x.y(), x.x()) < std::pair(y.y(), y.x());
    });
    return yerler;
}

void yesilIzgaraCiz(QPainter &p, int tmSayi)
{
    const int satirlar = std::clamp(tmSayi, 0, SatirAdedi);
    parcaCiz(p, [&](bool kesin) {
        p.setPen(QColor::fromRgb(YesilCizgi));
        p.setBrush(Qt::NoBrush);   // white-filled on white: only the outline shows
        for (int i = 0; i < SutunAdedi; ++i)
            for (int j = 0; j < satirlar; ++j)
                baloncuk(p, i, j, kesin);
    });
}

void seritCiz(QPainter &p, bool solda, int satirSayisi, bool zemin)
{
    const int satirlar = std::clamp(satirSayisi, 0, SatirAdedi);
    parcaCiz(p, [&](bool) {
        if (zemin)
            p.fillRect(QRect(0, 0, SeritGenislik, IzgaraYukseklik), Qt::white);
        QFont yazi(QStringLiteral("Arial"));
        yazi.setPixelSize(8);
        yazi.setBold(true);
        p.setFont(yazi);
        p.setPen(Qt::black);
        // Number and mark side by side in the 17 px the left strip shows on
        // screen; the right strip keeps its mark clear of the grid it overlaps
        // there by two pixels.
        const QRect sayiAlani = solda ? QRect(0, 0, 11, Adim) : QRect(9, 0, 11, Adim);
        for (int k = 1; k <= satirlar; ++k) {
            const int ust = Adim * (k - 1);
            p.drawText(sayiAlani.translated(0, ust), Qt::AlignCenter, QString::number(k));
            p.fillRect(isaretKutusu(solda, k), Qt::black);
        }
    });
}

QRect isaretKutusu(bool solda, int k)
{
    return (solda ? QRect(12, 6, 5, 5) : QRect(3, 6, 5, 5)).translated(0, Adim * (k - 1));
}

void kirmiziBaloncuklarCiz(QPainter &p, QSize boyut)
{
    parcaCiz(p, [&](bool kesin) {
        p.fillRect(QRect(QPoint(0, 0), boyut), Qt::white);
        p.setPen(Qt::red);
        p.setBrush(Qt::white);
        const int sutunlar = hucreSayisi(boyut.width());
        const int satirlar = hucreSayisi(boyut.height());
        // A cell cut by the edge shows only its part of the bubble.
        p.setClipRect(QRect(QPoint(0, 0), boyut), Qt::IntersectClip);
        for (int i = 0; i < sutunlar; ++i)
            for (int j = 0; j < satirlar; ++j)
                baloncuk(p, i, j, kesin);
    });
}

namespace {

// An area's template and characters over `kutu` from the painter's origin.
void alanIciCiz(QPainter &p, QSize kutu, int duzen, const QString &veri, const QString &yon, int tekrar, bool kesin)
{
    kirmiziBaloncuklarCiz(p, kutu);
    p.setClipRect(QRect(QPoint(0, 0), kutu), Qt::IntersectClip);
    // 7 pt at the 96 dpi the sheet is drawn for is a 9 px font; asked in
    // pixels so that the characters sit in their bubbles on any device.
    // The 1:1 picture keeps its crisp unsmoothed glyphs; scaled, they are
    // outlines like everything else.
    QFont yazi(QStringLiteral("Courier New"));
    yazi.setPixelSize(9);
    yazi.setBold(true);
    if (kesin)
        yazi.setStyleStrategy(QFont::NoAntialias);
    p.setFont(yazi);
    p.setPen(Qt::black);
    for (const KarakterYeri &y : karakterYerleri(duzen, veri, yon, tekrar, kutu))
        p.drawText(QRect(y.konum, QSize(Adim, Adim)), Qt::AlignLeft | Qt::AlignTop, QString(y.karakter));
}

} // namespace

void alanCiz(QPainter &p, const AlanCizimi &alan)
{
    const QRect kutu = alanKutusu(alan.hucreler);
    if (kutu.isEmpty())
        return;
    parcaCiz(p, [&](bool kesin) {
        p.translate(kutu.topLeft());
        alanIciCiz(p, kutu.size(), alan.duzen, alan.veri, alan.yon, alan.tekrar, kesin);
    });
}

void kirmiziBantCiz(QPainter &p, QSize boyut)
{
    parcaCiz(p, [&](bool kesin) {
        const QColor koyu(64, 16, 16);
        p.setPen(koyu);
        p.setBrush(QColor(218, 36, 33));
        for (int i = 0; i < hucreSayisi(boyut.width()); ++i)
            for (int j = 0; j < hucreSayisi(boyut.height()); ++j)
                baloncuk(p, i, j, kesin);
        p.setBrush(Qt::NoBrush);
        cerceve(p, QRect(2, 2, boyut.width() - 5, boyut.height() - 5), kesin);
    });
}

QSize sayfaBoyutu(bool tmSolda)
{
    return QSize(tmSolda ? Adim + IzgaraGenislik : IzgaraGenislik + SeritGenislik, IzgaraYukseklik);
}

QPoint izgaraYeri(bool tmSolda) { return tmSolda ? QPoint(Adim, 0) : QPoint(0, 0); }

QPoint seritYeri(bool tmSolda) { return tmSolda ? QPoint(0, 0) : QPoint(IzgaraGenislik, 0); }

void sayfaCiz(QPainter &p, const SayfaTanimi &sayfa)
{
    const QRect resim(QPoint(0, 0), sayfaBoyutu(sayfa.tmSolda));
    p.save();
    p.setClipRect(resim, Qt::IntersectClip);
    p.fillRect(resim, Qt::white);

    p.save();
    p.translate(izgaraYeri(sayfa.tmSolda));
    yesilIzgaraCiz(p, sayfa.tmSayi);
    p.restore();

    // The strip is opaque: with the strip on the left its white covers the
    // grid's first three pixel columns, the left edge of the first bubbles
    // included, so the marks stand clear on paper.
    p.save();
    p.translate(seritYeri(sayfa.tmSolda));
    seritCiz(p, sayfa.tmSolda, sayfa.tmSayi, true);
    p.restore();

    // Areas cover what lies under them, the strip included where they reach it.
    p.translate(izgaraYeri(sayfa.tmSolda));
    for (const AlanCizimi &alan : sayfa.alanlar)
        alanCiz(p, alan);
    p.restore();
}

} // namespace sayfaCizimi

// ---- 1:1 pictures ------------------------------------------------------------------------

namespace sayfaCizimi {

QImage birebirResim(QSize boyut, bool saydam, const std::function<void(QPainter &)> &ciz)
{
    QImage r(boyut.expandedTo(QSize(1, 1)), saydam ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    r.fill(saydam ? Qt::transparent : Qt::white);
    QPainter p(&r);
    ciz(p);
    return r;
}

QImage yesilIzgaraResmi(int tmSayi)
{
    return birebirResim(QSize(IzgaraGenislik, IzgaraYukseklik), true, [tmSayi](QPainter &p) { yesilIzgaraCiz(p, tmSayi); });
}

QImage seritResmi(bool solda)
{
    return birebirResim(QSize(SeritGenislik, IzgaraYukseklik), true,
                        [solda](QPainter &p) { seritCiz(p, solda, SatirAdedi, false); });
}

QImage kirmiziBantResmi(QSize boyut)
{
    return birebirResim(boyut, true, [boyut](QPainter &p) { kirmiziBantCiz(p, boyut); });
}

QImage alanResmi(QSize boyut, int duzen, const QString &veri, const QString &yon, int tekrar)
{
    const QSize kutu = boyut.expandedTo(QSize(1, 1));
    return birebirResim(kutu, false, [&](QPainter &p) {
        parcaCiz(p, [&](bool kesin) { alanIciCiz(p, kutu, duzen, veri, yon, tekrar, kesin); });
    });
}

} // namespace sayfaCizimi
