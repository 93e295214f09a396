#include "document/FmtDocument.h"

#include "document/Sayi.h"

#include <cstdlib>
#include <limits>

void FmtDocument::satirSayisiniAyarla(int n)
{
    const int veri = n > 1 ? n - 1 : 0;
    if (Satirlar.size() > veri)
        Satirlar.resize(veri);
    while (Satirlar.size() < veri)
        Satirlar.append(TabloSatiri{});
}

namespace {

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

    const FmtBasligi baslik = FmtBasligi::oku(n > 0 ? QStringView(metin.first()) : QStringView());
    belge.EdtTMSayi = baslik.tmSayi;
    belge.EdtSutSayi = baslik.sutunSayisi;
    belge.EdtTMYer = baslik.tmSolda() ? QStringLiteral("SOLDA") : QStringLiteral("SAĞDA");

    for (int i = 1; i < n; ++i) {
        const FmtAlanGorunumu a = FmtAlanGorunumu::oku(metin[i]);
        TabloSatiri &h = belge.Satirlar[i - 1];
        h[SutAlanAdi] = a.ad.toString();
        h[SutBasSatir] = a.basSatir.toString();
        h[SutSonSatir] = a.sonSatir.toString();
        h[SutBasSutun] = a.basSutun.toString();
        h[SutSonSutun] = a.sonSutun.toString();
        h[SutDizilim] = a.dizilim.toString();
        h[SutVeri] = a.veri.toString();
        h[SutUzunluk].clear();
        try {
            h[SutUzunluk].setNum(uzunlukHesapla(h));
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
    // The start written into the row above, carried down instead of read back
    // from its cell; a value that would not read back as an int fails here as
    // reading it would.
    long long bas = 1;
    for (qsizetype r = 0; r < belge.Satirlar.size(); ++r) {
        if (r > 0) {
            // Start cell first, then length: the error names the first bad
            // cell in reading order.
            if (bas > std::numeric_limits<int>::max() || bas < std::numeric_limits<int>::min())
                StrToInt(belge.Satirlar[r - 1][SutBaslangic]);   // throws, naming the cell
            bas += StrToInt(belge.Satirlar[r - 1][SutUzunluk]);
        }
        belge.Satirlar[r][SutBaslangic].setNum(bas);
    }
}

void TablodanMetinOlustur(FmtDocument &belge)
{
    FmtBasligi baslik;
    baslik.tmSayi = belge.EdtTMSayi;
    baslik.sutunSayisi = belge.EdtSutSayi;
    baslik.surum = QStringLiteral("3");
    baslik.taraf = belge.EdtTMYer == QLatin1String("SOLDA") ? QStringLiteral("T") : QStringLiteral("D");
    baslik.formAdi = belge.EdtFormAd;

    QStringList metin;
    metin.reserve(belge.Satirlar.size() + 1);
    metin.append(baslik.yaz());

    if (!belge.Satirlar.isEmpty() && !belge.Satirlar.first()[SutBasSatir].isEmpty()) {
        for (const TabloSatiri &h : belge.Satirlar) {
            const QString basSatir = IkiHane(h[SutBasSatir]);
            const QString sonSatir = IkiHane(h[SutSonSatir]);
            const QString basSutun = IkiHane(h[SutBasSutun]);
            const QString sonSutun = IkiHane(h[SutSonSutun]);
            FmtAlanGorunumu a;
            a.basSatir = basSatir;
            a.sonSatir = sonSatir;
            a.basSutun = basSutun;
            a.sonSutun = sonSutun;
            a.harf = u"H";
            a.dizilim = h[SutDizilim];
            a.veri = h[SutVeri];
            a.ad = h[SutAlanAdi];
            QString satir;
            satir.reserve(a.uzunluk());
            a.yaz(satir);
            metin.append(std::move(satir));
        }
    }
    belge.Metin = std::move(metin);
}
