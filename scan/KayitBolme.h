#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The reader's output file cut into the form's fields: one record per
// line, each field taken at the start and length the table and the summary
// give.
namespace tarama {

struct KayitAlani
{
    QString ad;
    int baslangic = 1;   // counted from 1
    int uzunluk = 0;
    QString veri;        // the characters its bubbles stand for
};

// The fields of a form in line order, from its FMT lines. Throws FmtError
// where opening the form does.
QList<KayitAlani> kayitAlanlari(const QStringList &fmtSatirlari);
int kayitUzunlugu(const QList<KayitAlani> &alanlar);

struct BolunmusKayit
{
    QStringList degerler;        // one per field
    bool uzunlukHatali = false;  // the line is not as long as a record
    QList<bool> gecersiz;        // per field: holds a character its bubbles do not give
    QList<bool> coklu;           // per field: two or more marks in one place
    QString sorun;               // the three above in words; empty when none
};

// One line of the output cut into fields. Blank is valid in every field.
// `coklu` stands for two or more marks in one place: the sheet is readable,
// the answer is not, so it is a problem of its own, named with the field and
// its places. In a field whose own characters hold `coklu` it is that
// field's character, as the reader could not have written anything else.
BolunmusKayit kayitBol(const QString &satir, const QList<KayitAlani> &alanlar, QChar bos = u' ',
                       QChar coklu = u'*');

// The reader's output file: Windows-1254 lines (CR LF, a lone CR or LF).
// Throws FmtError ("Cannot open file ...").
QStringList ciktiDosyasiOku(const QString &dosyaAdi);

// A table to export: headings and rows of text, and per row the cells to
// mark (wrong length marks them all).
struct DisaTablo
{
    QStringList basliklar;
    QList<QStringList> satirlar;
    QList<QList<bool>> isaretli;
    // Per row and cell, of the marked ones: marked only for two or more marks
    // in one place, shown in a colour of their own.
    QList<QList<bool>> coklu;
    QList<bool> cokluIsaretli;   // per row: two or more marks in one place
};

// The split output as a table: the fields' names, then "Sorun".
DisaTablo bolunmusTablo(const QStringList &kayitlar, const QList<KayitAlani> &alanlar);

// CSV for Excel: UTF-8 with a byte order mark (so Turkish letters show),
// ";" between cells (the list separator of a Turkish Excel), every cell in
// quotes, CR LF after each row. Written whole or not at all, through
// dosyaBaytlariniYaz: an old file stays whole, a full disk or the file size
// limit is named. Throws FmtError ("Cannot create file ...").
QByteArray csvBaytlari(const DisaTablo &tablo);
void csvYaz(const QString &dosyaAdi, const DisaTablo &tablo);

// The same as an Excel workbook, marked cells in red. Made in a temporary
// file beside the target, every step of the library checked, then written
// as the CSV is.
void xlsxYaz(const QString &dosyaAdi, const DisaTablo &tablo);

} // namespace tarama

struct FmtDocument;

namespace tarama {

// The same from the main window's table as it stands: its names, starts,
// lengths and data. Throws FmtError for a start or length that is not a
// number.
QList<KayitAlani> kayitAlanlari(const FmtDocument &belge);

} // namespace tarama
