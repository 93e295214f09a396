/*
 * Loading returns default-constructed values whatever the input, and geriYazim hands back just
 * veri.baslik(), without calling the rectangle callback or geriYazimSatiri.
 */
#include "design/FmtSatirlari.h"

// Placeholder bodies; being written.
FmtSatiri yuklenenSatir(const QString &) { return {}; }
QString yuklenenVeri(const QString &) { return {}; }
QRect yuklenenDikdortgen(const FmtSatiri &, int, bool) { return {}; }
QString geriYazimSatiri(FmtSatiri &, const QRect &, int, bool) { return {}; }
QStringList geriYazim(TasarimVerisi &veri, const std::function<QRect(int)> &, int, bool)
{
    return {veri.baslik()};
}
