#include "common/Dil.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

QString dilSeceneginiAyir(QStringList &argumanlar, QString *hata)
{
    // Empty on return means either no option or a wrong one; only hata tells them apart. A wrong
    // value also discards a good one given earlier.
    QString secilen;
    // The program's own name is never an option.
    for (int i = 1; i < argumanlar.size();) {
        const QString a = argumanlar.at(i);
        if (a == QLatin1String("--"))
            break;
        QString deger;
        int alinan = 0;
        if (a == QLatin1String("--lang") || a == QLatin1String("-lang")) {
            if (i + 1 >= argumanlar.size()) {
                if (hata)
                    *hata = QStringLiteral("--lang bir dil ister: en ya da tr");
                argumanlar.remove(i);
                return QString();
            }
            deger = argumanlar.at(i + 1);
            alinan = 2;
        } else if (a.startsWith(QLatin1String("--lang=")) || a.startsWith(QLatin1String("-lang="))) {
            deger = a.mid(a.indexOf(u'=') + 1);
            alinan = 1;
        } else {
            ++i;
            continue;
        }
        // i stays put after the removal, because the next argument has moved into its place. The
        // option goes even when its value is refused.
        argumanlar.remove(i, alinan);
        if (deger != QLatin1String("en") && deger != QLatin1String("tr")) {
            if (hata)
                *hata = QStringLiteral("--lang yalnız en ya da tr alır, \"%1\" değil").arg(deger);
            return QString();
        }
        secilen = deger;   // the last one given wins, as with any option
    }
    return secilen;
}

Dil dilSec(const QString &secenek)
{
    if (secenek == QLatin1String("en"))
        return Dil::Ingilizce;
    if (secenek == QLatin1String("tr"))
        return Dil::Turkce;
    for (const char *ad : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray deger = qgetenv(ad);
        if (!deger.isEmpty())
            return deger.startsWith("en") ? Dil::Ingilizce : Dil::Turkce;
    }
    return Dil::Turkce;
}

namespace {

Dil kurulanDil = Dil::Turkce;

// The file's words; what a widget shows for each is its translation in the
// context "DosyaSozcugu" (none in Turkish: the word itself).
const char *const DosyaSozcukleri[] = {
    QT_TRANSLATE_NOOP("DosyaSozcugu", "SOLDA"),
    QT_TRANSLATE_NOOP("DosyaSozcugu", "SAĞDA"),
    QT_TRANSLATE_NOOP("DosyaSozcugu", "DİKEY"),
    QT_TRANSLATE_NOOP("DosyaSozcugu", "YATAY"),
};

// What Qt's Turkish translation (Debian's of Qt 6.4) lacks of the file
// dialog: its file-type column names a folder by a text of its own context.
class QtTurkceEki : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *baglam, const char *kaynak, const char *, int) const override
    {
        if (qstrcmp(baglam, "QAbstractFileIconProvider") != 0)
            return QString();
        static const char *const karsiliklar[][2] = {
            {"Folder", "Klasör"}, {"Drive", "Sürücü"},     {"File", "Dosya"},
            {"%1 File", "%1 dosyası"}, {"Shortcut", "Kısayol"}, {"Unknown", "Bilinmeyen"},
        };
        for (const auto &k : karsiliklar)
            if (qstrcmp(kaynak, k[0]) == 0)
                return QString::fromUtf8(k[1]);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// The translators of the language set up before: a second call replaces
// them, so no text stays in the language left. Guarded: they go with the
// application object they belong to.
QList<QPointer<QTranslator>> kurulanlar;

void ceviriKur(QTranslator *ceviri, bool yuklendi)
{
    if (yuklendi) {
        QCoreApplication::installTranslator(ceviri);
        kurulanlar.append(ceviri);
    } else {
        delete ceviri;
    }
}

} // namespace

void diliKur(Dil dil)
{
    QCoreApplication *app = QCoreApplication::instance();
    kurulanDil = dil;
    for (const QPointer<QTranslator> &t : std::as_const(kurulanlar)) {
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    kurulanlar.clear();
    const QLocale yerel = dil == Dil::Ingilizce ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                : QLocale(QLocale::Turkish, QLocale::Turkey);
    QLocale::setDefault(yerel);
    if (dil == Dil::Ingilizce) {
        auto *ceviri = new QTranslator(app);
        ceviriKur(ceviri, ceviri->load(QStringLiteral(":/i18n/velmora_en.qm")));
    }
    // Qt's own texts: Turkish for Turkish; for English its plural forms
    // ("1 file(s)" said right).
    auto *qt = new QTranslator(app);
    ceviriKur(qt, qt->load(yerel, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    if (dil == Dil::Turkce)
        ceviriKur(new QtTurkceEki(app), true);
}

Dil arayuzDili()
{
    return kurulanDil;
}

QString dosyaSozcugunuGoster(const QString &dosyadaki)
{
    for (const char *s : DosyaSozcukleri)
        if (dosyadaki == QString::fromUtf8(s))
            return QCoreApplication::translate("DosyaSozcugu", s);
    return dosyadaki;
}

QString dosyaSozcugune(const QString &gosterilen)
{
    for (const char *s : DosyaSozcukleri)
        if (gosterilen == QCoreApplication::translate("DosyaSozcugu", s))
            return QString::fromUtf8(s);
    return gosterilen;
}
