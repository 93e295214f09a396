// The design command of the main window: opens the design of the document it
// holds (or the new form dialog for an empty one) and, once the design window
// has written the design back, refreshes the table from the new text.

#include "app/MainFrmu.h"

#include "design/FrmDesignu.h"
#include "dialogs/FrmilkSatiru.h"
#include "sheet/SablonKomutu.h"
#include "sheet/SayfaGeometrisi.h"
#include "sheet/TasarimYukleyici.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

// Pixel heights from a row count the user typed or the file holds: worked out
// wide so that no count can overflow, and kept within what a widget can be.
int yukseklik(qint64 satirlar, int ek = 0)
{
    return int(std::clamp<qint64>(satirlar * geo::Adim + ek, 0, QWIDGETSIZE_MAX));
}

} // namespace

void TMainFrm::tasarimPenceresiniAc(const QString &baslik, int izgaraYuksekligi, int seritYuksekligi)
{
    TFrmDesign w(tasarim, this);
    if (!baslik.isEmpty())
        w.setWindowTitle(baslik);
    w.resimYukseklikleri(izgaraYuksekligi, seritYuksekligi);
    // "PDF Kaydet" proposes the form's name.
    w.formAdi = belge.EdtFormAd;
    const auto geriYaz = [this](const QStringList &metin) {
        belge.Metin = metin;
        // The notes follow their fields to the lines they are written on.
        belge.notlar = tasarim.geriYazNotlari();
        Edit1.clear();
    };
    w.geriYazildi = geriYaz;
    // Ctrl+S in the design saves the document with the design as it stands:
    // its text and notes go into the document first, as closing would put
    // them there, since the save composes the file from the table.
    w.kaydet = [this, &w, geriYaz] {
        geriYaz(w.model().geriYaz());
        MetniTabloyaAktar(belge);
        BaslangiclariHesapla(belge);
        belgeyiGoster();
        if (!kaydet())
            return false;
        m_tasarimdaKaydedilen = belge;
        return true;
    };
    w.exec();
}

void TMainFrm::yeniFormaBagla(TFrmilkSatir &dlg)
{
    dlg.devam = [this](const YeniFormDegerleri &f) {
        belge.EdtFormAd = f.formAdi;
        belgeyiGoster();
        yeniFormuAc(tasarim, f.ayar, f.baslik, f.sablon ? &*f.sablon : nullptr, tr("Sınav şablonu"));
        tasarimPenceresiniAc(f.pencereBasligi, yukseklik(qint64(f.ayar.TMSayi) + 4), yukseklik(f.ayar.TMSayi));
    };
}

void TMainFrm::Button1Click()
{
    // 1. The table is what the user sees: compose the text from it, unless the
    //    header fields are empty (then the text, with its "~" suffixes, is used).
    if (!belge.EdtTMSayi.isEmpty())
        TablodanMetinOlustur(belge);

    if (belge.Metin.isEmpty()) {
        // 2. Nothing to design yet: ask for the new form's settings. The
        //    design opens inside Devam, over the still open dialog.
        TFrmilkSatir dlg(this);
        yeniFormaBagla(dlg);
        dlg.exec();
    } else {
        // 3. The records, the form's rows and strip side, and the areas where
        //    their rows and columns put them. A line that is not readable
        //    stops here: no window is made.
        tasarimiYukle(belge.Metin, tasarim);
        // Field line n is area n: the document's notes go in as they are keyed.
        tasarim.notlariAc(belge.notlar);
        const int h = yukseklik(tasarim.ayar().TMSayi, 2);
        tasarimPenceresiniAc(QString(), h, h);
    }

    // 4. The written-back text into the header fields and the table. Whatever
    //    fails here, the table shows what was filled.
    const auto goster = qScopeGuard([this] { belgeyiGoster(); });
    MetniTabloyaAktar(belge);
    BaslangiclariHesapla(belge);
}
