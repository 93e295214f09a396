#include "document/AlanOzeti.h"

#include "document/FmtDocument.h"

QStringList alanOzeti(const FmtDocument &belge)
{
    QStringList Memo1;
    Memo1.reserve(belge.Satirlar.size() + 1);
    Memo1.append(belge.EdtFormAd);
    for (const TabloSatiri &h : belge.Satirlar)
        Memo1.append(h[SutAlanAdi] + u':' + h[SutBaslangic] + u'-' + h[SutUzunluk]);
    return Memo1;
}

void fmtBelgesiniAc(FmtDocument &belge, const QStringList &satirlar)
{
    belge.Metin = satirlar;
    const QString baslik = satirlar.value(0);
    belge.EdtFormAd = konumlar(baslik, 11, int(baslik.size()));
    MetniTabloyaAktar(belge);
    BaslangiclariHesapla(belge);
}
