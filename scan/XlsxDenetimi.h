#pragma once

#include <QByteArray>
#include <QString>

namespace tarama {

// Whether a finished workbook holds every part whole. libxlsxwriter writes
// the parts to scratch files before it packs them, and does not see a write
// to them that stops short (a full disk, the file size limit): the workbook
// then packs a part cut off in the middle, a file Excel cannot open, while
// the library reports success. Every part is unpacked and, being XML, read
// to its end. Empty when the workbook is whole; else the name of the first
// part that is not (or what of the package itself is broken).
QString xlsxEksikParca(const QByteArray &zip, qint64 *parcaBoyutu = nullptr);

} // namespace tarama
