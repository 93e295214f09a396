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

#include <QFile>
#include <QTemporaryDir>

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
// No two fields share a name, so a note found by name has one place to go.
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

// The form and its notes file lie in a folder of their own, made once: the
// bytes are read from disk by the function the main window and check call.
// No picture is ever opened from what the bytes name.
struct FormKlasoru
{
    QTemporaryDir klasor;
    QString fmt = klasor.filePath(QStringLiteral("form.fmt"));
    QString notlar = notDosyasiAdi(fmt);

    FormKlasoru()
    {
        QFile f(fmt);
        if (!klasor.isValid() || !f.open(QIODevice::WriteOnly) || f.write(formBaytlari()) != formBaytlari().size())
            bozuldu("cannot write the fixed form");
    }
};

const FormKlasoru &formKlasoru()
{
    static const FormKlasoru k;
    return k;
}

NotOkumasi dosyadanOku(const QByteArray &json)
{
    const FormKlasoru &k = formKlasoru();
    {
        QFile f(k.notlar);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(json) != json.size())
            bozuldu("cannot write the notes file");
    }
    try {
        return formunNotlariniOku(k.fmt, form());
    } catch (...) {
        bozuldu("reading a notes file threw");
    }
}

NotOkumasi oku(const QByteArray &json)
{
    try {
        return notMetniniOku(json, formBaytlari(), form(), formKlasoru().klasor.path());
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
    const NotOkumasi okuma = dosyadanOku(baytlar);
    if (okuma.dosya != formKlasoru().notlar || !okuma.dosyaVar)
        bozuldu("a notes file read and not named");
    if (!okuma.notlarinSorunlari.isEmpty() && okuma.mesaj().isEmpty())
        bozuldu("what was ignored is not in the message");
    if (okuma.tumuYokSayildi && !okuma.notlar.varsayilan())
        bozuldu("a notes file ignored whole still gave notes");
    if ((okuma.tumuYokSayildi || okuma.eski) && okuma.notlarinSorunlari.isEmpty())
        bozuldu("a notes file not used as it stood, and nothing said");

    // What a save writes reads back as the notes it was written from, in
    // full and without a word, and writing it again gives the same bytes.
    const SayfaNotlari notlar = yalin(okuma.notlar);
    const QString klasor = formKlasoru().klasor.path();
    const QByteArray yazilan = notMetniniKodla(notlar, formBaytlari(), form(), klasor);
    const NotOkumasi geri = oku(yazilan);
    if (!geri.notlarinSorunlari.isEmpty() || geri.eski || geri.tumuYokSayildi)
        bozuldu("the notes a save writes do not read back without a problem");
    if (yalin(geri.notlar) != notlar)
        bozuldu("the notes a save writes read back as other notes");
    if (notMetniniKodla(geri.notlar, formBaytlari(), form(), klasor) != yazilan)
        bozuldu("saving the notes read back writes other bytes");

    // The notes on the design as the window and check load them: their
    // places, the check that none covers a bubble or the strip, and the
    // answer sheet drawn with them (at a low resolution: the drawing, not
    // the pixels, is under test). Pictures are looked for where none is:
    // what a path may lie on is the pictures' own reading to guard.
    TasarimModeli model;
    const FormAyarlari ayar = tasarimiYukle(form(), model);
    SayfaNotlari cizilen = okuma.notlar;
    for (ResimBlogu &r : cizilen.resimler)
        r.dosya = klasor + QStringLiteral("/yok/resim.png");
    model.notlariAc(cizilen);
    (void)notYerleri(model);
    for (const NotSorunu &s : notSorunlari(model, ayar.TMSolda)) {
        if (s.metin.isEmpty())
            bozuldu("a note's problem without a text");
        if (s.alan < 0 || s.alan >= form().size())
            bozuldu("a note's problem names a field the form does not have");
    }
    (void)sayfaCiktisi::sayfaResmi(cevapKagidi::tasarimCizici(model, klasor), 24);
}
