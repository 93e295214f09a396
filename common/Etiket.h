#pragma once

#include <QString>

class QLabel;
class QWidget;

// A label as wide as its text at (x, y), ending before sagSinir (the left edge
// of the control it names). The windows are laid out for "MS Sans Serif";
// fontconfig substitutes a wider face, so a label that would run into its
// control moves left, and where even that is not enough its letters are
// narrowed a little: the whole caption stays readable.
QLabel *etiketKoy(QWidget *ebeveyn, const QString &metin, int x, int y, int sagSinir);
