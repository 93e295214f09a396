// The design command of the main window: opens the design of the document it
// holds (or the new form dialog for an empty one) and, once the design window
// has written the design back, refreshes the table from the new text.

#include "app/MainFrmu.h"

#include "document/FmtSatiri.h"
#include "sheet/AlanHesabi.h"
#include "sheet/FmtSatirlari.h"
#include "design/FrmDesignu.h"
#include "dialogs/FrmilkSatiru.h"
#include "document/FmtError.h"
#include "document/Sayi.h"

namespace {

// Every field covers at least one of the sheet's 50 x 70 cells; a document with
// more field lines than that is not a sheet, and building ever more areas would
// make the design window slow to open and to use.
constexpr int EnFazlaAlanSatiri = 50 * 70;

} // namespace

void TMainFrm::Button1Click()
{
    // 1. The table is what the user sees: compose the text from it, unless the
    //    header fields are empty (then the text, with its "~" suffixes, is used).
    if (!belge.EdtTMSayi.isEmpty())
        TablodanMetinOlustur(belge);

    // 2. A fresh set of line records for this opening.
    veri.bosalt();

    auto geriYaz = [this](const QStringList &metin) {
        belge.Metin = metin;
        Edit1.clear();
    };

    if (belge.Metin.isEmpty()) {
        // 3. Nothing to design yet: ask for the new form's settings.
        TFrmilkSatir dlg(ayar, veri, this);
        dlg.formAdiAyarla = [this](const QString &ad) {
            belge.EdtFormAd = ad;
            belgeyiGoster();
        };
        dlg.geriYazildi = geriYaz;
        dlg.FrmYazdir = FrmYazdir;
        dlg.exec();
    } else {
        const int alanSatiri = int(belge.Metin.size()) - 1;
        if (alanSatiri > EnFazlaAlanSatiri)
            throw FmtError(QStringLiteral("Bu belgede %1 alan satırı var; tasarım en çok %2 alan açabilir")
                               .arg(alanSatiri)
                               .arg(EnFazlaAlanSatiri));

        // 4. The header and every field line into the line records; empty
        //    lines count too and give records without a start row.
        const QString baslik = belge.Metin.first();
        veri.baslik() = baslik;
        for (int i = 1; i <= alanSatiri; ++i) {
            ++veri.AlanSayisi;
            veri.satir(i) = yuklenenSatir(belge.Metin[i]);
        }

        // 5. The form's rows from the header.
        const FmtBasligi okunan = FmtBasligi::oku(baslik);
        ayar.TMSayi = StrToInt(okunan.tmSayi);

        // 6.-8. The window, its picture heights and its strip side.
        TFrmDesign w(ayar, veri, this);
        w.FrmYazdir = FrmYazdir;
        w.formAdi = belge.EdtFormAd;
        const int yukseklik = ayar.TMSayi * 17 + 2;
        w.resimYukseklikleri(yukseklik, yukseklik);
        ayar.TMSolda = okunan.tmSolda();
        w.seritiGoster();

        // 9. One area per field line, where its rows and columns put it. A
        //    line that is not readable stops here: the window is never shown.
        for (int i = 1; i <= alanSatiri; ++i) {
            FmtSatiri &s = veri.satir(i);
            if (s[FsBasSatir].isEmpty())
                continue;
            yonuSayilardanBul(s, ayar.TMSayi, ayar.TMSolda);
            w.AlanVar = false;
            w.YeniAlan = true;

            // Its cells, cut back at the form's last row as the field line
            // dialog would, and the values its picture is painted from.
            const YuklenenAlan y = yuklenenAlan(s, yuklenenVeri(belge.Metin[i]), ayar.TMSayi, ayar.TMSolda);
            w.setBevel1(geo::hucredenPiksel(y.hucreler));
            w.Alanolustur(i, y.degerler);
        }

        // 10.-11. The loaded areas are existing areas from now on.
        w.YeniAlan = false;
        w.geriYazildi = geriYaz;
        w.exec();
    }

    // 12. The written-back text into the header fields and the table. Whatever
    //     fails here, the table shows what was filled.
    struct Goster
    {
        TMainFrm *p;
        ~Goster() { p->belgeyiGoster(); }
    } goster{this};
    MetniTabloyaAktar(belge);
    BaslangiclariHesapla(belge);
}
