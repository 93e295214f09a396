/*
 * Runs a command behind a barrier that turns whatever it throws into an error box and a false
 * return, which comes only after the user has closed the box.
 */
#include "common/Komut.h"

#include "document/FmtError.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include <new>

void hataGoster(QWidget *ebeveyn, const QString &mesaj)
{
    QString metin = mesaj;
    if (!metin.endsWith(u'.'))
        metin += u'.';
    QMessageBox kutu(QMessageBox::Critical, QStringLiteral("Velmora FMT"), metin, QMessageBox::Ok, ebeveyn);
    kutu.exec();
}

bool komut(QWidget *ebeveyn, const std::function<void()> &is)
{
    try {
        is();
        return true;
    } catch (const FmtError &e) {
        hataGoster(ebeveyn, e.mesaj());
    } catch (const std::bad_alloc &) {
        // Must stand before std::exception, its base class: handlers are tried in order, and the
        // general one would show what() instead.
        hataGoster(ebeveyn, QCoreApplication::translate("Komut", "Bellek yetersiz; işlem yarıda kaldı"));
    } catch (const std::exception &e) {
        hataGoster(ebeveyn, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        hataGoster(ebeveyn, QCoreApplication::translate("Komut", "Beklenmeyen bir hata oluştu"));
    }
    return false;
}
