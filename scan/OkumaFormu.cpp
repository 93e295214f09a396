#include "scan/OkumaFormu.h"

#include "document/AlanOzeti.h"
#include "document/FmtDocument.h"
#include "document/FmtError.h"
#include "document/Sayi.h"
#include "sheet/BalonSirasi.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/SayfaGeometrisi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarama {

namespace {

// The reference page is drawn at this many pixels per page-picture pixel:
// enough for the share of a bubble a 9 px character covers.
constexpr int ReferansOlcegi = 3;

} // namespace

const QList<QPointF> &icOrnekleri()
{
    // A disc of radius 4.5 in half-pixel steps: the outline of a bubble runs
    // at 6.5 px from its centre, so a sheet that lies a pixel off or a blur
    // of a pixel still leaves it out.
    static const QList<QPointF> ornekler = [] {
        QList<QPointF> o;
        for (double y = -4.5; y <= 4.5; y += 0.5)
            for (double x = -4.5; x <= 4.5; x += 0.5)
                if (x * x + y * y <= 4.5 * 4.5)
                    o.append(QPointF(x, y));
        return o;
    }();
    return ornekler;
}

OkumaFormu okumaFormuKur(const QStringList &satirlar)
{
    if (satirlar.isEmpty())
        throw FmtError(QCoreApplication::translate("Tarama", "Form boş: başlık satırı yok"));

    // Order, starts and lengths exactly as the table and the summary give them.
    FmtDocument belge;
    fmtBelgesiniAc(belge, satirlar);

    // The page exactly as it is printed.
    TasarimModeli model;
    const FormAyarlari ayar = tasarimiYukle(satirlar, model);
    if (ayar.TMSayi < 1)
        throw FmtError(QCoreApplication::translate("Tarama", "Formun zamanlama işareti satırı yok (başlıkta %1)").arg(ayar.TMSayi));

    OkumaFormu form;
    form.tmSayi = ayar.TMSayi;
    form.tmSolda = ayar.TMSolda;
    form.sayfa = sayfaCiktisi::tasarimSayfasi(model, ayar);

    // The strip's marks: the 5 x 5 squares seritCiz fills, one per row.
    const int isaretSayisi = std::min(ayar.TMSayi, geo::ResimSatirAdedi);
    const double isaretX = sayfaCizimi::seritYeri(ayar.TMSolda).x() + (ayar.TMSolda ? 14.5 : 5.5);
    for (int k = 0; k < isaretSayisi; ++k)
        form.isaretler.append(QPointF(isaretX, geo::Adim * k + 8.5));

    const QPoint izgara = sayfaCizimi::izgaraYeri(ayar.TMSolda);
    const int basiliSatir = std::min(ayar.TMSayi, geo::ResimSatirAdedi);
    auto balon = [&](const sayfaCizimi::BalonYeri &y) {
        const int i = y.hucre.x(), j = y.hucre.y();
        OkunacakBalon b;
        b.karakter = y.karakter;
        b.basili = i >= 0 && i < geo::SutunAdedi && j >= 0 && j < basiliSatir;
        b.merkez = QPointF(izgara.x() + geo::Adim * i + 9, izgara.y() + geo::Adim * j + 9);
        return b;
    };

    int son = 0;
    for (qsizetype n = 0; n < belge.Satirlar.size(); ++n) {
        const TabloSatiri &h = belge.Satirlar[n];
        OkunacakAlan alan;
        alan.ad = h[SutAlanAdi];
        alan.baslangic = StrToInt(h.hucre(SutBaslangic));
        alan.uzunluk = StrToInt(h.hucre(SutUzunluk));
        // The bubbles in the order the page prints their characters: each
        // character position runs across the field (columns of a vertical
        // field, rows of a horizontal one) from its start towards its end,
        // and along it the bubbles stand for the data in order. The loader
        // took the direction from the line's numbers, which the reader reads,
        // so this is the reader's order too. A position the page does not
        // print (rows cut off below the form) has no bubble and reads blank.
        const std::optional<sayfaCizimi::AlanCizimi> cizim = sayfaCiktisi::alanCizimi(model, int(n) + 1);
        const QList<sayfaCizimi::KonumBalonlari> sira = cizim ? sayfaCizimi::balonSirasi(*cizim)
                                                              : QList<sayfaCizimi::KonumBalonlari>();
        for (int p = 0; p < alan.uzunluk; ++p) {
            OkunacakKarakter k;
            if (p < sira.size())
                for (const sayfaCizimi::BalonYeri &y : sira[p])
                    k.balonlar.append(balon(y));
            alan.karakterler.append(k);
        }
        son = std::max(son, alan.baslangic - 1 + alan.uzunluk);
        form.alanlar.append(alan);
    }
    form.kayitUzunlugu = son;

    // The printed areas' bubbles, on the rows the page prints.
    QList<QPointF> alanBalonlari;
    for (const sayfaCizimi::AlanCizimi &a : form.sayfa.alanlar)
        for (int i = a.hucreler.left(); i <= a.hucreler.right(); ++i)
            for (int j = a.hucreler.top(); j <= a.hucreler.bottom(); ++j)
                if (i >= 0 && i < geo::SutunAdedi && j >= 0 && j < basiliSatir)
                    alanBalonlari.append(QPointF(izgara.x() + geo::Adim * i + 9, izgara.y() + geo::Adim * j + 9));
    const qsizetype adim = std::max<qsizetype>(1, alanBalonlari.size() / 400);
    for (qsizetype i = 0; i < alanBalonlari.size(); i += adim)
        form.alanBalonlari.append(alanBalonlari[i]);

    // How much of each bubble's inside its printed character covers, from
    // the page drawn by the printing's own painter: a filled bubble is told
    // from a printed "8" by what lies there beyond that ink.
    const QSize boyut = sayfaCizimi::sayfaBoyutu(ayar.TMSolda) * ReferansOlcegi;
    QImage referans(boyut, QImage::Format_RGB32);
    referans.fill(Qt::white);
    {
        QPainter p(&referans);
        p.scale(ReferansOlcegi, ReferansOlcegi);
        sayfaCizimi::sayfaCiz(p, form.sayfa);
    }
    const QList<QPointF> &ornekler = icOrnekleri();
    for (OkunacakAlan &alan : form.alanlar)
        for (OkunacakKarakter &k : alan.karakterler)
            for (OkunacakBalon &b : k.balonlar) {
                if (!b.basili)
                    continue;
                double toplam = 0;
                for (const QPointF &o : ornekler) {
                    const QPoint q(int((b.merkez.x() + o.x()) * ReferansOlcegi),
                                   int((b.merkez.y() + o.y()) * ReferansOlcegi));
                    if (!referans.rect().contains(q))
                        continue;
                    toplam += (255 - qGray(referans.pixel(q))) / 255.0;
                }
                b.murekkep = float(toplam / ornekler.size());
            }
    return form;
}

} // namespace tarama
