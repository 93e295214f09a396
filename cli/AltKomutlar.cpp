#include "cli/AltKomutlar.h"

#include "document/AlanOzeti.h"
#include "document/Denetim.h"
#include "document/FmtDocument.h"
#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <cstdio>

namespace {

void yaz(std::FILE *akis, const QByteArray &b)
{
    std::fwrite(b.constData(), 1, std::size_t(b.size()), akis);
    std::fflush(akis);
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
            cikti += QStringLiteral("%1:%2: %3\n").arg(dosya, QString::number(s.satir), s.metin);
        if (!cikti.isEmpty()) {
            sorunVar = true;
            yaz(stdout, cikti.toLocal8Bit());
        }
    }
    return dosyaHatasi ? 2 : sorunVar ? 1 : 0;
}

int summaryKomutu(const QString &dosya, const QString &cikti)
{
    try {
        FmtDocument belge;
        fmtBelgesiniAc(belge, fmtDosyasiOku(dosya));
        const QStringList ozet = alanOzeti(belge);
        if (cikti.isEmpty())
            yaz(stdout, fmtMetniniKodla(ozet));
        else
            fmtDosyasiYaz(cikti, ozet);
    } catch (const FmtError &e) {
        hataYaz(dosya, e);
        return 2;
    }
    return 0;
}

int renderKomutu(const QString &dosya, const QString &cikti, bool png, int dpi)
{
    try {
        // The file as the main window opens it, the design as the design
        // window loads it, the page as "PDF Kaydet" draws it.
        const QStringList satirlar = fmtDosyasiOku(dosya);
        TasarimModeli model;
        const FormAyarlari ayar = tasarimiYukle(satirlar, model);
        const sayfaCizimi::SayfaTanimi sayfa = sayfaCiktisi::tasarimSayfasi(model, ayar);
        if (png)
            sayfaCiktisi::pngKaydet(sayfa, dpi, cikti);
        else
            sayfaCiktisi::pdfKaydet(sayfa, cikti);
    } catch (const FmtError &e) {
        // As summary says it: the file errors name the file themselves.
        hataYaz(dosya, e);
        return 2;
    }
    return 0;
}
