#pragma once

#include <QString>
#include <QStringView>

// Strict conversion for FMT lines and table cells: an optional sign followed by
// decimal digits, nothing else, within the range of int. Anything else throws
// FmtError("'<text>' is not a valid integer value"); a number out of range fails
// the same way instead of wrapping.
int StrToInt(QStringView metin);

// Lenient conversion for the dialogs' boxes: text that is not a valid integer
// counts as 0, without a message.
int sayiVeyaSifir(QStringView metin);

// The strict test without the exception.
bool tamSayiMi(QStringView metin, int *deger = nullptr);
