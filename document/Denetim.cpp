#include "document/Denetim.h"

#include "document/AlanOzeti.h"
#include "document/FmtDocument.h"
#include "document/FmtError.h"
#include "document/Sayi.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringEncoder>

#include <algorithm>
#include <unordered_map>
#include <vector>

struct SorunVerisi
{
};

// The lines one check was run on and the limits it found in the header: what
// the texts of its problems are made from when asked for.
struct SorunKaynagi : SorunVerisi
{
    QStringList satirlar;
    int sinirSatir = 70;
    int sinirSutun = 50;
    bool tmBiliniyor = false;
};

// A problem given as it stands.
struct HazirSorun : SorunVerisi
{
    QString metin;
    QStringList alanlar;
    QList<int> ilgili;
};

namespace {

const SorunKaynagi *kaynagi(const Sorun &s)
{
    return s.hazirMi ? nullptr : static_cast<const SorunKaynagi *>(s.veri.get());
}

const HazirSorun *hazirBilgisi(const Sorun &s)
{
    return s.hazirMi ? static_cast<const HazirSorun *>(s.veri.get()) : nullptr;
}

// The sheet: at most 70 rows of bubbles and 50 columns.
constexpr int SayfaSatiri = 70;
constexpr int SayfaSutunu = 50;

// Two decimal digits exactly: what the readers take at a fixed position.
bool ikiBasamak(const QString &metin, int *deger)
{
    if (metin.size() != 2)
        return false;
    for (const QChar c : metin)
        if (c < u'0' || c > u'9')
            return false;
    *deger = (metin[0].unicode() - u'0') * 10 + (metin[1].unicode() - u'0');
    return true;
}

void sayiEkle(QString &hedef, int sayi)
{
    hedef.append(SayiMetni(sayi).metin());
}

void aralikEkle(QString &hedef, int a, int b)
{
    const int kucuk = std::min(a, b), buyuk = std::max(a, b);
    sayiEkle(hedef, kucuk);
    if (kucuk != buyuk) {
        hedef.append(u'–');
        sayiEkle(hedef, buyuk);
    }
}

QString aralik(int a, int b)
{
    QString s;
    aralikEkle(s, a, b);
    return s;
}

// What one field line says, as the one reader of a field line reads it
// (FmtAlanGorunumu), with what that reader reports beyond it for the checks:
// the numbers as typed and the text around the "=X=[" marker. The texts are
// views into the checked line, which outlives the checks.
struct AlanSatiri
{
    int satirNo = 0;          // in the document text, from 1
    QStringView ad;           // between the first "[" and the first "]"
    bool konumlarVar = false;
    int basSatir = 0, sonSatir = 0, basSutun = 0, sonSutun = 0;  // the reader's numbers
    QStringView dizilim;      // position 15
    bool isaretVar = false;   // "=X=[" found after the layout
    QStringView veri;         // as typed: from position 17 up to the "=X=["
    QStringView yazilanAd;    // as typed: from the "=X=[" up to the last "]"
    QStringList bicimHatalari;

    // The name the messages use: when a stray "]" in the data hides the
    // name from the readers, the user still knows the field by what was typed.
    QStringView gorunenAd() const { return ad.isEmpty() ? yazilanAd : ad; }

    int ustSatir() const { return std::min(basSatir, sonSatir); }
    int altSatir() const { return std::max(basSatir, sonSatir); }
    int solSutun() const { return std::min(basSutun, sonSutun); }
    int sagSutun() const { return std::max(basSutun, sonSutun); }
};

// What the checks across lines need of a field line, kept for every line of
// the form while they run: a few bytes instead of the whole reading.
struct AlanYeri
{
    int satirNo = 0;
    qint8 basSatir = 0, sonSatir = 0, basSutun = 0, sonSutun = 0;  // two digits: -9..99
    bool konumlarVar = false;
    QStringView ad;

    explicit AlanYeri(const AlanSatiri &a)
        : satirNo(a.satirNo)
        , basSatir(qint8(a.basSatir))
        , sonSatir(qint8(a.sonSatir))
        , basSutun(qint8(a.basSutun))
        , sonSutun(qint8(a.sonSutun))
        , konumlarVar(a.konumlarVar)
        , ad(a.ad)
    {
    }

    int ustSatir() const { return std::min(basSatir, sonSatir); }
    int altSatir() const { return std::max(basSatir, sonSatir); }
    int solSutun() const { return std::min(basSutun, sonSutun); }
    int sagSutun() const { return std::max(basSutun, sonSutun); }
};

AlanSatiri alanSatiriOku(QStringView satir, int satirNo)
{
    // The one reader of a field line, asked also for what it passes over.
    FmtAlanBulgusu bulgu;
    const FmtAlanGorunumu okunan = FmtAlanGorunumu::oku(satir, &bulgu);
    AlanSatiri a;
    a.satirNo = satirNo;
    a.ad = okunan.ad;
    a.dizilim = okunan.dizilim;

    if (satir.isEmpty()) {
        a.bicimHatalari << QCoreApplication::translate("Denetim", "satır boş");
        return a;
    }

    const QStringView hucreler[] = {okunan.basSatir, okunan.sonSatir, okunan.basSutun, okunan.sonSutun};
    int *hedefler[] = {&a.basSatir, &a.sonSatir, &a.basSutun, &a.sonSutun};
    const char *const adlar[] = {QT_TRANSLATE_NOOP("Denetim", "başlangıç satırı"),
                                 QT_TRANSLATE_NOOP("Denetim", "bitiş satırı"),
                                 QT_TRANSLATE_NOOP("Denetim", "başlangıç sütunu"),
                                 QT_TRANSLATE_NOOP("Denetim", "bitiş sütunu")};
    a.konumlarVar = true;
    for (int i = 0; i < 4; ++i) {
        // The number must end where the next "=" stands: "123=" would read
        // as "12" and shift everything after it. A field the design left
        // partly off the grid has "00" or "-4" here: those are numbers, and
        // the bounds check names them.
        if (hucreler[i].size() != 2 || !tamSayiMi(hucreler[i], hedefler[i]) || !bulgu.sayiYerinde[i]) {
            a.konumlarVar = false;
            a.bicimHatalari << QCoreApplication::translate("Denetim", "%1 \"%2\" iki basamaklı bir sayı değil")
                                   .arg(QCoreApplication::translate("Denetim", adlar[i]), bulgu.yazilanSayi[i].left(12));
            break;  // once one number is off, the later positions are shifted too
        }
    }
    if (a.konumlarVar && a.dizilim != QLatin1String("D") && a.dizilim != QLatin1String("Y"))
        a.bicimHatalari << QCoreApplication::translate("Denetim", "dizilim harfi \"%1\" (D ya da Y olmalı)").arg(a.dizilim);

    // Behind a shifted number the data does not start at its place: what
    // would be taken for it says nothing about the characters typed.
    if (!a.konumlarVar)
        return a;
    if (!bulgu.isaretVar) {
        a.bicimHatalari << QCoreApplication::translate("Denetim", "veriyi addan ayıran \"=X=[\" ve adı kapatan \"]\" yok");
        return a;
    }
    a.isaretVar = true;
    a.veri = bulgu.yazilanVeri;
    a.yazilanAd = bulgu.yazilanAd;
    return a;
}

// "\"AD\" alanı", or the words for a field without a name.
QString alanAdi(QStringView ad)
{
    if (ad.isEmpty())
        return QCoreApplication::translate("Denetim", "Adı olmayan alan");
    return QCoreApplication::translate("Denetim", "\"%1\" alanı").arg(ad);
}

// "3. satırdaki \"AD\" alanıyla"
QString digerAlanla(const AlanSatiri &a)
{
    if (a.gorunenAd().isEmpty())
        return QCoreApplication::translate("Denetim", "%1. satırdaki adı olmayan alanla").arg(a.satirNo);
    return QCoreApplication::translate("Denetim", "%1. satırdaki \"%2\" alanıyla")
        .arg(QString::number(a.satirNo), a.gorunenAd());
}

// Problems in the order they are found; formuDenetle hands them out in line
// order, each line's in the order found. Each keeps what its text is made
// of; the lines checked are kept once for all of them.
struct Toplayici
{
    QList<Sorun> sorunlar;
    std::shared_ptr<const SorunKaynagi> kaynak;

    // A problem whose text is composed from the lines when asked for.
    void ekle(SorunTuru tur, SorunOnemi onem, int satir, int ilgili = 0, std::initializer_list<int> sayilar = {})
    {
        if (satir < 1)
            return;
        Sorun s;
        s.tur = tur;
        s.onem = onem;
        s.satir = satir;
        s.ilgili = ilgili;
        int i = 0;
        for (int sayi : sayilar)
            s.sayilar[i++] = qint16(sayi);
        s.veri = kaynak;
        sorunlar.append(std::move(s));
    }

    // A problem whose text is made now: one that cannot be made again from
    // the lines alone.
    void hazirEkle(SorunTuru tur, SorunOnemi onem, int satir, QStringList alanlar, QString metin)
    {
        if (satir < 1)
            return;
        sorunlar.append(Sorun::hazir(tur, onem, satir, metin, std::move(alanlar)));
    }

    QList<Sorun> satirSirasiyla()
    {
        // Mostly in line order already: only the save's check adds problems
        // of earlier lines after the rest.
        const auto satirdan = [](const Sorun &a, const Sorun &b) { return a.satir < b.satir; };
        if (std::is_sorted(sorunlar.cbegin(), sorunlar.cend(), satirdan))
            return std::move(sorunlar);
        // A stable sort by line, counting: the problems of one line keep
        // the order they were found in. Each problem's place is worked out
        // first, then the problems are swapped into their places where they
        // are: a big form's problems are never held twice.
        const qsizetype n = sorunlar.size();
        Sorun *const d = sorunlar.data();
        int enBuyuk = 0;
        for (qsizetype i = 0; i < n; ++i)
            enBuyuk = std::max(enBuyuk, d[i].satir);
        std::vector<qsizetype> yer(std::size_t(enBuyuk) + 2, 0);
        for (qsizetype i = 0; i < n; ++i)
            ++yer[std::size_t(d[i].satir) + 1];
        for (std::size_t i = 1; i < yer.size(); ++i)
            yer[i] += yer[i - 1];
        std::vector<qsizetype> hedef(static_cast<std::size_t>(n));
        for (qsizetype i = 0; i < n; ++i)
            hedef[std::size_t(i)] = yer[std::size_t(d[i].satir)]++;
        for (qsizetype i = 0; i < n; ++i) {
            while (hedef[std::size_t(i)] != i) {
                const qsizetype j = hedef[std::size_t(i)];
                std::swap(d[i], d[j]);
                std::swap(hedef[std::size_t(i)], hedef[std::size_t(j)]);
            }
        }
        return std::move(sorunlar);
    }
};

// Whether c, one character (a surrogate pair counts as one), is in
// Windows-1254. Characters below 128 always are; the others are asked of the
// code page once per check.
class KodSayfasi
{
public:
    bool yazilabilir(QStringView k)
    {
        if (k.size() == 1 && k[0].unicode() < 0x80)
            return true;
        const char32_t kod = k.size() == 2 ? QChar::surrogateToUcs4(k[0], k[1]) : k[0].unicode();
        const auto bulunan = m_bilinen.constFind(kod);
        if (bulunan != m_bilinen.cend())
            return *bulunan;
        QStringEncoder tek("windows-1254", QStringConverter::Flag::Stateless);
        const QByteArray b = tek.encode(k);
        Q_UNUSED(b);
        const bool var = !tek.hasError();
        m_bilinen.insert(kod, var);
        return var;
    }

private:
    QHash<char32_t, bool> m_bilinen;
};

// Characters of a line that Windows-1254 cannot hold, each once.
QStringList kodlanamayanlar(QStringView satir, KodSayfasi &kodSayfasi)
{
    QStringList sonuc;
    for (qsizetype i = 0; i < satir.size();) {
        // Most lines are plain ASCII: nothing to look up.
        if (satir[i].unicode() < 0x80) {
            ++i;
            continue;
        }
        qsizetype uzunluk = 1;
        if (satir[i].isHighSurrogate() && i + 1 < satir.size() && satir[i + 1].isLowSurrogate())
            uzunluk = 2;
        const QStringView k = satir.sliced(i, uzunluk);
        if (!kodSayfasi.yazilabilir(k) && !sonuc.contains(k))
            sonuc << k.toString();
        i += uzunluk;
    }
    return sonuc;
}

QString tirnakliListe(const QStringList &liste)
{
    QStringList t;
    for (const QString &s : liste)
        t << QStringLiteral("\"%1\"").arg(s);
    return t.join(QStringLiteral(", "));
}

// "=", "[", "]", "~" end the data or the name early when the line is read
// back: "=" (or "=X") and these.
constexpr char16_t Kapatanlar[] = {u'[', u']', u'~'};

QStringList bozanlar(QStringView metin)
{
    QStringList sonuc;
    if (metin.contains(u"=X"))
        sonuc << QStringLiteral("=X");
    else if (metin.contains(u'='))
        sonuc << QStringLiteral("=");
    for (const char16_t c : Kapatanlar)
        if (metin.contains(QChar(c)))
            sonuc << QString(QChar(c));
    return sonuc;
}

// Whether bozanlar finds anything ("=X" holds an "="): asked of every line,
// with no list made.
bool bozanVar(QStringView metin)
{
    return metin.contains(u'=')
        || std::any_of(std::begin(Kapatanlar), std::end(Kapatanlar), [metin](char16_t c) { return metin.contains(QChar(c)); });
}

// The sheet's limits for the fields: the header's numbers where they can be
// read, the sheet's own otherwise.
struct Sinirlar
{
    int satir = SayfaSatiri;
    int sutun = SayfaSutunu;
    bool tmBiliniyor = false;
    bool sutunBiliniyor = false;
};

Sinirlar basligiDenetle(const QString &baslik, Toplayici &t)
{
    Sinirlar s;
    const QString tm = baslik.section(u'=', 0, 0);
    const QString sutun = baslik.section(u'=', 1, 1);
    int deger = 0;
    if (ikiBasamak(tm, &deger) && deger >= 1 && deger <= SayfaSatiri) {
        s.satir = deger;
        s.tmBiliniyor = true;
    } else {
        t.ekle(SorunTuru::BaslikSayisi, SorunOnemi::Hata, 1, 0, {0});
    }
    if (ikiBasamak(sutun, &deger) && deger >= 1 && deger <= SayfaSutunu) {
        // Behind a TM number of the wrong width the column count is read
        // from the wrong place: it bounds nothing then.
        if (tm.size() == 2) {
            s.sutun = deger;
            s.sutunBiliniyor = true;
        }
    } else {
        t.ekle(SorunTuru::BaslikSayisi, SorunOnemi::Hata, 1, 0, {1});
    }
    return s;
}

// Which of a field's kinds of problem its line has; the texts are made from
// the same tests when asked for (sorunMetni).
void alaniDenetle(const AlanSatiri &a, const Sinirlar &sinir, Toplayici &t)
{
    if (!a.bicimHatalari.isEmpty())
        t.ekle(SorunTuru::SatirBicimi, SorunOnemi::Hata, a.satirNo);

    if (a.konumlarVar) {
        if (a.ustSatir() < 1 || a.altSatir() > sinir.satir)
            t.ekle(SorunTuru::SatirTasmasi, SorunOnemi::Hata, a.satirNo);
        if (a.solSutun() < 1 || a.sagSutun() > SayfaSutunu)
            t.ekle(SorunTuru::SutunTasmasi, SorunOnemi::Hata, a.satirNo, 0, {0});
        else if (sinir.sutunBiliniyor && a.sagSutun() > sinir.sutun)
            t.ekle(SorunTuru::SutunTasmasi, SorunOnemi::Hata, a.satirNo, 0, {1});

        const bool dikey = a.dizilim == QLatin1String("D");
        if (dikey || a.dizilim == QLatin1String("Y")) {
            const int gereken = dikey ? a.altSatir() - a.ustSatir() + 1 : a.sagSutun() - a.solSutun() + 1;
            const QStringView veri = a.isaretVar ? a.veri : QStringView();
            if (veri.size() != gereken)
                t.ekle(SorunTuru::KarakterSayisi, SorunOnemi::Hata, a.satirNo);
        }
    }

    if (a.isaretVar) {
        if (bozanVar(a.veri) || a.veri.endsWith(u'X'))
            t.ekle(SorunTuru::BozucuKarakter, SorunOnemi::Hata, a.satirNo, 0, {0});
        if (bozanVar(a.yazilanAd))
            t.ekle(SorunTuru::BozucuKarakter, SorunOnemi::Hata, a.satirNo, 0, {1});
    }

    // Without its "=X=[" ... "]" the line has no place for a name at all;
    // the line's shape is the problem then.
    if (a.ad.isEmpty() && a.yazilanAd.isEmpty() && a.isaretVar)
        t.ekle(SorunTuru::BosAd, SorunOnemi::Uyari, a.satirNo);
}

// Every bubble of the sheet remembers the first field that took it; a later
// field on a taken bubble shares it. Cells off the sheet hold no bubble. The
// fields come one at a time, in their order: a field's clashes are with
// earlier fields only.
class OrtakKabarciklar
{
public:
    OrtakKabarciklar(const Sinirlar &sinir, std::size_t alanSayisi)
        : m_sinir(sinir)
        , m_sahip(std::size_t(SayfaSatiri + 1) * (SayfaSutunu + 1), -1)
        , m_sonGoren(alanSayisi, -1)
    {
    }

    // The clashes of the last field of `alanlar`.
    void denetle(const std::vector<AlanYeri> &alanlar, Toplayici &t)
    {
        const int i = int(alanlar.size()) - 1;
        const AlanYeri &a = alanlar.back();
        if (!a.konumlarVar)
            return;
        const int ust = std::max(1, a.ustSatir()), alt = std::min(m_sinir.satir, a.altSatir());
        const int sol = std::max(1, a.solSutun()), sag = std::min(SayfaSutunu, a.sagSutun());
        if (ust > alt || sol > sag)
            return;
        // Every bound lies within the sheet here, a byte each.
        static_assert(SayfaSatiri < 256 && SayfaSutunu < 256);
        const quint32 anahtar = quint32(ust) << 24 | quint32(alt) << 16 | quint32(sol) << 8 | quint32(sag);
        const auto kayitli = m_doluKutular.find(anahtar);
        const std::vector<int> *digerleri = &m_bulunan;
        if (kayitli != m_doluKutular.end()) {
            digerleri = &kayitli->second;
        } else {
            m_bulunan.clear();
            bool hepsiDolu = true;
            for (int r = ust; r <= alt; ++r) {
                for (int c = sol; c <= sag; ++c) {
                    int &hucre = m_sahip[std::size_t(r) * (SayfaSutunu + 1) + std::size_t(c)];
                    if (hucre < 0) {
                        hucre = i;
                        hepsiDolu = false;
                    } else if (hucre != i && m_sonGoren[std::size_t(hucre)] != i) {
                        m_sonGoren[std::size_t(hucre)] = i;
                        m_bulunan.push_back(hucre);
                    }
                }
            }
            std::sort(m_bulunan.begin(), m_bulunan.end());
            if (hepsiDolu)
                digerleri = &m_doluKutular.emplace(anahtar, m_bulunan).first->second;
        }
        for (int j : *digerleri) {
            const AlanYeri &b = alanlar[std::size_t(j)];
            const int r1 = std::max(ust, b.ustSatir()), r2 = std::min(alt, b.altSatir());
            const int c1 = std::max(sol, b.solSutun()), c2 = std::min(sag, b.sagSutun());
            t.ekle(SorunTuru::OrtakKabarcik, SorunOnemi::Hata, a.satirNo, b.satirNo, {r1, r2, c1, c2});
        }
    }

private:
    Sinirlar m_sinir;
    std::vector<int> m_sahip;
    // The field each owner was last found under: an owner is listed once a
    // field without searching the list.
    std::vector<int> m_sonGoren;
    std::vector<int> m_bulunan;
    // A bubble's owner never changes once it has one: every later field on
    // a rectangle whose bubbles were all taken finds the same owners. A
    // sheet's fields mostly repeat a few rectangles (the questions), so the
    // owners of such a rectangle are looked up, not searched cell by cell.
    std::unordered_map<quint32, std::vector<int>> m_doluKutular;
};

// A name's first field, found by the name's hash in a table of slots twice
// the fields' number (open addressing): a big form has a name a line, and a
// general hash table's nodes cost several times the check. The seed is the
// process's own, as QHash's: no file lines its names up on one slot. The
// fields come one at a time, in their order.
class TekrarlananAdlar
{
public:
    explicit TekrarlananAdlar(std::size_t alanSayisi)
    {
        std::size_t boyut = 16;
        while (boyut < alanSayisi * 2)
            boyut <<= 1;
        m_maske = boyut - 1;
        m_ilk.assign(boyut, -1);
    }

    // Whether the last field of `alanlar` has the name of an earlier one.
    void denetle(const std::vector<AlanYeri> &alanlar, Toplayici &t)
    {
        const std::size_t k = alanlar.size() - 1;
        const AlanYeri &a = alanlar.back();
        if (a.ad.isEmpty())
            return;
        for (std::size_t yer = qHash(a.ad, m_tohum) & m_maske;; yer = (yer + 1) & m_maske) {
            int &yuva = m_ilk[yer];
            if (yuva < 0) {
                yuva = int(k);
                return;
            }
            if (alanlar[std::size_t(yuva)].ad == a.ad) {
                t.ekle(SorunTuru::TekrarlananAd, SorunOnemi::Uyari, a.satirNo, alanlar[std::size_t(yuva)].satirNo);
                return;
            }
        }
    }

private:
    std::size_t m_maske = 0;
    std::vector<int> m_ilk;
    const std::size_t m_tohum = QHashSeed::globalSeed();
};

// The one text of a save that writes no field line of n.
QString hepsiKaybolur(qsizetype n)
{
    return QCoreApplication::translate("Denetim", "Kaydedildiğinde %1 alan satırının hepsi kaybolur: ilk alan satırının "
                                                  "başlangıç satırı boş")
        .arg(n);
}

// What the program writes back from a line it has read, with nothing
// changed in between: open (form name from the header, then the table) and
// save (the text composed from the table). The digit "4" of a new form's
// header and the direction suffix are dropped on every save by design, so
// they do not count as changes. Their texts quote what a save writes: they
// are made here.
void kayitDenetle(const QStringList &satirlar, Toplayici &t)
{
    const QString &baslik = satirlar.first();
    const int n = int(satirlar.size());
    const auto okunamaz = [&](int satirNo, const QString &neden) {
        const QString ad = koseliAd(satirlar.value(satirNo - 1));
        t.hazirEkle(SorunTuru::KayittaDegisir, SorunOnemi::Hata, satirNo, {ad},
                    QCoreApplication::translate("Denetim", "%1 açılırken okunamıyor (%2): dosya açıldığında bu satırda hata verilir ve "
                                   "uzunluğu hesaplanamaz")
                        .arg(ad.isEmpty() ? QCoreApplication::translate("Denetim", "Bu satır") : alanAdi(ad), neden));
    };

    // Opened and written back a line at a time, by the rules opening the
    // whole text and saving it follow: no second table of a big form is made.
    // Opening stops at the first line whose length cannot be worked out; a
    // start past the reader's numbers shows only once every line is open
    // (after the last line, as the table has no row for it). Either is then
    // the one thing said.
    AlanSatiriYazici yazici;
    Toplayici degisenler;
    TabloSatiri onceki;
    long long bas = 1;
    QString baslangicHatasi;
    bool baslangicHatali = false;
    // A first row without a start row: a save writes no field line at all.
    bool alanSatiriYok = false;
    for (int i = 1; i < n; ++i) {
        TabloSatiri h(satirlar[i]);
        try {
            h.setSayi(SutUzunluk, alanUzunlugu(h));
        } catch (const FmtError &e) {
            okunamaz(i + 1, e.mesaj());
            return;
        }
        if (!baslangicHatali) {
            try {
                if (i > 1)
                    bas = sonrakiBaslangic(bas, onceki);
                h.setSayi(SutBaslangic, bas);
            } catch (const FmtError &e) {
                baslangicHatali = true;
                baslangicHatasi = e.mesaj();
            }
        }
        if (i == 1)
            alanSatiriYok = !alanSatirlariYazilir(h);
        if (!alanSatiriYok && !baslangicHatali) {
            QStringView eski = satirlar[i];
            const qsizetype kapa = eski.lastIndexOf(u']');
            if (kapa >= 0 && eski.size() - kapa - 1 <= 3 && eski.mid(kapa + 1, 1) == QLatin1String("~"))
                eski.truncate(kapa + 1);
            const QString yeni = yazici.yaz(h);
            if (eski != yeni) {
                const QString ad = koseliAd(satirlar[i]);
                degisenler.hazirEkle(SorunTuru::KayittaDegisir, SorunOnemi::Hata, i + 1, {ad},
                                     QCoreApplication::translate("Denetim", "%1 kaydedildiğinde değişir: \"%2\" yerine \"%3\" yazılır")
                                         .arg(ad.isEmpty() ? QCoreApplication::translate("Denetim", "Bu satır") : alanAdi(ad), eski, yeni));
            }
        }
        onceki = std::move(h);
    }
    if (baslangicHatali) {
        okunamaz(n + 1, baslangicHatasi);
        return;
    }

    const QString baslikSorunu = baslikKayitSorunu(baslik, kayittaBaslik(baslik));
    if (!baslikSorunu.isEmpty())
        t.hazirEkle(SorunTuru::KayittaDegisir, SorunOnemi::Hata, 1, {}, baslikSorunu);

    if (alanSatiriYok) {
        t.hazirEkle(SorunTuru::KayittaDegisir, SorunOnemi::Hata, 2, {koseliAd(satirlar[1])},
                    hepsiKaybolur(satirlar.size() - 1));
        return;
    }
    t.sorunlar.append(std::move(degisenler.sorunlar));
}

QList<Sorun> denetle(const QStringList &satirlar)
{
    Toplayici t;
    if (satirlar.isEmpty()) {
        t.hazirEkle(SorunTuru::BaslikSayisi, SorunOnemi::Hata, 1, {},
                    QCoreApplication::translate("Denetim", "Form boş: başlık satırı yok"));
    } else {
        // Room for a few problems a line, taken only as far as it is
        // used: the list of a big form with problems on every line then
        // never moves as it grows.
        t.sorunlar.reserve(satirlar.size() * 4);
        auto kaynak = std::make_shared<SorunKaynagi>();
        kaynak->satirlar = satirlar;
        t.kaynak = kaynak;
        const Sinirlar sinir = basligiDenetle(satirlar.first(), t);
        kaynak->sinirSatir = sinir.satir;
        kaynak->sinirSutun = sinir.sutun;
        kaynak->tmBiliniyor = sinir.tmBiliniyor;

        // Every check that needs no line after the one it is at runs line by
        // line, in the order a line's problems are listed: its own, its
        // clashes with earlier fields, a name an earlier field has, the
        // characters the code page lacks. Their problems come in line order.
        KodSayfasi kodSayfasi;
        if (!kodlanamayanlar(satirlar.first(), kodSayfasi).isEmpty())
            t.ekle(SorunTuru::KodlanamazKarakter, SorunOnemi::Hata, 1);
        {
            // Let go of before the save's check, which opens the lines again.
            const std::size_t alanSayisi = std::size_t(satirlar.size() - 1);
            std::vector<AlanYeri> alanlar;
            alanlar.reserve(alanSayisi);
            OrtakKabarciklar ortaklar(sinir, alanSayisi);
            TekrarlananAdlar adlar(alanSayisi);
            for (int i = 1; i < satirlar.size(); ++i) {
                const AlanSatiri a = alanSatiriOku(satirlar[i], i + 1);
                alaniDenetle(a, sinir, t);
                alanlar.emplace_back(a);
                ortaklar.denetle(alanlar, t);
                adlar.denetle(alanlar, t);
                if (!kodlanamayanlar(satirlar[i], kodSayfasi).isEmpty())
                    t.ekle(SorunTuru::KodlanamazKarakter, SorunOnemi::Hata, i + 1);
            }
        }
        // The save's check has to see the whole text before it says anything:
        // its problems come after, and are sorted in.
        kayitDenetle(satirlar, t);
    }

    return t.satirSirasiyla();
}

// A range of rows in the file's numbers, or as the sheet numbers them with
// the file's after them when the two differ.
QString satirAraligi(int a, int b, const SayfaNumaralari *sayfa)
{
    if (!sayfa || !sayfa->tmSolda)
        return aralik(a, b);
    const auto ustten = [sayfa](int r) { return sayfa->tmSayi - r + 1; };
    return QCoreApplication::translate("Denetim", "sayfada %1; dosyada %2").arg(aralik(ustten(a), ustten(b)), aralik(a, b));
}

// The text of a problem the checks found, made from the lines they checked:
// the same tests again, on the one line (or two) it is about.
QString sorunMetni(const Sorun &s, const SayfaNumaralari *sayfa)
{
    const SorunKaynagi *kaynak = kaynagi(s);
    if (!kaynak) {
        const HazirSorun *h = hazirBilgisi(s);
        return h ? h->metin : QString();
    }
    const SorunKaynagi &k = *kaynak;
    const QString &satir = k.satirlar.value(s.satir - 1);
    if (s.tur == SorunTuru::BaslikSayisi) {
        const bool tm = s.sayilar[0] == 0;
        const QString deger = satir.section(u'=', tm ? 0 : 1, tm ? 0 : 1);
        return (tm ? QCoreApplication::translate("Denetim", "Başlıktaki TM sayısı \"%1\" geçerli değil: 01 ile %2 arasında iki basamaklı bir "
                                    "sayı olmalı")
                   : QCoreApplication::translate("Denetim", "Başlıktaki sütun sayısı \"%1\" geçerli değil: 01 ile %2 arasında iki basamaklı bir "
                                    "sayı olmalı"))
            .arg(deger.left(12), QString::number(tm ? SayfaSatiri : SayfaSutunu));
    }
    if (s.tur == SorunTuru::KodlanamazKarakter) {
        KodSayfasi kodSayfasi;
        const int i = s.satir - 1;
        const QString ad = i == 0 ? QString() : koseliAd(satir);
        return QCoreApplication::translate("Denetim", "%1 Windows-1254 (Türkçe) kod sayfasında olmayan %2 var; dosya bu "
                              "karakterlerle yazılamaz")
            .arg(i == 0 ? QCoreApplication::translate("Denetim", "Başlıkta")
                 : ad.isEmpty() ? QCoreApplication::translate("Denetim", "Bu satırda")
                                : QCoreApplication::translate("Denetim", "\"%1\" alanının satırında").arg(ad),
                 tirnakliListe(kodlanamayanlar(satir, kodSayfasi)));
    }

    const AlanSatiri a = alanSatiriOku(satir, s.satir);
    const QString ozne = alanAdi(a.gorunenAd());
    switch (s.tur) {
    case SorunTuru::SatirBicimi:
        return QCoreApplication::translate("Denetim", "%1 FMT biçiminde okunamıyor: %2")
            .arg(a.gorunenAd().isEmpty() ? QCoreApplication::translate("Denetim", "Bu alan satırı") : ozne,
                 a.bicimHatalari.join(QStringLiteral("; ")));
    case SorunTuru::SatirTasmasi:
        return QCoreApplication::translate("Denetim", "%1 %2 satırının dışına taşıyor (alanın satırları: %3)")
            .arg(ozne,
                 k.tmBiliniyor ? QCoreApplication::translate("Denetim", "formun %1 TM").arg(k.sinirSatir)
                               : QCoreApplication::translate("Denetim", "sayfanın %1 kabarcık").arg(k.sinirSatir),
                 satirAraligi(a.basSatir, a.sonSatir, sayfa));
    case SorunTuru::SutunTasmasi:
        if (s.sayilar[0] == 0)
            return QCoreApplication::translate("Denetim", "%1 sayfanın %2 sütununun dışına taşıyor (alanın sütunları: %3)")
                .arg(ozne, QString::number(SayfaSutunu), aralik(a.basSutun, a.sonSutun));
        return QCoreApplication::translate("Denetim", "%1 formun %2 sütununun dışına taşıyor (alanın sütunları: %3)")
            .arg(ozne, QString::number(k.sinirSutun), aralik(a.basSutun, a.sonSutun));
    case SorunTuru::KarakterSayisi: {
        const bool dikey = a.dizilim == QLatin1String("D");
        const int gereken = dikey ? a.altSatir() - a.ustSatir() + 1 : a.sagSutun() - a.solSutun() + 1;
        const QStringView veri = a.isaretVar ? a.veri : QStringView();
        return QCoreApplication::translate("Denetim", "%1 %2 dizilimli ve %3 %4 ama verisi %5 karakter")
            .arg(ozne, dikey ? QCoreApplication::translate("Denetim", "DİKEY") : QCoreApplication::translate("Denetim", "YATAY"),
                 QString::number(gereken),
                 dikey ? QCoreApplication::translate("Denetim", "satırlık") : QCoreApplication::translate("Denetim", "sütunluk"),
                 QString::number(veri.size()));
    }
    case SorunTuru::BozucuKarakter: {
        if (s.sayilar[0] == 1)
            return QCoreApplication::translate("Denetim", "\"%1\" alanının adında FMT satırını bozan %2 var; satır geri okunurken ad "
                                  "yanlış ayrılır")
                .arg(a.yazilanAd, tirnakliListe(bozanlar(a.yazilanAd)));
        QStringList veride;
        const QStringList karakterler = bozanlar(a.veri);
        if (!karakterler.isEmpty())
            veride << QCoreApplication::translate("Denetim", "verisinde FMT satırını bozan %1 var").arg(tirnakliListe(karakterler));
        // The design reader finds the end of the data by the first "X=",
        // which a data text ending in "X" brings forward.
        if (a.veri.endsWith(u'X'))
            veride << QCoreApplication::translate("Denetim", "verisi \"X\" ile bitiyor");
        const QString sahibi = a.gorunenAd().isEmpty()
                                   ? QCoreApplication::translate("Denetim", "Adı olmayan alanın")
                                   : QCoreApplication::translate("Denetim", "\"%1\" alanının").arg(a.gorunenAd());
        return QCoreApplication::translate("Denetim", "%1 %2; satır geri okunurken veri ile ad yanlış ayrılır")
            .arg(sahibi, veride.join(QStringLiteral(", ")));
    }
    case SorunTuru::BosAd:
        return QCoreApplication::translate("Denetim", "%1. satırdaki alanın adı yok").arg(a.satirNo);
    case SorunTuru::OrtakKabarcik: {
        const QString diger = k.satirlar.value(s.ilgili - 1);
        const AlanSatiri b = alanSatiriOku(diger, s.ilgili);
        const int r1 = s.sayilar[0], r2 = s.sayilar[1];
        const QString sutunlar = aralik(s.sayilar[2], s.sayilar[3]);
        if (sayfa && sayfa->tmSolda) {
            const auto ustten = [sayfa](int r) { return sayfa->tmSayi - r + 1; };
            return QCoreApplication::translate(
                       "Denetim", "%1, %2 aynı kabarcıkları kullanıyor (ortak kabarcıklar: sayfada satır %3, sütun %4; "
                                  "dosyada satır %5, sütun %4)")
                .arg(ozne, digerAlanla(b), aralik(ustten(r1), ustten(r2)), sutunlar, aralik(r1, r2));
        }
        return QCoreApplication::translate("Denetim",
                                           "%1, %2 aynı kabarcıkları kullanıyor (ortak kabarcıklar: satır %3, sütun %4)")
            .arg(ozne, digerAlanla(b), aralik(r1, r2), sutunlar);
    }
    case SorunTuru::TekrarlananAd:
        return QCoreApplication::translate("Denetim", "\"%1\" adı %2. satırdaki alanda da var; okunan sonuçta iki alan aynı adı taşır")
            .arg(a.ad, QString::number(s.ilgili));
    default:
        return hazirBilgisi(s) ? hazirBilgisi(s)->metin : QString();
    }
}

} // namespace

QString baslikKayitSorunu(const QString &eski, const QString &yeni)
{
    // The digit "4" of a new form always becomes "3"; that is no news.
    QString eskiBaslik = eski;
    if (eskiBaslik.size() >= 7 && eskiBaslik[6] == u'4')
        eskiBaslik[6] = u'3';
    const QString kendiliginden = kayittaBaslik(eski);
    // Only when the fields still say what the old header gave: a header the
    // user typed anew is the user's.
    if (kendiliginden == eskiBaslik || yeni != kendiliginden)
        return {};
    return QCoreApplication::translate("Denetim", "Başlık kaydedildiğinde değişir: \"%1\" yerine \"%2\" yazılır").arg(eski, yeni);
}

QList<Sorun> yazilmayanSatirlar(const QList<TabloSatiri> &satirlar)
{
    if (satirlar.isEmpty() || alanSatirlariYazilir(satirlar.first()))
        return {};
    const auto dolu = [](const TabloSatiri &h) {
        for (int sutun = SutAlanAdi; sutun <= SutUzunluk; ++sutun)
            if (sutun != SutBaslangic && !h.hucre(sutun).isEmpty())
                return true;
        return false;
    };
    if (std::none_of(satirlar.cbegin(), satirlar.cend(), dolu))
        return {};
    const TabloSatiri &ilk = satirlar.first();
    const QString ad = ilk.hucre(SutAlanAdi).toString();
    return {Sorun::hazir(SorunTuru::KayittaDegisir, SorunOnemi::Hata, 2, hepsiKaybolur(satirlar.size()),
                         ad.isEmpty() ? QStringList{} : QStringList{ad})};
}

QList<Sorun> formuDenetle(const QStringList &satirlar)
{
    // However broken the lines are, the caller gets a list: a check that
    // failed inside says so instead of taking the window down with it.
    try {
        return denetle(satirlar);
    } catch (const std::exception &e) {
        return {Sorun::hazir(SorunTuru::SatirBicimi, SorunOnemi::Hata, 1,
                             QCoreApplication::translate("Denetim", "Form denetlenemedi: %1").arg(QString::fromUtf8(e.what())))};
    } catch (...) {
        return {Sorun::hazir(SorunTuru::SatirBicimi, SorunOnemi::Hata, 1,
                             QCoreApplication::translate("Denetim", "Form denetlenemedi"))};
    }
}

Sorun Sorun::hazir(SorunTuru tur, SorunOnemi onem, int satir, const QString &metin, QStringList alanlar,
                   QList<int> ilgili)
{
    Sorun s;
    s.tur = tur;
    s.onem = onem;
    s.satir = satir;
    s.hazirMi = true;
    auto h = std::make_shared<HazirSorun>();
    h->metin = metin;
    h->alanlar = std::move(alanlar);
    h->ilgili = std::move(ilgili);
    s.veri = std::move(h);
    return s;
}

QString Sorun::metin() const
{
    return sorunMetni(*this, nullptr);
}

QString Sorun::metin(const SayfaNumaralari &sayfa) const
{
    return sorunMetni(*this, &sayfa);
}

QList<int> Sorun::ilgiliSatirlar() const
{
    if (const HazirSorun *h = hazirBilgisi(*this))
        return h->ilgili;
    return ilgili > 0 ? QList<int>{ilgili} : QList<int>{};
}

qsizetype Sorun::ilgiliSayisi() const
{
    if (const HazirSorun *h = hazirBilgisi(*this))
        return h->ilgili.size();
    return ilgili > 0 ? 1 : 0;
}

int Sorun::ilgiliSatir(qsizetype i) const
{
    if (const HazirSorun *h = hazirBilgisi(*this))
        return h->ilgili.value(i);
    return i == 0 ? ilgili : 0;
}

QStringList Sorun::alanlar() const
{
    const SorunKaynagi *kaynak = kaynagi(*this);
    if (!kaynak) {
        const HazirSorun *h = hazirBilgisi(*this);
        return h ? h->alanlar : QStringList{};
    }
    const QStringList &satirlar = kaynak->satirlar;
    const QString &satir = satirlar.value(this->satir - 1);
    switch (tur) {
    case SorunTuru::BaslikSayisi:
        return {};
    case SorunTuru::KodlanamazKarakter:
        return {this->satir == 1 ? QString() : koseliAd(satir)};
    case SorunTuru::TekrarlananAd:
        return {alanSatiriOku(satir, this->satir).ad.toString()};
    case SorunTuru::OrtakKabarcik:
        return {alanSatiriOku(satir, this->satir).gorunenAd().toString(),
                alanSatiriOku(satirlar.value(ilgili - 1), ilgili).gorunenAd().toString()};
    default:
        return {alanSatiriOku(satir, this->satir).gorunenAd().toString()};
    }
}
