#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QString>

#include <optional>

// What the printed answer sheet shows beyond the fields: captions, question
// numbers, write-in boxes, free texts and pictures. None of it goes into the
// form file (the reader reads that file byte for byte); it is kept in a notes
// file of its own beside it.
//
// Every place is in whole cells of the sheet, like an area's: x the 0-based
// column from the left, y the row from the top, width and height in cells.

// Where a field's caption stands when it has no place of its own.
enum class BaslikYeri
{
    Ust,   // on the row above the field
    Sol,   // in the cells left of the field's first row
};

// The notes of one field (by area number in memory).
struct AlanNotu
{
    // The caption; none means the field's name.
    std::optional<QString> baslik;
    bool baslikGoster = true;
    BaslikYeri yer = BaslikYeri::Ust;
    // A place the user gave the caption (moved or resized); none: worked out
    // from `yer` and the field's cells.
    std::optional<QRect> baslikHucreleri;

    // Horizontal fields (each row a question): a number left of each row,
    // counting from `ilkSoru`.
    bool soruNumaralari = false;
    int ilkSoru = 1;

    // Vertical fields: one box per column on the row above the bubbles, for
    // the student to write the digit or letter before marking it.
    bool yazmaKutulari = false;

    bool varsayilan() const { return *this == AlanNotu{}; }
    bool operator==(const AlanNotu &) const = default;
};

// A free text: a title, the school, the exam, instructions, a "name /
// signature" line. `punto` is the size in points on paper.
struct MetinBlogu
{
    QRect hucreler;
    QString metin;
    double punto = 10.0;
    bool kalin = false;
    Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter;

    bool operator==(const MetinBlogu &) const = default;
};

// A picture (a school logo, PNG or SVG), drawn to fit its cells. The path is
// kept as the user chose it; a relative one is taken from the form file's
// folder.
struct ResimBlogu
{
    QRect hucreler;
    QString dosya;

    bool operator==(const ResimBlogu &) const = default;
};

struct SayfaNotlari
{
    QMap<int, AlanNotu> alanlar;
    QList<MetinBlogu> metinler;
    QList<ResimBlogu> resimler;

    // The notes of area n; the defaults when it has none.
    AlanNotu alan(int n) const { return alanlar.value(n); }

    // Nothing beyond the defaults: no notes file is written for it.
    bool varsayilan() const
    {
        for (const AlanNotu &a : alanlar)
            if (!a.varsayilan())
                return false;
        return metinler.isEmpty() && resimler.isEmpty();
    }

    bool operator==(const SayfaNotlari &) const = default;
};
