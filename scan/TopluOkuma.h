#pragma once

#include "scan/OkumaFormu.h"
#include "scan/SayfaOkuma.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tarama {

// One sheet of a batch: a page of a scan file and what reading it gave.
struct SayfaKaydi
{
    QString dosya;
    int sayfa = 1;            // from 1
    int sayfaSayisi = 1;      // of its file (0: the file gave no page)
    bool okundu = false;
    QString kayit;            // the record; empty when not read
    QString neden;            // why not read
    QStringList ikili;        // "FIELD position k: ..." for double marks
    QStringList supheli;      // and for doubtful ones

    // "FILE" or, for a file of several pages, "FILE:PAGE".
    QString etiket() const;
};

// Every page of one file, one page in memory at a time. A file that gives
// no page gives one unread sheet that says why.
QList<SayfaKaydi> dosyaOku(const QString &dosya, const OkumaFormu &form, const OkumaAyarlari &ayar);

// Every page of every file in the order given, pages read side by side on
// every core (those of one file too). `ilerleme` (may be empty) is called on
// the calling thread with the pages finished and the total.
QList<SayfaKaydi> topluOku(const QStringList &dosyalar, const OkumaFormu &form, const OkumaAyarlari &ayar,
                           const std::function<void(int, int)> &ilerleme = {});

} // namespace tarama
