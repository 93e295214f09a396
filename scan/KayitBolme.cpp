#include "scan/KayitBolme.h"

#include "scan/XlsxDenetimi.h"

#include "document/AlanOzeti.h"
#include "document/FmtDocument.h"
#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "document/Sayi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cerrno>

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
    k.uzunlukHatali = satir.size() != uzunluk;
    QStringList gecersizler, cokluYerler;
    for (const KayitAlani &a : alanlar) {
        const QString deger = satir.mid(a.baslangic - 1, a.uzunluk);
        const bool veridenCoklu = a.veri.contains(coklu);
        bool gecersiz = false;
        QStringList yerler;
        for (qsizetype i = 0; i < deger.size(); ++i) {
            const QChar c = deger.at(i);
            if (c == coklu && !veridenCoklu)
                yerler.append(QString::number(i + 1));
            else if (c != bos && !a.veri.contains(c))
                gecersiz = true;
        }
        k.degerler.append(deger);
        k.gecersiz.append(gecersiz);
        k.coklu.append(!yerler.isEmpty());
        if (gecersiz)
            gecersizler.append(a.ad);
        if (!yerler.isEmpty())
            cokluYerler.append(QStringLiteral("%1 (%2)").arg(a.ad, yerler.join(QStringLiteral(", "))));
    }
    QStringList sorun;
    if (k.uzunlukHatali)
        sorun.append(QCoreApplication::translate("Tarama", "uzunluk %1, kayıt %2 karakter olmalı").arg(satir.size()).arg(uzunluk));
    if (!gecersizler.isEmpty())
        sorun.append(QCoreApplication::translate("Tarama", "alanın verisinde olmayan karakter: %1").arg(gecersizler.join(QStringLiteral(", "))));
    if (!cokluYerler.isEmpty())
        sorun.append(QCoreApplication::translate("Tarama", "birden çok işaret: %1").arg(cokluYerler.join(QStringLiteral("; "))));
    k.sorun = sorun.join(QStringLiteral("; "));
    return k;
}

QStringList ciktiDosyasiOku(const QString &dosyaAdi)
{
    return fmtDosyasiOku(dosyaAdi);
}

DisaTablo bolunmusTablo(const QStringList &kayitlar, const QList<KayitAlani> &alanlar)
{
    DisaTablo t;
    for (const KayitAlani &a : alanlar)
        t.basliklar.append(a.ad);
    t.basliklar.append(QCoreApplication::translate("KayitBolme", "Sorun"));
    for (const QString &satir : kayitlar) {
        const BolunmusKayit k = kayitBol(satir, alanlar);
        t.satirlar.append(k.degerler + QStringList{k.sorun});
        QList<bool> isaret;
        for (qsizetype i = 0; i < k.gecersiz.size(); ++i)
            isaret.append(k.gecersiz[i] || k.coklu[i] || k.uzunlukHatali);
        isaret.append(!k.sorun.isEmpty());
        t.isaretli.append(isaret);
        QList<bool> coklu;
        for (qsizetype i = 0; i < k.coklu.size(); ++i)
            coklu.append(k.coklu[i] && !k.gecersiz[i] && !k.uzunlukHatali);
        coklu.append(false);
        t.coklu.append(coklu);
        t.cokluIsaretli.append(k.coklu.contains(true));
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
    // Made whole in memory and written by the one writer of the program's
    // files: unbuffered, so a full disk or the file size limit is noticed
    // and named, and the old file stays as it was.
    dosyaBaytlariniYaz(dosyaAdi, csvBaytlari(tablo));
}

void xlsxYaz(const QString &dosyaAdi, const DisaTablo &tablo)
{
    // libxlsxwriter writes a file of its own, through buffers whose failures
    // it does not always see. It writes to a temporary name in the target's
    // folder (its scratch files too, so that a full disk is the target's
    // disk); the finished workbook is then read back and written like every
    // other output, which replaces the old file only when whole and names
    // why it could not.
    const QFileInfo hedef(dosyaAdi);
    QTemporaryFile gecici(hedef.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.xlsx").arg(hedef.fileName())));
    if (!gecici.open())
        throw FmtError(olusturulamadi(dosyaAdi, gecici.errorString()));
    const QByteArray geciciAd = QFile::encodeName(gecici.fileName());
    gecici.close();
    QByteArray klasor = QFile::encodeName(hedef.absolutePath());

    lxw_workbook_options secenekler{};
    secenekler.tmpdir = klasor.data();
    lxw_workbook *kitap = workbook_new_opt(geciciAd.constData(), &secenekler);
    if (!kitap)
        throw FmtError(olusturulamadi(dosyaAdi, QCoreApplication::translate("Tarama", "Excel dosyası oluşturulamadı")));
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, nullptr);
    lxw_format *baslik = workbook_add_format(kitap);
    format_set_bold(baslik);
    lxw_format *hatali = workbook_add_format(kitap);
    format_set_bg_color(hatali, 0xFFC7CE);
    format_set_font_color(hatali, 0x9C0006);
    lxw_format *coklu = workbook_add_format(kitap);
    format_set_bg_color(coklu, 0xFFD6AA);
    format_set_font_color(coklu, 0x8C3C00);

    lxw_error hucreHatasi = LXW_NO_ERROR;
    auto yaz = [&](int satir, int sutun, const QString &metin, lxw_format *bicim) {
        // Strings, never numbers or formulas: "007" stays "007".
        const lxw_error e =
            worksheet_write_string(sayfa, lxw_row_t(satir), lxw_col_t(sutun), metin.toUtf8().constData(), bicim);
        if (hucreHatasi == LXW_NO_ERROR)
            hucreHatasi = e;
    };
    for (qsizetype c = 0; c < tablo.basliklar.size(); ++c)
        yaz(0, int(c), tablo.basliklar[c], baslik);
    for (qsizetype r = 0; r < tablo.satirlar.size(); ++r)
        for (qsizetype c = 0; c < tablo.satirlar[r].size(); ++c) {
            const bool isaret = r < tablo.isaretli.size() && c < tablo.isaretli[r].size() && tablo.isaretli[r][c];
            const bool iki = isaret && tablo.coklu.value(r).value(c);
            yaz(int(r + 1), int(c), tablo.satirlar[r][c], iki ? coklu : isaret ? hatali : nullptr);
        }
    errno = 0;
    const lxw_error e = workbook_close(kitap);
    // The system's reason, taken before anything else can change it.
    const int sistemHatasi = errno;
    if (hucreHatasi != LXW_NO_ERROR)
        // A cell the format cannot hold (a text over 32 767 characters, a
        // sheet of over a million rows): a workbook without it is not the table.
        throw FmtError(olusturulamadi(dosyaAdi, QCoreApplication::translate("Tarama", "Excel dosyası yazılamadı: %1")
                                                    .arg(QString::fromUtf8(lxw_strerror(hucreHatasi)))));
    if (e != LXW_NO_ERROR) {
        const qint64 yazilan = QFileInfo(gecici.fileName()).size();
        QString neden = yazmaDurmaNedeni(yazilan, sistemHatasi);
        // The library's words only where the system's do not say it.
        if (sistemHatasi != EFBIG && sistemHatasi != ENOSPC && sistemHatasi != EDQUOT)
            neden += QStringLiteral(" [%1]").arg(QString::fromUtf8(lxw_strerror(e)));
        throw FmtError(olusturulamadi(dosyaAdi, neden + QCoreApplication::translate("Tarama", "; dosya kaydedilmedi")));
    }
    QFile kitapDosyasi(gecici.fileName());
    if (!kitapDosyasi.open(QIODevice::ReadOnly))
        throw FmtError(olusturulamadi(dosyaAdi, kitapDosyasi.errorString()));
    const QByteArray baytlar = kitapDosyasi.readAll();
    if (kitapDosyasi.error() != QFileDevice::NoError)
        throw FmtError(olusturulamadi(dosyaAdi, kitapDosyasi.errorString()));
    kitapDosyasi.close();
    qint64 parcaBoyutu = 0;
    const QString eksik = xlsxEksikParca(baytlar, &parcaBoyutu);
    if (!eksik.isEmpty())
        throw FmtError(olusturulamadi(dosyaAdi, yazmaDurmaNedeni(parcaBoyutu, sistemHatasi)
                                                    + QCoreApplication::translate("Tarama", ": Excel dosyasının \"%1\" "
                                                                                            "bölümü yarıda kesildi; "
                                                                                            "dosya kaydedilmedi")
                                                          .arg(eksik)));
    // The temporary's room is given back first: on a nearly full disk the
    // two copies might not fit side by side.
    gecici.remove();
    dosyaBaytlariniYaz(dosyaAdi, baytlar);
}

} // namespace tarama
