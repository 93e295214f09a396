#pragma once

#include "document/TabloSatiri.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The checks of a form: what the optical mark reader would misread, and what
// the program itself would change. They only warn: a form with problems can
// still be saved, the format accepts it.

enum class SorunTuru : quint8 {
    OrtakKabarcik,       // two fields use the same bubble
    SatirTasmasi,        // a field reaches past the form's timing-mark rows
    SutunTasmasi,        // past the form's column count or the sheet's 50 columns
    KarakterSayisi,      // the data characters do not match the field's rows or columns
    BozucuKarakter,      // "=", "[", "]", "~", "=X" ... in the data or the name
    BosAd,               // a field without a name
    TekrarlananAd,       // a name that an earlier field already has
    KodlanamazKarakter,  // a character Windows-1254 cannot hold
    BaslikSayisi,        // header numbers that are not two-digit numbers within the sheet
    SatirBicimi,         // a field line whose numbers or layout letter are not where they belong
    KayittaDegisir,      // the line would not come back unchanged from opening and saving
};

enum class SorunOnemi : quint8 {
    Uyari,  // worth a look; the reader reads the form all the same
    Hata,   // the reader would misread the form, or a save would change it
};

// What a problem's text is made from: the lines of its check (shared by all
// its problems) or, for a problem given as it stands, its own text.
struct SorunVerisi;

// How a text names rows: as the file (and the reader) numbers them, or as the
// sheet prints them beside the rows, from the top, with the file's numbers
// after them. Columns are counted from the strip in both.
struct SayfaNumaralari
{
    int tmSayi = 0;
    bool tmSolda = false;
};

// One problem. What it is about is kept, not its text: a form laid over itself
// has a clash on every line, and its texts would take far more memory than
// the form. The text is composed when it is asked for, from the checked lines
// (shared by all problems of one check, never copied). Kept small: a big form
// has several problems a line.
struct Sorun
{
    SorunTuru tur = SorunTuru::SatirBicimi;
    SorunOnemi onem = SorunOnemi::Hata;
    bool hazirMi = false;       // given as it stands: `veri` holds its text
    qint16 sayilar[4] = {0, 0, 0, 0};  // the kind's numbers (a clash's rows and columns, a variant)
    int satir = 0;              // the line of the document text it is about, counted from 1 (1 = header)
    int ilgili = 0;             // the other line of a composed problem, 0 for none
    std::shared_ptr<const SorunVerisi> veri;

    // Other lines involved (the field it overlaps, the earlier name).
    QList<int> ilgiliSatirlar() const;
    // The same one at a time, with no list made: the table's marks ask
    // this of every problem of a big form.
    qsizetype ilgiliSayisi() const;
    int ilgiliSatir(qsizetype i) const;
    // Names of the fields involved, this line's first.
    QStringList alanlar() const;
    // The Turkish text shown to the user (the program's language), naming the
    // field(s), with rows in the file's numbers.
    QString metin() const;
    // The same with rows as the sheet numbers them (the file's numbers follow).
    QString metin(const SayfaNumaralari &sayfa) const;

    // A problem whose text is given as it stands (a check of its own, or one
    // that failed).
    static Sorun hazir(SorunTuru tur, SorunOnemi onem, int satir, const QString &metin, QStringList alanlar = {},
                       QList<int> ilgili = {});
};
// Moved in memory as bytes: the list of a big form's problems grows in place.
Q_DECLARE_TYPEINFO(Sorun, Q_RELOCATABLE_TYPE);

// Checks FMT lines, header first: the document text, the text the design
// window writes back, or the lines of a file as read. Problems come in line
// order. Never throws.
QList<Sorun> formuDenetle(const QStringList &satirlar);

// What a save of this table would lose without a line of its text saying so:
// a first row without a start row composes no field line at all, so every
// row goes. The problem naming it, about the first row (line 2), when any row
// holds a cell of a field; none when the rows are all empty (nothing is
// lost). The text the table is composed into has no line to carry it, so the
// save's question and the table's marks ask this of the rows.
QList<Sorun> yazilmayanSatirlar(const QList<TabloSatiri> &satirlar);

// The one check of a header a save changes by itself: `eski` the header the
// document was opened with, `yeni` the header the save writes. The text
// saying what changes when the save writes, from fields still as `eski` filled
// them, something other than `eski` (the digit "4" of a new form turning "3"
// is no change); empty otherwise.
QString baslikKayitSorunu(const QString &eski, const QString &yeni);
