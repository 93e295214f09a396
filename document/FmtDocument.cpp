#include "document/FmtDocument.h"

#include "document/Sayi.h"

#include <cstdlib>

void FmtDocument::satirSayisiniAyarla(int n)
{
    const int veri = n > 1 ? n - 1 : 0;
    if (Satirlar.size() > veri)
        Satirlar.resize(veri);
    while (Satirlar.size() < veri)
        Satirlar.append(TabloSatiri{});
}

QString IkiHane(const QString &deger)
{
    return deger.size() == 1 ? QStringLiteral("0") + deger : deger;
}

QString konumlar(const QString &satir, int ilk, int son)
{
    if (ilk < 1)
        ilk = 1;
    if (son > satir.size())
        son = int(satir.size());
    if (son < ilk)
        return {};
    return satir.mid(ilk - 1, son - ilk + 1);
}

// The field name: the text between the first "[" and the first "]"; empty
// when either is missing or the "]" comes first.
QString koseliAd(const QString &satir)
{
    const qsizetype ac = satir.indexOf(u'[');
    const qsizetype kapa = satir.indexOf(u']');
    if (ac < 0 || kapa < 0 || kapa < ac)
        return {};
    return satir.mid(ac + 1, kapa - ac - 1);
}

namespace {

// From position 17 up to the end less the last two characters, then the part
// before the first "=X" of that; empty when it holds no "=X".
QString veriKarakterleri(const QString &satir)
{
    const QString parca = konumlar(satir, 17, int(satir.size()) - 2);
    const qsizetype x = parca.indexOf(QStringLiteral("=X"));
    return x < 0 ? QString() : parca.left(x);
}

// |end - start| + 1 along the direction the layout letter names. Each cell is
// read on its own line so that the cell named in an error is always the same
// one (the end cell before the start cell) rather than whichever the compiler
// happened to evaluate first; the sum is taken in 64 bits so it never wraps.
long long uzunlukHesapla(const TabloSatiri &h)
{
    const bool dikey = h[SutDizilim] == QLatin1String("D");
    const long long son = StrToInt(h[dikey ? SutSonSutun : SutSonSatir]);
    const long long bas = StrToInt(h[dikey ? SutBasSutun : SutBasSatir]);
    return std::llabs(son - bas) + 1;
}

} // namespace

void MetniTabloyaAktar(FmtDocument &belge)
{
    const QStringList &metin = belge.Metin;
    const int n = int(metin.size());
    belge.satirSayisiniAyarla(n);

    const QString baslik = n > 0 ? metin.first() : QString();
    belge.EdtTMSayi = konumlar(baslik, 1, 2);
    belge.EdtSutSayi = konumlar(baslik, 4, 5);
    belge.EdtTMYer = konumlar(baslik, 9, 9) == QLatin1String("T") ? QStringLiteral("SOLDA")
                                                                   : QStringLiteral("SAĞDA");

    for (int i = 1; i < n; ++i) {
        const QString &satir = metin[i];
        TabloSatiri &h = belge.Satirlar[i - 1];
        h[SutAlanAdi] = koseliAd(satir);
        h[SutBasSatir] = konumlar(satir, 1, 2);
        h[SutSonSatir] = konumlar(satir, 4, 5);
        h[SutBasSutun] = konumlar(satir, 7, 8);
        h[SutSonSutun] = konumlar(satir, 10, 11);
        h[SutDizilim] = konumlar(satir, 15, 15);
        h[SutVeri] = veriKarakterleri(satir);
        h[SutUzunluk].clear();
        try {
            h[SutUzunluk] = QString::number(uzunlukHesapla(h));
        } catch (...) {
            // The rows after the failing line are not filled: they must not
            // keep cells of an earlier document that would pass for this one's.
            for (int k = i; k < n - 1; ++k)
                belge.Satirlar[k] = TabloSatiri{};
            throw;
        }
    }
}

void BaslangiclariHesapla(FmtDocument &belge)
{
    for (qsizetype r = 0; r < belge.Satirlar.size(); ++r) {
        if (r == 0) {
            belge.Satirlar[r][SutBaslangic] = QStringLiteral("1");
            continue;
        }
        const TabloSatiri &onceki = belge.Satirlar[r - 1];
        // Start cell first, then length: the error names the first bad cell
        // in reading order.
        const long long bas = StrToInt(onceki[SutBaslangic]);
        const long long uzunluk = StrToInt(onceki[SutUzunluk]);
        belge.Satirlar[r][SutBaslangic] = QString::number(bas + uzunluk);
    }
}

void TablodanMetinOlustur(FmtDocument &belge)
{
    const QString taraf = belge.EdtTMYer == QLatin1String("SOLDA") ? QStringLiteral("T") : QStringLiteral("D");
    QStringList metin;
    metin.reserve(belge.Satirlar.size() + 1);
    metin.append(belge.EdtTMSayi + u'=' + belge.EdtSutSayi + QStringLiteral("=3=") + taraf + u'=' + belge.EdtFormAd);

    if (!belge.Satirlar.isEmpty() && !belge.Satirlar.first()[SutBasSatir].isEmpty()) {
        for (const TabloSatiri &h : belge.Satirlar) {
            metin.append(IkiHane(h[SutBasSatir]) + u'=' + IkiHane(h[SutSonSatir]) + u'=' + IkiHane(h[SutBasSutun])
                         + u'=' + IkiHane(h[SutSonSutun]) + QStringLiteral("=H=") + h[SutDizilim] + u'='
                         + h[SutVeri] + QStringLiteral("=X=[") + h[SutAlanAdi] + u']');
        }
    }
    belge.Metin = metin;
}
