#include "document/FmtDocument.h"

#include "document/FmtError.h"
#include "document/Sayi.h"

#include <array>
#include <utility>
#include <cstdlib>
#include <limits>

void FmtDocument::satirSayisiniAyarla(int n)
{
    // One resize, not one append per row: a table of 100 000 rows would
    // otherwise be moved to new storage again and again as it grows.
    Satirlar.resize(n > 1 ? n - 1 : 0);
}

namespace {

// A cell read as a number for the table's arithmetic, which runs for every
// line of a file as it is opened: plain digits, by far the usual cell, are
// taken as they are; anything else goes through the strict conversion, which
// accepts or names the cell exactly as it always does.
int hucreSayisi(QStringView hucre)
{
    // Up to nine digits never leave the range of int.
    if (hucre.size() > 0 && hucre.size() <= 9) {
        int deger = 0;
        for (const QChar c : hucre) {
            const char16_t k = c.unicode();
            if (k < u'0' || k > u'9')
                return StrToInt(hucre);
            deger = deger * 10 + (k - u'0');
        }
        return deger;
    }
    return StrToInt(hucre);
}

// |end - start| + 1 along the direction the layout letter names. Each cell is
// read on its own line so that the cell named in an error is always the same
// one (the end cell before the start cell) rather than whichever the compiler
// happened to evaluate first; the sum is taken in 64 bits so it never wraps.
long long uzunlukHesapla(const TabloSatiri &h)
{
    // A row read from a line long enough to hold its layout letter has its
    // four numbers at their places in it: read from there directly, exactly
    // the cells (a row with cells of its own has no line).
    const QString &satir = h.metin();
    if (satir.size() >= 15) {
        const bool dikey = alanDizilimi(satir) == u"D";
        const long long son = hucreSayisi(alanKonumu(satir, dikey ? 3 : 1));
        const long long bas = hucreSayisi(alanKonumu(satir, dikey ? 2 : 0));
        return std::llabs(son - bas) + 1;
    }
    const bool dikey = h.hucre(SutDizilim) == QLatin1String("D");
    const long long son = hucreSayisi(h.hucre(dikey ? SutSonSutun : SutSonSatir));
    const long long bas = hucreSayisi(h.hucre(dikey ? SutBasSutun : SutBasSatir));
    return std::llabs(son - bas) + 1;
}

// A row as "Satır Ekle" adds it: no cell of a field, no length.
bool bosSatir(const TabloSatiri &h)
{
    // The length first: every row of an opened file has one, and it is
    // kept in the row, where the other cells are read from the line.
    if (!h.hucre(SutUzunluk).isEmpty())
        return false;
    for (int sutun = SutAlanAdi; sutun <= SutVeri; ++sutun)
        if (!h.hucre(sutun).isEmpty())
            return false;
    return true;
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
        TabloSatiri *yeri;
        if (i - 1 < eskiler) {
            yeri = &satirlar[i - 1];
            yeri->alanSatirindanDoldur(satir);
        } else {
            yeri = &satirlar.emplaceBack(satir);
        }
        TabloSatiri &h = *yeri;
        // The rows after the failing line are not filled: they must not
        // keep cells of an earlier document that would pass for this one's.
        const auto sonrakileriBosalt = [&satirlar, i, satirSayisi] {
            for (qsizetype k = i; k < satirlar.size(); ++k)
                satirlar[k] = TabloSatiri{};
            satirlar.resize(satirSayisi);
        };
        try {
            h.setSayi(SutUzunluk, uzunlukHesapla(h));
        } catch (const FmtError &e) {
            sonrakileriBosalt();
            // The same message, now knowing its line.
            throw FmtError(e.mesaj(), i + 1);
        } catch (...) {
            sonrakileriBosalt();
            throw;
        }
    }
}

long long alanUzunlugu(const TabloSatiri &h)
{
    return uzunlukHesapla(h);
}

namespace {

// BaslangiclariHesapla as far as the rows allow: a row whose start cannot be
// worked out ends it, and it and the rows after it are left without a start
// rather than with one of another document.
void baslangiclariOlabildigince(FmtDocument &belge)
{
    QList<TabloSatiri> &satirlar = belge.Satirlar;
    long long bas = 1;
    for (qsizetype r = 0; r < satirlar.size(); ++r) {
        if (r > 0) {
            try {
                bas = sonrakiBaslangic(bas, satirlar[r - 1]);
            } catch (const FmtError &) {
                for (qsizetype k = r; k < satirlar.size(); ++k)
                    satirlar[k].setHucre(SutBaslangic, QString());
                return;
            }
        }
        satirlar[r].setSayi(SutBaslangic, bas);
    }
}

} // namespace

void dosyaMetniniAktar(FmtDocument &belge)
{
    try {
        MetniTabloyaAktar(belge);
    } catch (const FmtError &e) {
        // Line e.satir() is data row e.satir() - 2; the rows after it were
        // left empty, and are filled here from their own lines.
        QList<TabloSatiri> &satirlar = belge.Satirlar;
        if (e.satir() >= 2 && satirlar.size() == belge.Metin.size() - 1) {
            for (qsizetype r = e.satir() - 1; r < satirlar.size(); ++r) {
                TabloSatiri h(belge.Metin[r + 1]);
                try {
                    h.setSayi(SutUzunluk, uzunlukHesapla(h));
                } catch (const FmtError &) {
                    // Shown without a length, as the stopping line is.
                }
                satirlar[r] = std::move(h);
            }
            baslangiclariOlabildigince(belge);
        }
        throw;
    }
    BaslangiclariHesapla(belge);
}

void BaslangiclariHesapla(FmtDocument &belge)
{
    // The start written into the row above, carried down instead of read back
    // from its cell; a value that would not read back as an int fails here as
    // reading it would.
    long long bas = 1;
    TabloSatiri *satirlar = belge.Satirlar.data();
    for (qsizetype r = 0; r < belge.Satirlar.size(); ++r) {
        if (r > 0)
            bas = sonrakiBaslangic(bas, satirlar[r - 1]);
        satirlar[r].setSayi(SutBaslangic, bas);
    }
}

long long sonrakiBaslangic(long long bas, const TabloSatiri &onceki)
{
    // Start cell first, then length: the error names the first bad cell in
    // reading order.
    if (bas > std::numeric_limits<int>::max() || bas < std::numeric_limits<int>::min())
        StrToInt(onceki.hucre(SutBaslangic));   // throws, naming the cell
    // A row added and not filled yet has no characters: the row after it
    // starts where it does, with no error to show.
    if (!bosSatir(onceki))
        bas += hucreSayisi(onceki.hucre(SutUzunluk));
    return bas;
}

namespace {

// What the table writes for an entirely empty row.
const QString BosSatirMetni = QStringLiteral("====H===X=[]");

// Whether the parts are those of the empty row's line read back (its fixed
// positions hold separators, so it does not read as an empty row).
bool bosSatirinOkunusu(const FmtAlanGorunumu &a)
{
    static const FmtAlanGorunumu okunan = FmtAlanGorunumu::oku(BosSatirMetni);
    return a.basSatir == okunan.basSatir && a.sonSatir == okunan.sonSatir && a.basSutun == okunan.basSutun
           && a.sonSutun == okunan.sonSutun && a.dizilim == okunan.dizilim && a.veri == okunan.veri
           && a.ad == okunan.ad;
}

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

namespace {

const QString BosBaslikMetni = QStringLiteral("==3=D=");

// The header line TablodanMetinOlustur writes from the header fields.
QString basligiOlustur(const FmtDocument &belge)
{
    FmtBasligi baslik;
    baslik.tmSayi = belge.EdtTMSayi;
    baslik.sutunSayisi = belge.EdtSutSayi;
    baslik.surum = QStringLiteral("3");
    baslik.taraf = belge.EdtTMYer == QLatin1String("SOLDA") ? QStringLiteral("T") : QStringLiteral("D");
    baslik.formAdi = belge.EdtFormAd;
    // A header shorter than its layout (a file's first line of fewer than
    // five characters) leaves a count of fewer than two characters in the
    // field it filled; written as it stands it would shift every later
    // position, and each save would write another header. Such a count,
    // still as it was read, is written two wide and reads back as itself:
    // one character behind a "0" (the same number), none as two spaces (no
    // number, as before). A count the user typed is the user's.
    if (!belge.Metin.isEmpty()) {
        const FmtBasligi okunan = FmtBasligi::oku(belge.Metin.first());
        for (auto [alan, eski] : {std::pair{&baslik.tmSayi, &okunan.tmSayi},
                                  std::pair{&baslik.sutunSayisi, &okunan.sutunSayisi}}) {
            if (alan->size() < 2 && *alan == *eski)
                *alan = alan->isEmpty() ? QStringLiteral("  ") : QLatin1Char('0') + *alan;
        }
    }

    // The header of an empty document, "==3=D=", reads back as two counts
    // of separators and no side: written as that header again.
    if (baslik.tmSayi == u"==" && baslik.sutunSayisi == u"=D" && baslik.taraf == u"D" && baslik.formAdi.isEmpty())
        return BosBaslikMetni;
    return baslik.yaz();
}

} // namespace

QString kayittaBaslik(const QString &okunan)
{
    FmtDocument belge;
    belge.Metin = QStringList{okunan};
    const FmtBasligi b = FmtBasligi::oku(okunan);
    belge.EdtTMSayi = b.tmSayi;
    belge.EdtSutSayi = b.sutunSayisi;
    belge.EdtTMYer = b.tmSolda() ? QStringLiteral("SOLDA") : QStringLiteral("SAĞDA");
    belge.EdtFormAd = b.formAdi;
    return basligiOlustur(belge);
}

void TablodanMetinOlustur(FmtDocument &belge)
{
    QStringList metin;
    metin.reserve(belge.Satirlar.size() + 1);
    metin.append(basligiOlustur(belge));

    // Read through a const reference: a table shared with a copy (an undo
    // step's) must not be copied whole just to be read.
    const QList<TabloSatiri> &satirlar = belge.Satirlar;
    if (!satirlar.isEmpty() && alanSatirlariYazilir(satirlar.first())) {
        AlanSatiriYazici yazici;
        for (const TabloSatiri &h : satirlar)
            metin.append(yazici.yaz(h));
    }
    belge.Metin = std::move(metin);
}

bool alanSatirlariYazilir(const TabloSatiri &ilkSatir)
{
    return !ilkSatir.hucre(SutBasSatir).isEmpty();
}

QString AlanSatiriYazici::yaz(const TabloSatiri &h)
{
    FmtAlanGorunumu a;
    a.basSatir = ikiHane(h.hucre(SutBasSatir), m_yedek[0]);
    a.sonSatir = ikiHane(h.hucre(SutSonSatir), m_yedek[1]);
    a.basSutun = ikiHane(h.hucre(SutBasSutun), m_yedek[2]);
    a.sonSutun = ikiHane(h.hucre(SutSonSutun), m_yedek[3]);
    a.harf = u"H";
    a.dizilim = h.hucre(SutDizilim);
    a.veri = h.hucre(SutVeri);
    a.ad = h.hucre(SutAlanAdi);
    // A row read from a line and left as it was composes that very line
    // again: the line is shared, not copied.
    if (a.yazilisi(h.metin()))
        return h.metin();
    // A row read from a line that would not read back as itself is written
    // mended, so the next open and save writes the same line again. An
    // entirely empty row has its fixed line, and the row that line reads
    // back as is written as that line again. Cells the user typed are
    // written as they stand.
    const bool satirdan = !h.metin().isNull();
    const bool bos = a.veri.isEmpty() && a.ad.isEmpty() && a.dizilim.isEmpty() && a.basSatir.isEmpty()
                     && a.sonSatir.isEmpty() && a.basSutun.isEmpty() && a.sonSutun.isEmpty();
    if (bos || (satirdan && bosSatirinOkunusu(a)))
        return BosSatirMetni;
    if (!satirdan || a.geriOkunur()) {
        QString satir;
        satir.reserve(a.uzunluk());
        a.yaz(satir);
        return satir;
    }
    return geriOkunurSatir(a);
}
