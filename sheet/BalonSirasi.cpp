/*
 * Pairs data characters with cells by working on two axes, along the data and across it, and
 * turning them into columns and rows only when a cell is stored. The sheet overload runs the same
 * mapping on an area's size, then shifts the cells by its top-left corner to get grid coordinates.
 */
#include "sheet/BalonSirasi.h"

#include <algorithm>

namespace sayfaCizimi {

namespace {

bool ikinci(const QString &yon, int sira) { return yon.size() > sira && yon.at(sira) == u'2'; }

} // namespace

QList<KonumBalonlari> balonSirasi(int duzen, const QString &veri, const QString &yon, int tekrar,
                                  QSize hucreSayisi)
{
    const bool dikey = duzen == 0;
    const int karsi = std::max(dikey ? hucreSayisi.width() : hucreSayisi.height(), 0);
    const int boyunca = std::max(dikey ? hucreSayisi.height() : hucreSayisi.width(), 0);
    // Rows are the first character of the direction, columns the second.
    const bool boyuncaTers = ikinci(yon, dikey ? 0 : 1);
    const bool karsiTers = ikinci(yon, dikey ? 1 : 0);
    // Negative sizes and repeats count as 0, so the result is then an empty list.
    const int konumSayisi = std::min(std::max(tekrar, 0), karsi);
    const int balonSayisi = int(std::min<qsizetype>(veri.size(), boyunca));

    QList<KonumBalonlari> konumlar;
    konumlar.reserve(konumSayisi);
    for (int p = 0; p < konumSayisi; ++p) {
        const int k = karsiTers ? konumSayisi - 1 - p : p;
        KonumBalonlari balonlar;
        balonlar.reserve(balonSayisi);
        for (int b = 0; b < balonSayisi; ++b) {
            // Reversal counts from the far edge of the cells, not from the end of the data: with
            // 10 cells and data "ABC", A lands on cell 9 and C on cell 7.
            const int f = boyuncaTers ? boyunca - 1 - b : b;
            balonlar.append({dikey ? QPoint(k, f) : QPoint(f, k), veri.at(b)});
        }
        konumlar.append(balonlar);
    }
    return konumlar;
}

QList<KonumBalonlari> balonSirasi(const AlanCizimi &alan)
{
    QList<KonumBalonlari> konumlar = balonSirasi(alan.duzen, alan.veri, alan.yon, alan.tekrar, alan.hucreler.size());
    for (KonumBalonlari &k : konumlar)
        for (BalonYeri &b : k)
            b.hucre += alan.hucreler.topLeft();
    return konumlar;
}

} // namespace sayfaCizimi
