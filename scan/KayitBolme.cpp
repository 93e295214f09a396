/*
 * Cuts fixed-width record lines into the fields a form describes, flags what does not fit, and
 * exports the result as CSV or as an Excel workbook. The form's rows become a field list; that
 * list gives both the expected record length and the slice taken for each field. The split records
 * are gathered into one table of headings, cells and a parallel grid of marks, which both writers
 * take as input. The workbook shows the marks as cell formatting, while the CSV carries the text
 * alone. Both writers report failure by throwing FmtError and put the target in place only after a
 * complete write.
 */
#include "scan/KayitBolme.h"

#include "document/AlanOzeti.h"
#include "document/FmtDocument.h"
#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "document/Sayi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <xlsxwriter.h>

#include <cstdio>

namespace tarama {

namespace {

QString olusturulamadi(const QString &dosyaAdi, const QString &neden)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(dosyaAdi, neden);
}

// A cell Excel would take for a formula (=, +, -, @ in front of more) gets
// an apostrophe: an exported sheet never runs what a record happened to hold.
QString guvenliHucre(const QString &h)
{
    // "-5" becomes "'-5", while a lone "-" is left alone because nothing follows the sign. Only
    // the CSV path needs this; the workbook stores its cells as strings.
    static const QString Baslar = QStringLiteral("=+-@");
    if (h.size() > 1 && Baslar.contains(h.at(0)) && !h.trimmed().isEmpty())
        return u'\'' + h;
    return h;
}

} // namespace

QList<KayitAlani> kayitAlanlari(const QStringList &fmtSatirlari)
{
    FmtDocument belge;
    fmtBelgesiniAc(belge, fmtSatirlari);
    return kayitAlanlari(belge);
}

// One entry per row, in the document's order, which later fixes the column order of the exported
// table.
QList<KayitAlani> kayitAlanlari(const FmtDocument &belge)
{
    QList<KayitAlani> alanlar;
    for (const TabloSatiri &h : belge.Satirlar) {
        KayitAlani a;
        a.ad = h[SutAlanAdi];
        a.baslangic = StrToInt(h.hucre(SutBaslangic));
        a.uzunluk = StrToInt(h.hucre(SutUzunluk));
        a.veri = h[SutVeri];
        alanlar.append(a);
    }
    return alanlar;
}

// The length is the furthest end of any field, not the sum of the lengths, so gaps and overlaps
// are allowed. Starts count from 1: fields at 1 with length 3 and at 10 with length 5 give 14. No
// fields give 0.
int kayitUzunlugu(const QList<KayitAlani> &alanlar)
{
    int son = 0;
    for (const KayitAlani &a : alanlar)
        son = std::max(son, a.baslangic - 1 + a.uzunluk);
    return son;
}

BolunmusKayit kayitBol(const QString &satir, const QList<KayitAlani> &alanlar, QChar bos, QChar coklu)
{
    BolunmusKayit k;
    const int uzunluk = kayitUzunlugu(alanlar);
    // A wrong length does not stop the split; the fields are still cut so the user can see what
    // the record held.
    k.uzunlukHatali = satir.size() != uzunluk;
    QStringList gecersizler;
    for (const KayitAlani &a : alanlar) {
        // On a short record mid() returns what is left, possibly nothing. An empty piece has no
        // bad character, so it is not marked invalid here; the length flag covers that case.
        const QString deger = satir.mid(a.baslangic - 1, a.uzunluk);
        bool gecersiz = false;
        // The blank and multiple-mark characters are accepted in any field, even when the field's
        // own data does not list them.
        for (const QChar c : deger)
            if (c != bos && c != coklu && !a.veri.contains(c))
                gecersiz = true;
        k.degerler.append(deger);
        k.gecersiz.append(gecersiz);
        if (gecersiz)
            gecersizler.append(a.ad);
    }
    QStringList sorun;
    if (k.uzunlukHatali)
        sorun.append(QCoreApplication::translate("Tarama", "uzunluk %1, kayıt %2 karakter olmalı").arg(satir.size()).arg(uzunluk));
    if (!gecersizler.isEmpty())
        sorun.append(QCoreApplication::translate("Tarama", "alanın verisinde olmayan karakter: %1").arg(gecersizler.join(QStringLiteral(", "))));
    // Stays empty for a good record, which bolunmusTablo relies on to decide whether to mark the
    // last column.
    k.sorun = sorun.join(QStringLiteral("; "));
    return k;
}

QStringList ciktiDosyasiOku(const QString &dosyaAdi)
{
    return fmtDosyasiOku(dosyaAdi);
}

// Each row gets one cell and one mark per field plus a last pair for the problem text, so
// headings, cells and marks share the same column index.
DisaTablo bolunmusTablo(const QStringList &kayitlar, const QList<KayitAlani> &alanlar)
{
    DisaTablo t;
    for (const KayitAlani &a : alanlar)
        t.basliklar.append(a.ad);
    t.basliklar.append(QStringLiteral("Sorun"));
    for (const QString &satir : kayitlar) {
        const BolunmusKayit k = kayitBol(satir, alanlar);
        t.satirlar.append(k.degerler + QStringList{k.sorun});
        QList<bool> isaret;
        // With a wrong length any field may be shifted, so the whole row is marked, not just the
        // fields with bad characters.
        for (bool g : k.gecersiz)
            isaret.append(g || k.uzunlukHatali);
        isaret.append(!k.sorun.isEmpty());
        t.isaretli.append(isaret);
    }
    return t;
}

QByteArray csvBaytlari(const DisaTablo &tablo)
{
    QString metin;
    auto satirYaz = [&metin](const QStringList &hucreler) {
        for (qsizetype i = 0; i < hucreler.size(); ++i) {
            if (i > 0)
                metin += u';';
            QString h = guvenliHucre(hucreler[i]);
            // Every cell is quoted, so semicolons and line breaks inside it are harmless; an inner
            // quote is doubled, making a"b into "a""b".
            h.replace(u'"', QStringLiteral("\"\""));
            metin += u'"' + h + u'"';
        }
        metin += QStringLiteral("\r\n");
    };
    satirYaz(tablo.basliklar);
    for (const QStringList &s : tablo.satirlar)
        satirYaz(s);
    // The leading bytes are the UTF-8 byte order mark, by which Excel recognises the encoding.
    return QByteArray("\xEF\xBB\xBF") + metin.toUtf8();
}

void csvYaz(const QString &dosyaAdi, const DisaTablo &tablo)
{
    const QByteArray baytlar = csvBaytlari(tablo);
    QSaveFile dosya(dosyaAdi);
    if (!dosya.open(QIODevice::WriteOnly))
        throw FmtError(olusturulamadi(dosyaAdi, dosya.errorString()));
    // Until commit() succeeds the data sits in a temporary file, so a short write or a failed
    // commit leaves an existing target as it was.
    if (dosya.write(baytlar) != baytlar.size() || !dosya.commit())
        throw FmtError(olusturulamadi(dosyaAdi, dosya.errorString()));
}

namespace {

// 0666 less the umask, as open() gives a new file.
QFile::Permissions yeniDosyaIzinleri()
{
    // The umask can be read only by setting it, so it is put back at once. With a umask of 022 the
    // result is 0644.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    const mode_t kip = 0666 & ~maske;
    QFile::Permissions p;
    if (kip & S_IRUSR) p |= QFile::ReadOwner;
    if (kip & S_IWUSR) p |= QFile::WriteOwner;
    if (kip & S_IRGRP) p |= QFile::ReadGroup;
    if (kip & S_IWGRP) p |= QFile::WriteGroup;
    if (kip & S_IROTH) p |= QFile::ReadOther;
    if (kip & S_IWOTH) p |= QFile::WriteOther;
    return p;
}

} // namespace

void xlsxYaz(const QString &dosyaAdi, const DisaTablo &tablo)
{
    // The workbook goes to a temporary name in the target's folder first:
    // only a complete file ever takes the target's name, and the rename
    // stays on one file system.
    const QFileInfo hedef(dosyaAdi);
    QTemporaryFile gecici(hedef.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.xlsx").arg(hedef.fileName())));
    if (!gecici.open())
        throw FmtError(olusturulamadi(dosyaAdi, gecici.errorString()));
    const QByteArray geciciAd = QFile::encodeName(gecici.fileName());
    // Closing keeps the name reserved and the file on disk; the library then opens it by name. The
    // object still removes that name when it goes out of scope, which also cleans up after an
    // early throw.
    gecici.close();

    lxw_workbook *kitap = workbook_new(geciciAd.constData());
    if (!kitap)
        throw FmtError(olusturulamadi(dosyaAdi, QCoreApplication::translate("Tarama", "Excel dosyası oluşturulamadı")));
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, nullptr);
    lxw_format *baslik = workbook_add_format(kitap);
    format_set_bold(baslik);
    lxw_format *hatali = workbook_add_format(kitap);
    format_set_bg_color(hatali, 0xFFC7CE);
    format_set_font_color(hatali, 0x9C0006);

    auto yaz = [&](int satir, int sutun, const QString &metin, lxw_format *bicim) {
        // Strings, never numbers or formulas: "007" stays "007".
        worksheet_write_string(sayfa, lxw_row_t(satir), lxw_col_t(sutun), metin.toUtf8().constData(), bicim);
    };
    for (qsizetype c = 0; c < tablo.basliklar.size(); ++c)
        yaz(0, int(c), tablo.basliklar[c], baslik);
    for (qsizetype r = 0; r < tablo.satirlar.size(); ++r)
        for (qsizetype c = 0; c < tablo.satirlar[r].size(); ++c) {
            // A table with fewer marks than cells is accepted; cells without a mark get the
            // default format.
            const bool isaret = r < tablo.isaretli.size() && c < tablo.isaretli[r].size() && tablo.isaretli[r][c];
            yaz(int(r + 1), int(c), tablo.satirlar[r][c], isaret ? hatali : nullptr);
        }
    // This is where the workbook is written out, so disk errors surface here. It also frees the
    // workbook, its sheet and formats, even on failure; none of them may be used afterwards.
    const lxw_error e = workbook_close(kitap);
    if (e != LXW_NO_ERROR) {
        QFile::remove(gecici.fileName());
        throw FmtError(olusturulamadi(dosyaAdi, QString::fromUtf8(lxw_strerror(e))));
    }
    // The temporary was made readable by its owner only; the workbook gets
    // the permissions a file written in place would have: those of the file
    // it replaces, else what the user's umask gives a new file.
    const QFile::Permissions izinler = hedef.exists() ? hedef.permissions() : yeniDosyaIzinleri();
    // Done before the rename, so the target never appears under its final name with the
    // temporary's narrower permissions.
    QFile::setPermissions(gecici.fileName(), izinler);
    // std::rename replaces an existing target in one step, whereas QFile::rename refuses when the
    // name is taken.
    if (std::rename(geciciAd.constData(), QFile::encodeName(hedef.absoluteFilePath()).constData()) != 0) {
        QFile::remove(gecici.fileName());
        throw FmtError(olusturulamadi(dosyaAdi, QCoreApplication::translate("Tarama", "geçici dosya yerine konamadı")));
    }
}

} // namespace tarama
