#pragma once

#include <QString>
#include <QStringList>

// What check says of a form's notes file, in check's lines ("FILE:LINE:
// message" or "FILE: message"): what of the notes file could not be read
// (under the notes file's name), and every note covering a bubble or the
// timing-mark strip (under its field's line, or the notes file's name for a
// text or picture block), and every picture that cannot be drawn (under the
// notes file's name). Empty when the form has no notes file. `satirlar`
// are the form's lines as read from `dosya`.
QString notDenetimi(const QString &dosya, const QStringList &satirlar);
