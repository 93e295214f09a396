#pragma once

#include <QString>
#include <QStringList>

// The language the interface speaks. Turkish is the program's own; English
// only when the user asks for it.
enum class Dil { Turkce, Ingilizce };

// Takes "--lang X" (also "--lang=X", "-lang X") out of the arguments and
// returns X; empty when the option is not given. Arguments after "--" are
// file names and stay. An option without a value, or with a value other than
// "en" or "tr", sets hata to what is wrong.
QString dilSeceneginiAyir(QStringList &argumanlar, QString *hata);

// "en" or "tr" from the command line decides; without it the locale does:
// LANGUAGE, LC_ALL, LC_MESSAGES, LANG in the C library's order, the first set
// and non-empty one. English only when that one begins with "en"; the C and
// POSIX locales and every other language keep Turkish.
Dil dilSec(const QString &secenek);

// Loads the interface's translation for the language, and Qt's own for its
// dialogs and buttons (from Qt's translations folder; one that is missing
// leaves Qt's English and never stops the program). The language also
// becomes the default locale: the file dialogs' dates and file types follow
// it. The translators belong to the application object.
void diliKur(Dil dil);

// The language diliKur last set up; Turkish before it is called.
Dil arayuzDili();

// The words the form file holds for the strip's side and a field's layout
// ("SOLDA", "SAĞDA", "DİKEY", "YATAY") are the file's in every language. A
// widget shows them in the interface's language and gives the file the
// Turkish word back; any other text passes as it is, both ways.
QString dosyaSozcugunuGoster(const QString &dosyadaki);
QString dosyaSozcugune(const QString &gosterilen);
