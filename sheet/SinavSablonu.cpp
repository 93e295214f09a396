#include "sheet/SinavSablonu.h"

#include "document/FmtError.h"
#include "document/FmtSatiri.h"
#include "sheet/AlanHesabi.h"
#include "sheet/FmtSatirlari.h"
#include "sheet/SayfaGeometrisi.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {

// The context must match the one given to QT_TRANSLATE_NOOP below, or the marked range names would
// not find their translations.
QString tr(const char *metin)
{
    return QCoreApplication::translate("SinavSablonu", metin);
}

// Used by prefix, both for a question's choices and for the booklet letters, so the upper limit of
// 5 in those checks is tied to this string's length.
const QString Secenekler = QStringLiteral("ABCDE");
const QString Rakamlar = QStringLiteral("0123456789");

// A caption is drawn in bold capitals of eleven pixels, shrunk only when its
// cells are too narrow: so every caption gets the cells its letters need at
// that size (about nine pixels a letter, two either side), and all of them
// print alike. A narrow field (a one-column branch) widens its block.
int baslikHucresi(const QString &metin)
{
    return std::max(1, int((metin.size() * 9 + 4 + geo::Adim - 1) / geo::Adim));
}

// Both ends are allowed. `ne` arrives untranslated and is translated here, when the message is
// built.
void aralikDenetle(int deger, int en, int cok, const char *ne)
{
    if (deger < en || deger > cok)
        throw FmtError(tr("%1 %2 ile %3 arasında olmalı; %4 verildi").arg(tr(ne)).arg(en).arg(cok).arg(deger));
}

// The cells left of a row that hold its question number (three digits at
// the size the numbers are printed).
constexpr int NumaraHucresi = 2;

// A free cell between every block and the next, and between the blocks and
// the timing-mark strip: ink that touches a mark or another field's bubble
// is what a worn printer or a careless pen turns into a false mark.
constexpr int Aralik = 1;

// One column of questions: the caption's row on top, the numbers' cells on
// the left, the choices' bubbles beside them, one row a question. The
// numbers' cells also keep the column clear of the one before it.
void soruSutunu(SablonParcasi &p, const QString &ad, const QString &baslik, bool baslikGoster, int secenek, int ilk,
                int adet, int x, int ust)
{
    // Appends exactly one field and one block to p. With x 0, ust 5, four choices and ten
    // questions, the bubbles take columns 2..5 and rows 6..15, the caption columns 0..5 of row 5,
    // and the block columns 0..5 of rows 5..15.
    SablonAlani a;
    a.ad = ad;
    a.alan.hucreler = QRect(x + NumaraHucresi, ust + 1, secenek, adet);
    a.alan.duzen = 1;
    a.alan.veri = Secenekler.left(secenek);
    // With duzen 1 the characters run along the rows, so the repeat count is the number of rows,
    // one a question.
    a.alan.tekrar = adet;
    a.notu.baslik = baslik;
    a.notu.baslikGoster = baslikGoster;
    a.notu.baslikHucreleri = QRect(x, ust, secenek + NumaraHucresi, 1);
    a.notu.soruNumaralari = true;
    a.notu.ilkSoru = ilk;
    p.alanlar.append(a);
    p.bloklar.append(QRect(x, ust, secenek + NumaraHucresi, adet + 1));
}

// A subject's field name: its name in capitals, with the column's number
// when the subject takes more than one column.
QString dersAlanAdi(const QString &ad, int sutun, int sutunlar, QLocale::Language dil)
{
    const QString buyuk = alanAdiBuyuk(ad.trimmed(), dil);
    return sutunlar > 1 ? QStringLiteral("%1_%2").arg(buyuk).arg(sutun) : buyuk;
}

// Division rounded up: 45 questions at 20 rows give 64 / 20 = 3 columns. satir must be at least 1,
// which soruBlogu makes sure of before calling.
int sutunAdedi(int soru, int satir) { return (soru + satir - 1) / satir; }

void adDenetle(const QString &ad)
{
    // Trimmed because the field name is built from the trimmed text; a name of blanks would
    // otherwise end up empty.
    if (ad.trimmed().isEmpty())
        throw FmtError(tr("Her dersin bir adı olmalı"));
    for (const QChar c : {u'=', u'[', u']', u'~'})
        if (ad.contains(c))
            throw FmtError(tr("\"%1\" ders adında \"%2\" olamaz: okuyucu satırı yanlış okur").arg(ad, QString(c)));
}

} // namespace

QString alanAdiBuyuk(const QString &ad, QLocale::Language dil)
{
    static const QString turkceHarfler = QStringLiteral("çğıöşüÇĞİÖŞÜ");
    bool turkce = dil == QLocale::Turkish;
    for (const QChar c : ad)
        turkce = turkce || turkceHarfler.contains(c);
    return QLocale(turkce ? QLocale::Turkish : dil).toUpper(ad);
}

// First and last usable column, 0-based and both included, counted from the strip's side: 40
// columns are 0..39 with the strip on the left and 10..49 with it on the right. A count outside
// 1..50 means the full width.
std::pair<int, int> kullanilanSutunlar(int sutunSayisi, bool tmSolda)
{
    const int n = sutunSayisi >= 1 && sutunSayisi <= geo::SutunAdedi ? sutunSayisi : geo::SutunAdedi;
    return tmSolda ? std::pair{0, n - 1} : std::pair{geo::SutunAdedi - n, geo::SutunAdedi - 1};
}

// Sets the letter, layout, characters and name itself and leaves the position to geriYazimSatiri,
// which needs the row count and the strip's side because row and column numbering depend on them.
FmtSatiri sablonSatiri(const SablonAlani &a, int tmSayi, bool tmSolda)
{
    FmtSatiri s;
    s[FsHarf] = QStringLiteral("H");
    s[FsDuzen] = a.alan.duzen == 0 ? QStringLiteral("D") : QStringLiteral("Y");
    s[FsVeri] = a.alan.veri;
    s[FsAd] = a.ad;
    geriYazimSatiri(s, geo::hucredenPiksel(a.alan.hucreler), tmSayi, tmSolda);
    return s;
}

QStringList sinavFormuSatirlari(const SinavFormu &f)
{
    TasarimVerisi veri;
    veri.baslik() = f.baslik;
    QMap<int, Alan> alanlar;
    for (int i = 0; i < f.alanlar.size(); ++i) {
        // Line and area share the key i + 1, counted from 1; the model is handed both, so the two
        // must stay in step.
        veri.satir(i + 1) = sablonSatiri(f.alanlar[i], f.ayar.TMSayi, f.ayar.TMSolda);
        alanlar.insert(i + 1, f.alanlar[i].alan);
    }
    TasarimModeli model;
    model.ac(f.ayar, std::move(veri), std::move(alanlar));
    return model.geriYaz();
}

SinavFormu sinavFormu(const SinavSablonu &g)
{
    aralikDenetle(g.tmSayi, 10, geo::ResimSatirAdedi, QT_TRANSLATE_NOOP("SinavSablonu", "Satır sayısı"));
    aralikDenetle(g.sutunSayisi, 10, geo::SutunAdedi, QT_TRANSLATE_NOOP("SinavSablonu", "Sütun sayısı"));
    aralikDenetle(g.ogrenciNoHane, 0, geo::SutunAdedi, QT_TRANSLATE_NOOP("SinavSablonu", "Öğrenci numarasının hane sayısı"));
    aralikDenetle(g.adHarf, 0, geo::SutunAdedi, QT_TRANSLATE_NOOP("SinavSablonu", "Adın harf sayısı"));
    aralikDenetle(g.sinifHane, 0, geo::SutunAdedi, QT_TRANSLATE_NOOP("SinavSablonu", "Sınıfın hane sayısı"));
    aralikDenetle(g.enFazlaSatir, 0, geo::ResimSatirAdedi, QT_TRANSLATE_NOOP("SinavSablonu", "Bir sütundaki en çok soru"));
    if (g.kitapcikTuru != 0 && (g.kitapcikTuru < 2 || g.kitapcikTuru > 5))
        throw FmtError(tr("Kitapçık türü sayısı 0 (yok) ya da 2 ile 5 arasında olmalı; %1 verildi").arg(g.kitapcikTuru));
    if (g.subeler.size() > geo::ResimSatirAdedi || g.subeler.contains(u'=') || g.subeler.contains(u'[')
        || g.subeler.contains(u']') || g.subeler.contains(u'~'))
        throw FmtError(tr("Şube harfleri okunabilir olmalı: en çok %1 harf, \"=\", \"[\", \"]\" ya da \"~\" olmadan")
                           .arg(geo::ResimSatirAdedi));

    SinavFormu f;
    f.ayar.TMSayi = g.tmSayi;
    f.ayar.TMSolda = g.tmSolda;
    FmtBasligi b;
    b.tmSayi = IkiHane(QString::number(g.tmSayi));
    b.sutunSayisi = IkiHane(QString::number(g.sutunSayisi));
    b.surum = QStringLiteral("4");
    b.taraf = g.tmSolda ? QStringLiteral("T") : QStringLiteral("D");
    f.baslik = b.yaz();

    const auto [ilkSutun, sonSutun] = kullanilanSutunlar(g.sutunSayisi, g.tmSolda);
    // The column next to the strip stays empty (see Aralik).
    const int sol = g.tmSolda ? ilkSutun + Aralik : ilkSutun;
    const int sag = g.tmSolda ? sonSutun : sonSutun - Aralik;
    const int genislik = sag - sol + 1;
    // Messages name the columns the user declared; what is too much is
    // counted against the ones the fields may use.
    const int bildirilen = sonSutun - ilkSutun + 1;

    // Field names: the reader's record names them, so no two may be alike.
    QSet<QString> adlar;
    for (const DersGirdisi &d : g.dersler) {
        adDenetle(d.ad);
        if (d.soruSayisi < 1 || d.soruSayisi > 999)
            throw FmtError(tr("\"%1\" dersinin soru sayısı 1 ile 999 arasında olmalı; %2 verildi").arg(d.ad).arg(d.soruSayisi));
        if (d.secenekSayisi != 4 && d.secenekSayisi != 5)
            throw FmtError(tr("\"%1\" dersinin seçenek sayısı 4 (ABCD) ya da 5 (ABCDE) olmalı; %2 verildi")
                               .arg(d.ad)
                               .arg(d.secenekSayisi));
        const QString buyuk = dersAlanAdi(d.ad, 1, 1, g.dil);
        if (adlar.contains(buyuk))
            throw FmtError(tr("\"%1\" adı iki kez verildi; her alanın adı ayrı olmalı").arg(d.ad.trimmed()));
        adlar.insert(buyuk);
    }

    // ---- The title and the name and signature line, across the form --------
    int satir = 0;
    if (!g.formAdi.trimmed().isEmpty()) {
        f.metinler.append({QRect(sol, satir, genislik, 2), g.formAdi.trimmed(), 14.0, true, Qt::AlignCenter});
        f.bloklar.append(f.metinler.last().hucreler);
        satir += 2;
    }
    f.metinler.append({QRect(sol, satir, genislik, 1),
                       tr("Adı Soyadı: ......................................................    İmza: ....................."),
                       9.0, false, Qt::AlignLeft | Qt::AlignVCenter});
    f.bloklar.append(f.metinler.last().hucreler);
    satir += 2;   // and a row clear of it

    // ---- The student's blocks, side by side ----------------------------------
    struct Kimlik
    {
        QString ad, baslik, veri;
        int sutun = 0;
        bool dikey = true;
    };
    // The names are the form's words, not the interface's: they stay in the
    // file whatever language opens it later, and a reader's records use them.
    const bool ingilizce = g.dil == QLocale::English;
    const auto kimlikAdi = [ingilizce](const char *turkce, const char *english) {
        return QString::fromUtf8(ingilizce ? english : turkce);
    };
    QList<Kimlik> kimlikler;
    if (g.ogrenciNoHane > 0)
        kimlikler.append({kimlikAdi("NUMARA", "NUMBER"), tr("ÖĞRENCİ NO"), Rakamlar, g.ogrenciNoHane, true});
    if (g.adHarf > 0)
        // An English name needs Q, W and X, which the Turkish alphabet lacks.
        kimlikler.append({kimlikAdi("AD", "NAME"), tr("ADI SOYADI"),
                          ingilizce ? QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") : QString::fromUtf16(TurkAlfabesi),
                          g.adHarf, true});
    if (g.sinifHane > 0)
        kimlikler.append({kimlikAdi("SINIF", "CLASS"), tr("SINIF"), Rakamlar, g.sinifHane, true});
    if (!g.subeler.isEmpty())
        kimlikler.append({kimlikAdi("ŞUBE", "BRANCH"), tr("ŞUBE"), g.subeler, 1, true});
    if (g.kitapcikTuru > 0)
        kimlikler.append({kimlikAdi("KİTAPÇIK", "BOOKLET"), tr("KİTAPÇIK"), Secenekler.left(g.kitapcikTuru), 1, false});
    for (const Kimlik &k : kimlikler)
        if (adlar.contains(k.ad))
            throw FmtError(tr("\"%1\" adı öğrenci bilgilerinin alanına ayrılmış; derse başka bir ad verin").arg(k.ad));

    const int bantUst = satir;
    const qsizetype ilkKimlikAlani = f.alanlar.size();
    const qsizetype ilkKimlikBlogu = f.bloklar.size();
    int x = sol;
    int bantAlt = bantUst;   // the first row below the band
    QString enUzun;
    int enUzunYukseklik = 0;
    for (const Kimlik &k : kimlikler) {
        // Vertical: caption, write-in boxes, then one row a character.
        // The booklet: caption, then one row of its letters.
        const int alanGenislik = k.dikey ? k.sutun : int(k.veri.size());
        const int alanYukseklik = k.dikey ? int(k.veri.size()) : 1;
        const int ustBosluk = k.dikey ? 2 : 1;
        const int w = std::max(alanGenislik, baslikHucresi(k.baslik));
        const int h = alanYukseklik + ustBosluk;
        SablonAlani a;
        a.ad = k.ad;
        a.alan.hucreler = QRect(x, bantUst + ustBosluk, alanGenislik, alanYukseklik);
        a.alan.duzen = k.dikey ? 0 : 1;
        a.alan.veri = k.veri;
        a.alan.tekrar = k.dikey ? k.sutun : 1;
        a.notu.baslik = k.baslik;
        a.notu.baslikHucreleri = QRect(x, bantUst, w, 1);
        a.notu.yazmaKutulari = k.dikey;
        f.alanlar.append(a);
        f.bloklar.append(QRect(x, bantUst, w, h));
        if (h > enUzunYukseklik) {
            enUzunYukseklik = h;
            enUzun = k.baslik;
        }
        bantAlt = std::max(bantAlt, bantUst + h);
        x += w + 1;
    }
    const int bantSag = x - 1;   // first column right of the band (with its gap)
    if (!kimlikler.isEmpty() && bantSag > sag + 1)
        throw FmtError(tr("Öğrenci bilgileri (numara, ad, sınıf, şube, kitapçık) %1 sütuna sığmıyor: %2 sütun fazla")
                           .arg(bildirilen)
                           .arg(bantSag - sag - 1));
    if (bantAlt > g.tmSayi)
        throw FmtError(tr("\"%1\" bloğu %2 satırlık forma sığmıyor: %3 satır fazla")
                           .arg(enUzun)
                           .arg(g.tmSayi)
                           .arg(bantAlt - g.tmSayi));

    // ---- The subjects, column after column ------------------------------------
    // Under the band the columns start a row below it; right of it they run
    // from the band's top to the form's last row. A subject starts a column
    // of its own and fills as many as its questions need.
    const int altUst = kimlikler.isEmpty() ? bantUst : bantAlt + 1;
    const int yanSol = kimlikler.isEmpty() ? sol : bantSag + 1;
    auto sutunUstu = [&](int x0) { return x0 < yanSol ? altUst : bantUst; };
    auto sutunSatiri = [&](int x0) {
        const int bos = g.tmSayi - sutunUstu(x0) - 1;   // less the caption's row
        return g.enFazlaSatir > 0 ? std::min(bos, g.enFazlaSatir) : bos;
    };

    struct Sutun
    {
        QString ad, baslik;
        bool baslikGoster;
        int secenek, ilk, adet, x, ust;
    };
    QList<Sutun> sutunlar;
    x = sol;
    int sigmayanSoru = 0;
    int enSag = sag;
    for (const DersGirdisi &d : g.dersler) {
        const int w = d.secenekSayisi + NumaraHucresi + Aralik;   // a column and the gap after it
        // The columns this subject will take, to name them: found first,
        // placed after.
        struct Yer
        {
            int x, ust, adet;
        };
        QList<Yer> yerler;
        int kalan = d.soruSayisi;
        int xd = x;
        while (kalan > 0) {
            int adet = sutunSatiri(xd);
            if (adet < 1 && xd < yanSol) {
                xd = std::max(xd, yanSol);   // no row left under the band: beside it
                continue;
            }
            if (adet < 1)
                throw FmtError(tr("Derslere satır kalmadı: %1 satırlık formda en az %2 satır daha gerekir")
                                   .arg(g.tmSayi)
                                   .arg(1 - adet));
            adet = std::min(adet, kalan);
            yerler.append({xd, sutunUstu(xd), adet});
            if (xd + w - 1 - Aralik > sag)
                sigmayanSoru += adet;
            enSag = std::max(enSag, xd + w - 1 - Aralik);
            kalan -= adet;
            xd += w;
        }
        int ilk = 1;
        for (int i = 0; i < yerler.size(); ++i) {
            const Yer &y = yerler[i];
            sutunlar.append({dersAlanAdi(d.ad, i + 1, int(yerler.size()), g.dil), d.ad.trimmed(), i == 0, d.secenekSayisi,
                             ilk, y.adet, y.x, y.ust});
            ilk += y.adet;
        }
        x = xd;
    }
    if (sigmayanSoru > 0)
        throw FmtError(tr("Dersler %1 sütuna sığmıyor: %2 soru için %3 sütun daha gerekir")
                           .arg(bildirilen)
                           .arg(sigmayanSoru)
                           .arg(enSag - sag));

    // The columns found packed to the left are spread over the form's width,
    // the slack shared out between them, as an exam centre's sheet uses its
    // whole page. A column only moves right, so one under the band stays
    // under it and one beside it stays beside it; the gaps only grow.
    if (!sutunlar.isEmpty()) {
        const Sutun &son = sutunlar.last();
        const int bosluk = sag - (son.x + son.secenek + NumaraHucresi - 1);
        const int n = int(sutunlar.size());
        for (int i = 0; i < n; ++i) {
            Sutun &s = sutunlar[i];
            const int kayma = n > 1 ? bosluk * i / (n - 1) : 0;
            soruSutunu(f, s.ad, s.baslik, s.baslikGoster, s.secenek, s.ilk, s.adet, s.x + kayma, s.ust);
        }
    }

    // The student's blocks likewise across the top, when no subject stands
    // beside them to take the room: the last block ends at the far side.
    const bool yanindaSutun = std::any_of(sutunlar.cbegin(), sutunlar.cend(),
                                          [&](const Sutun &s) { return s.ust == bantUst; });
    const int n = int(kimlikler.size());
    if (n > 1 && !yanindaSutun) {
        const int bosluk = sag - (bantSag - 1);
        for (int i = 0; i < n; ++i) {
            const QPoint kayma(bosluk * i / (n - 1), 0);
            SablonAlani &a = f.alanlar[ilkKimlikAlani + i];
            a.alan.hucreler.translate(kayma);
            if (a.notu.baslikHucreleri)
                a.notu.baslikHucreleri->translate(kayma);
            f.bloklar[ilkKimlikBlogu + i].translate(kayma);
        }
    }
    return f;
}

SablonParcasi soruBlogu(const SoruBlogu &g, QPoint hucre, int tmSayi, int sol, int sag)
{
    adDenetle(g.ad);
    if (g.soruSayisi < 1 || g.soruSayisi > 999)
        throw FmtError(tr("Soru sayısı 1 ile 999 arasında olmalı; %1 verildi").arg(g.soruSayisi));
    if (g.secenekSayisi != 4 && g.secenekSayisi != 5)
        throw FmtError(tr("Seçenek sayısı 4 (ABCD) ya da 5 (ABCDE) olmalı; %1 verildi").arg(g.secenekSayisi));
    if (g.ilkSoru < 0)
        throw FmtError(tr("İlk soru numarası 0 ya da daha büyük olmalı; %1 verildi").arg(g.ilkSoru));
    const int ust = hucre.y();
    const int bos = tmSayi - ust - 1;
    if (bos < 1)
        throw FmtError(tr("Soru bloğu bu satırdan başlayınca forma sığmıyor: başlığıyla en az 2 satır gerekir, %1 satır var")
                           .arg(std::max(tmSayi - ust, 0)));
    const int satir = g.enFazlaSatir > 0 ? std::min(bos, g.enFazlaSatir) : bos;
    const int w = g.secenekSayisi + NumaraHucresi + Aralik;   // a column and the gap after it
    const int sutunlar = sutunAdedi(g.soruSayisi, satir);
    const int sagKenar = hucre.x() + sutunlar * w - 1 - Aralik;
    if (hucre.x() < sol)
        throw FmtError(tr("Soru bloğu formun sütunlarının dışında başlıyor: %1 sütun sağa alın").arg(sol - hucre.x()));
    if (sagKenar > sag)
        throw FmtError(tr("%1 soruluk blok %2 sütuna bölününce sığmıyor: %3 sütun fazla")
                           .arg(g.soruSayisi)
                           .arg(sutunlar)
                           .arg(sagKenar - sag));

    SablonParcasi p;
    int kalan = g.soruSayisi;
    int ilk = g.ilkSoru;
    for (int i = 0; i < sutunlar; ++i) {
        const int adet = std::min(kalan, satir);
        soruSutunu(p, dersAlanAdi(g.ad, i + 1, sutunlar, g.dil), g.ad.trimmed(), i == 0, g.secenekSayisi, ilk, adet,
                   hucre.x() + i * w, ust);
        ilk += adet;
        kalan -= adet;
    }
    return p;
}
