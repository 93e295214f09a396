#include "scan/Hizalama.h"

#include "scan/IsaretArama.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/SayfaCizimi.h"
#include "sheet/SayfaGeometrisi.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tarama {

namespace {

constexpr double A4GenislikMm = 210.0;

// Page-picture pixels to millimetres on the paper: the printed box the
// picture is stretched over, unevenly, as printing does.
QTransform resimdenMm(bool tmSolda)
{
    const QRectF kutu = sayfaCiktisi::resimKutusu(25.4, 25.4);
    const QSize resim = sayfaCizimi::sayfaBoyutu(tmSolda);
    return QTransform::fromScale(kutu.width() / resim.width(), kutu.height() / resim.height())
           * QTransform::fromTranslate(kutu.left(), kutu.top());
}


struct Benzerlik
{
    double c = 1, s = 0, tx = 0, ty = 0, hata = 0;
    QTransform donusum() const { return QTransform(c, s, -s, c, tx, ty); }
};

// The least-squares similarity (rotation, one scale, shift) taking p to q:
// the marks lie on one line, which fixes all four.
Benzerlik benzerlikUydur(const std::vector<QPointF> &p, const std::vector<QPointF> &q)
{
    const size_t n = p.size();
    QPointF pm, qm;
    for (size_t i = 0; i < n; ++i) {
        pm += p[i];
        qm += q[i];
    }
    pm /= double(n);
    qm /= double(n);
    double a = 0, b = 0, norm = 0;
    for (size_t i = 0; i < n; ++i) {
        const QPointF u = p[i] - pm, v = q[i] - qm;
        a += u.x() * v.x() + u.y() * v.y();
        b += u.x() * v.y() - u.y() * v.x();
        norm += u.x() * u.x() + u.y() * u.y();
    }
    Benzerlik s;
    if (norm <= 0)
        return s;
    s.c = a / norm;
    s.s = b / norm;
    s.tx = qm.x() - (s.c * pm.x() - s.s * pm.y());
    s.ty = qm.y() - (s.s * pm.x() + s.c * pm.y());
    double h = 0;
    const QTransform t = s.donusum();
    for (size_t i = 0; i < n; ++i) {
        const QPointF d = t.map(p[i]) - q[i];
        h += d.x() * d.x() + d.y() * d.y();
    }
    s.hata = std::sqrt(h / double(n));
    return s;
}

// The share of a quadrilateral's bounding box that lies on the image.
double ortusme(const QPolygonF &dortgen, const QRectF &resim)
{
    const QRectF kutu = dortgen.boundingRect();
    if (kutu.isEmpty())
        return 0;
    const QRectF ortak = kutu.intersected(resim);
    return ortak.width() * ortak.height() / (kutu.width() * kutu.height());
}

// The fields' bubbles are printed with a dark outline: on a page of this
// form aligned right, the outlines are where the form prints them and paper
// lies between them. The mean darkness of the outlines above that of the
// paper beside them, on the scale from paper (0) to ink (1).
double alanHalkalari(const GriResim &gri, const OkumaFormu &form, const Hizalama &h)
{
    const double aralik = h.kagit - h.murekkep;
    auto koyuluk = [&](QPointF p) {
        const int g = gri.deger(h.donusum.map(p));
        return g < 0 ? 0.0 : (h.kagit - g) / aralik;
    };
    double fark = 0;
    for (const QPointF &merkez : form.alanBalonlari) {
        double halka = 0, dis = 0;
        for (int aci = 0; aci < 16; ++aci) {
            const double r = aci * M_PI / 8;
            const QPointF u(std::cos(r), std::sin(r));
            halka += std::max({koyuluk(merkez + 6.0 * u), koyuluk(merkez + 6.5 * u), koyuluk(merkez + 7.0 * u)});
            dis += koyuluk(merkez + 8.4 * u);
        }
        fark += (halka - dis) / 16;
    }
    return fark / double(form.alanBalonlari.size());
}

} // namespace

Hizalama hizala(const GriResim &gri, const OkumaFormu &form)
{
    Hizalama sonuc;
    if (gri.bos() || gri.genislik() < 200 || gri.yukseklik() < 200) {
        sonuc.neden = QCoreApplication::translate("Tarama", "resim bir sayfa olamayacak kadar küçük");
        return sonuc;
    }
    const QTransform mm = resimdenMm(form.tmSolda);
    const int N = int(form.isaretler.size());

    // The scale is first taken from the image's width, as if it held the
    // A4 page; the marks then tell the true one.
    const double s0 = gri.genislik() / A4GenislikMm;
    const QLineF isaretKenari = mm.map(QLineF(0, 0, 5, 5));
    const double beklenenX = isaretKenari.dx() * s0;
    const double beklenenY = isaretKenari.dy() * s0;
    const double adim0 = mm.map(QLineF(0, 0, 0, geo::Adim)).dy() * s0;

    // The strip runs down one edge of the page, the left or the right one
    // (upside down it is the other): only those two bands are searched.
    std::vector<QPointF> adaylar;
    double karsitlik = 0;
    const int bantGenisligi = int(gri.genislik() * 0.25);
    const int k = std::max(1, int(std::lround(s0 / 6.5)));
    adaylariBul(gri, 0, bantGenisligi, k, beklenenX, beklenenY, adaylar, karsitlik);
    adaylariBul(gri, gri.genislik() - bantGenisligi, gri.genislik(), k, beklenenX, beklenenY, adaylar, karsitlik);
    if (karsitlik < 60) {
        sonuc.neden = QCoreApplication::translate("Tarama", "sayfa boş: üzerinde basılı bir şey yok");
        return sonuc;
    }
    if (adaylar.size() < 3) {
        sonuc.neden = QCoreApplication::translate("Tarama", "zamanlama işaretleri bulunamadı");
        return sonuc;
    }
    if (adaylar.size() > 3000) {
        sonuc.neden = QCoreApplication::translate("Tarama", "zamanlama işaretleri seçilemedi: sayfada çok fazla leke var");
        return sonuc;
    }
    IsaretSirasi sira = isaretSirasiniBul(adaylar, adim0, 0.45 * s0);
    if (!sira.neden.isEmpty() || sira.satirlar.empty()) {
        sonuc.neden = sira.neden.isEmpty() ? QCoreApplication::translate("Tarama", "zamanlama işaretleri bulunamadı") : sira.neden;
        return sonuc;
    }
    eksikUcuTamamla(gri, sira, N);
    const int ilk = *std::min_element(sira.satirlar.begin(), sira.satirlar.end());
    const int son = *std::max_element(sira.satirlar.begin(), sira.satirlar.end());
    const int bulunan = int(sira.satirlar.size());

    if (son - ilk + 1 != N) {
        sonuc.neden = QCoreApplication::translate("Tarama", "zamanlama işaretleri formla uyuşmuyor: sayfada %1 satırlık işaret var, formda %2 "
                                     "(başka bir formun sayfası mı?)")
                          .arg(son - ilk + 1)
                          .arg(N);
        return sonuc;
    }
    if (bulunan < N - std::max(2, N / 10)) {
        sonuc.neden = QCoreApplication::translate("Tarama", "zamanlama işaretlerinin %1 tanesi okunamadı").arg(N - bulunan);
        return sonuc;
    }

    // Upright, the first row's mark is the topmost; upside down it is the
    // lowest. Both fit a line of evenly spaced marks; only one puts the page
    // on the image.
    const QRectF resimAlani(0, 0, gri.genislik(), gri.yukseklik());
    const QSize sayfa = sayfaCizimi::sayfaBoyutu(form.tmSolda);
    double enIyiOrtusme = -1;
    for (bool ters : {false, true}) {
        std::vector<QPointF> p, q;
        for (size_t i = 0; i < sira.noktalar.size(); ++i) {
            const int k = sira.satirlar[i] - ilk;
            p.push_back(mm.map(form.isaretler[ters ? N - 1 - k : k]));
            q.push_back(sira.noktalar[i]);
        }
        const Benzerlik b = benzerlikUydur(p, q);
        const QTransform donusum = mm * b.donusum();
        const double o = ortusme(donusum.map(QPolygonF(QRectF(QPointF(0, 0), sayfa))), resimAlani);
        if (o > enIyiOrtusme) {
            enIyiOrtusme = o;
            sonuc.donusum = donusum;
            sonuc.ters = ters;
            sonuc.isaretler.clear();
            for (const QPointF &x : q)
                sonuc.isaretler.append(x);
            const double olcek = std::hypot(b.c, b.s);
            if (b.hata > 0.5 * olcek || olcek < 0.6 * s0 || olcek > 1.6 * s0) {
                sonuc.neden = QCoreApplication::translate("Tarama", "zamanlama işaretleri düzgün bir sıra oluşturmuyor");
                continue;
            }
            sonuc.neden.clear();
        }
    }
    if (!sonuc.neden.isEmpty())
        return sonuc;
    if (enIyiOrtusme < 0.75) {
        sonuc.neden = QCoreApplication::translate("Tarama", "sayfa resmin dışına taşıyor ya da başka bir formun sayfası");
        return sonuc;
    }

    // The sheet's own paper (between the bubbles) and ink (the marks).
    std::vector<double> murekkep;
    const double cap = 1.2;   // page-picture pixels around a mark's centre
    for (const QPointF &m : form.isaretler)
        for (double dy = -cap; dy <= cap; dy += cap)
            for (double dx = -cap; dx <= cap; dx += cap) {
                const int g = gri.deger(sonuc.donusum.map(m + QPointF(dx, dy)));
                if (g >= 0)
                    murekkep.push_back(g);
            }
    std::vector<double> kagit;
    const QPoint izgara = sayfaCizimi::izgaraYeri(form.tmSolda);
    const int satirlar = std::min(form.tmSayi, geo::ResimSatirAdedi);
    for (int j = 0; j <= satirlar; j += 2)
        for (int i = 1; i < geo::SutunAdedi; i += 2) {
            const int g = gri.deger(sonuc.donusum.map(QPointF(izgara.x() + geo::Adim * i + 0.5,
                                                                  izgara.y() + geo::Adim * j + 0.5)));
            if (g >= 0)
                kagit.push_back(g);
        }
    sonuc.kagit = ortanca(kagit);
    sonuc.murekkep = ortanca(murekkep);
    if (sonuc.kagit - sonuc.murekkep < 50) {
        sonuc.neden = QCoreApplication::translate("Tarama", "kâğıt ile baskı arasında fark yok: sayfa çok soluk ya da çok koyu");
        return sonuc;
    }

    // Another form with the same strip fails here.
    if (!form.alanBalonlari.isEmpty() && alanHalkalari(gri, form, sonuc) < 0.2) {
        sonuc.neden = QCoreApplication::translate("Tarama", "alanların baloncukları beklenen yerde değil (başka bir formun sayfası mı?)");
        return sonuc;
    }
    sonuc.tamam = true;
    return sonuc;
}

} // namespace tarama
