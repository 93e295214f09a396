// The design command of the main window: opens the design of the document it
// holds (or the new form dialog for an empty one) and, once the design window
// has written the design back, refreshes the table from the new text.

#include "app/MainFrmu.h"

#include "sheet/AlanHesabi.h"
#include "sheet/TasarimYukleyici.h"
#include "design/FrmDesignu.h"
#include "dialogs/FrmilkSatiru.h"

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
        // 4.-5. and 9. The records, the form's rows and strip side, and the
        //    areas where their rows and columns put them. A line that is not
        //    readable stops here: no window is made.
        TasarimModeli yuklenen(veri);
        const FormAyarlari okunan = tasarimiYukle(belge.Metin, yuklenen);
        ayar.TMSayi = okunan.TMSayi;

        // 6.-8. The window, its picture heights and its strip side.
        TFrmDesign w(ayar, veri, this);
        w.FrmYazdir = FrmYazdir;
        w.formAdi = belge.EdtFormAd;
        const int yukseklik = ayar.TMSayi * 17 + 2;
        w.resimYukseklikleri(yukseklik, yukseklik);
        ayar.TMSolda = okunan.TMSolda;
        w.seritiGoster();

        // The loaded areas built in the window, in number order, each from
        // the values the hidden field line dialog would hand the builder.
        for (int n : yuklenen.alanNumaralari()) {
            const Alan a = *yuklenen.alan(n);
            w.AlanVar = false;
            w.YeniAlan = true;
            w.setBevel1(geo::hucredenPiksel(a.hucreler));
            w.Alanolustur(n, yuklenenDegerler(a));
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
