#pragma once

#include "sheet/SayfaCizimi.h"

#include <QMap>
#include <QPointer>

class AlanResmi;
class TasarimVerisi;
struct FormAyarlari;

// The page of the design window as it stands: the form's rows and strip side,
// and every live field area (line with a start row and an area on the sheet),
// in area-number order, on the cells its rectangle covers (surface left
// 17(i+1), top 17j, unscrolled) with the layout, characters, direction and
// repeat count its picture was built from.
sayfaCizimi::SayfaTanimi tasarimdanSayfa(const FormAyarlari &ayar, const TasarimVerisi &veri,
                                         const QMap<int, QPointer<AlanResmi>> &alanlar);
