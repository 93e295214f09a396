#pragma once

#include "document/NotResimleri.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// A picture file of the sheet's notes (a school logo), read with bounds: the
// path is whatever the notes file names, so it may be a named pipe, a device,
// a file of gigabytes or a compressed SVG that grows a thousandfold. Only a
// regular file is read, without waiting, and nothing past these bounds is
// read or decoded: a logo is far below all of them.

// The file's bytes, compressed or not.
inline constexpr qint64 ResimEnBuyukBayt = NotResmiEnBuyukBayt;
// An SVG's text once a compressed one is opened (and a plain one's size).
inline constexpr qint64 SvgEnBuyukBayt = 8 * 1024 * 1024;
// Width times height of a raster picture, known from its header before it
// is decoded (5000 x 5000; a photo of a phone's usual 12 megapixels fits).
inline constexpr qint64 ResimEnBuyukPiksel = 25'000'000;

struct ResimDosyasi
{
    QImage resim;     // a raster picture
    QByteArray svg;   // or the text of an SVG one, never compressed
    // Why it cannot be drawn, in the user's words; empty when it can.
    QString sorun;

    bool okundu() const { return sorun.isEmpty(); }
};

// Reads the picture at `yol` (a full path). Never blocks on what is not a
// regular file and never throws.
ResimDosyasi resimDosyasiOku(const QString &yol);
