#pragma once

#include "document/FmtSatiri.h"
#include "sheet/SayfaGeometrisi.h"

#include <QRect>
#include <QString>

// The columns a form may use. The sheet always has 50; the header names how
// many of them, counted from the strip, the form's reader looks at. A header
// whose count cannot be read (not two digits, out of 1..50, or behind a TM
// count of the wrong width, where it is read from the wrong place) bounds
// nothing: the checks then flag the header itself.
namespace sutunSiniri {

inline int bildirilen(const QString &baslik)
{
    const FmtBasligi b = FmtBasligi::oku(baslik);
    bool sayi = false;
    const int n = b.sutunSayisi.toInt(&sayi);
    if (!sayi || b.sutunSayisi.size() != 2 || b.tmSayi.size() != 2 || n < 1 || n > geo::SutunAdedi)
        return geo::SutunAdedi;
    return n;
}

// Whether grid column i (0-based from the left) is one of the first `adet`
// columns counted from the strip.
constexpr bool kullanilir(int i, int adet, bool tmSolda)
{
    return i >= 0 && i < geo::SutunAdedi && geo::ekranSutunu(geo::Adim * i, tmSolda) <= adet;
}

// Whether every column of an area's cells may be used.
inline bool hucrelerUygun(const QRect &hucreler, int adet, bool tmSolda)
{
    return kullanilir(hucreler.left(), adet, tmSolda) && kullanilir(hucreler.right(), adet, tmSolda);
}

// The grid columns (0-based from the left) that may not be used, as one band:
// on the left of the grid when the strip is on the right, and the other way
// round. Empty when every column may be used.
inline QRect kullanilmazSutunlar(int adet, bool tmSolda)
{
    const int fazla = geo::SutunAdedi - adet;
    if (fazla <= 0)
        return {};
    return QRect(tmSolda ? adet : 0, 0, fazla, 1);
}

} // namespace sutunSiniri
