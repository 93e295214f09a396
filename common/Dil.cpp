/*
 * Chooses the interface language in three steps: the option is cut out of the arguments, its value
 * or else the environment is turned into a Dil, and the translator for it is installed. The last
 * step needs an existing application object; the first two work without one.
 */
#include "common/Dil.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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

void diliKur(Dil dil)
{
    QCoreApplication *app = QCoreApplication::instance();
    auto *ceviri = new QTranslator(app);
    bool yuklendi = false;
    if (dil == Dil::Ingilizce)
        yuklendi = ceviri->load(QStringLiteral(":/i18n/velmora_en.qm"));
    else
        yuklendi = ceviri->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // A translator that found no file is dropped, and the program goes on with its untranslated
    // source texts.
    if (yuklendi)
        QCoreApplication::installTranslator(ceviri);
    else
        delete ceviri;
}
