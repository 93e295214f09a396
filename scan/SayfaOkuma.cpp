#include "scan/SayfaOkuma.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace tarama {

namespace {

// The band in which the threshold is looked for, in mark levels: below it
// lie clean bubbles, erasures and the edges of strays; above it, marks.
constexpr double EsikAlt = 0.2;
constexpr double EsikUst = 0.6;
constexpr double EnDarBosluk = 0.12;
// Between the sheet's empty and marked levels, as shares of the distance
// between them, a level is doubtful: too dark for a stray or an erasure,
// too light for a mark. So is one this close to the threshold.
constexpr double SupheAlt = 0.25;
constexpr double SupheUst = 0.55;
constexpr double SupheYakin = 0.1;

struct Afin
{
    double m11, m12, m21, m22, dx, dy;
    explicit Afin(const QTransform &t) : m11(t.m11()), m12(t.m12()), m21(t.m21()), m22(t.m22()), dx(t.dx()), dy(t.dy()) {}
};

double ortanca(QList<float> v)
{
    if (v.isEmpty())
        return 0;
    const auto orta = v.begin() + v.size() / 2;
    std::nth_element(v.begin(), orta, v.end());
    return *orta;
}

} // namespace

double esikBul(QList<float> duzeyler)
{
    std::sort(duzeyler.begin(), duzeyler.end());
    double enGenis = 0;
    double esik = (EsikAlt + EsikUst) / 2;
    for (qsizetype i = 1; i < duzeyler.size(); ++i) {
        const double alt = duzeyler[i - 1], ust = duzeyler[i];
        const double orta = (alt + ust) / 2;
        if (orta < EsikAlt || orta > EsikUst)
            continue;
        if (ust - alt > enGenis) {
            enGenis = ust - alt;
            esik = orta;
        }
    }
    // A sheet with no marks, or with levels spread evenly, has no gap to
    // speak of: the middle of the band then decides, and what lies near it
    // is reported as doubtful.
    return enGenis < EnDarBosluk ? (EsikAlt + EsikUst) / 2 : esik;
}

SayfaOkumasi sayfaOku(const QImage &resim, const OkumaFormu &form, const OkumaAyarlari &ayar)
{
    SayfaOkumasi sonuc;
    const GriResim gri(resim);
    sonuc.hizalama = hizala(gri, form);
    if (!sonuc.hizalama.tamam)
        return sonuc;

    // Each bubble's darkness inside its outline, on the scale from the
    // sheet's paper (0) to its printed ink (1), less what its printed
    // character accounts for: what is left is the pencil.
    const Afin t(sonuc.hizalama.donusum);
    const double kagit = sonuc.hizalama.kagit;
    const double aralik = kagit - sonuc.hizalama.murekkep;
    const QList<QPointF> &ornekler = icOrnekleri();
    const int w = gri.genislik(), h = gri.yukseklik();
    auto duzeyOlc = [&](const OkunacakBalon &b) -> float {
        if (!b.basili)
            return 0;
        double toplam = 0;
        int sayi = 0;
        for (const QPointF &o : ornekler) {
            const double x = b.merkez.x() + o.x(), y = b.merkez.y() + o.y();
            const int ix = int(std::floor(t.m11 * x + t.m21 * y + t.dx));
            const int iy = int(std::floor(t.m12 * x + t.m22 * y + t.dy));
            if (ix < 0 || iy < 0 || ix >= w || iy >= h)
                continue;
            toplam += kagit - gri(ix, iy);
            ++sayi;
        }
        if (sayi == 0)
            return 0;
        const double koyuluk = toplam / sayi / aralik;
        const double basili = b.murekkep;
        return float(std::clamp((koyuluk - basili) / std::max(0.05, 1.0 - basili), -0.5, 1.5));
    };

    QList<float> hepsi;
    sonuc.alanlar.reserve(form.alanlar.size());
    for (const OkunacakAlan &a : form.alanlar) {
        QList<KarakterOkumasi> karakterler;
        karakterler.reserve(a.karakterler.size());
        for (const OkunacakKarakter &k : a.karakterler) {
            KarakterOkumasi o;
            for (const OkunacakBalon &b : k.balonlar) {
                o.duzeyler.append(duzeyOlc(b));
                if (b.basili)
                    hepsi.append(o.duzeyler.last());
            }
            karakterler.append(o);
        }
        sonuc.alanlar.append(karakterler);
    }

    const double esik = esikBul(hepsi);
    sonuc.esik = esik;
    QList<float> bos, dolu;
    for (float d : hepsi)
        (d >= esik ? dolu : bos).append(d);
    const double bosDuzey = bos.isEmpty() ? 0.0 : ortanca(bos);
    const double doluDuzey = dolu.isEmpty() ? 1.0 : ortanca(dolu);
    const double mesafe = std::max(0.3, doluDuzey - bosDuzey);

    auto supheliMi = [&](double d) {
        return (d > bosDuzey + SupheAlt * mesafe && d < bosDuzey + SupheUst * mesafe)
               || std::abs(d - esik) < SupheYakin * mesafe;
    };

    sonuc.kayit = QString(form.kayitUzunlugu, ayar.bos);
    for (qsizetype ai = 0; ai < form.alanlar.size(); ++ai) {
        const OkunacakAlan &a = form.alanlar[ai];
        for (qsizetype p = 0; p < a.karakterler.size(); ++p) {
            const OkunacakKarakter &k = a.karakterler[p];
            KarakterOkumasi &o = sonuc.alanlar[ai][p];
            QString isaretliler, supheliler;
            for (qsizetype b = 0; b < k.balonlar.size(); ++b) {
                const float d = o.duzeyler[b];
                const bool isaretli = k.balonlar[b].basili && d >= esik;
                const bool supheli = k.balonlar[b].basili && supheliMi(d);
                o.durumlar.append(supheli ? BalonDurumu::Supheli : isaretli ? BalonDurumu::Dolu : BalonDurumu::Bos);
                if (isaretli) {
                    ++o.isaretSayisi;
                    isaretliler += k.balonlar[b].karakter;
                }
                if (supheli) {
                    o.supheli = true;
                    supheliler += k.balonlar[b].karakter;
                }
            }
            o.karakter = o.isaretSayisi == 0   ? ayar.bos
                         : o.isaretSayisi == 1 ? isaretliler.at(0)
                                               : ayar.coklu;
            const qsizetype yer = a.baslangic - 1 + p;
            if (yer >= 0 && yer < sonuc.kayit.size())
                sonuc.kayit[yer] = o.karakter;
            // Whole sentences, so that each language orders its own words.
            if (o.isaretSayisi > 1)
                sonuc.ikiliIsaretler.append(QCoreApplication::translate("Tarama", "%1 %2. konum: birden çok işaret (%3)")
                                                .arg(a.ad)
                                                .arg(p + 1)
                                                .arg(isaretliler));
            if (o.supheli)
                sonuc.supheliIsaretler.append(QCoreApplication::translate("Tarama", "%1 %2. konum: şüpheli işaret (%3)")
                                                  .arg(a.ad)
                                                  .arg(p + 1)
                                                  .arg(supheliler));
        }
    }
    return sonuc;
}

} // namespace tarama
