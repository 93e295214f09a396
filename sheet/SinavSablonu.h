#pragma once

#include "document/SayfaNotlari.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimVerisi.h"

#include <QList>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QString>

// Exam sheets made from a few numbers: the student's number, name, class,
// branch, booklet type and the subjects with their questions, laid out on
// the sheet as fields with their captions, write-in boxes and question
// numbers. Pure functions: numbers in, fields and notes out, or an FmtError
// that names what does not fit and by how much.
//
// Every place is in cells as an area's (x the 0-based column from the left
// of the grid, y the row from the top). The fields stay inside the form's
// rows and its declared columns (the ones counted from the strip), so the
// reader finds every one of them.

// The Turkish alphabet, 29 letters: the characters of a name column.
inline constexpr char16_t TurkAlfabesi[] = u"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ";

struct DersGirdisi
{
    QString ad;             // as the caption shows it; the field is named in capitals
    int soruSayisi = 0;
    int secenekSayisi = 5;  // 4: ABCD, 5: ABCDE
};

struct SinavSablonu
{
    QString formAdi;        // the title printed at the top; none: no title rows
    int tmSayi = 60;
    int sutunSayisi = 48;
    bool tmSolda = true;
    int ogrenciNoHane = 10; // digits of the student number; 0: no such field
    int adHarf = 12;        // letters of the name; 0: no such field
    int sinifHane = 2;      // digits of the class; 0: none
    QString subeler = QStringLiteral("ABCDEFGH");   // branch letters; empty: none
    int kitapcikTuru = 2;   // booklet types A/B (2) or A-D (4); 0: none
    QList<DersGirdisi> dersler;
    int enFazlaSatir = 0;   // rows of questions per column at most; 0: as many as fit
    // The form's language: the student fields' names are its words, the
    // name's letters its alphabet, and the subjects' names are capitalised
    // by its rules (see alanAdiBuyuk).
    QLocale::Language dil = QLocale::Turkish;
};

// A field the template makes: its name, its cells and characters, and its
// notes (caption, question numbers, write-in boxes).
struct SablonAlani
{
    QString ad;
    Alan alan;
    AlanNotu notu;
};

// What a template or a question block adds to a design.
struct SablonParcasi
{
    QList<SablonAlani> alanlar;
    QList<MetinBlogu> metinler;
    // Every cell a block claims (its bubbles and its notes), one rectangle a
    // block: no two of them overlap.
    QList<QRect> bloklar;
};

struct SinavFormu : SablonParcasi
{
    FormAyarlari ayar;
    QString baslik;     // the header line, as the new form dialog writes it
};

// A subject's name in capitals, as its field is named: by Turkish rules
// (i to İ, ı to I) for a Turkish form and for a name with a letter only
// Turkish writes (çğıöşü), by English rules otherwise, so "Science" on an
// English form is "SCIENCE" and "Fizik" on a Turkish one "FİZİK".
QString alanAdiBuyuk(const QString &ad, QLocale::Language dil);

// Lays out an exam sheet. Throws FmtError with a message in the program's
// language when a number is out of range or the blocks do not fit the form.
SinavFormu sinavFormu(const SinavSablonu &g);

// A block of questions of one subject: at most `enFazlaSatir` rows a column
// (0: as many as the form's rows allow), columns side by side from the cell
// `hucre` (its top-left: the caption's row, the numbers' column), numbered
// from `ilkSoru`. Fields stay within the columns sol..sag (0-based, from the
// left) and the form's tmSayi rows; throws FmtError saying by how much the
// block does not fit.
struct SoruBlogu
{
    QString ad;
    int soruSayisi = 20;
    int secenekSayisi = 5;
    int enFazlaSatir = 20;
    int ilkSoru = 1;
    QLocale::Language dil = QLocale::Turkish;   // as a template's
};
SablonParcasi soruBlogu(const SoruBlogu &g, QPoint hucre, int tmSayi, int sol, int sag);

// The columns a form's fields may use, 0-based from the left: the declared
// ones counted from the strip. `sutunSayisi` outside 1..50 means all 50.
std::pair<int, int> kullanilanSutunlar(int sutunSayisi, bool tmSolda);

// A field's record as the field line dialog leaves it: "H", the layout
// letter, the characters and the name; the rows and columns are written from
// the cells.
FmtSatiri sablonSatiri(const SablonAlani &a, int tmSayi, bool tmSolda);

// The whole form as FMT lines: the header, then one line a field.
QStringList sinavFormuSatirlari(const SinavFormu &f);
