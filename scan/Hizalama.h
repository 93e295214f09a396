#pragma once

#include "scan/GriResim.h"
#include "scan/OkumaFormu.h"

#include <QImage>
#include <QString>
#include <QTransform>

namespace tarama {

// Where the printed page lies on a scanned image, found from its timing
// marks alone: the marks are the one thing every printed sheet of the form
// has in the same place, whatever was filled in.
struct Hizalama
{
    bool tamam = false;
    QString neden;            // why not, in words for the user
    QTransform donusum;       // page-picture pixels -> image pixels
    bool ters = false;        // the sheet was fed upside down
    double kagit = 255;       // grey of the sheet's own paper
    double murekkep = 0;      // grey of its printed ink (the timing marks)
    QList<QPointF> isaretler; // the marks found, image pixels
};

// Aligns a scanned page on the form's
// timing marks: rotation of a few degrees, a few per cent of scale, a shift
// of some centimetres and a sheet turned upside down are taken in; a page
// whose marks do not agree with the form's (another form, a blank page, a
// page too damaged) is refused with the reason.
Hizalama hizala(const GriResim &gri, const OkumaFormu &form);

} // namespace tarama
