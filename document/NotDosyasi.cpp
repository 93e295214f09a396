#include "document/NotDosyasi.h"

#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "document/FmtSatiri.h"
#include "document/NotResimleri.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

// The messages come from free functions, so the translation context is fixed here instead of
// coming from a class.
QString tr(const char *metin)
{
    return QCoreApplication::translate("NotDosyasi", metin);
}

constexpr auto Uzanti = QLatin1StringView("vmnot");
// Cells beyond this are no sheet's: a bound that keeps every sum of places
// far from overflowing.
constexpr int EnBuyukHucre = 10000;
// The message shows this many things ignored; the rest are counted.
constexpr int GosterilenSorun = 15;

// Gives lowercase hex, 64 characters. Writing and reading both go through here, so the stored text
// can be compared as it stands.
QString ozet(const QByteArray &baytlar)
{
    return QString::fromLatin1(QCryptographicHash::hash(baytlar, QCryptographicHash::Sha256).toHex());
}

// The order is the one Okuyucu::hucreler reads back: column, row, width, height. Changing it on
// one side alone would still read as a valid rectangle, only in the wrong place.
QJsonArray hucreDizisi(const QRect &r)
{
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

// The words must be those metinleriOku accepts for "yatay". An alignment that is neither centred
// nor right, such as justified, is written as "sol".
QString yatayAdi(Qt::Alignment hiza)
{
    if (hiza & Qt::AlignHCenter)
        return QStringLiteral("orta");
    if (hiza & Qt::AlignRight)
        return QStringLiteral("sag");
    return QStringLiteral("sol");
}

// Here the fallback is the middle: with neither top nor bottom set the word is "orta".
// metinleriOku knows the same three words.
QString dikeyAdi(Qt::Alignment hiza)
{
    if (hiza & Qt::AlignTop)
        return QStringLiteral("ust");
    if (hiza & Qt::AlignBottom)
        return QStringLiteral("alt");
    return QStringLiteral("orta");
}

// A picture inside the form's folder is written relative to it, so the
// folder can be moved or copied whole; one elsewhere keeps its full path.
QString resimYoluYaz(const QString &yol, const QString &klasor)
{
    if (klasor.isEmpty() || QDir::isRelativePath(yol))
        return yol;
    if (!klasorunIcinde(QDir::cleanPath(yol), klasor))
        return yol;
    return QDir(klasor).relativeFilePath(yol);
}

// ---- Reading ---------------------------------------------------------------

// One element of an array being read: collects what of it was ignored.
class Okuyucu
{
public:
    // The problem list is held by reference and must outlive the reader. The readers below share
    // one rule: an absent key gives nullopt silently, a wrong value gives nullopt and a line in
    // the list. A caller can thus use value_or with the default and needs no error handling of its
    // own.
    Okuyucu(const QJsonObject &nesne, QString neresi, QStringList &sorunlar)
        : m_nesne(nesne), m_neresi(std::move(neresi)), m_sorunlar(sorunlar)
    {
    }

    bool var(const char *anahtar) const { return m_nesne.contains(QLatin1StringView(anahtar)); }

    void yokSay(const char *anahtar, const QString &neden)
    {
        m_sorunlar << tr("%1: \"%2\" yok sayıldı (%3)").arg(m_neresi, QLatin1StringView(anahtar), neden);
    }

    // Both bounds are allowed values. JSON has one number type, so 3 and 3.0 are both taken as 3,
    // while 3.5 and "3" are refused.
    std::optional<int> tamSayi(const char *anahtar, int enAz, int enCok)
    {
        if (!var(anahtar))
            return std::nullopt;
        const QJsonValue d = m_nesne.value(QLatin1StringView(anahtar));
        const double x = d.toDouble(std::nan(""));
        if (!d.isDouble() || !std::isfinite(x) || x != std::floor(x)) {
            yokSay(anahtar, tr("bir tam sayı değil"));
            return std::nullopt;
        }
        // The range is tested while the value is still a double, because converting a double that
        // does not fit into an int is undefined.
        if (x < enAz || x > enCok) {
            yokSay(anahtar, tr("%1 ile %2 arasında değil").arg(enAz).arg(enCok));
            return std::nullopt;
        }
        return int(x);
    }

    // Like tamSayi but fractions are kept; both bounds are allowed values.
    std::optional<double> sayi(const char *anahtar, double enAz, double enCok)
    {
        if (!var(anahtar))
            return std::nullopt;
        const QJsonValue d = m_nesne.value(QLatin1StringView(anahtar));
        if (!d.isDouble() || !std::isfinite(d.toDouble())) {
            yokSay(anahtar, tr("bir sayı değil"));
            return std::nullopt;
        }
        if (d.toDouble() < enAz || d.toDouble() > enCok) {
            yokSay(anahtar, tr("%1 ile %2 arasında değil").arg(enAz).arg(enCok));
            return std::nullopt;
        }
        return d.toDouble();
    }

    std::optional<bool> mantiksal(const char *anahtar)
    {
        if (!var(anahtar))
            return std::nullopt;
        const QJsonValue d = m_nesne.value(QLatin1StringView(anahtar));
        // Only true and false count: 0, 1 or "true" is reported and leaves the default.
        if (!d.isBool()) {
            yokSay(anahtar, tr("true ya da false değil"));
            return std::nullopt;
        }
        return d.toBool();
    }

    // An empty text is a value like any other here; a caller that cannot use one, as resimleriOku
    // for "dosya", checks for it itself.
    std::optional<QString> metin(const char *anahtar)
    {
        if (!var(anahtar))
            return std::nullopt;
        const QJsonValue d = m_nesne.value(QLatin1StringView(anahtar));
        if (!d.isString()) {
            yokSay(anahtar, tr("bir metin değil"));
            return std::nullopt;
        }
        return d.toString();
    }

    // One of the given words.
    std::optional<int> secim(const char *anahtar, const QStringList &secenekler)
    {
        const std::optional<QString> s = metin(anahtar);
        if (!s)
            return std::nullopt;
        // The result is the place in secenekler, so callers depend on the order of the list they
        // pass. The comparison is case-sensitive: "Sol" is not "sol".
        const int i = int(secenekler.indexOf(*s));
        if (i < 0)
            yokSay(anahtar, tr("\"%1\" değil").arg(secenekler.join(QStringLiteral("\", \""))));
        return i < 0 ? std::nullopt : std::optional<int>(i);
    }

    // [x, y, width, height] in whole cells, inside the bounds of any sheet.
    std::optional<QRect> hucreler(const char *anahtar)
    {
        if (!var(anahtar))
            return std::nullopt;
        const QJsonValue d = m_nesne.value(QLatin1StringView(anahtar));
        const QJsonArray a = d.toArray();
        // tamam also ends the loop, so the first bad element settles it and the array is reported
        // once, not element by element.
        bool tamam = d.isArray() && a.size() == 4;
        int s[4] = {};
        for (int i = 0; tamam && i < 4; ++i) {
            const double x = a.at(i).toDouble(std::nan(""));
            // A place may be 0 but a size must be at least 1, so an accepted rectangle is never
            // empty. [2, 5, 10, 1] passes; [2, 5, 0, 1] does not.
            const int enAz = i < 2 ? 0 : 1;
            tamam = a.at(i).isDouble() && std::isfinite(x) && x == std::floor(x) && x >= enAz && x <= EnBuyukHucre;
            if (tamam)
                s[i] = int(x);
        }
        if (!tamam) {
            yokSay(anahtar, tr("[sütun, satır, genişlik, yükseklik] biçiminde hücreler değil"));
            return std::nullopt;
        }
        // With every number at most EnBuyukHucre, place plus size stays at or below 20000.
        return QRect(s[0], s[1], s[2], s[3]);
    }

    // Keys this program does not know are not written back: named, so the
    // user knows what a save drops (a misspelt key, one of another program).
    void bilinmeyenler(std::initializer_list<const char *> bilinenler)
    {
        for (auto i = m_nesne.constBegin(); i != m_nesne.constEnd(); ++i) {
            const bool bilinen = std::any_of(bilinenler.begin(), bilinenler.end(),
                                             [&](const char *b) { return i.key() == QLatin1StringView(b); });
            if (bilinen)
                continue;
            if (m_neresi.isEmpty())   // the file's own keys
                m_sorunlar << tr("\"%1\" yok sayıldı (bu sürümde böyle bir anahtar yok)").arg(i.key());
            else
                m_sorunlar << tr("%1: \"%2\" yok sayıldı (bu sürümde böyle bir anahtar yok)").arg(m_neresi, i.key());
        }
    }

    const QString &neresi() const { return m_neresi; }

private:
    QJsonObject m_nesne;
    QString m_neresi;
    QStringList &m_sorunlar;
};

// The objects of a top-level array with their places (from 1); what is no
// object is named and skipped.
QList<std::pair<qsizetype, QJsonObject>> nesneler(const QJsonObject &kok, const char *anahtar,
                                                  QStringList &sorunlar)
{
    QList<std::pair<qsizetype, QJsonObject>> sonuc;
    const QJsonValue d = kok.value(QLatin1StringView(anahtar));
    // A missing array and an explicit null both mean no entries and are no problem worth naming;
    // another type is.
    if (d.isUndefined() || d.isNull())
        return sonuc;
    if (!d.isArray()) {
        sorunlar << tr("\"%1\" yok sayıldı (bir dizi değil)").arg(QLatin1StringView(anahtar));
        return sonuc;
    }
    const QJsonArray a = d.toArray();
    // The place is that in the file, not in the result: for an object, a number and an object the
    // result holds places 1 and 3, and the message names 2. Later messages then point at the right
    // entry.
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).isObject())
            sonuc.append({i + 1, a.at(i).toObject()});
        else
            sorunlar << tr("%1[%2] yok sayıldı (bir nesne değil)").arg(QLatin1StringView(anahtar)).arg(i + 1);
    }
    return sonuc;
}

// The field names of the form, line by line (line 0, the header, has none).
QStringList alanAdlari(const QStringList &satirlar)
{
    QStringList adlar;
    adlar.reserve(satirlar.size());
    // The list keeps one entry per line, empty for a line without a bracketed name, so an index
    // into it is the line number itself. The header must therefore keep its empty entry.
    for (const QString &s : satirlar)
        adlar << (adlar.isEmpty() ? QString() : koseliAd(s));
    return adlar;
}

void alanlariOku(const QJsonObject &kok, const QStringList &adlar, bool eski, NotOkumasi &sonuc)
{
    QStringList &sorunlar = sonuc.notlarinSorunlari;
    const auto liste = nesneler(kok, "alanlar", sorunlar);
    // A name is moved to another line (after another program reordered the
    // lines) only when it names one field alone.
    QHash<QString, int> adinSatiri;
    QSet<QString> ikiKez;
    for (int n = 1; n < adlar.size(); ++n) {
        if (adinSatiri.contains(adlar[n]))
            ikiKez.insert(adlar[n]);
        adinSatiri.insert(adlar[n], n);
    }
    for (const auto &[sira, nesne] : liste) {
        QStringList yerel;
        Okuyucu o(nesne, tr("alanlar[%1]").arg(sira), yerel);
        const std::optional<int> satir = o.tamSayi("satir", 1, std::numeric_limits<int>::max());
        const std::optional<QString> ad = o.metin("ad");
        if (!satir) {
            sorunlar << yerel;
            sorunlar << tr("%1 yok sayıldı (satır numarası yok)").arg(o.neresi());
            continue;
        }
        const QString adi = ad.value_or(QString());
        int n = *satir;
        if (!ad || n >= adlar.size() || adlar[n] != adi) {
            // The line no longer holds that field: a notes file written for
            // other form bytes may still find it by its name.
            const int baska = ad && !ikiKez.contains(adi) ? adinSatiri.value(adi, 0) : 0;
            if (baska == 0) {
                sorunlar << yerel;
                if (n >= adlar.size())
                    sorunlar << tr("\"%1\" alanının notları yok sayıldı (formda %2. satır yok)").arg(adi).arg(n);
                else
                    sorunlar << tr("\"%1\" alanının notları yok sayıldı (%2. satırdaki alanın adı \"%3\")")
                                    .arg(adi)
                                    .arg(n)
                                    .arg(adlar[n]);
                continue;
            }
            if (!eski) {
                sorunlar << yerel;
                sorunlar << tr("\"%1\" alanının notları yok sayıldı (%2. satırdaki alanın adı \"%3\")")
                                .arg(adi)
                                .arg(n)
                                .arg(n < adlar.size() ? adlar[n] : QString());
                continue;
            }
            n = baska;
        }
        if (sonuc.notlar.alanlar.contains(n)) {
            sorunlar << tr("%1 yok sayıldı (%2. satırın notları iki kez var)").arg(o.neresi()).arg(n);
            continue;
        }
        AlanNotu a;
        if (o.var("baslik") && !nesne.value(QStringLiteral("baslik")).isNull())
            a.baslik = o.metin("baslik");
        a.baslikGoster = o.mantiksal("baslikGoster").value_or(a.baslikGoster);
        if (const std::optional<int> yer = o.secim("yer", {QStringLiteral("ust"), QStringLiteral("sol")}))
            a.yer = *yer == 1 ? BaslikYeri::Sol : BaslikYeri::Ust;
        a.baslikHucreleri = o.hucreler("baslikHucreleri");
        a.soruNumaralari = o.mantiksal("soruNumaralari").value_or(a.soruNumaralari);
        a.ilkSoru = o.tamSayi("ilkSoru", 0, 1000000).value_or(a.ilkSoru);
        a.yazmaKutulari = o.mantiksal("yazmaKutulari").value_or(a.yazmaKutulari);
        o.bilinmeyenler({"satir", "ad", "baslik", "baslikGoster", "yer", "baslikHucreleri", "soruNumaralari",
                         "ilkSoru", "yazmaKutulari"});
        sorunlar << yerel;
        sonuc.notlar.alanlar.insert(n, a);
    }
}

void metinleriOku(const QJsonObject &kok, NotOkumasi &sonuc)
{
    QStringList &sorunlar = sonuc.notlarinSorunlari;
    const auto liste = nesneler(kok, "metinler", sorunlar);
    for (const auto &[sira, nesne] : liste) {
        Okuyucu o(nesne, tr("metinler[%1]").arg(sira), sorunlar);
        const std::optional<QRect> hucreler = o.hucreler("hucreler");
        const std::optional<QString> metin = o.metin("metin");
        if (!hucreler || !metin) {
            sorunlar << tr("%1 yok sayıldı (hücreleri ya da metni yok)").arg(o.neresi());
            continue;
        }
        MetinBlogu m;
        m.hucreler = *hucreler;
        m.metin = *metin;
        m.punto = o.sayi("punto", 1.0, 500.0).value_or(m.punto);
        m.kalin = o.mantiksal("kalin").value_or(m.kalin);
        Qt::Alignment yatay = m.hiza & Qt::AlignHorizontal_Mask;
        Qt::Alignment dikey = m.hiza & Qt::AlignVertical_Mask;
        if (const auto y = o.secim("yatay", {QStringLiteral("sol"), QStringLiteral("orta"), QStringLiteral("sag")}))
            yatay = *y == 0 ? Qt::AlignLeft : *y == 1 ? Qt::AlignHCenter : Qt::AlignRight;
        if (const auto d = o.secim("dikey", {QStringLiteral("ust"), QStringLiteral("orta"), QStringLiteral("alt")}))
            dikey = *d == 0 ? Qt::AlignTop : *d == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
        m.hiza = yatay | dikey;
        o.bilinmeyenler({"hucreler", "metin", "punto", "kalin", "yatay", "dikey"});
        sonuc.notlar.metinler << m;
    }
}

void resimleriOku(const QJsonObject &kok, const QString &klasor, NotOkumasi &sonuc)
{
    QStringList &sorunlar = sonuc.notlarinSorunlari;
    const auto liste = nesneler(kok, "resimler", sorunlar);
    for (const auto &[sira, nesne] : liste) {
        Okuyucu o(nesne, tr("resimler[%1]").arg(sira), sorunlar);
        const std::optional<QRect> hucreler = o.hucreler("hucreler");
        const std::optional<QString> dosya = o.metin("dosya");
        if (!hucreler || !dosya || dosya->isEmpty()) {
            sorunlar << tr("%1 yok sayıldı (hücreleri ya da dosyası yok)").arg(o.neresi());
            continue;
        }
        ResimBlogu r;
        r.hucreler = *hucreler;
        // In memory a picture has its full path: it then stays the same
        // picture when the form is saved in another folder.
        r.dosya = QDir::isRelativePath(*dosya) && !klasor.isEmpty()
                      ? QDir::cleanPath(QDir(klasor).absoluteFilePath(*dosya))
                      : *dosya;
        o.bilinmeyenler({"hucreler", "dosya"});
        sonuc.notlar.resimler << r;
    }
}

// A notes file none of which could be used.
NotOkumasi tumuYokSayildi(const QString &neden)
{
    NotOkumasi sonuc;
    sonuc.dosyaVar = true;
    sonuc.tumuYokSayildi = true;
    sonuc.eksikOkundu = true;
    sonuc.notlarinSorunlari << neden;
    return sonuc;
}

} // namespace

QString notDosyasiAdi(const QString &fmtDosyasi)
{
    const QFileInfo bilgi(fmtDosyasi);
    // A form that itself ends in our extension must not be its own notes.
    if (bilgi.suffix().compare(Uzanti, Qt::CaseInsensitive) == 0)
        return fmtDosyasi + u'.' + Uzanti;
    // completeBaseName cuts at the last dot only: form.a.fmt gives form.a.vmnot, and form without
    // an extension gives form.vmnot.
    const QString ad = bilgi.suffix().isEmpty() ? bilgi.fileName() : bilgi.completeBaseName();
    // The folder part as given: a bare name stays a bare name in messages.
    return fmtDosyasi.left(fmtDosyasi.size() - bilgi.fileName().size()) + ad + u'.' + Uzanti;
}

QString notDosyasiYedegi(const QString &fmtDosyasi)
{
    return notDosyasiAdi(fmtDosyasi) + QStringLiteral(".bak");
}

QString NotOkumasi::mesaj() const
{
    if (notlarinSorunlari.isEmpty())
        return {};
    QStringList satirlar;
    satirlar << tr("Not dosyası \"%1\" tam okunamadı:").arg(QDir::toNativeSeparators(dosya));
    for (qsizetype i = 0; i < notlarinSorunlari.size() && i < GosterilenSorun; ++i)
        satirlar << QStringLiteral("• ") + notlarinSorunlari[i];
    if (notlarinSorunlari.size() > GosterilenSorun)
        satirlar << tr("… ve %1 şey daha").arg(notlarinSorunlari.size() - GosterilenSorun);
    const QString yedek = QFileInfo(dosya).fileName() + QStringLiteral(".bak");
    if (tumuYokSayildi) {
        satirlar << tr("Form notsuz açıldı. Form kaydedilince bu dosya \"%1\" olarak saklanır.").arg(yedek);
    } else {
        satirlar << tr("Form açıldı; okunamayan notların yerine varsayılanlar kullanılıyor.");
        // The save writes back only what was read: where the rest stays.
        if (eksikOkundu)
            satirlar << tr("Okunamayanlar kaybolmasın diye, form kaydedilince dosyanın bu hâli \"%1\" olarak "
                           "saklanır.")
                            .arg(yedek);
    }
    return satirlar.join(u'\n');
}

// The result depends on fmtBaytlari being the bytes that end up in the form's file; with others
// the next load would take the notes as written for another form.
QByteArray notMetniniKodla(const SayfaNotlari &notlar, const QByteArray &fmtBaytlari, const QStringList &satirlar,
                           const QString &klasor)
{
    const QStringList adlar = alanAdlari(satirlar);
    QJsonArray alanlar;
    for (auto i = notlar.alanlar.cbegin(); i != notlar.alanlar.cend(); ++i) {
        const AlanNotu &a = i.value();
        // Fields with nothing but defaults are left out, as reading gives the defaults anyway. The
        // bounds skip notes for the header or for lines the form no longer has, and keep
        // adlar[i.key()] inside the list.
        if (a.varsayilan() || i.key() < 1 || i.key() >= adlar.size())
            continue;
        QJsonObject o{{QStringLiteral("satir"), i.key()}, {QStringLiteral("ad"), adlar[i.key()]}};
        // An absent title and an empty one differ: the first leaves the key out, the second writes
        // it as an empty text, and reading keeps them apart.
        if (a.baslik)
            o.insert(QStringLiteral("baslik"), *a.baslik);
        o.insert(QStringLiteral("baslikGoster"), a.baslikGoster);
        o.insert(QStringLiteral("yer"), a.yer == BaslikYeri::Sol ? QStringLiteral("sol") : QStringLiteral("ust"));
        if (a.baslikHucreleri)
            o.insert(QStringLiteral("baslikHucreleri"), hucreDizisi(*a.baslikHucreleri));
        o.insert(QStringLiteral("soruNumaralari"), a.soruNumaralari);
        o.insert(QStringLiteral("ilkSoru"), a.ilkSoru);
        o.insert(QStringLiteral("yazmaKutulari"), a.yazmaKutulari);
        alanlar << o;
    }
    QJsonArray metinler;
    for (const MetinBlogu &m : notlar.metinler)
        metinler << QJsonObject{
            {QStringLiteral("hucreler"), hucreDizisi(m.hucreler)},
            {QStringLiteral("metin"), m.metin},
            {QStringLiteral("punto"), m.punto},
            {QStringLiteral("kalin"), m.kalin},
            {QStringLiteral("yatay"), yatayAdi(m.hiza)},
            {QStringLiteral("dikey"), dikeyAdi(m.hiza)},
        };
    QJsonArray resimler;
    for (const ResimBlogu &r : notlar.resimler)
        resimler << QJsonObject{
            {QStringLiteral("hucreler"), hucreDizisi(r.hucreler)},
            {QStringLiteral("dosya"), resimYoluYaz(r.dosya, klasor)},
        };
    const QJsonObject kok{
        {QStringLiteral("bicim"), QStringLiteral("velmora-fmt notları")},
        {QStringLiteral("surum"), NotDosyasiSurumu},
        {QStringLiteral("fmtSha256"), ozet(fmtBaytlari)},
        {QStringLiteral("alanlar"), alanlar},
        {QStringLiteral("metinler"), metinler},
        {QStringLiteral("resimler"), resimler},
    };
    return QJsonDocument(kok).toJson(QJsonDocument::Indented);
}

NotOkumasi notMetniniOku(const QByteArray &json, const QByteArray &fmtBaytlari, const QStringList &satirlar,
                         const QString &klasor)
{
    if (json.trimmed().isEmpty())
        return tumuYokSayildi(tr("dosya boş"));
    QJsonParseError hata{};
    const QJsonDocument belge = QJsonDocument::fromJson(json, &hata);
    if (hata.error != QJsonParseError::NoError)
        return tumuYokSayildi(
            tr("JSON olarak okunamadı (%1. baytta: %2)").arg(hata.offset + 1).arg(hata.errorString()));
    if (!belge.isObject())
        return tumuYokSayildi(tr("en dışta bir JSON nesnesi yok"));
    const QJsonObject kok = belge.object();
    const QJsonValue surum = kok.value(QStringLiteral("surum"));
    if (!surum.isDouble())
        return tumuYokSayildi(tr("sürüm numarası (\"surum\") yok"));
    if (surum.toDouble() != NotDosyasiSurumu)
        return tumuYokSayildi(tr("%1. sürüm bir not dosyası; bu program %2. sürümü okur")
                                  .arg(surum.toDouble())
                                  .arg(NotDosyasiSurumu));

    NotOkumasi sonuc;
    sonuc.dosyaVar = true;
    sonuc.eski = kok.value(QStringLiteral("fmtSha256")).toString() != ozet(fmtBaytlari);
    if (sonuc.eski)
        sonuc.notlarinSorunlari << tr("FMT dosyasının başka bir hâli için yazılmış (form sonradan başka bir "
                                      "programla değiştirilmiş olabilir); yalnızca adı tutan alanların notları "
                                      "alındı");
    // Everything named from here on is something of the file left out;
    // the line above only tells how the rest was read.
    const qsizetype bilgi = sonuc.notlarinSorunlari.size();
    Okuyucu(kok, QString(), sonuc.notlarinSorunlari)
        .bilinmeyenler({"bicim", "surum", "fmtSha256", "alanlar", "metinler", "resimler"});
    alanlariOku(kok, alanAdlari(satirlar), sonuc.eski, sonuc);
    metinleriOku(kok, sonuc);
    resimleriOku(kok, klasor, sonuc);
    sonuc.eksikOkundu = sonuc.notlarinSorunlari.size() > bilgi;
    return sonuc;
}

namespace {

// The notes file of the form, with its bytes when they were read.
NotOkumasi notDosyasiniOku(const QString &fmtDosyasi, const QStringList &satirlar, QByteArray *baytlar)
{
    const QString yol = notDosyasiAdi(fmtDosyasi);
    NotOkumasi sonuc;
    const QFileInfo bilgi(yol);
    if (!bilgi.exists() && !bilgi.isSymLink()) {
        sonuc.dosya = yol;
        return sonuc;
    }
    QFile dosya(yol);
    if (!bilgi.isFile()) {
        sonuc = tumuYokSayildi(tr("bir dosya değil"));
    } else if (bilgi.size() > NotDosyasiEnBuyuk) {
        sonuc = tumuYokSayildi(tr("dosya çok büyük (%1 bayt; en çok %2 bayt okunur)")
                                   .arg(bilgi.size())
                                   .arg(NotDosyasiEnBuyuk));
    } else if (!dosya.open(QIODevice::ReadOnly)) {
        sonuc = tumuYokSayildi(tr("açılamadı: %1").arg(dosya.errorString()));
    } else {
        // Read up to one byte past the bound: a file that grew meanwhile is
        // still refused rather than read without end.
        const QByteArray json = dosya.read(NotDosyasiEnBuyuk + 1);
        if (json.size() > NotDosyasiEnBuyuk) {
            sonuc = tumuYokSayildi(tr("dosya çok büyük (en çok %1 bayt okunur)").arg(NotDosyasiEnBuyuk));
        } else {
            // The form's bytes as they lie on disk: what the notes name.
            QFile fmt(fmtDosyasi);
            QByteArray fmtBaytlari;
            if (fmt.open(QIODevice::ReadOnly))
                fmtBaytlari = fmt.readAll();
            sonuc = notMetniniOku(json, fmtBaytlari, satirlar, QFileInfo(fmtDosyasi).absolutePath());
            *baytlar = json;
        }
    }
    sonuc.dosya = yol;
    return sonuc;
}

} // namespace

NotOkumasi formunNotlariniOku(const QString &fmtDosyasi, const QStringList &satirlar)
{
    QByteArray baytlar;
    return notDosyasiniOku(fmtDosyasi, satirlar, &baytlar);
}

QString NotluKayit::mesaj() const
{
    if (resimSorunlari.isEmpty())
        return {};
    return tr("Form kaydedildi, ancak not dosyasının şu resimleri formun yanına kopyalanamadı:") + u'\n'
         + resimSorunlari.join(u'\n');
}

NotluKayit formuNotlariylaYaz(const QString &fmtDosyasi, const QStringList &satirlar, const SayfaNotlari &notlar)
{
    // Everything is composed before the first file is touched: an error of
    // the text leaves both files as they were.
    const QByteArray fmtBaytlari = fmtMetniniKodla(satirlar);
    const QString klasor = QFileInfo(fmtDosyasi).absolutePath();
    const bool notVar = !notlar.varsayilan();
    const QString yol = notDosyasiAdi(fmtDosyasi);
    const QString yedek = notDosyasiYedegi(fmtDosyasi);
    // Pictures outside the folder are copied into it, so the notes file can
    // name them relatively and the folder carries them along. A copy never
    // takes the name of the form's own files.
    ResimTasimasi tasima = resimleriYaninaAl(
        notlar, klasor, {QFileInfo(fmtDosyasi).absoluteFilePath(), QFileInfo(yol).absoluteFilePath(),
                         QFileInfo(yedek).absoluteFilePath()});
    NotluKayit sonuc{tasima.notlar, tasima.sorunlar};
    const QFileInfo bilgi(yol);
    // What of the notes file on disk this save would drop, judged as an
    // opening of the form on disk reads it (against the lines and bytes it
    // was written for, not the ones being saved: a field the user renamed
    // or deleted since is no loss of the file's).
    bool kenaraAl = false;
    if (bilgi.exists()) {
        QStringList diskteki;
        try {
            diskteki = fmtDosyasiOku(fmtDosyasi);
        } catch (const FmtError &) {
            // No form there yet (a new name): the notes file belongs to none.
        }
        QByteArray eskiBaytlar;
        const NotOkumasi eski = notDosyasiniOku(fmtDosyasi, diskteki, &eskiBaytlar);
        if (eski.tumuYokSayildi) {
            // None of it was used: the file itself is moved aside below,
            // whatever its size.
            kenaraAl = bilgi.isFile();
        } else if (eski.eksikOkundu) {
            // Read in part: a copy of it, before anything is replaced, so the
            // file in place keeps the parts read should this save fail.
            // One backup a form, the latest file that lost something.
            dosyaBaytlariniYaz(yedek, eskiBaytlar);
        }
    }

    // The copies before the notes file that names them. One that cannot be
    // written leaves its picture where it was, said, rather than the form
    // unsaved.
    for (const ResimKopyasi &k : tasima.kopyalar) {
        try {
            dosyaBaytlariniYaz(k.hedef, k.baytlar);
        } catch (const FmtError &e) {
            for (ResimBlogu &r : sonuc.notlar.resimler)
                if (r.dosya == k.hedef)
                    r.dosya = k.kaynak;
            sonuc.resimSorunlari << tr("\"%1\" resmi formun klasörüne kopyalanamadı (%2); not dosyasına tam "
                                       "yoluyla yazıldı, başka bir bilgisayarda bulunmaz")
                                        .arg(QDir::toNativeSeparators(k.kaynak), e.mesaj());
        }
    }
    const QByteArray notBaytlari =
        notVar ? notMetniniKodla(sonuc.notlar, fmtBaytlari, satirlar, klasor) : QByteArray();

    dosyaBaytlariniYaz(fmtDosyasi, fmtBaytlari);
    if (!bilgi.exists() && !notVar)
        return sonuc;

    if (kenaraAl) {
        // A notes file none of which this program could read (another
        // version, broken by hand) is the user's to look at: it is kept
        // aside rather than lost to this save.
        QFile::remove(yedek);
        if (!QFile::rename(yol, yedek))
            throw FmtError(QStringLiteral("Cannot create file \"%1\". %2")
                               .arg(yedek, tr("Okunamayan not dosyası bir kenara alınamadı")));
    }
    if (notVar) {
        dosyaBaytlariniYaz(yol, notBaytlari);
        return sonuc;
    }
    if (kenaraAl)
        return sonuc;
    // The notes are the defaults now: a notes file left there would give the
    // form back notes it no longer has. (Something else of that name, a
    // folder, is not ours to remove; reading names it.)
    QFile eskiNotlar(yol);
    if ((bilgi.isFile() || bilgi.isSymLink()) && !eskiNotlar.remove())
        throw FmtError(QStringLiteral("Cannot delete file \"%1\". %2").arg(yol, eskiNotlar.errorString()));
    return sonuc;
}
