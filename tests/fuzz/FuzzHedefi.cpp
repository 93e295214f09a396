#include "tests/fuzz/FuzzHedefi.h"

#include "document/AlanOzeti.h"
#include "document/Denetim.h"
#include "document/FmtDocument.h"
#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "sheet/TasarimYukleyici.h"

#include "sheet/FmtSatirlari.h"
#include "tests/support/KayitDongusu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void bozuldu(const char *neden)
{
    std::fprintf(stderr, "fuzz: %s\n", neden);
    std::abort();
}

// The same, showing the first line where two texts part.
[[noreturn]] void farkli(const char *neden, const QStringList &bir, const QStringList &iki)
{
    for (qsizetype i = 0; i < std::max(bir.size(), iki.size()); ++i) {
        if (bir.value(i) != iki.value(i) || i >= bir.size() || i >= iki.size()) {
            std::fprintf(stderr, "fuzz: line %lld:\n  %s\n  %s\n", static_cast<long long>(i + 1),
                         qUtf8Printable(bir.value(i)), qUtf8Printable(iki.value(i)));
            break;
        }
    }
    bozuldu(neden);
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
        if (s.metin().isEmpty())
            bozuldu("a problem without a text");
    }
}

using kayitDongusu::acipKaydet;
using kayitDongusu::tasarimdanGecir;

// Every row of the table holds what the one reader of a field line reads
// from its line, and the design's record too (its data by its own rule).
void satirlarOkunduguGibi(const FmtDocument &belge, const QStringList &satirlar)
{
    for (qsizetype r = 0; r < belge.Satirlar.size() && r + 1 < satirlar.size(); ++r) {
        const TabloSatiri &h = belge.Satirlar[r];
        if (h.hucre(SutUzunluk).isEmpty())
            break;   // the opening stopped here
        const QString &satir = satirlar[r + 1];
        const FmtAlanGorunumu a = FmtAlanGorunumu::oku(satir);
        if (h.hucre(SutAlanAdi) != a.ad || h.hucre(SutBasSatir) != a.basSatir || h.hucre(SutSonSatir) != a.sonSatir
            || h.hucre(SutBasSutun) != a.basSutun || h.hucre(SutSonSutun) != a.sonSutun
            || h.hucre(SutDizilim) != a.dizilim || h.hucre(SutVeri) != a.veri)
            bozuldu("a table row does not hold what its line reads as");
        const FmtSatiri kayit = yuklenenSatir(satir);
        if (kayit[FsAd] != a.ad || kayit[FsBasSatir] != a.basSatir || kayit[FsHarf] != a.harf
            || kayit[FsDuzen] != a.dizilim || kayit[FsYon] != a.yon
            || kayit[FsVeri] != veriGorunumuSonaKadar(satir))
            bozuldu("a design record does not hold what its line reads as");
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
    satirlarOkunduguGibi(belge, satirlar);

    // A copy is a document of its own: writing a cell of one leaves the
    // other as it was.
    if (!belge.Satirlar.isEmpty()) {
        FmtDocument kopya = belge;
        const QString once = belge.Satirlar.first()[SutVeri];
        kopya.Satirlar.first().setHucre(SutVeri, once + QStringLiteral("#"));
        if (belge.Satirlar.first()[SutVeri] != once || kopya.Satirlar.first()[SutVeri] != once + u'#')
            bozuldu("a copy of the table shares a cell with the original");
    }

    // A save is a fixed point: opening what was saved and saving again
    // writes the same text.
    const QStringList kayit1 = acipKaydet(satirlar);
    const QStringList kayit2 = acipKaydet(kayit1);
    if (kayit2 != kayit1)
        farkli("a second open and save writes another text than the first", kayit1, kayit2);

    // So is the design: opened and closed twice it writes what it wrote once,
    // from the lines as read and from the lines a save writes.
    for (const QStringList &kaynak : {satirlar, kayit1}) {
        const std::optional<QStringList> geri1 = tasarimdanGecir(kaynak);
        if (!geri1)
            continue;
        const std::optional<QStringList> geri2 = tasarimdanGecir(*geri1);
        if (!geri2)
            bozuldu("what the design wrote back does not open in the design");
        if (*geri2 != *geri1)
            farkli("a design opened and closed twice writes another text than once", *geri1, *geri2);
    }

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
