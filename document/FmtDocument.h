#pragma once

#include "document/FmtSatiri.h"
#include "document/SayfaNotlari.h"
#include "document/TabloSatiri.h"

#include <QList>
#include <QString>
#include <QStringList>

enum TabloSutunu {
    SutTutamac = 0,  // "•", always empty
    SutAlanAdi = 1,
    SutBasSatir = 2,
    SutSonSatir = 3,
    SutBasSutun = 4,
    SutSonSutun = 5,
    SutDizilim = 6,
    SutVeri = 7,
    SutBaslangic = 8,
    SutUzunluk = 9,
};

// The FMT document of the main window in its three forms: the document text
// (one entry per FMT line), the four header fields and the line table. They
// agree only right after MetniTabloyaAktar; the operations below bring one form
// in line with another at the moments the program asks for it.
struct FmtDocument
{
    QStringList Metin;   // the document text; line 0 is the header

    // Header fields, as typed or as filled from the text.
    QString EdtTMSayi;
    QString EdtSutSayi;
    QString EdtTMYer;    // "", "SOLDA" or "SAĞDA" (any text may be typed)
    QString EdtFormAd;

    // Data rows of the line table; the heading row is not stored, so the
    // table's row count is Satirlar.size() + 1. A new document has one empty row.
    QList<TabloSatiri> Satirlar{TabloSatiri{}};

    // What the printed sheet shows beyond the fields. A field's notes are kept
    // under its line number n (text line n, table data row n), the number its
    // area gets when the design is opened.
    SayfaNotlari notlar;

    int satirSayisi() const { return int(Satirlar.size()) + 1; }
    // Sets the table's row count (heading row included, at least 1); new rows are empty.
    void satirSayisiniAyarla(int n);
};

// Document text -> header fields (all but the form name) and table (all columns
// but 0 and 8). Throws FmtError from the length computation; rows before the
// failing line stay filled, the failing row keeps columns 1 to 7 and the rows
// after it are left empty.
void MetniTabloyaAktar(FmtDocument &belge);

// What opening a file does with its text: MetniTabloyaAktar, then
// BaslangiclariHesapla. A line whose length cannot be computed stops the
// transfer there, with its error, but the table does not end at it: every
// line after it still gets its row (with a length wherever its own cells give
// one), so that the user sees all the file holds and a save writes it back.
// The start positions then run down to the first row that gives none (an
// empty row gives no characters, so it stops nothing); the rows below have
// none. The error of the stopping line is thrown once the table is filled.
void dosyaMetniniAktar(FmtDocument &belge);

// The length (column 9) of a row from its cells, by the rule a row read from
// a line gets it: |end - start| + 1 along its layout. Throws FmtError for a
// cell that is not a number.
long long alanUzunlugu(const TabloSatiri &h);

// Column 8 of every data row from columns 8 and 9 of the row above it; a row
// added and not filled yet (no cell of a field, no length) has no characters,
// so the row after it starts where it does. Throws FmtError; rows before the
// failing one keep their new values.
void BaslangiclariHesapla(FmtDocument &belge);

// One step of BaslangiclariHesapla: the start of the row after `onceki`,
// whose start cell holds `bas`. Throws as that does.
long long sonrakiBaslangic(long long bas, const TabloSatiri &onceki);

// Header fields and table -> document text (replaced whole). A row that would
// not read back as itself is written mended (FmtAlanSatiri::onarilmis), an
// entirely empty row as "====H===X=[]": opening and saving the result again
// writes the same text.
void TablodanMetinOlustur(FmtDocument &belge);

// Whether a table whose first row is `ilkSatir` has its field lines written:
// a first row without a start row writes none at all.
bool alanSatirlariYazilir(const TabloSatiri &ilkSatir);

// The field lines TablodanMetinOlustur writes, one row at a time, for a table
// whose lines are written (alanSatirlariYazilir).
class AlanSatiriYazici
{
public:
    // A row read from a line and left as it was gives that very line, shared.
    QString yaz(const TabloSatiri &h);

private:
    // The padded one-character positions, reused row after row.
    QString m_yedek[4];
};

// The header line a save writes for a document opened with this header and
// saved unchanged (its fields filled from it, the form name too).
QString kayittaBaslik(const QString &okunan);
