/*
 * Both functions renumber the field notes after a row change by building a new map with shifted
 * keys and moving it in for the old one.
 */
#include "document/NotKaydirma.h"

void notlariSatirSilindi(SayfaNotlari &notlar, int n)
{
    QMap<int, AlanNotu> yeni;
    for (auto i = notlar.alanlar.cbegin(); i != notlar.alanlar.cend(); ++i) {
        if (i.key() < n)
            yeni.insert(i.key(), i.value());
        else if (i.key() > n)
            yeni.insert(i.key() - 1, i.value());
    }
    notlar.alanlar = std::move(yeni);
}

void notlariSatirTasindi(SayfaNotlari &notlar, int kaynak, int hedef)
{
    if (kaynak == hedef)
        return;
    QMap<int, AlanNotu> yeni;
    for (auto i = notlar.alanlar.cbegin(); i != notlar.alanlar.cend(); ++i) {
        int k = i.key();
        // Moving 2 to 5 sends 2 to 5 and 3, 4, 5 to 2, 3, 4, so no two notes share a key.
        if (k == kaynak)
            k = hedef;
        else if (kaynak < hedef && k > kaynak && k <= hedef)
            --k;
        else if (hedef < kaynak && k >= hedef && k < kaynak)
            ++k;
        yeni.insert(k, i.value());
    }
    notlar.alanlar = std::move(yeni);
}
