/*
 * Turns scanned sheets into a record file with an optional table beside it, or cuts an existing
 * record file into a table by the form's fields. okumaKomutuCalistir checks options and argument
 * counts before a file is touched, then hands over to readKomutu or splitKomutu. Both take the
 * field list from the form and check the output paths against the inputs before writing. Reading
 * also refuses a form with errors, holds a lock on its outputs and puts them in place as one set.
 * A caught FmtError becomes exit code 2, while 1 means the output was written but something in it
 * needs a look.
 */
#include "cli/OkumaKomutlari.h"

#include "cli/AltKomutlar.h"
#include "cli/OkumaKilidi.h"
#include "document/CiktiKorumasi.h"
#include "document/Denetim.h"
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

// Unlike hataYaz, puts no program name in front, so the lines keep the plain "FILE:PAGE: message"
// shape.
void hataSatiri(const QString &metin)
{
    const QByteArray b = (metin + u'\n').toLocal8Bit();
    std::fwrite(b.constData(), 1, std::size_t(b.size()), stderr);
    std::fflush(stderr);
}

// Hands back the exit code, so a caller can report and leave in one return statement.
int kullanimHatasi(const QString &mesaj)
{
    hataYaz(mesaj);
    hataYaz(QCoreApplication::translate("KomutSatiri", "Yardım için: velmora-fmt --help"));
    return 2;
}

// A character the record file can hold: one Windows-1254 character.
bool tekKarakter(const QString &metin, QChar *c)
{
    // The size counts UTF-16 units, so a character beyond U+FFFF, stored as two, is refused here
    // already.
    if (metin.size() != 1)
        return false;
    QStringEncoder kodlayici("windows-1254");
    // The encoding itself is the test: "ş" becomes the single byte 0xFE and passes, while an arrow
    // has no place in the code page and sets the error. CR and LF do encode, but they would break
    // the record's line in two. `c` is written only on success, so the caller's default survives a
    // refusal.
    const QByteArray b = kodlayici.encode(metin);
    if (kodlayici.hasError() || b.size() != 1 || metin.at(0) == u'\r' || metin.at(0) == u'\n')
        return false;
    *c = metin.at(0);
    return true;
}

// A form the records would come out wrong with is not read: one without a
// field gives empty records, and one with check's errors (bubbles past the
// sheet, a field laid over another, characters that do not match the
// bubbles, a header the reader cannot take) reads what the optical reader
// would not. Warnings (a field without a name, a name given twice) and what
// only a save would change leave the reading as it is. The reason goes to
// stderr; false when the form may be read.
bool okunamazForm(const QString &formDosyasi, const QStringList &satirlar, const QList<tarama::KayitAlani> &alanlar)
{
    if (alanlar.isEmpty()) {
        hataYaz(QCoreApplication::translate("OkumaKomutlari",
                                            "%1: formda hiç alan yok; taramalardan okunacak bir şey yok, hiçbir şey "
                                            "yazılmadı")
                    .arg(formDosyasi));
        return true;
    }
    QString metin;
    int hata = 0;
    for (const Sorun &s : formuDenetle(satirlar)) {
        if (s.onem != SorunOnemi::Hata || s.tur == SorunTuru::KayittaDegisir)
            continue;
        metin += QStringLiteral("%1:%2: %3\n").arg(formDosyasi, QString::number(s.satir), s.metin());
        ++hata;
    }
    if (hata == 0)
        return false;
    // Each collected line already ends in a line break, so the block is written directly rather
    // than through hataSatiri, which would add another.
    const QByteArray b = metin.toLocal8Bit();
    std::fwrite(b.constData(), 1, std::size_t(b.size()), stderr);
    hataYaz(QCoreApplication::translate("OkumaKomutlari",
                                        "%1: denetim formda %2 hata buldu (yukarıda); bu formla okunan kayıtlar "
                                        "optik okuyucununkilerle aynı olmaz. Form düzeltilmeden okunmaz, hiçbir şey "
                                        "yazılmadı")
                .arg(formDosyasi)
                .arg(hata));
    return true;
}

} // namespace

// The steps go from cheap to costly: form, paths and lock are settled before the first scan is
// read, so a refusal comes at once and not after a long batch.
int readKomutu(const QString &formDosyasi, const QStringList &taramalar, const QString &cikti, const QString &csv,
               QChar bos, QChar coklu)
{
    OkumaFormu form;
    QList<tarama::KayitAlani> alanlar;
    // Held until the records and the table are written: a second reading
    // into the same files is refused at its start (see OkumaKilidi.h).
    OkumaKilidi kilit;
    try {
        // One read of the form serves the bubbles, the fields and the check, so the three cannot
        // disagree if the file changes meanwhile.
        const QStringList satirlar = fmtDosyasiOku(formDosyasi);
        form = tarama::okumaFormuKur(satirlar);
        alanlar = tarama::kayitAlanlari(satirlar);
        if (okunamazForm(formDosyasi, satirlar, alanlar))
            return 2;
    } catch (const FmtError &e) {
        hataYaz(QStringLiteral("%1: %2").arg(formDosyasi, e.mesaj()));
        return 2;
    }
    try {
        // The path check precedes the lock because locking creates files beside the outputs; a
        // refused command leaves none behind. An empty `csv` gets no lock.
        CiktiKorumasi().form(formDosyasi).girdiler(taramalar).cikti(cikti).cikti(csv).denetle();
        kilit.al({cikti, csv});
    } catch (const FmtError &e) {
        hataYaz(e.mesaj());
        return 2;
    }

    // A long batch on a terminal shows how far it is; a pipe or a log
    // gets only the messages.
    const bool terminal = isatty(fileno(stderr));
    // Stays empty when stderr is no terminal; the same emptiness decides below whether a closing
    // line break is due.
    std::function<void(int, int)> ilerleme;
    if (terminal)
        ilerleme = [](int bitti, int toplam) {
            const QByteArray satir = QCoreApplication::translate("OkumaKomutlari", "okunuyor: %1/%2 sayfa")
                                         .arg(bitti)
                                         .arg(toplam)
                                         .toLocal8Bit();
            // The carriage return makes each count overwrite the one before it, without starting a
            // new line.
            std::fprintf(stderr, "\r%s", satir.constData());
            std::fflush(stderr);
        };
    tarama::OkumaAyarlari ayar;
    ayar.bos = bos;
    ayar.coklu = coklu;
    const QList<tarama::SayfaKaydi> sayfalar = tarama::topluOku(taramalar, form, ayar, ilerleme);
    if (ilerleme)
        std::fprintf(stderr, "\n");

    bool eksik = false;
    QStringList kayitlar;
    tarama::DisaTablo tablo;
    // The headings in the interface's language; the fields' names as the
    // form has them.
    tablo.basliklar << QCoreApplication::translate("OkumaKomutlari", "Dosya")
                    << QCoreApplication::translate("OkumaKomutlari", "Sayfa");
    for (const tarama::KayitAlani &a : alanlar)
        tablo.basliklar << a.ad;
    tablo.basliklar << QCoreApplication::translate("OkumaKomutlari", "Sorun");
    for (const tarama::SayfaKaydi &s : sayfalar) {
        const QString etiket = s.etiket();
        if (!s.okundu) {
            hataSatiri(QStringLiteral("%1: %2").arg(etiket, s.neden));
            eksik = true;
        }
        // Double marks are reported and shown in the table, but do not by themselves change the
        // exit code; doubtful ones do.
        for (const QString &m : s.ikili)
            hataSatiri(QStringLiteral("%1: %2").arg(etiket, m));
        for (const QString &m : s.supheli)
            hataSatiri(QStringLiteral("%1: %2").arg(etiket, m));
        eksik = eksik || !s.supheli.isEmpty();
        // Added for an unread sheet as well, so that line n of the record file belongs to the nth
        // sheet.
        kayitlar.append(s.kayit);

        QStringList satir{s.dosya, QString::number(s.sayfa)};
        // Runs parallel to `satir`, one flag per cell: with three fields that is two for file and
        // page, three for the fields and one for the problem column, six like the headings.
        QList<bool> isaret{false, false};
        const tarama::BolunmusKayit k = tarama::kayitBol(s.kayit, alanlar, bos, coklu);
        for (qsizetype i = 0; i < alanlar.size(); ++i) {
            // An unread sheet gets empty, marked cells, which keeps it apart from a sheet that was
            // read and found blank.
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
        // Both whole before either is put in place: a full disk on the
        // table never leaves new records beside an old table.
        DosyaTakimi takim;
        takim.ekle(cikti, fmtMetniniKodla(kayitlar));
        if (!csv.isEmpty())
            takim.ekle(csv, tarama::csvBaytlari(tablo));
        takim.yerlestir();
    } catch (const FmtError &e) {
        hataYaz(e.mesaj());
        return 2;
    }
    // The lock is let go by its destructor on return, after both files are in place.
    return eksik ? 1 : 0;
}

int splitKomutu(const QString &formDosyasi, const QString &girdi, const QString &cikti)
{
    try {
        const QList<tarama::KayitAlani> alanlar = tarama::kayitAlanlari(fmtDosyasiOku(formDosyasi));
        CiktiKorumasi().form(formDosyasi).girdi(girdi).cikti(cikti).denetle();
        const QStringList kayitlar = tarama::ciktiDosyasiOku(girdi);
        const tarama::DisaTablo tablo = tarama::bolunmusTablo(kayitlar, alanlar);
        // Any suffix but xlsx gives CSV here; okumaKomutuCalistir has already refused other
        // endings.
        if (QFileInfo(cikti).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
            tarama::xlsxYaz(cikti, tablo);
        else
            tarama::csvYaz(cikti, tablo);
        // The table is written before the problems are told, so faulty records are in it too.
        bool sorun = false;
        for (qsizetype i = 0; i < kayitlar.size(); ++i) {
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

// Any command name other than "read" is handled as split, so the caller must pass only these two.
int okumaKomutuCalistir(const QString &komut, const QStringList &konumlu, const QCommandLineParser &p)
{
    const QString cikti = p.value(QStringLiteral("output"));
    const bool okuma = komut == QLatin1String("read");
    // Tests whether the option was given, not its value, so even an empty one is refused with
    // split.
    for (const char *secenek : {"csv", "blank", "multi"})
        if (!okuma && p.isSet(QString::fromLatin1(secenek)))
            return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "--%1 yalnız read komutuyla kullanılır").arg(QLatin1String(secenek)));
    if (!okuma) {
        if (konumlu.size() != 2 || cikti.isEmpty())
            return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "split: bir FMT dosyası, bir okuyucu çıktısı ve -o ile bir .csv ya da .xlsx dosyası verin"));
        const QString tur = QFileInfo(cikti).suffix().toLower();
        if (tur != QLatin1String("csv") && tur != QLatin1String("xlsx"))
            return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "split: çıktı dosyasının uzantısı .csv ya da .xlsx olmalı: \"%1\"").arg(cikti));
        return splitKomutu(konumlu[0], konumlu[1], cikti);
    }

    if (konumlu.size() < 2 || cikti.isEmpty())
        return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "read: bir FMT dosyası, en az bir tarama ve -o ile bir çıktı dosyası verin"));
    // The defaults hold unless the option is given: a space for no mark, an asterisk for several.
    QChar bos = u' ', coklu = u'*';
    if (p.isSet(QStringLiteral("blank")) && !tekKarakter(p.value(QStringLiteral("blank")), &bos))
        return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "read: --blank tek bir Windows-1254 karakteri olmalı"));
    if (p.isSet(QStringLiteral("multi")) && !tekKarakter(p.value(QStringLiteral("multi")), &coklu))
        return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "read: --multi tek bir Windows-1254 karakteri olmalı"));
    const QString csv = p.value(QStringLiteral("csv"));
    // An empty name after --csv would otherwise look the same as no option, and the table would be
    // left out silently.
    if (p.isSet(QStringLiteral("csv")) && csv.isEmpty())
        return kullanimHatasi(QCoreApplication::translate("OkumaKomutlari", "read: --csv için bir dosya adı verin"));
    return readKomutu(konumlu.first(), konumlu.mid(1), cikti, csv, bos, coklu);
}
