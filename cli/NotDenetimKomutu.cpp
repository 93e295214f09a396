#include "cli/NotDenetimKomutu.h"

#include "document/FmtError.h"
#include "document/NotDosyasi.h"
#include "sheet/NotDenetimi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <QFileInfo>

QString notDenetimi(const QString &dosya, const QStringList &satirlar)
{
    const NotOkumasi okuma = formunNotlariniOku(dosya, satirlar);
    if (!okuma.dosyaVar)
        return {};
    QString cikti;
    for (const QString &s : okuma.notlarinSorunlari)
        cikti += QStringLiteral("%1: %2\n").arg(okuma.dosya, s);

    // The notes' places come from the design as the design window loads it;
    // a form whose lines do not load has its problems told by the line
    // checks already.
    TasarimModeli model;
    FormAyarlari ayar;
    try {
        ayar = tasarimiYukle(satirlar, model);
    } catch (const FmtError &) {
        return cikti;
    }
    // Loaded, field line n is area n: the notes' keys as they are.
    model.notlariAc(okuma.notlar);
    for (const NotSorunu &s : notSorunlari(model, ayar.TMSolda, QFileInfo(dosya).absolutePath())) {
        if (s.alan > 0)
            cikti += QStringLiteral("%1:%2: %3\n").arg(dosya, QString::number(s.alan + 1), s.metin);
        else
            cikti += QStringLiteral("%1: %2\n").arg(okuma.dosya, s.metin);
    }
    return cikti;
}
