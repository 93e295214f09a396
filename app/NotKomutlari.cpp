// The main window's side of the notes file: read with the form it belongs
// to, and what could not be read is told, never silently dropped.

#include "app/MainFrmu.h"

#include "document/NotDosyasi.h"

#include <QMessageBox>

QString TMainFrm::notlariAc(const QString &ad)
{
    const NotOkumasi okuma = formunNotlariniOku(ad, belge.Metin);
    belge.notlar = okuma.notlar;
    return okuma.mesaj();
}

void TMainFrm::notUyarisiGoster(const QString &mesaj)
{
    if (mesaj.isEmpty())
        return;
    QMessageBox kutu(QMessageBox::Warning, QStringLiteral("Velmora FMT"), mesaj, QMessageBox::Ok, this);
    kutu.setObjectName(QStringLiteral("notDosyasiUyarisi"));
    kutu.exec();
}
