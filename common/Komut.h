#pragma once

#include <QString>

#include <functional>

class QWidget;

// Shows the program's error box: error icon, one OK button, caption
// "Velmora FMT", a full stop added to a text that has none.
void hataGoster(QWidget *ebeveyn, const QString &mesaj);

// Runs one user command. An error it raises ends the command where it stands
// (what it did before stays done) and is shown in the error box; no exception
// ever reaches Qt's event loop. Returns false when the command failed.
bool komut(QWidget *ebeveyn, const std::function<void()> &is);
