#pragma once

#include "sheet/SayfaCizimi.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

// What reading needs of a form: where its timing marks and bubbles lie on
// the printed page, which character each bubble stands for, and the order
// and lengths of the record. Built from the FMT lines with the same loader
// and renderer that print the page, so what is printed is what is read.
//
// Places are in pixels of the page picture (sayfaCizimi::sayfaBoyutu: the
// strip and the grid side by side, 17 per cell), the picture the printed
// page stretches over its box.

struct OkunacakBalon
{
    QPointF merkez;        // centre of the bubble in the page picture
    QChar karakter;        // the data character it stands for
    bool basili = true;    // false: outside the printed grid, never marked
    float murekkep = 0;    // share of its inside the printed character covers (0..1)
};

// One character position of a field: its bubbles in data order.
struct OkunacakKarakter
{
    QList<OkunacakBalon> balonlar;
};

struct OkunacakAlan
{
    QString ad;
    int baslangic = 1;   // first position in the record, counted from 1
    int uzunluk = 0;
    QList<OkunacakKarakter> karakterler;   // in reading order
};

struct OkumaFormu
{
    int tmSayi = 0;
    bool tmSolda = true;
    int kayitUzunlugu = 0;
    QList<OkunacakAlan> alanlar;           // in line order
    QList<QPointF> isaretler;              // centres of the printed timing marks, top first
    // Centres of bubbles the page prints with a dark outline (the fields'
    // areas, as printed), a few hundred spread over them: what tells a page
    // of this form from another with the same strip.
    QList<QPointF> alanBalonlari;
    sayfaCizimi::SayfaTanimi sayfa;        // the page as printed
};

namespace tarama {

// The samples that measure a bubble's inside: offsets from its centre in
// page-picture pixels, a disc well inside the printed outline, so that the
// outline never counts as a mark.
const QList<QPointF> &icOrnekleri();

// Builds the reading form from the lines of an FMT file. Throws FmtError
// when the form cannot be read: no header, no timing-mark rows, a field line
// whose numbers are not integers (the table's own message).
OkumaFormu okumaFormuKur(const QStringList &satirlar);

} // namespace tarama
