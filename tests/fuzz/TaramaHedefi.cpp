// The scan reader's target: the bytes are a scan of a small fixed form,
// read with it as "read" and "Tarama ile Dene" read one page.
//
// Bytes that begin as a PNG, JPEG or TIFF file does are that file, opened
// and decoded page by page as a scan file is (a PDF is Qt PDF's to fuzz and
// is left out). Any other bytes draw on the form's blank answer sheet, as
// printed by the program at a low resolution:
//   byte 0     the page: resolution (bits 0-1: 100, 100, 120, 150 dpi), the
//              strip on the right (bit 2), handed over in grey (bit 3), as
//              a JPEG (bit 4, quality from byte 1), upside down (bit 5)
//   byte 1     the JPEG quality
//   then       up to 32 operations of 6 bytes, [kind, a, b, c, d, e]: a
//              rectangle, an ellipse, a line, a pencil mark on a bubble,
//              noise, a turn with scale and shift, a resize, a blur (the
//              last four, over the whole page, three times at most)
// Each run stays small: no page over 4 million pixels is drawn or read.
// Every page read must give a record that holds what its marked bubbles
// give; a sheet with nothing on it but clean pencil marks (dark, full, on
// the bubble's centre; turned over, grey or a fair JPEG at most) must be
// read, and its record must be what the marks spell.

#include "tests/fuzz/FuzzHedefi.h"

#include "scan/OkumaFormu.h"
#include "scan/SayfaOkuma.h"
#include "scan/TaramaDosyasi.h"
#include "sheet/CevapKagidi.h"
#include "tests/support/TaramaUretici.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QLineF>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void bozuldu(const char *neden)
{
    std::fprintf(stderr, "fuzz: %s\n", neden);
    std::abort();
}

constexpr qint64 EnCokPiksel = 4'000'000;
constexpr int EnCokIslem = 32;
// Operations over the whole page (noise, a turn, a resize, a blur) cost far
// more than a shape: a few of them are done, the rest skipped.
constexpr int EnCokSayfaIslemi = 3;

// The printed ink beside the bubbles a real sheet has: write-in boxes over
// the number, question numbers and captions, a title.
SayfaNotlari formNotlari()
{
    SayfaNotlari n;
    AlanNotu numara;
    numara.yazmaKutulari = true;
    n.alanlar.insert(1, numara);
    AlanNotu cevap;
    cevap.soruNumaralari = true;
    cevap.yer = BaslikYeri::Sol;
    n.alanlar.insert(2, cevap);
    n.metinler << MetinBlogu{QRect(10, 0, 30, 2), QStringLiteral("Deneme Sınavı"), 14, true, Qt::AlignCenter};
    return n;
}

struct SabitForm
{
    taramaUretici::Form cizim;
    OkumaFormu okuma;
};

const SabitForm &sabitForm(bool solda)
{
    static const SabitForm forms[2] = {
        {taramaUretici::formKur(taramaUretici::ornekForm(false)), tarama::okumaFormuKur(taramaUretici::ornekForm(false))},
        {taramaUretici::formKur(taramaUretici::ornekForm(true)), tarama::okumaFormuKur(taramaUretici::ornekForm(true))},
    };
    return forms[solda ? 1 : 0];
}

// The blank answer sheet, drawn once per resolution and side.
const QImage &bosSayfa(bool solda, int dpi)
{
    static QHash<int, QImage> sayfalar;
    const int anahtar = dpi * 2 + (solda ? 1 : 0);
    auto i = sayfalar.find(anahtar);
    if (i == sayfalar.end()) {
        TasarimModeli model;
        tasarimiYukle(taramaUretici::ornekForm(solda), model);
        model.notlariAc(formNotlari());
        i = sayfalar.insert(anahtar,
                            sayfaCiktisi::sayfaResmi(cevapKagidi::tasarimCizici(model, QString()), dpi));
    }
    return *i;
}

// What reading promises whatever the page: a record of the form's length
// made of the characters its bubbles give, or none and a reason.
void okumayiDenetle(const tarama::SayfaOkumasi &o, const OkumaFormu &form)
{
    if (!o.okundu()) {
        if (!o.kayit.isEmpty())
            bozuldu("a page not read gave a record");
        if (o.hizalama.neden.isEmpty())
            bozuldu("a page not read and no reason given");
        return;
    }
    if (o.kayit.size() != form.kayitUzunlugu)
        bozuldu("a record of another length than the form's");
    if (!std::isfinite(o.esik))
        bozuldu("the sheet's threshold is not a number");
    if (o.alanlar.size() != form.alanlar.size())
        bozuldu("another number of fields read than the form has");
    const tarama::OkumaAyarlari ayar;
    for (qsizetype a = 0; a < form.alanlar.size(); ++a) {
        const OkunacakAlan &alan = form.alanlar[a];
        if (o.alanlar[a].size() != alan.karakterler.size())
            bozuldu("another number of positions read than the field has");
        for (qsizetype k = 0; k < alan.karakterler.size(); ++k) {
            const tarama::KarakterOkumasi &ko = o.alanlar[a][k];
            const QList<OkunacakBalon> &balonlar = alan.karakterler[k].balonlar;
            if (ko.durumlar.size() != balonlar.size() || ko.duzeyler.size() != balonlar.size())
                bozuldu("a position read with another number of bubbles than it has");
            QChar beklenen = ayar.bos;
            int dolu = 0;
            for (qsizetype b = 0; b < balonlar.size(); ++b) {
                const float d = ko.duzeyler[b];
                if (!std::isfinite(d))
                    bozuldu("a bubble's level is not a number");
                // Marked is at or over the sheet's threshold; a doubtful
                // bubble may lie on either side of it.
                const bool isaretli = balonlar[b].basili && d >= o.esik;
                if ((ko.durumlar[b] == tarama::BalonDurumu::Dolu && !isaretli)
                    || (ko.durumlar[b] == tarama::BalonDurumu::Bos && isaretli))
                    bozuldu("a bubble's state is not what its level gives");
                if (ko.durumlar[b] == tarama::BalonDurumu::Supheli && !ko.supheli)
                    bozuldu("a doubtful bubble in a position not called doubtful");
                if (isaretli && ++dolu == 1)
                    beklenen = balonlar[b].karakter;
            }
            if (dolu > 1)
                beklenen = ayar.coklu;
            if (ko.isaretSayisi != dolu || ko.karakter != beklenen)
                bozuldu("a position's character is not what its marked bubbles give");
            const qsizetype yer = alan.baslangic - 1 + k;
            if (yer < 0 || yer >= o.kayit.size() || o.kayit[yer] != ko.karakter)
                bozuldu("the record does not hold a position's character at its place");
        }
    }
}

// A sheet with nothing on it but clean pencil marks on bubbles is read, and
// its record is what the marks spell: the bubble printed where each mark was
// made gives its character, two in one position give the multiple mark.
void temizOkumayiDenetle(const tarama::SayfaOkumasi &o, const SabitForm &f, const QList<QPoint> &isaretler)
{
    if (!o.okundu())
        bozuldu("a clean sheet with clean marks not read");
    const tarama::OkumaAyarlari ayar;
    QString beklenen(f.okuma.kayitUzunlugu, ayar.bos);
    for (const OkunacakAlan &alan : f.okuma.alanlar) {
        for (qsizetype k = 0; k < alan.karakterler.size(); ++k) {
            int sayi = 0;
            for (const OkunacakBalon &b : alan.karakterler[k].balonlar) {
                if (!b.basili)
                    continue;
                // A bubble marked twice over is one marked bubble.
                const bool isaretli = std::any_of(isaretler.begin(), isaretler.end(), [&](const QPoint &i) {
                    return QLineF(taramaUretici::balonMerkezi(f.cizim, i.y(), i.x()), b.merkez).length() < 1.0;
                });
                if (isaretli && ++sayi == 1)
                    beklenen[alan.baslangic - 1 + k] = b.karakter;
            }
            if (sayi > 1)
                beklenen[alan.baslangic - 1 + k] = ayar.coklu;
        }
    }
    if (o.kayit != beklenen) {
        std::fprintf(stderr, "fuzz: read \"%s\", marked \"%s\"\n", qUtf8Printable(o.kayit), qUtf8Printable(beklenen));
        bozuldu("a clean sheet's record is not what its marks spell");
    }
}

// `temizIsaretler`: the bubbles (column, row) of a sheet that has only clean
// marks on it, or none when it has anything else.
void sayfayiOku(const QImage &resim, bool solda, const std::optional<QList<QPoint>> &temizIsaretler = {})
{
    const SabitForm &f = sabitForm(solda);
    const tarama::SayfaOkumasi o = tarama::sayfaOku(resim, f.okuma);
    okumayiDenetle(o, f.okuma);
    if (temizIsaretler)
        temizOkumayiDenetle(o, f, *temizIsaretler);
}

// ---- A picture file ---------------------------------------------------------

bool resimDosyasiMi(const QByteArray &b)
{
    return b.startsWith("\x89PNG") || b.startsWith("\xFF\xD8\xFF") || b.startsWith(QByteArray("II*\0", 4))
           || b.startsWith(QByteArray("MM\0*", 4));
}

void resimDosyasiniOku(const QByteArray &baytlar)
{
    // One file, written again for every input: the reader opens scans by name.
    static QTemporaryDir klasor;
    const QString ad = klasor.filePath(QStringLiteral("tarama"));
    {
        QFile f(ad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(baytlar) != baytlar.size())
            bozuldu("cannot write the scan's temporary file");
    }
    tarama::TaramaDosyasi dosya(ad);
    if (!dosya.hata().isEmpty())
        return;
    if (dosya.sayfaSayisi() < 1)
        bozuldu("a scan file opened without a page");
    for (int i = 0; i < std::min(dosya.sayfaSayisi(), 3); ++i) {
        // The size the file claims, looked at first as the reader does, so
        // that no run decodes a page beyond the bound. A page whose size
        // cannot be told beforehand is the reader's own case: it decodes it
        // under Qt's allocation limit.
        QImageReader olcer(ad);
        if (i > 0 && !olcer.jumpToImage(i))
            continue;
        const QSize boyut = olcer.size();
        if (boyut.isValid() && qint64(boyut.width()) * boyut.height() > EnCokPiksel)
            continue;
        QString neden;
        const QImage resim = dosya.sayfa(i, &neden);
        if (resim.isNull()) {
            if (neden.isEmpty())
                bozuldu("a page not decoded and no reason given");
            continue;
        }
        if (qint64(resim.width()) * resim.height() > EnCokPiksel)
            continue;
        for (const bool solda : {true, false})
            sayfayiOku(resim, solda);
    }
}

// ---- Drawing on the blank sheet ---------------------------------------------

QColor gri(quint8 v)
{
    return QColor(v, v, v);
}

// Resized to `boyut`, when that stays within the bound.
void boyutla(QImage &resim, QSize boyut)
{
    boyut = boyut.expandedTo(QSize(1, 1));
    if (qint64(boyut.width()) * boyut.height() > EnCokPiksel)
        return;
    resim = resim.scaled(boyut, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

void islemUygula(QImage &resim, const taramaUretici::Form &f, int dpi, const uchar *k)
{
    const double w = resim.width(), h = resim.height();
    auto x = [w](uchar v) { return v / 255.0 * w; };
    auto y = [h](uchar v) { return v / 255.0 * h; };
    auto isaretli = [](uchar v) { return int(static_cast<signed char>(v)); };
    switch (k[0] % 8) {
    case 0:
    case 1: {
        QPainter p(&resim);
        p.setRenderHint(QPainter::Antialiasing, k[0] & 0x10);
        const QRectF kutu(x(k[1]), y(k[2]), x(k[3]) / 4, y(k[4]) / 4);
        if (k[0] & 0x08) {
            p.setPen(Qt::NoPen);
            p.setBrush(gri(k[5]));
        } else {
            p.setPen(QPen(gri(k[5]), 1 + k[0] / 32));
        }
        if (k[0] % 8 == 0)
            p.drawRect(kutu);
        else
            p.drawEllipse(kutu);
        break;
    }
    case 2: {
        QPainter p(&resim);
        p.setPen(QPen(gri(k[5] & 0xF0), 1 + (k[5] & 0x0F)));
        p.drawLine(QPointF(x(k[1]), y(k[2])), QPointF(x(k[3]), y(k[4])));
        break;
    }
    case 3: {
        // A pencil mark on the bubble at the reader's row and column.
        taramaUretici::Isaret i = taramaUretici::isaret(1 + k[1] % 48, 1 + k[2] % 50, k[3] / 255.0);
        i.yaricap = 2 + (k[4] & 0x0F) * 0.5;
        i.kayma = QPointF(((k[4] >> 4) & 3) - 1, ((k[4] >> 6) & 3) - 1) * 1.5;
        i.pay = k[5] >= 128 ? 1.0 : 0.3 + k[5] / 180.0;
        QPainter p(&resim);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(taramaUretici::sayfaDonusumu(f, dpi));
        p.setPen(Qt::NoPen);
        p.setBrush(gri(quint8(std::lround(255 * (1 - i.koyuluk)))));
        const QPointF m = taramaUretici::balonMerkezi(f, i.satir, i.sutun) + i.kayma;
        const QRectF kutu(m.x() - i.yaricap, m.y() - i.yaricap, 2 * i.yaricap, 2 * i.yaricap);
        if (i.pay < 1.0)
            p.drawPie(kutu, 90 * 16, int(std::lround(360 * 16 * i.pay)));
        else
            p.drawEllipse(kutu);
        break;
    }
    case 4: {
        // Grey noise, uniform within the amplitude: cheaper per pixel than
        // the scanner's normal noise, which matters over a whole page.
        const int genlik = k[1] / 4;
        quint32 durum = (quint32(k[2]) << 16 | quint32(k[3]) << 8 | k[4]) * 2654435761u + 1;
        if (genlik == 0)
            break;
        resim = resim.convertToFormat(QImage::Format_RGB32);
        for (int sy = 0; sy < resim.height(); ++sy) {
            auto *s = reinterpret_cast<QRgb *>(resim.scanLine(sy));
            for (int sx = 0; sx < resim.width(); ++sx) {
                durum ^= durum << 13;
                durum ^= durum >> 17;
                durum ^= durum << 5;
                const int n = int(durum % (2 * genlik + 1)) - genlik;
                const int v = std::clamp(qGray(s[sx]) + n, 0, 255);
                s[sx] = qRgb(v, v, v);
            }
        }
        break;
    }
    case 5: {
        taramaUretici::Bozulma b;
        b.aci = isaretli(k[1]) / 16.0;
        b.olcek = 1 + isaretli(k[2]) / 1000.0;
        b.kaymaMm = QPointF(isaretli(k[3]) / 4.0, isaretli(k[4]) / 4.0);
        b.kenarMm = k[5] / 16.0;
        const QSize yeni = resim.size() + 2 * QSize(1, 1) * int(std::lround(b.kenarMm * resim.width() / 210.0));
        if (qint64(yeni.width()) * yeni.height() <= EnCokPiksel)
            resim = taramaUretici::boz(resim, b, 0);
        break;
    }
    case 6:
        boyutla(resim, QSize(int(w * (32 + k[1]) / 128), int(h * (32 + k[2]) / 128)));
        break;
    case 7: {
        const QSize boyut = resim.size();
        const double kat = 1 + k[1] / 64.0;
        boyutla(resim, QSize(int(w / kat), int(h / kat)));
        boyutla(resim, boyut);
        break;
    }
    }
}

// A pencil mark as a student makes it: dark, filling the bubble, at most
// a pixel and a half off its centre.
bool temizIsaretMi(const uchar *k)
{
    return k[0] % 8 == 3 && k[3] >= 180 && (k[4] & 0x0F) >= 6 && ((k[4] >> 4) & 3) != 0 && ((k[4] >> 6) & 3) != 0
           && k[5] >= 128;
}

void sayfayaCiz(const QByteArray &baytlar)
{
    const uchar bas = baytlar.isEmpty() ? 0 : uchar(baytlar[0]);
    const uchar kalite = baytlar.size() < 2 ? 0 : uchar(baytlar[1]);
    static constexpr int Dpiler[] = {100, 100, 120, 150};
    const int dpi = Dpiler[bas & 3];
    const bool solda = !(bas & 4);
    const taramaUretici::Form &f = sabitForm(solda).cizim;
    QImage resim = bosSayfa(solda, dpi);

    int sayfaIslemi = 0;
    std::optional<QList<QPoint>> temiz(std::in_place);
    for (qsizetype i = 2, n = 0; i + 6 <= baytlar.size() && n < EnCokIslem; i += 6, ++n) {
        const auto *islem = reinterpret_cast<const uchar *>(baytlar.constData()) + i;
        if (islem[0] % 8 >= 4 && ++sayfaIslemi > EnCokSayfaIslemi)
            continue;
        islemUygula(resim, f, dpi, islem);
        if (temiz && temizIsaretMi(islem))
            temiz->append(QPoint(1 + islem[2] % 50, 1 + islem[1] % 48));
        else
            temiz.reset();
    }

    if (bas & 0x20)
        resim = resim.mirrored(true, true);
    if (bas & 0x10) {
        taramaUretici::Bozulma b;
        b.jpegKalitesi = 1 + kalite % 100;
        if (b.jpegKalitesi < 50)
            temiz.reset();
        resim = taramaUretici::boz(resim, b, 0);
    }
    if (bas & 0x08)
        resim = resim.convertToFormat(QImage::Format_Grayscale8);
    sayfayiOku(resim, solda, temiz);
}

} // namespace

void taramaBaytlariniSina(const QByteArray &baytlar)
{
    if (resimDosyasiMi(baytlar))
        resimDosyasiniOku(baytlar);
    else
        sayfayaCiz(baytlar);
}
