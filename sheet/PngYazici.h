#pragma once

#include <QByteArray>
#include <QImage>

// A page picture as a PNG: the same pixels and resolution as Qt's own writer,
// written with no row filter at zlib's fastest level. A page is mostly white
// with thin outlines; for such a picture this is both smaller and about three
// times faster than the adaptive filters at the default level Qt's writer
// uses and cannot be told otherwise. False when libpng refuses the picture or
// memory runs out; `cikti` is then incomplete.
bool pngKodla(const QImage &resim, QByteArray &cikti);
