#include "design/NotSorunlari.h"

#include "sheet/NotDenetimi.h"

QList<TasarimSorunu> notTasarimSorunlari(const TasarimModeli &model, bool tmSolda)
{
    QList<TasarimSorunu> sonuc;
    for (const NotSorunu &s : notSorunlari(model, tmSolda)) {
        TasarimSorunu t;
        t.metin = s.metin;
        // The reader would take the note's ink for a mark; a picture that
        // is not drawn spoils the sheet, not its reading.
        t.onem = s.resimOkunamaz ? SorunOnemi::Uyari : SorunOnemi::Hata;
        t.alan = s.alan > 0 ? s.alan : s.ortulenAlanlar.value(0);
        for (int n : s.ortulenAlanlar)
            if (n != t.alan && !t.ilgiliAlanlar.contains(n))
                t.ilgiliAlanlar.append(n);
        sonuc.append(t);
    }
    return sonuc;
}
