#include "sheet/AlanHesabi.h"

#include "document/Sayi.h"
#include "sheet/FmtSatirlari.h"
#include "sheet/SayfaGeometrisi.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// v / 17 rounded toward minus infinity: a cell index for any pixel, also left
// of the grid.
int hucreIndeksi(int v)
{
    const int b = v / geo::Adim;
    return (v % geo::Adim != 0 && v < 0) ? b - 1 : b;
}

} // namespace

namespace geo {

QRect hucredenPiksel(const QRect &h)
{
    return QRect(Adim * (h.x() + 1), Adim * h.y(), Adim * h.width(), Adim * h.height());
}

QRect piksedenHucre(const QRect &p)
{
    return QRect(hucreIndeksi(p.x()) - 1, hucreIndeksi(p.y()), hucreIndeksi(p.width()), hucreIndeksi(p.height()));
}

QRect satirlariKes(const QRect &hucreler, int tmSayi)
{
    if (tmSayi < 1)
        return hucreler;
    const int son = tmSayi - 1;
    int ust = hucreler.y();
    int alt = hucreler.y() + hucreler.height() - 1;
    if (alt <= son)
        return hucreler;
    alt = son;
    ust = std::min(ust, son);
    return QRect(hucreler.x(), ust, hucreler.width(), alt - ust + 1);
}

} // namespace geo

std::pair<int, int> bantKapsami(int v, int bas)
{
    if (v >= geo::Adim * bas) {
        const int n = std::max(1, geo::yuvarla(v - geo::Adim * bas));
        return {bas, n};
    }
    const int n = std::max(1, geo::yuvarla(geo::Adim * (bas + 1) - v));
    return {bas - n + 1, n};
}

SatirSutun alanOlcusu(const QRect &h, bool tmSolda)
{
    const int i0 = h.x();
    const int i1 = h.x() + h.width() - 1;
    SatirSutun s;
    s.basSat = h.y() + 1;
    s.bitSat = h.y() + h.height();
    if (tmSolda) {
        s.basSut = i0 + 1;
        s.bitSut = i1 + 1;
    } else {
        // Counted from the strip on the right: the right edge comes first.
        s.basSut = geo::SutunAdedi - i1;
        s.bitSut = geo::SutunAdedi - i0;
    }
    return s;
}

QRect olcudenHucreler(const SatirSutun &o, bool tmSolda)
{
    // A column number to its 0-based index from the left.
    const auto sol = [tmSolda](int sutun) { return tmSolda ? sutun - 1 : geo::SutunAdedi - sutun; };
    const int i0 = sol(o.basSut);
    const int i1 = sol(o.bitSut);
    return QRect(std::min(i0, i1), std::min(o.basSat, o.bitSat) - 1, std::abs(i1 - i0) + 1,
                 std::abs(o.bitSat - o.basSat) + 1);
}

CizilenAlan cizilenAlan(QPoint bas, QPoint bitis, int tmSayi, bool tmSolda)
{
    const QRect bant(std::min(bas.x(), bitis.x()), std::min(bas.y(), bitis.y()), std::abs(bas.x() - bitis.x()) + 1,
                     std::abs(bas.y() - bitis.y()) + 1);
    CizilenAlan c;
    c.hucreler = geo::satirlariKes(bant, tmSayi);
    const SatirSutun olcu = alanOlcusu(c.hucreler, tmSolda);

    // The order of drawing: upward starts at the bottom row. The columns
    // start at the press when counted from the left and at the release when
    // counted from the right, so either way a band drawn leftward turns
    // them round.
    const bool yukari = bitis.y() < bas.y();
    c.olcu.basSat = yukari ? olcu.bitSat : olcu.basSat;
    c.olcu.bitSat = yukari ? olcu.basSat : olcu.bitSat;
    const bool sola = bitis.x() < bas.x();
    c.olcu.basSut = sola ? olcu.bitSut : olcu.basSut;
    c.olcu.bitSut = sola ? olcu.basSut : olcu.bitSut;
    return c;
}

YuklenenAlan yuklenenAlan(const FmtSatiri &s, const QString &veri, int tmSayi, bool tmSolda)
{
    YuklenenAlan y;
    y.hucreler = geo::satirlariKes(geo::piksedenHucre(yuklenenDikdortgen(s, tmSayi, tmSolda)), tmSayi);
    y.degerler.veri = veri;
    y.degerler.duzen = s[FsDuzen] == QLatin1String("D") ? 0 : 1;
    // The builder only takes the differences of the two pairs.
    const QRect &h = y.hucreler;
    y.degerler.basSat = QString::number(h.y() + 1);
    y.degerler.bitSat = QString::number(h.y() + h.height());
    y.degerler.basSut = QString::number(h.x() + 1);
    y.degerler.bitSut = QString::number(h.x() + h.width());
    return y;
}

int tekrarSayisi(const AlanDegerleri &d)
{
    const bool dikey = d.duzen == 0;
    const qint64 bas = sayiVeyaSifir(dikey ? d.basSut : d.basSat);
    const qint64 bit = sayiVeyaSifir(dikey ? d.bitSut : d.bitSat);
    return int(std::min<qint64>(std::llabs(bas - bit) + 1, INT_MAX));
}

QRect cerceveSurukle(const QRect &eski, int tutamac, QPoint d)
{
    const int enAz = geo::Adim;   // a resized area keeps at least one cell
    const int eskiSol = eski.left();
    const int eskiUst = eski.top();
    const int eskiSag = eski.left() + eski.width();   // right and bottom edges excluded
    const int eskiAlt = eski.top() + eski.height();

    int sol = eskiSol, ust = eskiUst, sag = eskiSag, alt = eskiAlt;
    if (tutamac < 0 || tutamac > 3) {
        sol = geo::hizala(eskiSol + d.x());
        sag = geo::hizala(eskiSag + d.x());
        ust = geo::hizala(eskiUst + d.y());
        alt = geo::hizala(eskiAlt + d.y());
    } else {
        const bool solKenar = tutamac == 0 || tutamac == 2;
        const bool ustKenar = tutamac == 0 || tutamac == 1;
        // The fixed edges stay; the area never turns empty or inside out.
        if (solKenar)
            sol = std::min(geo::hizala(eskiSol + d.x()), sag - enAz);
        else
            sag = std::max(geo::hizala(eskiSag + d.x()), sol + enAz);
        if (ustKenar)
            ust = std::min(geo::hizala(eskiUst + d.y()), alt - enAz);
        else
            alt = std::max(geo::hizala(eskiAlt + d.y()), ust + enAz);
    }
    return QRect(sol, ust, sag - sol, alt - ust);
}

QRect cerceveSurukle(const QRect &eski, int tutamac, QPoint fark, double olcek)
{
    if (olcek == 1.0)
        return cerceveSurukle(eski, tutamac, fark);
    const QPoint sayfaFarki(int(std::lround(fark.x() / olcek)), int(std::lround(fark.y() / olcek)));
    return geo::ekranDikdortgeni(cerceveSurukle(geo::sayfaDikdortgeni(eski, olcek), tutamac, sayfaFarki), olcek);
}

BalonDenetimi balonSayisiDenetle(int duzen, const QString &bas, const QString &bit, const QString &veri)
{
    BalonDenetimi d;
    if (duzen != 0 && duzen != 1)
        return d;
    d.mesaj = true;
    d.beklenen = std::llabs(qint64(sayiVeyaSifir(bas)) - sayiVeyaSifir(bit)) + 1;
    d.girilen = veri.toUcs4().size();
    d.uygun = d.beklenen == d.girilen;
    d.mesaj = !d.uygun;
    return d;
}

void konumlariYaz(FmtSatiri &satir, const SatirSutun &olcu)
{
    satir[FsBasSatir] = kisaysaSifirEkle(QString::number(olcu.basSat));
    satir[FsSonSatir] = kisaysaSifirEkle(QString::number(olcu.bitSat));
    satir[FsBasSutun] = kisaysaSifirEkle(QString::number(olcu.basSut));
    satir[FsSonSutun] = kisaysaSifirEkle(QString::number(olcu.bitSut));
}
