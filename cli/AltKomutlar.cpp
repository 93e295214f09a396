#include "cli/AltKomutlar.h"

#include "cli/NotDenetimKomutu.h"
#include "document/AlanOzeti.h"
#include "document/CiktiKorumasi.h"
#include "document/Denetim.h"
#include "document/FmtDocument.h"
#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "document/NotDosyasi.h"
#include "sheet/CevapKagidi.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <QFileInfo>

#include <cstdio>

#include <unistd.h>

namespace {

void yaz(std::FILE *akis, const QByteArray &b)
{
    std::fwrite(b.constData(), 1, std::size_t(b.size()), akis);
    std::fflush(akis);
}

// The problems check finds in the form, in check's lines, on stderr: the
// command's output is written all the same, and the exit code says the form
// is not clean. True when there was one.
bool sorunlariUyar(const QString &dosya, const QStringList &satirlar)
{
    QString metin;
    for (const Sorun &s : formuDenetle(satirlar))
        metin += QStringLiteral("%1:%2: %3\n").arg(dosya, QString::number(s.satir), s.metin());
    if (metin.isEmpty())
        return false;
    yaz(stderr, metin.toLocal8Bit());
    return true;
}

// The sheet's notes (captions, numbers, boxes, texts, pictures) from the
// notes file beside the form, as the main window opens them with it: field
// line n is area n of the loaded design. What of it could not be read is
// left out; check's lines about it follow the page on stderr. The notes
// loaded are handed back: their pictures are read for the page.
SayfaNotlari yandakiNotlariYukle(const QString &dosya, const QStringList &satirlar, TasarimModeli &model)
{
    SayfaNotlari notlar = formunNotlariniOku(dosya, satirlar).notlar;
    model.notlariAc(notlar);
    return notlar;
}

} // namespace

void hataYaz(const QString &mesaj)
{
    yaz(stderr, (QStringLiteral("velmora-fmt: ") + mesaj + u'\n').toLocal8Bit());
}

void hataYaz(const QString &dosya, const FmtError &e)
{
    // An error about one line of the form says where, as check does.
    if (e.satir() > 0)
        hataYaz(QStringLiteral("%1:%2: %3").arg(dosya, QString::number(e.satir()), e.mesaj()));
    else
        hataYaz(e.mesaj());
}

int checkKomutu(const QStringList &dosyalar)
{
    bool sorunVar = false;
    bool dosyaHatasi = false;
    // A file that cannot be read does not stop the others from being checked.
    for (const QString &dosya : dosyalar) {
        QStringList satirlar;
        try {
            satirlar = fmtDosyasiOku(dosya);
        } catch (const FmtError &e) {
            hataYaz(e.mesaj());
            dosyaHatasi = true;
            continue;
        }
        QString cikti;
        for (const Sorun &s : formuDenetle(satirlar))
            cikti += QStringLiteral("%1:%2: %3\n").arg(dosya, QString::number(s.satir), s.metin());
        cikti += notDenetimi(dosya, satirlar);
        if (!cikti.isEmpty()) {
            sorunVar = true;
            yaz(stdout, cikti.toLocal8Bit());
        }
    }
    return dosyaHatasi ? 2 : sorunVar ? 1 : 0;
}

int summaryKomutu(const QString &dosya, const QString &cikti)
{
    bool sorunVar = false;
    try {
        FmtDocument belge;
        const QStringList satirlar = fmtDosyasiOku(dosya);
        fmtBelgesiniAc(belge, satirlar);
        const QStringList ozet = alanOzeti(belge);
        if (!cikti.isEmpty()) {
            CiktiKorumasi().form(dosya).cikti(cikti).denetle();
            fmtDosyasiYaz(cikti, ozet);
        } else if (::isatty(STDOUT_FILENO)) {
            // Someone reads it on the terminal: in its encoding, one line
            // break a line. A pipe or a file gets the bytes the summary file has.
            QString metin;
            for (const QString &satir : ozet)
                metin += satir + u'\n';
            yaz(stdout, metin.toLocal8Bit());
        } else {
            yaz(stdout, fmtMetniniKodla(ozet));
        }
        sorunVar = sorunlariUyar(dosya, satirlar);
    } catch (const FmtError &e) {
        hataYaz(dosya, e);
        return 2;
    }
    return sorunVar ? 1 : 0;
}

int renderKomutu(const QString &dosya, const QString &cikti, bool png, int dpi, bool cevapKagidi)
{
    bool sorunVar = false;
    try {
        // The file as the main window opens it, the design as the design
        // window loads it, the page as "PDF Kaydet" draws it.
        const QStringList satirlar = fmtDosyasiOku(dosya);
        TasarimModeli model;
        const FormAyarlari ayar = tasarimiYukle(satirlar, model);
        CiktiKorumasi koruma;
        koruma.form(dosya).cikti(cikti);
        if (cevapKagidi) {
            const SayfaNotlari notlar = yandakiNotlariYukle(dosya, satirlar, model);
            koruma.resimler(notlar, QFileInfo(dosya).absolutePath());
        }
        koruma.denetle();
        if (cevapKagidi) {
            const sayfaCiktisi::SayfaCizici ciz =
                cevapKagidi::tasarimCizici(model, QFileInfo(dosya).absolutePath());
            if (png)
                sayfaCiktisi::pngKaydet(ciz, dpi, cikti);
            else
                sayfaCiktisi::pdfKaydet(ciz, cikti);
        } else {
            const sayfaCizimi::SayfaTanimi sayfa = sayfaCiktisi::tasarimSayfasi(model, ayar);
            if (png)
                sayfaCiktisi::pngKaydet(sayfa, dpi, cikti);
            else
                sayfaCiktisi::pdfKaydet(sayfa, cikti);
        }
        sorunVar = sorunlariUyar(dosya, satirlar);
        if (cevapKagidi) {
            // The answer sheet prints the notes: what check says of them
            // (unreadable parts, notes over bubbles) is said here too.
            const QString notlar = notDenetimi(dosya, satirlar);
            if (!notlar.isEmpty()) {
                yaz(stderr, notlar.toLocal8Bit());
                sorunVar = true;
            }
        }
    } catch (const FmtError &e) {
        // As summary says it: the file errors name the file themselves.
        hataYaz(dosya, e);
        return 2;
    }
    return sorunVar ? 1 : 0;
}
