#pragma once

#include <QString>
#include <QStringView>

// The two kinds of FMT line, read and written in one place each.
//
// Header:      60=48=3=T=SINAV
//              positions 1-2 TM count, 4-5 column count, 7 a digit no reader
//              uses ("3" from the table, "4" from the new form dialog), 9 the
//              strip side, 11 to the end the form name.
// Field line:  05=14=03=10=H=D=0123456789=X=[NUMARA]~11
//              positions 1-2, 4-5, 7-8, 10-11 start/end row and column in the
//              reader's numbering, 13 the letter "H", 15 the layout, from 17 the
//              data characters up to "=X=[", the name up to "]", and an
//              optional direction after "~".
//
// The readers take fixed positions and search for the markers; they never
// refuse a line. A short line gives shorter or empty values; a line that
// breaks the layout (a one-digit count, "=X" in the data, "]" in the name) is
// read wrongly rather than rejected, exactly as the reader of the sheet would.
// Composing writes the values as they stand: padding is the caller's rule
// (below), so a line read and composed again comes back byte for byte as long
// as it keeps the layout.

// ---- Leading zeros --------------------------------------------------------
// Three rules live side by side because each one's output is what files and
// records already hold; they differ only for an empty text and for texts of
// three characters or more.
//
//             ""     "7"    "12"   "123"
// IkiHane     ""     "07"   "12"   "123"    the table's composer (TablodanMetinOlustur)
//                                           and the design window's write-back of an area
// kisaysaSifirEkle
//             "0"    "07"   "12"   "123"    the field line command, on the measured rows
//                                           and columns before the field line dialog opens
// ikiDegilseSifirEkle
//             "0"    "07"   "12"   "0123"   the field line dialog's "Devam", on its four
//                                           position boxes

// A text of exactly one character gets a "0" in front; any other comes back unchanged.
QString IkiHane(const QString &deger);

// A text shorter than two characters gets a "0" in front.
QString kisaysaSifirEkle(const QString &deger);

// A text that is not exactly two characters long gets a "0" in front.
QString ikiDegilseSifirEkle(const QString &deger);

// ---- Reading by position ----------------------------------------------------

// Positions count from 1; characters beyond the end yield fewer or none.
QStringView konumlarGorunumu(QStringView satir, int ilk, int son);
QString konumlar(const QString &satir, int ilk, int son);

// The field name of a field line: between the first "[" and the first "]";
// empty when either is missing or the "]" comes first.
QString koseliAd(const QString &satir);
QStringView koseliAdGorunumu(QStringView satir);

// The data characters of a field line (see FmtAlanGorunumu::veri).
QStringView veriGorunumu(QStringView satir);

// ---- Header ------------------------------------------------------------------

struct FmtBasligi
{
    QString tmSayi;        // positions 1-2
    QString sutunSayisi;   // positions 4-5
    QString surum;         // position 7: "3" or "4"
    QString taraf;         // position 9: "T" strip on the left, anything else on the right
    QString formAdi;       // position 11 to the end

    bool tmSolda() const { return taraf == QLatin1String("T"); }

    static FmtBasligi oku(QStringView satir);
    // tmSayi "=" sutunSayisi "=" surum "=" taraf "=" formAdi, the counts as they
    // stand (neither writer pads them).
    QString yaz() const;
};

// ---- Field line ----------------------------------------------------------------

// The parts of a field line as views into the line: valid while the line lives.
// The table operations read through this without copying what they skip.
struct FmtAlanGorunumu
{
    QStringView basSatir, sonSatir, basSutun, sonSutun;   // 1-2, 4-5, 7-8, 10-11
    QStringView harf;                                     // 13
    QStringView dizilim;                                  // 15: "D" vertical, "Y" horizontal
    // From position 17 up to the first "=X" that starts before the line's last
    // two characters; empty when there is none, so a line cut short inside its
    // "=X=[" marker shows no data rather than data it may not hold.
    QStringView veri;
    QStringView ad;    // between the first "[" and the first "]"
    bool yonEki = false;   // the line has a "~"
    QStringView yon;       // up to two characters after the first "~"

    static FmtAlanGorunumu oku(QStringView satir);

    // The number of characters the composed line has.
    qsizetype uzunluk() const;
    // Appends the line: the four positions, "=", harf, "=", dizilim, "=", veri,
    // "=X=[", ad, "]", and "~" yon when yonEki is set.
    void yaz(QString &hedef) const;
    // Whether yaz() would write exactly satir: a composer can then keep the
    // line it has instead of writing a copy of it.
    bool yazilisi(QStringView satir) const;

private:
    // Hands the parts of the composed line to f in order; stops and returns
    // false as soon as f does.
    template<typename F>
    bool parcalar(F &&f) const;
};

struct FmtAlanSatiri
{
    QString basSatir, sonSatir, basSutun, sonSutun;
    QString harf = QStringLiteral("H");
    QString dizilim;
    QString veri;
    QString ad;
    bool yonEki = false;
    QString yon;

    static FmtAlanSatiri oku(QStringView satir);
    FmtAlanGorunumu gorunum() const;
    QString yaz() const;
};
