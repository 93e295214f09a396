#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QtTest>

// Answers the file dialog that is up now, as a user does: the name typed into
// its name box, then Return. A dialog without that box (a platform's own) is
// cancelled. Gives the name the dialog proposed, or a null text when no file
// dialog was up or it was cancelled.
inline QString dosyaAdiGir(const QString &ad)
{
    auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dlg)
        return {};
    auto *kutu = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!kutu) {
        dlg->reject();
        return {};
    }
    const QString onerilen = kutu->text();
    kutu->setText(ad);
    QTest::keyClick(kutu, Qt::Key_Return);
    return onerilen.isNull() ? QStringLiteral("") : onerilen;
}
