#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The checks of a form: what the optical mark reader would misread, and what
// the program itself would change. They only warn: a form with problems can
// still be saved, the format accepts it.

enum class SorunTuru {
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

enum class SorunOnemi {
    Uyari,  // worth a look; the reader reads the form all the same
    Hata,   // the reader would misread the form, or a save would change it
};

struct Sorun
{
    SorunTuru tur = SorunTuru::SatirBicimi;
    SorunOnemi onem = SorunOnemi::Hata;
    int satir = 0;              // the line of the document text it is about, counted from 1 (1 = header)
    QList<int> ilgiliSatirlar;  // other lines involved (the field it overlaps, the earlier name)
    QStringList alanlar;        // names of the fields involved, this line's first
    QString metin;              // the Turkish text shown to the user, naming the field(s)
};

// Checks FMT lines, header first: the document text, the text the design
// window writes back, or the lines of a file as read. Problems come in line
// order. Never throws.
QList<Sorun> formuDenetle(const QStringList &satirlar);

// The one check of a header a save changes by itself: `eski` the header the
// document was opened with, `yeni` the header the save writes. The text
// saying what changes when the save writes, from fields still as `eski` filled
// them, something other than `eski` (the digit "4" of a new form turning "3"
// is no change); empty otherwise.
QString baslikKayitSorunu(const QString &eski, const QString &yeni);
