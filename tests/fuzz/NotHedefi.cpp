// The notes file's target: arbitrary bytes as the .vmnot beside a small
// fixed form.

#include "tests/fuzz/FuzzHedefi.h"

#include "document/FmtDosyasi.h"
#include "document/NotDosyasi.h"
#include "sheet/CevapKagidi.h"
#include "sheet/NotDenetimi.h"
#include "sheet/NotYerlesimi.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void bozuldu(const char *neden)
{
    std::fprintf(stderr, "fuzz: %s\n", neden);
    std::abort();
}

// A vertical number field (write-in boxes), a field of questions (numbers,
// a caption on the left) and a one-question field: every kind of field note.
// Two fields share no name, so a note found by name has one place to go.
const QStringList &form()
{
    static const QStringList satirlar{
        QStringLiteral("40=48=3=T=DENEME"),
        QStringLiteral("05=14=03=06=H=D=0123456789=X=[NUMARA]"),
        QStringLiteral("20=23=10=14=H=Y=ABCDE=X=[CEVAP]"),
        QStringLiteral("30=30=20=24=H=Y=ABCDE=X=[TEK]"),
    };
    return satirlar;
}

const QByteArray &formBaytlari()
{
    static const QByteArray baytlar = fmtMetniniKodla(form());
    return baytlar;
}

// The form's folder: pictures with a relative path are taken from it. It
// does not exist, so no picture is ever opened from the bytes.
const QString Klasor = QStringLiteral("/velmora-fuzz-yok/form");

NotOkumasi oku(const QByteArray &json)
{
    try {
        return notMetniniOku(json, formBaytlari(), form(), Klasor);
    } catch (...) {
        bozuldu("reading a notes file threw");
    }
}

// Field notes that are all defaults are what no notes at all are: the save
// writes none of them.
SayfaNotlari yalin(SayfaNotlari n)
{
    n.alanlar.removeIf([](const auto &i) { return i.value().varsayilan(); });
    return n;
}

} // namespace

void notBaytlariniSina(const QByteArray &baytlar)
{
    const NotOkumasi okuma = oku(baytlar);
    (void)okuma.mesaj();
    if (okuma.tumuYokSayildi && !okuma.notlar.varsayilan())
        bozuldu("a notes file ignored whole still gave notes");
    if ((okuma.tumuYokSayildi || okuma.eski) && okuma.notlarinSorunlari.isEmpty())
        bozuldu("a notes file not used as it stood, and nothing said");

    // What a save writes reads back as the notes it was written from, in
    // full and without a word, and writing it again gives the same bytes.
    const SayfaNotlari notlar = yalin(okuma.notlar);
    const QByteArray yazilan = notMetniniKodla(notlar, formBaytlari(), form(), Klasor);
    const NotOkumasi geri = oku(yazilan);
    if (!geri.notlarinSorunlari.isEmpty() || geri.eski || geri.tumuYokSayildi)
        bozuldu("the notes a save writes do not read back without a problem");
    if (yalin(geri.notlar) != notlar)
        bozuldu("the notes a save writes read back as other notes");
    if (notMetniniKodla(geri.notlar, formBaytlari(), form(), Klasor) != yazilan)
        bozuldu("saving the notes read back writes other bytes");

    // The notes on the design as the window and check load them: their
    // places, the check that none covers a bubble or the strip, and the
    // answer sheet drawn with them (at a low resolution: the drawing, not
    // the pixels, is under test). Pictures are looked for where none is.
    TasarimModeli model;
    const FormAyarlari ayar = tasarimiYukle(form(), model);
    SayfaNotlari cizilen = okuma.notlar;
    for (ResimBlogu &r : cizilen.resimler)
        r.dosya = Klasor + QStringLiteral("/resim.png");
    model.notlariAc(cizilen);
    (void)notYerleri(model);
    for (const NotSorunu &s : notSorunlari(model, ayar.TMSolda)) {
        if (s.metin.isEmpty())
            bozuldu("a note's problem without a text");
        if (s.alan < 0 || s.alan >= form().size())
            bozuldu("a note's problem names a field the form does not have");
    }
    (void)sayfaCiktisi::sayfaResmi(cevapKagidi::tasarimCizici(model, Klasor), 24);
}
