#include "document/FmtDocument.h"

#include "document/Sayi.h"

#include <array>
#include <cstdlib>
#include <limits>

void FmtDocument::satirSayisiniAyarla(int n)
{
    // One resize, not one append per row: a table of 100 000 rows would
    // otherwise be moved to new storage again and again as it grows.
    Satirlar.resize(n > 1 ? n - 1 : 0);
}

namespace {

// |end - start| + 1 along the direction the layout letter names. Each cell is
// read on its own line so that the cell named in an error is always the same
// one (the end cell before the start cell) rather than whichever the compiler
// happened to evaluate first; the sum is taken in 64 bits so it never wraps.
long long uzunlukHesapla(const TabloSatiri &h)
{
    const bool dikey = h.hucre(SutDizilim) == QLatin1String("D");
    const long long son = StrToInt(h.hucre(dikey ? SutSonSutun : SutSonSatir));
    const long long bas = StrToInt(h.hucre(dikey ? SutBasSutun : SutBasSatir));
    return std::llabs(son - bas) + 1;
}

// Cells of one or two digits or capital letters (rows, columns, layout
// letters, most lengths) point into one constant table of every such pair
// instead of each cell of a 100 000-row table allocating its own two
// characters. Such a text owns nothing: copying and freeing it costs nothing,
// and changing it makes a copy of its own first.
constexpr int HarfSayisi = 36;   // 0-9, A-Z

constexpr char16_t harf(int i)
{
    return char16_t(i < 10 ? u'0' + i : u'A' + i - 10);
}

constexpr int harfKodu(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 10;
    return -1;
}

using HarfCiftleri = std::array<char16_t, 2 * HarfSayisi * HarfSayisi>;

constexpr HarfCiftleri harfCiftleri()
{
    HarfCiftleri t{};
    for (int i = 0; i < HarfSayisi; ++i)
        for (int j = 0; j < HarfSayisi; ++j) {
            t[2 * (i * HarfSayisi + j)] = harf(i);
            t[2 * (i * HarfSayisi + j) + 1] = harf(j);
        }
    return t;
}

constexpr HarfCiftleri Ciftler = harfCiftleri();

// The table's text equal to parca, or a null text when it is not there.
QString kisaMetin(QStringView parca)
{
    if (parca.size() == 0 || parca.size() > 2)
        return QString();
    const int a = harfKodu(parca[0].unicode());
    const int b = parca.size() == 2 ? harfKodu(parca[1].unicode()) : 0;
    if (a < 0 || b < 0)
        return QString();
    // A single character is the first of its pair with "0".
    return QString::fromRawData(reinterpret_cast<const QChar *>(&Ciftler[2 * (a * HarfSayisi + b)]), parca.size());
}

// A cell's text from a part of a line.
QString hucre(QStringView parca)
{
    if (parca.isEmpty())
        return QString();
    const QString kisa = kisaMetin(parca);
    return kisa.isNull() ? parca.toString() : kisa;
}

// A number as text without leading zeros, without going through the locale
// machinery of QString::number.
QString sayiMetni(long long sayi)
{
    char16_t tampon[24];
    char16_t *son = tampon + 24, *p = son;
    // Counted as a negative number so that the smallest one has no overflow.
    const bool eksi = sayi < 0;
    long long kalan = eksi ? sayi : -sayi;
    do {
        *--p = char16_t(u'0' - kalan % 10);
        kalan /= 10;
    } while (kalan != 0);
    if (eksi)
        *--p = u'-';
    return hucre(QStringView(p, son));
}

} // namespace

void MetniTabloyaAktar(FmtDocument &belge)
{
    const QStringList &metin = belge.Metin;
    const int n = int(metin.size());
    const qsizetype satirSayisi = n > 1 ? n - 1 : 0;

    const FmtBasligi baslik = FmtBasligi::oku(n > 0 ? QStringView(metin.first()) : QStringView());
    belge.EdtTMSayi = baslik.tmSayi;
    belge.EdtSutSayi = baslik.sutunSayisi;
    belge.EdtTMYer = baslik.tmSolda() ? QStringLiteral("SOLDA") : QStringLiteral("SAĞDA");

    // Rows the table already has are filled in place (their handle and start
    // cells stay); the rest are made as they are filled, never made empty
    // first and then overwritten.
    QList<TabloSatiri> &satirlar = belge.Satirlar;
    if (satirlar.size() > satirSayisi)
        satirlar.resize(satirSayisi);
    const qsizetype eskiler = satirlar.size();
    satirlar.reserve(satirSayisi);

    for (int i = 1; i < n; ++i) {
        const QString &satir = metin[i];
        const FmtAlanGorunumu a = FmtAlanGorunumu::oku(satir);
        if (i - 1 >= eskiler)
            satirlar.emplaceBack();
        TabloSatiri &h = satirlar[i - 1];
        h.alanSatirindanDoldur(satir, a);
        h.setHucre(SutUzunluk, QString());
        try {
            h.setHucre(SutUzunluk, sayiMetni(uzunlukHesapla(h)));
        } catch (...) {
            // The rows after the failing line are not filled: they must not
            // keep cells of an earlier document that would pass for this one's.
            for (qsizetype k = i; k < satirlar.size(); ++k)
                satirlar[k] = TabloSatiri{};
            satirlar.resize(satirSayisi);
            throw;
        }
    }
}

void BaslangiclariHesapla(FmtDocument &belge)
{
    // The start written into the row above, carried down instead of read back
    // from its cell; a value that would not read back as an int fails here as
    // reading it would.
    long long bas = 1;
    TabloSatiri *satirlar = belge.Satirlar.data();
    for (qsizetype r = 0; r < belge.Satirlar.size(); ++r) {
        if (r > 0) {
            // Start cell first, then length: the error names the first bad
            // cell in reading order.
            if (bas > std::numeric_limits<int>::max() || bas < std::numeric_limits<int>::min())
                StrToInt(satirlar[r - 1].hucre(SutBaslangic));   // throws, naming the cell
            bas += StrToInt(satirlar[r - 1].hucre(SutUzunluk));
        }
        satirlar[r].setHucre(SutBaslangic, sayiMetni(bas));
    }
}

namespace {

// IkiHane on a cell: the cell itself, or "0" and its one character in yedek.
QStringView ikiHane(QStringView hucre, QString &yedek)
{
    if (hucre.size() != 1)
        return hucre;
    yedek.resize(2);
    yedek[0] = u'0';
    yedek[1] = hucre[0];
    return yedek;
}

} // namespace

void TablodanMetinOlustur(FmtDocument &belge)
{
    FmtBasligi baslik;
    baslik.tmSayi = belge.EdtTMSayi;
    baslik.sutunSayisi = belge.EdtSutSayi;
    baslik.surum = QStringLiteral("3");
    baslik.taraf = belge.EdtTMYer == QLatin1String("SOLDA") ? QStringLiteral("T") : QStringLiteral("D");
    baslik.formAdi = belge.EdtFormAd;

    QStringList metin;
    metin.reserve(belge.Satirlar.size() + 1);
    metin.append(baslik.yaz());

    // Read through a const reference: a table shared with a copy (an undo
    // step's) must not be copied whole just to be read.
    const QList<TabloSatiri> &satirlar = belge.Satirlar;
    if (!satirlar.isEmpty() && !satirlar.first().hucre(SutBasSatir).isEmpty()) {
        // The padded one-character positions are written here, reused row
        // after row.
        QString yedek[4];
        for (const TabloSatiri &h : satirlar) {
            FmtAlanGorunumu a;
            a.basSatir = ikiHane(h.hucre(SutBasSatir), yedek[0]);
            a.sonSatir = ikiHane(h.hucre(SutSonSatir), yedek[1]);
            a.basSutun = ikiHane(h.hucre(SutBasSutun), yedek[2]);
            a.sonSutun = ikiHane(h.hucre(SutSonSutun), yedek[3]);
            a.harf = u"H";
            a.dizilim = h.hucre(SutDizilim);
            a.veri = h.hucre(SutVeri);
            a.ad = h.hucre(SutAlanAdi);
            // A row read from a line and left as it was composes that very
            // line again: the line is shared, not copied.
            if (a.yazilisi(h.metin())) {
                metin.append(h.metin());
                continue;
            }
            QString satir;
            satir.reserve(a.uzunluk());
            a.yaz(satir);
            metin.append(std::move(satir));
        }
    }
    belge.Metin = std::move(metin);
}
