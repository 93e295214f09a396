/*
 * Turns the checked arguments of read or split into a run and an exit code. okumaKomutuCalistir
 * settles usage errors before a file is opened, then calls one of the two commands. readKomutu
 * reads the scans and builds two results side by side, the plain records and a table, and writes
 * them only after the last sheet. splitKomutu makes such a table from a record file read earlier.
 * Both take their columns from the form file, and an FmtError from either ends as 2.
 */
#include "cli/OkumaKomutlari.h"

#include "cli/AltKomutlar.h"
#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "scan/KayitBolme.h"
#include "scan/OkumaFormu.h"
#include "scan/TopluOkuma.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringEncoder>

#include <cstdio>
#include <unistd.h>

namespace {

void hataSatiri(const QString &metin)
{
    // The length written is that of the converted bytes, not of the text: in a UTF-8 locale "ş" is
    // one QChar but two bytes.
    const QByteArray b = (metin + u'\n').toLocal8Bit();
    std::fwrite(b.constData(), 1, std::size_t(b.size()), stderr);
    std::fflush(stderr);
}

int kullanimHatasi(const QString &mesaj)
{
    hataYaz(mesaj);
    hataYaz(QCoreApplication::translate("KomutSatiri", "Yardım için: velmora-fmt --help"));
    return 2;
}

// A character the record file can hold: one Windows-1254 character.
bool tekKarakter(const QString &metin, QChar *c)
{
    // size() counts UTF-16 units, so a character outside the basic plane, a surrogate pair of size
    // 2, is refused here like an empty text.
    if (metin.size() != 1)
        return false;
    QStringEncoder kodlayici("windows-1254");
    const QByteArray b = kodlayici.encode(metin);
    // CR and LF do encode to one byte, but inside a record they would break the rule of one line
    // per sheet. On any failure *c is left as it was.
    if (kodlayici.hasError() || b.size() != 1 || metin.at(0) == u'\r' || metin.at(0) == u'\n')
        return false;
    *c = metin.at(0);
    return true;
}

} // namespace

int readKomutu(const QString &formDosyasi, const QStringList &taramalar, const QString &cikti, const QString &csv,
               QChar bos, QChar coklu)
{
    OkumaFormu form;
    // Filled from the same lines as the form, so that the columns match the fields that are read.
    QList<tarama::KayitAlani> alanlar;
    try {
        const QStringList satirlar = fmtDosyasiOku(formDosyasi);
        form = tarama::okumaFormuKur(satirlar);
        alanlar = tarama::kayitAlanlari(satirlar);
    } catch (const FmtError &e) {
        hataYaz(QStringLiteral("%1: %2").arg(formDosyasi, e.mesaj()));
        return 2;
    }

    // A long batch on a terminal shows how far it is; a pipe or a log
    // gets only the messages.
    const bool terminal = isatty(fileno(stderr));
    // Stays empty when stderr is not a terminal; the same emptiness later tells whether a progress
    // line has to be closed.
    std::function<void(int, int)> ilerleme;
    if (terminal)
        ilerleme = [](int bitti, int toplam) {
            const QByteArray satir = QCoreApplication::translate("OkumaKomutlari", "okunuyor: %1/%2 sayfa")
                                         .arg(bitti)
                                         .arg(toplam)
                                         .toLocal8Bit();
            // The carriage return without a newline makes each report overwrite the one before.
            std::fprintf(stderr, "\r%s", satir.constData());
            std::fflush(stderr);
        };
    tarama::OkumaAyarlari ayar;
    ayar.bos = bos;
    ayar.coklu = coklu;
    const QList<tarama::SayfaKaydi> sayfalar = tarama::topluOku(taramalar, form, ayar, ilerleme);
    // Leaves the progress line, or the first message would be written over it.
    if (ilerleme)
        std::fprintf(stderr, "\n");

    bool eksik = false;
    QStringList kayitlar;
    tarama::DisaTablo tablo;
    // Column order: file, page, one column per field, problem. Each row below must be filled in
    // this order.
    tablo.basliklar << QStringLiteral("Dosya") << QStringLiteral("Sayfa");
    for (const tarama::KayitAlani &a : alanlar)
        tablo.basliklar << a.ad;
    tablo.basliklar << QStringLiteral("Sorun");
    for (const tarama::SayfaKaydi &s : sayfalar) {
        const QString etiket = s.etiket();
        if (!s.okundu) {
            hataSatiri(QStringLiteral("%1: %2").arg(etiket, s.neden));
            eksik = true;
        }
        for (const QString &m : s.ikili)
            hataSatiri(QStringLiteral("%1: %2").arg(etiket, m));
        for (const QString &m : s.supheli)
            hataSatiri(QStringLiteral("%1: %2").arg(etiket, m));
        // Double marks are reported above but do not change the exit code; an unread sheet or a
        // doubtful mark does.
        eksik = eksik || !s.supheli.isEmpty();
        // Appended for an unread sheet too, so that line n of the output stays sheet n.
        kayitlar.append(s.kayit);

        QStringList satir{s.dosya, QString::number(s.sayfa)};
        // Runs parallel to satir, one flag per cell: with 3 fields both end with 6 entries. A
        // value added to one needs its partner in the other.
        QList<bool> isaret{false, false};
        const tarama::BolunmusKayit k = tarama::kayitBol(s.kayit, alanlar, bos, coklu);
        for (qsizetype i = 0; i < alanlar.size(); ++i) {
            // An unread sheet gets empty, flagged cells, whatever kayitBol returned for it.
            // value(i) gives an empty text where the record had fewer parts than the form has
            // fields.
            satir << (s.okundu ? k.degerler.value(i) : QString());
            isaret << !s.okundu;
        }
        QStringList sorun;
        if (!s.okundu)
            sorun << s.neden;
        sorun << s.ikili << s.supheli;
        satir << sorun.join(QStringLiteral("; "));
        isaret << !sorun.isEmpty();
        tablo.satirlar << satir;
        tablo.isaretli << isaret;
    }

    try {
        // The records go first: when the CSV then fails, the exit code is 2 although the record
        // file has been written.
        fmtDosyasiYaz(cikti, kayitlar);
        if (!csv.isEmpty())
            tarama::csvYaz(csv, tablo);
    } catch (const FmtError &e) {
        hataYaz(e.mesaj());
        return 2;
    }
    return eksik ? 1 : 0;
}

int splitKomutu(const QString &formDosyasi, const QString &girdi, const QString &cikti)
{
    try {
        const QList<tarama::KayitAlani> alanlar = tarama::kayitAlanlari(fmtDosyasiOku(formDosyasi));
        const QStringList kayitlar = tarama::ciktiDosyasiOku(girdi);
        const tarama::DisaTablo tablo = tarama::bolunmusTablo(kayitlar, alanlar);
        if (QFileInfo(cikti).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
            tarama::xlsxYaz(cikti, tablo);
        else
            tarama::csvYaz(cikti, tablo);
        // The table is on disk by now, so a result of 1 still comes with a full output file.
        bool sorun = false;
        for (qsizetype i = 0; i < kayitlar.size(); ++i) {
            // The last cell of a row is its problem text, empty when there is none. Row i has to
            // belong to record i, as the line number in the message is i + 1.
            const QString s = tablo.satirlar[i].last();
            if (!s.isEmpty()) {
                hataSatiri(QStringLiteral("%1:%2: %3").arg(girdi).arg(i + 1).arg(s));
                sorun = true;
            }
        }
        return sorun ? 1 : 0;
    } catch (const FmtError &e) {
        hataYaz(e.mesaj());
        return 2;
    }
}

int okumaKomutuCalistir(const QString &komut, const QStringList &konumlu, const QCommandLineParser &p)
{
    const QString cikti = p.value(QStringLiteral("output"));
    const bool okuma = komut == QLatin1String("read");
    // These options would have no effect on split, so they are refused instead of being silently
    // ignored.
    for (const char *secenek : {"csv", "blank", "multi"})
        if (!okuma && p.isSet(QString::fromLatin1(secenek)))
            return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "--%1 yalnız read komutuyla kullanılır").arg(QLatin1String(secenek)));
    if (!okuma) {
        if (konumlu.size() != 2 || cikti.isEmpty())
            return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "split: bir FMT dosyası, bir okuyucu çıktısı ve -o ile bir .csv ya da .xlsx dosyası verin"));
        // Checked here because splitKomutu writes CSV for every suffix other than xlsx.
        const QString tur = QFileInfo(cikti).suffix().toLower();
        if (tur != QLatin1String("csv") && tur != QLatin1String("xlsx"))
            return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "split: çıktı dosyasının uzantısı .csv ya da .xlsx olmalı: \"%1\"").arg(cikti));
        return splitKomutu(konumlu[0], konumlu[1], cikti);
    }

    if (konumlu.size() < 2 || cikti.isEmpty())
        return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "read: bir FMT dosyası, en az bir tarama ve -o ile bir çıktı dosyası verin"));
    // The defaults survive when the options are absent, since tekKarakter is then not called.
    QChar bos = u' ', coklu = u'*';
    if (p.isSet(QStringLiteral("blank")) && !tekKarakter(p.value(QStringLiteral("blank")), &bos))
        return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "read: --blank tek bir Windows-1254 karakteri olmalı"));
    if (p.isSet(QStringLiteral("multi")) && !tekKarakter(p.value(QStringLiteral("multi")), &coklu))
        return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "read: --multi tek bir Windows-1254 karakteri olmalı"));
    const QString csv = p.value(QStringLiteral("csv"));
    // An empty name must stop here: readKomutu takes an empty csv to mean that no table was asked
    // for.
    if (p.isSet(QStringLiteral("csv")) && csv.isEmpty())
        return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "read: --csv için bir dosya adı verin"));
    return readKomutu(konumlu.first(), konumlu.mid(1), cikti, csv, bos, coklu);
}
