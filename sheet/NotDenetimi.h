#pragma once

#include "sheet/TasarimModeli.h"

#include <QList>
#include <QString>

// The check of the sheet's notes: a note printed over a bubble of a field or
// over the timing-mark strip puts ink where the reader looks for marks, and
// the reader would take it for one.

struct NotSorunu
{
    QString metin;
    // The area of the field whose note it is (0 for a text or picture block).
    int alan = 0;
    // The areas whose bubbles the note covers.
    QList<int> ortulenAlanlar;
    bool seritte = false;   // it reaches the timing-mark strip
    // A picture block whose file cannot be drawn (missing, no regular file,
    // too large, not a picture): the sheet prints only its outline.
    bool resimOkunamaz = false;
};

// Every note (caption, question number, write-in box, text, picture) that
// covers a bubble of a field or the strip, and every picture that cannot be
// drawn, in the order notYerleri() gives them; none while the notes are all
// defaults. The strip lies beside the 50 columns, on the side tmSolda names:
// a note reaching past the columns on that side covers it. A relative
// picture path is taken from `klasor`, as drawing takes it.
QList<NotSorunu> notSorunlari(const TasarimModeli &m, bool tmSolda, const QString &klasor = QString());
