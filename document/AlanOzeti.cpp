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
