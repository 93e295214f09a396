#pragma once

// One open and save, and one opening and closing of the design, as the
// program does them: the fixed-point tests and the fuzz target cycle a text
// through these and compare what comes out.

#include "document/FmtDocument.h"
#include "document/FmtError.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <QStringList>

#include <optional>

namespace kayitDongusu {

// Opening as the main window does (a line it cannot read stops the table
// there; that is an answer, not a fault), then the save's composition.
inline QStringList acipKaydet(const QStringList &satirlar)
{
    FmtDocument belge;
    try {
        fmtBelgesiniAc(belge, satirlar);
    } catch (const FmtError &) {
    }
    TablodanMetinOlustur(belge);
    return belge.Metin;
}

// The design opened from lines and closed at once: the text written back;
// nothing when the lines do not open.
inline std::optional<QStringList> tasarimdanGecir(const QStringList &satirlar)
{
    try {
        TasarimModeli model;
        const FormAyarlari ayar = tasarimiYukle(satirlar, model);
        return model.geriYaz(ayar.TMSayi, ayar.TMSolda);
    } catch (const FmtError &) {
        return std::nullopt;
    }
}

} // namespace kayitDongusu
