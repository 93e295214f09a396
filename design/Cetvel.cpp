/*
 * Draws a numbered ruler along one edge of the sheet, for columns or for rows as the orientation
 * given at construction says. The owner passes in zoom, scroll, side and count, and each change
 * asks for a repaint. Painting and the lookup of a number under a point share the same cell
 * positions and numbering, so a hit test agrees with what is drawn.
 */
#include "design/Cetvel.h"

#include "design/SutunSiniri.h"
#include "sheet/SayfaGeometrisi.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int Kalinlik = 20;   // the ruler's height (columns) or width (rows)

} // namespace

Cetvel::Cetvel(Yon yon, QWidget *ebeveyn) : QWidget(ebeveyn), m_yon(yon)
{
    setObjectName(yon == Sutunlar ? QStringLiteral("sutunCetveli") : QStringLiteral("satirCetveli"));
    if (yon == Sutunlar)
        setFixedHeight(Kalinlik);
    else
        setFixedWidth(Kalinlik + 4);
    // paintEvent draws no background of its own; the grey comes from this fill with the palette's
    // Window colour.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(p);
}

QSize Cetvel::sizeHint() const
{
    return m_yon == Sutunlar ? QSize(100, Kalinlik) : QSize(Kalinlik + 4, 100);
}

void Cetvel::ayarla(double olcek, int kaydirma, bool tmSolda, int adet)
{
    // The count serves two ends: on the row ruler it limits the cells, on the column ruler it only
    // decides which columns are greyed.
    m_olcek = olcek;
    m_kaydirma = kaydirma;
    m_tmSolda = tmSolda;
    m_adet = adet;
    update();
}

void Cetvel::setKaydirma(int kaydirma)
{
    if (kaydirma == m_kaydirma)
        return;
    m_kaydirma = kaydirma;
    update();
}

int Cetvel::hucreSayisi() const
{
    // A row count below 1 gives the full picture's rows, and a larger one is capped there.
    if (m_yon == Sutunlar)
        return geo::SutunAdedi;
    // The strip pictures number 70 rows; a form shows its own.
    return m_adet >= 1 ? std::min(m_adet, geo::ResimSatirAdedi) : geo::ResimSatirAdedi;
}

int Cetvel::bas(int k) const
{
    // Columns as the grid picture has them (its left edge at 18), rows from
    // the top of the surface.
    const int sayfa = m_yon == Sutunlar ? geo::IzgaraSol + geo::Adim * k : geo::Adim * k;
    // The scroll is taken off after scaling, so it counts screen pixels; cells scrolled past the
    // start get negative positions.
    return geo::ekrana(sayfa, m_olcek) - m_kaydirma;
}

int Cetvel::numara(int k) const
{
    return m_yon == Sutunlar ? geo::ekranSutunu(geo::Adim * k, m_tmSolda) : k + 1;
}

int Cetvel::numaraNoktada(int konum) const
{
    // The end is exclusive, so a point on a shared border belongs to the later cell; 0 means no
    // cell.
    for (int k = 0; k < hucreSayisi(); ++k)
        if (konum >= bas(k) && konum < son(k))
            return numara(k);
    return 0;
}

void Cetvel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int boy = m_yon == Sutunlar ? width() : height();
    const int genislik = std::max(1, son(0) - bas(0));
    // Numbers that no longer fit their cell are shown for every fifth one.
    const bool seyrek = genislik < 15;
    QFont f = font();
    // A 14 pixel cell gives a 9 pixel font and sparse numbers: 1, 5, 10, 15.
    f.setPixelSize(std::clamp(genislik * 2 / 3, 8, 11));
    p.setFont(f);
    for (int k = 0; k < hucreSayisi(); ++k) {
        const int a = bas(k);
        const int b = son(k);
        if (b < 0 || a > boy)
            continue;
        const QRect hucre = m_yon == Sutunlar ? QRect(a, 0, b - a, height()) : QRect(0, a, width(), b - a);
        const int no = numara(k);
        const bool kullanilmaz = m_yon == Sutunlar && !sutunSiniri::kullanilir(k, m_adet, m_tmSolda);
        if (kullanilmaz)
            p.fillRect(hucre, QColor(200, 200, 200));
        p.setPen(QColor(190, 190, 190));
        if (m_yon == Sutunlar)
            p.drawLine(a, height() - 4, a, height() - 1);
        else
            p.drawLine(width() - 4, a, width() - 1, a);
        // Skipped only after the fill and tick, which unnumbered cells keep.
        if (seyrek && no != 1 && no % 5 != 0)
            continue;
        p.setPen(kullanilmaz ? QColor(120, 120, 120) : QColor(0, 0, 0));
        // A number wider than its cell is drawn centred over it all the same.
        const QRect yazi = m_yon == Sutunlar ? hucre.adjusted(-8, 0, 8, 0) : hucre.adjusted(0, -4, -3, 4);
        p.drawText(yazi, m_yon == Sutunlar ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter),
                   QString::number(no));
    }
    p.setPen(QColor(160, 160, 160));
    if (m_yon == Sutunlar)
        p.drawLine(0, height() - 1, width(), height() - 1);
    else
        p.drawLine(width() - 1, 0, width() - 1, height());
}
