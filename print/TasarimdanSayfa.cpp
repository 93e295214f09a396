/*
 * Builds the page description from the design in memory: two form settings are copied, then each
 * live area that still has its widget is added in number order.
 */
#include "print/TasarimdanSayfa.h"

#include "design/AlanResmi.h"
#include "sheet/SayfaGeometrisi.h"
#include "sheet/TasarimVerisi.h"

namespace {

// Whole cells from pixels, rounding a part cell up: the template covers every
// cell that starts inside the area.
int hucre(int piksel) { return (std::max(piksel, 0) + geo::Adim - 1) / geo::Adim; }

} // namespace

sayfaCizimi::SayfaTanimi tasarimdanSayfa(const FormAyarlari &ayar, const TasarimVerisi &veri,
                                         const QMap<int, QPointer<AlanResmi>> &alanlar)
{
    sayfaCizimi::SayfaTanimi sayfa;
    sayfa.tmSayi = ayar.TMSayi;
    sayfa.tmSolda = ayar.TMSolda;
    for (int n = 1; n <= veri.AlanSayisi; ++n) {
        if (!veri.canli(n))
            continue;
        // An area missing from the map and one whose widget is already destroyed both give null
        // here.
        const AlanResmi *a = alanlar.value(n);
        if (!a)
            continue;
        const QRect kutu = a->geometry();
        sayfaCizimi::AlanCizimi alan;
        // Pixels become cells. A width of Adim + 1 pixels counts as 2 cells, and a negative one as
        // 0.
        alan.hucreler = QRect(geo::kes(kutu.x()) - 1, geo::kes(kutu.y()), hucre(kutu.width()), hucre(kutu.height()));
        alan.duzen = a->duzen();
        alan.veri = a->veri();
        alan.yon = veri.FmtSatirlari[n][FsYon];
        alan.tekrar = a->tekrar();
        sayfa.alanlar.append(alan);
    }
    return sayfa;
}
