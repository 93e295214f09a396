/*
 * Fills a document from a file's lines and lists its fields as text.
 */
#include "document/AlanOzeti.h"

#include "document/FmtDocument.h"

QStringList alanOzeti(const FmtDocument &belge)
{
    QStringList Memo1;
    Memo1.reserve(belge.Satirlar.size() + 1);
    Memo1.append(belge.EdtFormAd);
    for (const TabloSatiri &h : belge.Satirlar) {
        const QStringView ad = h.hucre(SutAlanAdi), bas = h.hucre(SutBaslangic), uzunluk = h.hucre(SutUzunluk);
        QString satir;
        // The 2 is for the colon and the dash: "AD", "1" and "12" give the seven characters of
        // "AD:1-12".
        satir.reserve(ad.size() + bas.size() + uzunluk.size() + 2);
        satir.append(ad).append(u':').append(bas).append(u'-').append(uzunluk);
        Memo1.append(std::move(satir));
    }
    return Memo1;
}

void fmtBelgesiniAc(FmtDocument &belge, const QStringList &satirlar)
{
    belge.Metin = satirlar;
    // value(0) gives an empty header for an empty list, where first() would not be allowed.
    const QString baslik = satirlar.value(0);
    belge.EdtFormAd = konumlar(baslik, 11, int(baslik.size()));
    MetniTabloyaAktar(belge);
    BaslangiclariHesapla(belge);
}
