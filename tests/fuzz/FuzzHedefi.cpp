#include "tests/fuzz/FuzzHedefi.h"

#include "document/AlanOzeti.h"
#include "document/Denetim.h"
#include "document/FmtDocument.h"
#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "sheet/TasarimYukleyici.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void bozuldu(const char *neden)
{
    std::fprintf(stderr, "fuzz: %s\n", neden);
    std::abort();
}

void denetimiSina(const QStringList &satirlar)
{
    QList<Sorun> sorunlar;
    try {
        sorunlar = formuDenetle(satirlar);
    } catch (...) {
        bozuldu("the checks threw");
    }
    const qsizetype enCok = std::max<qsizetype>(1, satirlar.size());
    for (const Sorun &s : sorunlar) {
        if (s.satir < 1 || s.satir > enCok)
            bozuldu("a problem names a line the form does not have");
        if (s.metin.isEmpty())
            bozuldu("a problem without a text");
    }
}

} // namespace

void fmtBaytlariniSina(const QByteArray &baytlar)
{
    const QStringList satirlar = fmtMetniniAyir(baytlar);
    denetimiSina(satirlar);

    // Opening as the main window does; a line it cannot read stops it with
    // an FmtError, which is an answer, not a finding.
    FmtDocument belge;
    try {
        fmtBelgesiniAc(belge, satirlar);
    } catch (const FmtError &) {
    }
    (void)alanOzeti(belge);

    // Saving: the text composed from the table must come back line for line
    // from the bytes written, or the file on disk is not what was saved.
    TablodanMetinOlustur(belge);
    try {
        const QByteArray yazilan = fmtMetniniKodla(belge.Metin);
        if (fmtMetniniAyir(yazilan) != belge.Metin)
            bozuldu("a saved text does not read back as itself");
    } catch (const FmtError &) {
        // A character the code page lacks or a break inside a line: refused
        // before anything is written, as it must be.
    }
    denetimiSina(belge.Metin);

    // "Satır Ekle", then the start positions and the text again over the
    // table as it now stands.
    belge.satirSayisiniAyarla(belge.satirSayisi() + 1);
    try {
        BaslangiclariHesapla(belge);
    } catch (const FmtError &) {
    }
    TablodanMetinOlustur(belge);
    try {
        MetniTabloyaAktar(belge);
        BaslangiclariHesapla(belge);
    } catch (const FmtError &) {
    }

    // The design as the design command loads it, written back as closing the
    // window writes it, and checked as the window's problem list checks it.
    try {
        TasarimModeli model;
        const FormAyarlari ayar = tasarimiYukle(belge.Metin, model);
        const QStringList geri = model.geriYaz(ayar.TMSayi, ayar.TMSolda);
        denetimiSina(geri);
    } catch (const FmtError &) {
        // A line the loader cannot read stops the opening, as it must.
    }
}
