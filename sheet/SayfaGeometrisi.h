#pragma once

#include <QPoint>
#include <QRect>

#include <array>
#include <cmath>

// The answer sheet at screen scale: every rule that turns pixels into rows and
// columns (and back) lives here, free of widgets.
//
// Sheet coordinates: pixels of the grid picture, origin at its top-left corner;
// cell (i, j) = 0-based column i from the left, row j from the top, covering
// x 17i..17i+16 and y 17j..17j+16.
// Surface coordinates: client pixels of the scroll box; the grid picture's
// origin lies at (18, -P) for the vertical scroll position P, and an area over
// cell (i, j) has its left edge at 17(i+1) and its top at 17j - P.
namespace geo {

constexpr int Adim = 17;              // cell pitch, both directions
constexpr int SutunAdedi = 50;        // bubble columns, always drawn in full
constexpr int ResimSatirAdedi = 70;   // rows the pictures cover
constexpr int IzgaraGenislik = 850;   // green grid picture
constexpr int IzgaraYukseklik = 1190;
constexpr int SablonGenislik = 849;   // red template grid
constexpr int SablonYukseklik = 1189;
constexpr int SeritGenislik = 20;     // timing-mark strip pictures
constexpr int IzgaraSol = 18;         // surface x of the grid picture

// v / 17 truncated toward zero (read-out, write-back).
constexpr int kes(int v) { return v / Adim; }

// v / 17 rounded to the nearest integer; 17 being odd, no ties occur
// (rubber band, selection frame, scroll snapping). Worked from the truncated
// quotient and its remainder, so no intermediate sum can overflow, even for
// INT_MIN and INT_MAX (a drag far off the sheet must not be undefined).
constexpr int yuvarla(int v)
{
    const int bolum = v / Adim;
    const int kalan = v % Adim;   // same sign as v, |kalan| <= 16
    if (kalan > Adim / 2)
        return bolum + 1;
    if (kalan < -(Adim / 2))
        return bolum - 1;
    return bolum;
}

// snap(v): the nearest multiple of 17.
constexpr int hizala(int v) { return yuvarla(v) * Adim; }

// The bubble of cell (i, j): the box from (17i+2, 17j+2), 14 px across.
inline QRect balonKutusu(int i, int j) { return QRect(Adim * i + 2, Adim * j + 2, 14, 14); }

// Screen numbering (the read-out): rows from the top, columns from the strip.
constexpr int ekranSatiri(int y) { return kes(y) + 1; }
constexpr int ekranSutunu(int x, bool tmSolda) { return tmSolda ? kes(x) + 1 : SutunAdedi - kes(x); }

// A grid column counted from the left (1-based) in the numbering that counts
// from the strip; the same map turns it back.
constexpr int seritSutunu(int soldanSutun, bool tmSolda) { return tmSolda ? soldanSutun : 51 - soldanSutun; }

// A row counted from the top (1-based) in the reader's numbering: from the
// bottom row of the form when the strip is on the left. Its own inverse.
constexpr int fmtSatiri(int ustenSatir, int tmSayi, bool tmSolda)
{
    return tmSolda ? tmSayi - ustenSatir + 1 : ustenSatir;
}

// The surface rectangle of the cells i0..i1, j0..j1 (0-based, i0 <= i1,
// j0 <= j1) at scroll position P.
inline QRect alanDikdortgeni(int i0, int j0, int i1, int j1, int P = 0)
{
    return QRect(Adim * (i0 + 1), Adim * j0 - P, Adim * (i1 - i0 + 1), Adim * (j1 - j0 + 1));
}

// ---- Zoom ---------------------------------------------------------------------
//
// The design window shows the sheet at a zoom factor `olcek` (1 = 100 %, one
// screen pixel per sheet pixel). Sheet pixels stay the unit of every rule
// above; the window turns a screen point into sheet pixels before it asks
// them, and places what it shows at the screen pixels of a sheet rectangle.

// The zoom steps in percent, smallest first; 100 is the one a window opens at.
inline constexpr std::array<int, 9> YakinlastirmaAdimlari = {50, 67, 75, 100, 125, 150, 200, 300, 400};

// The next step up (yon > 0) or down (yon < 0) from `yuzde`, which need not
// be a step itself; the ends stay where they are.
constexpr int sonrakiAdim(int yuzde, int yon)
{
    if (yon > 0) {
        for (int a : YakinlastirmaAdimlari)
            if (a > yuzde)
                return a;
        return YakinlastirmaAdimlari.back();
    }
    for (auto i = YakinlastirmaAdimlari.rbegin(); i != YakinlastirmaAdimlari.rend(); ++i)
        if (*i < yuzde)
            return *i;
    return YakinlastirmaAdimlari.front();
}

// A sheet coordinate on screen: the nearest screen pixel. Edges of adjacent
// cells map to the same pixel, so areas side by side still touch.
inline int ekrana(int sayfa, double olcek) { return int(std::lround(sayfa * olcek)); }

// A screen pixel back on the sheet: the last sheet pixel that starts on or
// before it, the exact inverse of ekrana(), so that every screen pixel of a
// cell's rectangle (ekranDikdortgeni) reads back as that cell.
inline int sayfaya(int ekran, double olcek)
{
    int x = int(std::floor((ekran + 0.5) / olcek));
    while (ekrana(x, olcek) > ekran)
        --x;
    while (ekrana(x + 1, olcek) <= ekran)
        ++x;
    return x;
}
inline QPoint sayfaya(QPoint ekran, double olcek) { return QPoint(sayfaya(ekran.x(), olcek), sayfaya(ekran.y(), olcek)); }

// The screen rectangle of a sheet rectangle: both edges rounded, so the
// rectangle covers exactly the pixels its cells cover.
inline QRect ekranDikdortgeni(const QRect &sayfa, double olcek)
{
    const int sol = ekrana(sayfa.x(), olcek);
    const int ust = ekrana(sayfa.y(), olcek);
    return QRect(sol, ust, ekrana(sayfa.x() + sayfa.width(), olcek) - sol,
                 ekrana(sayfa.y() + sayfa.height(), olcek) - ust);
}

// The sheet rectangle an on-screen rectangle of whole cells shows. At 100 %
// it is the rectangle itself; zoomed, every edge goes to the nearest cell edge
// (a screen edge is off its true place by under a pixel, which is less than
// a cell at every zoom step).
inline QRect sayfaDikdortgeni(const QRect &ekran, double olcek)
{
    if (olcek == 1.0)
        return ekran;
    const int sol = hizala(int(std::lround(ekran.x() / olcek)));
    const int ust = hizala(int(std::lround(ekran.y() / olcek)));
    const int sag = hizala(int(std::lround((ekran.x() + ekran.width()) / olcek)));
    const int alt = hizala(int(std::lround((ekran.y() + ekran.height()) / olcek)));
    return QRect(sol, ust, sag - sol, alt - ust);
}

// A scroll position snapped to a whole cell at the zoom: the screen position
// of the cell edge nearest to the sheet pixel shown at the top.
inline int kaydirmaHizasi(int ekran, double olcek)
{
    return ekrana(hizala(int(std::lround(ekran / olcek))), olcek);
}

// Zooming around a point: the scroll position that keeps the sheet point
// under the pointer in place. `imlec` is the pointer in the viewport, `kaydirma`
// the scroll position before, from `eski` to `yeni` zoom.
inline int odakliKaydirma(int kaydirma, int imlec, double eski, double yeni)
{
    return int(std::lround((kaydirma + imlec) / eski * yeni)) - imlec;
}

} // namespace geo
