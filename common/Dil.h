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

// Loads the interface's translation for the language. For Turkish Qt's own
// dialogs and buttons speak Turkish too; for English they keep Qt's English.
// The translators belong to the application object.
void diliKur(Dil dil);
