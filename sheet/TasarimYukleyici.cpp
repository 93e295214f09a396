#include "sheet/TasarimYukleyici.h"

#include "document/FmtError.h"
#include "document/FmtSatiri.h"
#include "document/Sayi.h"
#include "sheet/AlanHesabi.h"
#include "sheet/FmtSatirlari.h"

#include <QCoreApplication>
#include <QScopeGuard>

FormAyarlari tasarimiYukle(const QStringList &satirlar, TasarimModeli &model)
{
    if (satirlar.isEmpty())
        throw FmtError(QCoreApplication::translate("TasarimYukleyici", "Belgede başlık satırı yok; tasarım açılamadı"));
    const int alanSatiri = int(satirlar.size()) - 1;
    if (alanSatiri > EnFazlaAlanSatiri)
        throw FmtError(QCoreApplication::translate("TasarimYukleyici",
                                                   "Bu belgede %1 alan satırı var; tasarım en çok %2 alan açabilir")
                           .arg(alanSatiri)
                           .arg(EnFazlaAlanSatiri));

    // The header and every field line into the line records; empty lines
    // count too and give records without a start row. The document gets
    // whatever was read, also when a line stops the reading.
    TasarimVerisi veri;
    QMap<int, Alan> alanlar;
    FormAyarlari ayar;
    const auto doldur = qScopeGuard([&] { model.ac(ayar, std::move(veri), std::move(alanlar)); });
    const QString &baslik = satirlar.first();
    veri.baslik() = baslik;
    for (int i = 1; i <= alanSatiri; ++i) {
        veri.AlanSayisi = i;
        veri.satir(i) = yuklenenSatir(satirlar[i]);
    }

    // The form's rows and strip side from the header.
    const FmtBasligi okunan = FmtBasligi::oku(baslik);
    try {
        ayar.TMSayi = StrToInt(okunan.tmSayi);
    } catch (const FmtError &e) {
        throw FmtError(e.mesaj(), 1);   // the same message, knowing its line
    }
    ayar.TMSolda = okunan.tmSolda();

    // One area per field line, where its rows and columns put it. The
    // direction follows the order of its numbers (the line may give none, or
    // one they contradict), so a field read from the bottom or the right
    // stays on the cells the reader reads.
    for (int i = 1; i <= alanSatiri; ++i) {
        FmtSatiri &s = veri.satir(i);
        if (s[FsBasSatir].isEmpty())
            continue;
        YuklenenAlan y;
        try {
            yonuSayilardanBul(s, ayar.TMSayi, ayar.TMSolda);
            y = yuklenenAlan(s, yuklenenVeri(satirlar[i]), ayar.TMSayi, ayar.TMSolda);
        } catch (const FmtError &e) {
            throw FmtError(e.mesaj(), i + 1);
        }
        Alan a;
        a.hucreler = y.hucreler;
        a.duzen = y.degerler.duzen;
        a.veri = y.degerler.veri;
        a.tekrar = tekrarSayisi(y.degerler);
        alanlar.insert(i, a);
    }
    return ayar;
}

AlanDegerleri yuklenenDegerler(const Alan &alan)
{
    AlanDegerleri d;
    d.duzen = alan.duzen;
    d.veri = alan.veri;
    const QRect &h = alan.hucreler;
    d.basSat = QString::number(h.y() + 1);
    d.bitSat = QString::number(h.y() + h.height());
    d.basSut = QString::number(h.x() + 1);
    d.bitSut = QString::number(h.x() + h.width());
    return d;
}
