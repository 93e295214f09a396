/*
 * Turns the design's areas and note settings into a flat list of cell rectangles, computed afresh
 * on each call with no state kept between calls. For each area the write-in boxes and question
 * numbers are settled first, because the caption must go around the cells they take. Text and
 * picture blocks skip that step and keep the cells stored with them. Moving a field changes only a
 * caption with cells of its own, since the rest is derived again from the area.
 */
#include "sheet/NotYerlesimi.h"

#include "sheet/SayfaGeometrisi.h"

#include <algorithm>

namespace {

// Cells a caption asks for: about seven sheet pixels a character in the
// caption's bold font, at least two cells. What does not fit is drawn smaller.
int baslikGenisligi(const QString &metin)
{
    // Rounded up to whole cells: 5 characters take 35 pixels, so 3 cells of 17.
    return std::max(2, int((metin.size() * 7 + geo::Adim - 1) / geo::Adim));
}

} // namespace

AlanNotu alanlaGidenNot(const AlanNotu &not_, const QRect &eski, const QRect &yeni)
{
    AlanNotu sonuc = not_;
    if (sonuc.baslikHucreleri) {
        QRect &yer = *sonuc.baslikHucreleri;
        yer.translate(yeni.topLeft() - eski.topLeft());
        // The width is cut first, so the upper bound of the clamp below can't fall under 0. With
        // 50 columns, a caption 6 wide pushed to column 47 comes back to 44.
        yer.setWidth(std::min(yer.width(), geo::SutunAdedi));
        yer.moveLeft(std::clamp(yer.x(), 0, geo::SutunAdedi - yer.width()));
        yer.moveTop(std::max(yer.y(), 0));
    }
    return sonuc;
}

QString baslikMetni(const TasarimModeli &m, int alan)
{
    const AlanNotu not_ = m.notlar().alan(alan);
    // A caption set to empty text stays empty instead of falling back to the name, and notYerleri
    // then lists none.
    return not_.baslik ? *not_.baslik : m.satir(alan)[FsAd];
}

QList<NotYeri> notYerleri(const TasarimModeli &m)
{
    QList<NotYeri> yerler;
    const SayfaNotlari &notlar = m.notlar();
    for (int n : m.alanNumaralari()) {
        const std::optional<Alan> a = m.alan(n);
        if (!a)
            continue;
        const AlanNotu not_ = notlar.alan(n);
        const QRect h = a->hucreler;
        const bool dikey = a->duzen == 0;
        const bool kutular = dikey && not_.yazmaKutulari && h.y() >= 1;
        const int numaraGenisligi = !dikey && not_.soruNumaralari ? std::min(2, h.x()) : 0;

        const QString baslik = baslikMetni(m, n);
        if (not_.baslikGoster && !baslik.isEmpty()) {
            QRect yer;
            if (not_.baslikHucreleri) {
                yer = *not_.baslikHucreleri;
            } else {
                // With boxes on row y - 1 the caption goes one row higher; a field on row 1 with
                // boxes gives -1, so no room above.
                const int ustSatir = h.y() - (kutular ? 2 : 1);
                const int solBos = h.x() - numaraGenisligi;
                // Above, as wide as the field or as the text needs, so that a
                // one-column field still shows a readable caption; never past
                // the sheet's last column.
                const int istenen = baslikGenisligi(baslik);
                const QRect ust(h.x(), ustSatir,
                                std::max(h.width(), std::min(istenen, geo::SutunAdedi - h.x())), 1);
                // May be 0 when nothing is free on the left; soldaYer then keeps that empty
                // rectangle from being chosen.
                const int w = std::min(solBos, istenen);
                const QRect sol(solBos - w, h.y(), w, 1);
                const bool ustteYer = ustSatir >= 0;
                const bool soldaYer = solBos >= 1;
                if (not_.yer == BaslikYeri::Sol)
                    yer = soldaYer ? sol : ustteYer ? ust : QRect();
                else
                    yer = ustteYer ? ust : soldaYer ? sol : QRect();
            }
            if (!yer.isEmpty())
                yerler.append({NotTuru::Baslik, n, 0, yer, baslik});
        }
        if (kutular)
            for (int i = 0; i < h.width(); ++i)
                yerler.append({NotTuru::YazmaKutusu, n, i, QRect(h.x() + i, h.y() - 1, 1, 1), QString()});
        if (numaraGenisligi > 0)
            for (int j = 0; j < h.height(); ++j)
                yerler.append({NotTuru::SoruNumarasi, n, j,
                               QRect(h.x() - numaraGenisligi, h.y() + j, numaraGenisligi, 1),
                               QString::number(qint64(not_.ilkSoru) + j)});
    }
    // Area 0 marks a block without a field; the index is how notCiz finds its font or file again.
    for (int i = 0; i < notlar.metinler.size(); ++i)
        yerler.append({NotTuru::Metin, 0, i, notlar.metinler.at(i).hucreler, notlar.metinler.at(i).metin});
    for (int i = 0; i < notlar.resimler.size(); ++i)
        yerler.append({NotTuru::Resim, 0, i, notlar.resimler.at(i).hucreler, QString()});
    return yerler;
}
