#pragma once

#include <QRect>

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

} // namespace geo
