#include "document/Denetim.h"

#include "document/AlanOzeti.h"
#include "document/FmtDocument.h"
#include "document/FmtError.h"
#include "document/Sayi.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringEncoder>

#include <algorithm>
#include <vector>

namespace {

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
// order, each line's in the order found.
struct Toplayici
{
    std::vector<Sorun> sorunlar;

    void ekle(SorunTuru tur, SorunOnemi onem, int satir, QStringList alanlar, QString metin,
              QList<int> ilgili = {})
    {
        if (satir < 1)
            return;
        Sorun s;
        s.tur = tur;
        s.onem = onem;
        s.satir = satir;
        s.ilgiliSatirlar = std::move(ilgili);
        s.alanlar = std::move(alanlar);
        s.metin = std::move(metin);
        sorunlar.push_back(std::move(s));
    }

    QList<Sorun> satirSirasiyla()
    {
        // A stable sort by line, counting: the problems of one line keep
        // the order they were found in.
        int enBuyuk = 0;
        for (const Sorun &s : sorunlar)
            enBuyuk = std::max(enBuyuk, s.satir);
        std::vector<qsizetype> yer(std::size_t(enBuyuk) + 2, 0);
        for (const Sorun &s : sorunlar)
            ++yer[std::size_t(s.satir) + 1];
        for (std::size_t i = 1; i < yer.size(); ++i)
            yer[i] += yer[i - 1];
        // The order first, then each problem moved once into its place.
        std::vector<std::size_t> sira(sorunlar.size());
        for (std::size_t i = 0; i < sorunlar.size(); ++i)
            sira[std::size_t(yer[std::size_t(sorunlar[i].satir)]++)] = i;
        QList<Sorun> sonuc;
        sonuc.reserve(qsizetype(sorunlar.size()));
        for (const std::size_t i : sira)
            sonuc.append(std::move(sorunlar[i]));
        return sonuc;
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
// back.
QStringList bozanlar(QStringView metin)
{
    QStringList sonuc;
    if (metin.contains(u"=X"))
        sonuc << QStringLiteral("=X");
    else if (metin.contains(u'='))
        sonuc << QStringLiteral("=");
    for (const char16_t c : {u'[', u']', u'~'})
        if (metin.contains(QChar(c)))
            sonuc << QString(QChar(c));
    return sonuc;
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
        t.ekle(SorunTuru::BaslikSayisi, SorunOnemi::Hata, 1, {},
               QCoreApplication::translate("Denetim", "Başlıktaki TM sayısı \"%1\" geçerli değil: 01 ile %2 arasında iki basamaklı bir "
                              "sayı olmalı")
                   .arg(tm.left(12), QString::number(SayfaSatiri)));
    }
    if (ikiBasamak(sutun, &deger) && deger >= 1 && deger <= SayfaSutunu) {
        // Behind a TM number of the wrong width the column count is read
        // from the wrong place: it bounds nothing then.
        if (tm.size() == 2) {
            s.sutun = deger;
            s.sutunBiliniyor = true;
        }
    } else {
        t.ekle(SorunTuru::BaslikSayisi, SorunOnemi::Hata, 1, {},
               QCoreApplication::translate("Denetim", "Başlıktaki sütun sayısı \"%1\" geçerli değil: 01 ile %2 arasında iki basamaklı bir "
                              "sayı olmalı")
                   .arg(sutun.left(12), QString::number(SayfaSutunu)));
    }
    return s;
}

void alaniDenetle(const AlanSatiri &a, const Sinirlar &sinir, Toplayici &t)
{
    // The texts naming the field are made only for a field with a problem.
    const auto ad = [&a] { return QStringList{a.gorunenAd().toString()}; };
    const auto ozne = [&a] { return alanAdi(a.gorunenAd()); };
    if (!a.bicimHatalari.isEmpty())
        t.ekle(SorunTuru::SatirBicimi, SorunOnemi::Hata, a.satirNo, ad(),
               QCoreApplication::translate("Denetim", "%1 FMT biçiminde okunamıyor: %2")
                   .arg(a.gorunenAd().isEmpty() ? QCoreApplication::translate("Denetim", "Bu alan satırı") : ozne(),
                        a.bicimHatalari.join(QStringLiteral("; "))));

    if (a.konumlarVar) {
        if (a.ustSatir() < 1 || a.altSatir() > sinir.satir)
            t.ekle(SorunTuru::SatirTasmasi, SorunOnemi::Hata, a.satirNo, ad(),
                   QCoreApplication::translate("Denetim", "%1 %2 satırının dışına taşıyor (alanın satırları: %3)")
                       .arg(ozne(),
                            sinir.tmBiliniyor ? QCoreApplication::translate("Denetim", "formun %1 TM").arg(sinir.satir)
                                              : QCoreApplication::translate("Denetim", "sayfanın %1 kabarcık").arg(sinir.satir),
                            aralik(a.basSatir, a.sonSatir)));
        if (a.solSutun() < 1 || a.sagSutun() > SayfaSutunu)
            t.ekle(SorunTuru::SutunTasmasi, SorunOnemi::Hata, a.satirNo, ad(),
                   QCoreApplication::translate("Denetim", "%1 sayfanın %2 sütununun dışına taşıyor (alanın sütunları: %3)")
                       .arg(ozne(), QString::number(SayfaSutunu), aralik(a.basSutun, a.sonSutun)));
        else if (sinir.sutunBiliniyor && a.sagSutun() > sinir.sutun)
            t.ekle(SorunTuru::SutunTasmasi, SorunOnemi::Hata, a.satirNo, ad(),
                   QCoreApplication::translate("Denetim", "%1 formun %2 sütununun dışına taşıyor (alanın sütunları: %3)")
                       .arg(ozne(), QString::number(sinir.sutun), aralik(a.basSutun, a.sonSutun)));

        const bool dikey = a.dizilim == QLatin1String("D");
        if (dikey || a.dizilim == QLatin1String("Y")) {
            const int gereken = dikey ? a.altSatir() - a.ustSatir() + 1 : a.sagSutun() - a.solSutun() + 1;
            const QStringView veri = a.isaretVar ? a.veri : QStringView();
            if (veri.size() != gereken)
                t.ekle(SorunTuru::KarakterSayisi, SorunOnemi::Hata, a.satirNo, ad(),
                       QCoreApplication::translate("Denetim", "%1 %2 dizilimli ve %3 %4 ama verisi %5 karakter")
                           .arg(ozne(), dikey ? QCoreApplication::translate("Denetim", "DİKEY") : QCoreApplication::translate("Denetim", "YATAY"),
                                QString::number(gereken),
                                dikey ? QCoreApplication::translate("Denetim", "satırlık") : QCoreApplication::translate("Denetim", "sütunluk"),
                                QString::number(veri.size())));
        }
    }

    if (a.isaretVar) {
        QStringList veride;
        const QStringList karakterler = bozanlar(a.veri);
        if (!karakterler.isEmpty())
            veride << QCoreApplication::translate("Denetim", "verisinde FMT satırını bozan %1 var").arg(tirnakliListe(karakterler));
        // The design reader finds the end of the data by the first "X=",
        // which a data text ending in "X" brings forward.
        if (a.veri.endsWith(u'X'))
            veride << QCoreApplication::translate("Denetim", "verisi \"X\" ile bitiyor");
        if (!veride.isEmpty()) {
            const QString sahibi = a.gorunenAd().isEmpty()
                                       ? QCoreApplication::translate("Denetim", "Adı olmayan alanın")
                                       : QCoreApplication::translate("Denetim", "\"%1\" alanının").arg(a.gorunenAd());
            t.ekle(SorunTuru::BozucuKarakter, SorunOnemi::Hata, a.satirNo, ad(),
                   QCoreApplication::translate("Denetim", "%1 %2; satır geri okunurken veri ile ad yanlış ayrılır")
                       .arg(sahibi, veride.join(QStringLiteral(", "))));
        }
        const QStringList adda = bozanlar(a.yazilanAd);
        if (!adda.isEmpty())
            t.ekle(SorunTuru::BozucuKarakter, SorunOnemi::Hata, a.satirNo, ad(),
                   QCoreApplication::translate("Denetim", "\"%1\" alanının adında FMT satırını bozan %2 var; satır geri okunurken ad "
                                  "yanlış ayrılır")
                       .arg(a.yazilanAd, tirnakliListe(adda)));
    }

    // Without its "=X=[" ... "]" the line has no place for a name at all;
    // the line's shape is the problem then.
    if (a.ad.isEmpty() && a.yazilanAd.isEmpty() && a.isaretVar)
        t.ekle(SorunTuru::BosAd, SorunOnemi::Uyari, a.satirNo, ad(),
               QCoreApplication::translate("Denetim", "%1. satırdaki alanın adı yok").arg(a.satirNo));
}

// Every bubble of the sheet remembers the first field that took it; a later
// field on a taken bubble shares it. Cells off the sheet hold no bubble.
void ortakKabarciklariDenetle(const std::vector<AlanSatiri> &alanlar, const Sinirlar &sinir, Toplayici &t)
{
    std::vector<int> sahip(std::size_t(SayfaSatiri + 1) * (SayfaSutunu + 1), -1);
    // Looked up once: a form laid over itself has a clash on every line.
    const QString ortakKalip = QCoreApplication::translate(
        "Denetim", "%1, %2 aynı kabarcıkları kullanıyor (ortak kabarcıklar: satır %3, sütun %4)");
    std::vector<int> digerleri;
    for (int i = 0; i < int(alanlar.size()); ++i) {
        const AlanSatiri &a = alanlar[std::size_t(i)];
        if (!a.konumlarVar)
            continue;
        const int ust = std::max(1, a.ustSatir()), alt = std::min(sinir.satir, a.altSatir());
        const int sol = std::max(1, a.solSutun()), sag = std::min(SayfaSutunu, a.sagSutun());
        digerleri.clear();
        for (int r = ust; r <= alt; ++r) {
            for (int c = sol; c <= sag; ++c) {
                int &hucre = sahip[std::size_t(r) * (SayfaSutunu + 1) + std::size_t(c)];
                if (hucre < 0)
                    hucre = i;
                else if (hucre != i && std::find(digerleri.begin(), digerleri.end(), hucre) == digerleri.end())
                    digerleri.push_back(hucre);
            }
        }
        std::sort(digerleri.begin(), digerleri.end());
        for (int j : digerleri) {
            const AlanSatiri &b = alanlar[std::size_t(j)];
            const int r1 = std::max(ust, b.ustSatir()), r2 = std::min(alt, b.altSatir());
            const int c1 = std::max(sol, b.solSutun()), c2 = std::min(sag, b.sagSutun());
            QString metin = ortakKalip.arg(alanAdi(a.gorunenAd()), digerAlanla(b), aralik(r1, r2), aralik(c1, c2));
            t.ekle(SorunTuru::OrtakKabarcik, SorunOnemi::Hata, a.satirNo,
                   {a.gorunenAd().toString(), b.gorunenAd().toString()}, std::move(metin), {b.satirNo});
        }
    }
}

void adlariDenetle(const std::vector<AlanSatiri> &alanlar, Toplayici &t)
{
    QHash<QStringView, int> ilkSatir;
    ilkSatir.reserve(qsizetype(alanlar.size()));
    for (const AlanSatiri &a : alanlar) {
        if (a.ad.isEmpty())
            continue;
        const auto bulunan = ilkSatir.constFind(a.ad);
        if (bulunan == ilkSatir.cend()) {
            ilkSatir.insert(a.ad, a.satirNo);
            continue;
        }
        t.ekle(SorunTuru::TekrarlananAd, SorunOnemi::Uyari, a.satirNo, {a.ad.toString()},
               QCoreApplication::translate("Denetim", "\"%1\" adı %2. satırdaki alanda da var; okunan sonuçta iki alan aynı adı taşır")
                   .arg(a.ad, QString::number(*bulunan)),
               {*bulunan});
    }
}

// What the program writes back from a line it has read, with nothing
// changed in between: open (form name from the header, then the table) and
// save (the text composed from the table). The digit "4" of a new form's
// header and the direction suffix are dropped on every save by design, so
// they do not count as changes.
void kayitDenetle(const QStringList &satirlar, Toplayici &t)
{
    FmtDocument belge;
    const QString &baslik = satirlar.first();
    try {
        fmtBelgesiniAc(belge, satirlar);
    } catch (const FmtError &e) {
        int hatali = 0;
        while (hatali < int(belge.Satirlar.size()) && !belge.Satirlar[hatali].hucre(SutUzunluk).isEmpty())
            ++hatali;
        const int satirNo = hatali + 2;
        const QString ad = koseliAd(satirlar.value(satirNo - 1));
        t.ekle(SorunTuru::KayittaDegisir, SorunOnemi::Hata, satirNo, {ad},
               QCoreApplication::translate("Denetim", "%1 açılırken okunamıyor (%2): dosya açıldığında bu satır ve sonrakiler tabloya "
                              "gelmez, kaydedilirse kaybolur")
                   .arg(ad.isEmpty() ? QCoreApplication::translate("Denetim", "Bu satır") : alanAdi(ad), e.mesaj()));
        return;
    }
    TablodanMetinOlustur(belge);
    const QStringList &yeni = belge.Metin;

    const QString baslikSorunu = baslikKayitSorunu(baslik, yeni.value(0));
    if (!baslikSorunu.isEmpty())
        t.ekle(SorunTuru::KayittaDegisir, SorunOnemi::Hata, 1, {}, baslikSorunu);

    if (yeni.size() < satirlar.size()) {
        t.ekle(SorunTuru::KayittaDegisir, SorunOnemi::Hata, 2, {koseliAd(satirlar[1])},
               QCoreApplication::translate("Denetim", "Kaydedildiğinde %1 alan satırının hepsi kaybolur: ilk alan satırının başlangıç "
                              "satırı boş")
                   .arg(satirlar.size() - 1));
        return;
    }
    for (int i = 1; i < satirlar.size() && i < yeni.size(); ++i) {
        QStringView eski = satirlar[i];
        const qsizetype kapa = eski.lastIndexOf(u']');
        if (kapa >= 0 && eski.size() - kapa - 1 <= 3 && eski.mid(kapa + 1, 1) == QLatin1String("~"))
            eski.truncate(kapa + 1);
        if (eski != yeni[i]) {
            const QString ad = koseliAd(satirlar[i]);
            t.ekle(SorunTuru::KayittaDegisir, SorunOnemi::Hata, i + 1, {ad},
                   QCoreApplication::translate("Denetim", "%1 kaydedildiğinde değişir: \"%2\" yerine \"%3\" yazılır")
                       .arg(ad.isEmpty() ? QCoreApplication::translate("Denetim", "Bu satır") : alanAdi(ad), eski, yeni[i]));
        }
    }
}

QList<Sorun> denetle(const QStringList &satirlar)
{
    Toplayici t;
    if (satirlar.isEmpty()) {
        t.ekle(SorunTuru::BaslikSayisi, SorunOnemi::Hata, 1, {},
               QCoreApplication::translate("Denetim", "Form boş: başlık satırı yok"));
    } else {
        const Sinirlar sinir = basligiDenetle(satirlar.first(), t);

        std::vector<AlanSatiri> alanlar;
        alanlar.reserve(std::size_t(satirlar.size()));
        for (int i = 1; i < satirlar.size(); ++i) {
            alanlar.push_back(alanSatiriOku(satirlar[i], i + 1));
            alaniDenetle(alanlar.back(), sinir, t);
        }
        ortakKabarciklariDenetle(alanlar, sinir, t);
        adlariDenetle(alanlar, t);

        KodSayfasi kodSayfasi;
        for (int i = 0; i < satirlar.size(); ++i) {
            const QStringList yok = kodlanamayanlar(satirlar[i], kodSayfasi);
            if (yok.isEmpty())
                continue;
            const QString ad = i == 0 ? QString() : koseliAd(satirlar[i]);
            t.ekle(SorunTuru::KodlanamazKarakter, SorunOnemi::Hata, i + 1, {ad},
                   QCoreApplication::translate("Denetim", "%1 Windows-1254 (Türkçe) kod sayfasında olmayan %2 var; dosya bu "
                                  "karakterlerle yazılamaz")
                       .arg(i == 0 ? QCoreApplication::translate("Denetim", "Başlıkta")
                                   : ad.isEmpty() ? QCoreApplication::translate("Denetim", "Bu satırda")
                                                  : QCoreApplication::translate("Denetim", "\"%1\" alanının satırında").arg(ad),
                            tirnakliListe(yok)));
        }
        kayitDenetle(satirlar, t);
    }

    return t.satirSirasiyla();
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

QList<Sorun> formuDenetle(const QStringList &satirlar)
{
    // However broken the lines are, the caller gets a list: a check that
    // failed inside says so instead of taking the window down with it.
    try {
        return denetle(satirlar);
    } catch (const std::exception &e) {
        Sorun s;
        s.satir = 1;
        s.metin = QCoreApplication::translate("Denetim", "Form denetlenemedi: %1").arg(QString::fromUtf8(e.what()));
        return {s};
    } catch (...) {
        Sorun s;
        s.satir = 1;
        s.metin = QCoreApplication::translate("Denetim", "Form denetlenemedi");
        return {s};
    }
}
