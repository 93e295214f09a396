#pragma once

#include <QString>
#include <QStringView>

#include <array>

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

// The parts of a field line at fixed places, as FmtAlanGorunumu::oku reads
// them; the table reads its cells one by one through these.
// sira 0-3: start row (1-2), end row (4-5), start column (7-8), end column (10-11).
QStringView alanKonumu(QStringView satir, int sira);
// Position 15: "D" vertical, anything else horizontal.
inline QStringView alanDizilimi(QStringView satir) { return konumlarGorunumu(satir, 15, 15); }

// ---- Where the data characters end ----------------------------------------------
// Two rules, because a line cut short inside its "=X=[" marker must show no
// data in the table (the save would write the characters before a marker that
// is not there) while the design keeps what it has, writing the marker back
// whole. On any line that holds "=X=[" and a name after its data they agree.
//
//   line ends ...            veriGorunumu     veriGorunumuSonaKadar
//   "=D=AB=X=[N]"            "AB"             "AB"
//   "=D=AB=X"                ""               "AB"
//   "=D=AB=X="               ""               "AB"
//   "=D=AB=X=["              "AB"             "AB"
//   "=D=AB" (no marker)      ""               ""

// The table's and the checks' rule: from position 17 up to the first "=X"
// that starts before the line's last two characters; empty when there is none.
QStringView veriGorunumu(QStringView satir);

// The design loader's rule: from position 17 up to the first "=X" at or after
// it, wherever it stands; empty when there is none.
QStringView veriGorunumuSonaKadar(QStringView satir);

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

// One line record of the design: the ten values of a field (Turkish column
// meanings below), as the loader reads them from a field line and the
// write-back composes the line again.
using FmtSatiri = std::array<QString, 10>;

enum FmtSutunu {
    FsBasSatir = 0,   // start row; empty means the line has no field
    FsSonSatir = 1,
    FsBasSutun = 2,
    FsSonSutun = 3,
    FsHarf = 4,       // "H"
    FsDuzen = 5,      // "D" vertical, "Y" horizontal
    FsVeri = 6,       // the data characters
    FsKullanilmaz = 7,
    FsYon = 8,        // reading direction, "11", "21", "12", "22" or shorter
    FsAd = 9,         // field name
};

// What a field line holds beyond what the lenient reader keeps, for the
// checks: whether each number ends where the next "=" belongs, and the data
// and name as typed around the "=X=[" marker.
struct FmtAlanBulgusu
{
    // The four numbers: what was typed from the number's place up to the
    // next "=", and whether that "=" stands right after the two places.
    QStringView yazilanSayi[4];
    bool sayiYerinde[4] = {};
    // "=X=[" found at or after position 17; the data from 17 up to it and the
    // name from it up to the line's last "]" (which must come after it).
    bool isaretVar = false;
    QStringView yazilanVeri;
    QStringView yazilanAd;
};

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
    // The direction suffix: the first "~" after the name's "]" (the first "~"
    // of the line when it has no "]"), so a "~" inside a name is part of it.
    bool yonEki = false;   // the line has such a "~"
    QStringView yon;       // up to two characters after it

    // bulgu, when given, is filled for the checks.
    static FmtAlanGorunumu oku(QStringView satir, FmtAlanBulgusu *bulgu = nullptr);

    // Whether the composed line reads back as these very parts: every
    // position two characters, the letter and the layout one, no "[" or "]"
    // before the name, no "=X" in the data, no "]" in the name, at most two
    // direction characters. Every line read from a well-formed one is.
    bool geriOkunur() const;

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
    // The parts of a view as strings of their own.
    static FmtAlanSatiri parcalardan(const FmtAlanGorunumu &g);
    FmtAlanGorunumu gorunum() const;
    QString yaz() const;

    // Parts that compose a line reading back as itself, for parts that do not
    // (a line cut short, shifted by a one-digit number, with a "[" in its
    // data): a save then writes what the next open reads and the next save
    // writes again, instead of a line that drifts on every cycle. Parts that
    // read back are returned unchanged. What is mended keeps what every reader
    // of the program made of it: a position that was no number stays none
    // (empty becomes two spaces, "[" or "]" a space), a missing layout is the
    // horizontal one it was read as ("Y"), a missing or bracket letter "H";
    // "[", "]" and the "=" of an "=X" in the data, and "]" in the name,
    // become spaces, so every other character keeps its place; a longer
    // direction keeps its first two characters.
    FmtAlanSatiri onarilmis() const;
};

// The line for parts as the table or the write-back holds them: the parts
// composed as they stand when they read back as themselves, else the mended
// ones (see onarilmis).
QString geriOkunurSatir(const FmtAlanGorunumu &a);
