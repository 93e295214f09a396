#pragma once

#include "sheet/SayfaCizimi.h"

#include <QImage>
#include <QSize>
#include <QString>

// How a field's characters are laid out over its cells, and when their order
// is reversed: the same rules the sheet's drawing uses.
using sayfaCizimi::KarakterYeri;
using sayfaCizimi::karakterYerleri;
using sayfaCizimi::tersSiraMi;

// The whole picture of an area of the given size: the red template bubbles
// over every cell, then the characters in bold Courier New, black.
QImage alanResmiCiz(QSize boyut, int duzen, const QString &veri, const QString &yon, int tekrar);
