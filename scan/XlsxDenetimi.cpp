/*
 * Walks a zip package held in memory from its closing record through the central directory, entry
 * by entry. Each entry leads to its local header and data, which are unpacked and, for .xml and
 * .rels names, parsed to the end. The first failure ends the walk: "[zip]" when the directory
 * itself cannot be followed, otherwise the entry's name.
 */
#include "scan/XlsxDenetimi.h"

#include <QXmlStreamReader>

#include <zlib.h>

namespace tarama {

namespace {

// Little-endian numbers of the zip headers, read only inside the bytes.
struct Okuyucu
{
    const QByteArray &b;

    // u16 and u32 do not check their offsets, so the range they read must be proved here first.
    bool var(qint64 konum, qint64 uzunluk) const { return konum >= 0 && uzunluk >= 0 && konum + uzunluk <= b.size(); }
    quint32 u16(qint64 konum) const
    {
        // Without uchar, a byte of 0x80 or more could sign-extend and spoil the higher bits.
        return quint32(uchar(b[konum])) | quint32(uchar(b[konum + 1])) << 8;
    }
    quint32 u32(qint64 konum) const { return u16(konum) | u16(konum + 2) << 16; }
};

// A part's bytes unpacked (stored or deflated), exactly `boyut` of them;
// false when they are not there or do not unpack to that.
bool ac(const QByteArray &zip, qint64 bas, qint64 sikisik, quint32 yontem, qint64 boyut, QByteArray *sonuc)
{
    if (yontem == 0) {
        if (sikisik != boyut)
            return false;
        *sonuc = zip.mid(bas, sikisik);
        return true;
    }
    if (yontem != 8)
        return false;
    sonuc->resize(boyut);
    z_stream z{};
    // Negative window bits mean raw deflate: zip data carries no zlib header.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zip.constData() + bas));
    z.avail_in = uInt(sikisik);
    z.next_out = reinterpret_cast<Bytef *>(sonuc->data());
    z.avail_out = uInt(boyut);
    const int r = inflate(&z, Z_FINISH);
    // Data cut short, or unpacking to more than boyut, never reaches Z_STREAM_END in this single
    // call.
    const bool tamam = r == Z_STREAM_END && qint64(z.total_out) == boyut;
    inflateEnd(&z);
    return tamam;
}

// A parse error also ends the loop, so text cut off inside an element returns false, as does empty
// text.
bool xmlButun(const QByteArray &metin)
{
    QXmlStreamReader x(metin);
    bool kokVar = false;
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement)
            kokVar = true;
    }
    return kokVar && !x.hasError();
}

} // namespace

QString xlsxEksikParca(const QByteArray &zip, qint64 *parcaBoyutu)
{
    const Okuyucu o{zip};
    const QString paket = QStringLiteral("[zip]");
    // The end of the central directory: its signature within the last
    // 64 KiB (the longest comment) and 22 bytes.
    qint64 son = -1;
    for (qint64 i = zip.size() - 22; i >= 0 && i >= zip.size() - 22 - 65535; --i)
        if (o.u32(i) == 0x06054b50u) {
            son = i;
            break;
        }
    if (son < 0)
        return paket;
    const quint32 sayi = o.u16(son + 10);
    qint64 konum = o.u32(son + 16);
    for (quint32 n = 0; n < sayi; ++n) {
        if (!o.var(konum, 46) || o.u32(konum) != 0x02014b50u)
            return paket;
        const quint32 yontem = o.u16(konum + 10);
        const qint64 sikisik = o.u32(konum + 20);
        const qint64 boyut = o.u32(konum + 24);
        const qint64 adUzunlugu = o.u16(konum + 28);
        const qint64 ekUzunlugu = o.u16(konum + 30);
        const qint64 notUzunlugu = o.u16(konum + 32);
        const qint64 yerel = o.u32(konum + 42);
        if (!o.var(konum + 46, adUzunlugu))
            return paket;
        const QString ad = QString::fromUtf8(zip.mid(konum + 46, adUzunlugu));
        konum += 46 + adUzunlugu + ekUzunlugu + notUzunlugu;

        // Set before the checks, so on a named failure it holds that part's declared size.
        if (parcaBoyutu)
            *parcaBoyutu = boyut;
        if (!o.var(yerel, 30) || o.u32(yerel) != 0x04034b50u)
            return ad;
        // The local header has its own name and extra lengths: with 19 and 0, data starts at yerel
        // + 49.
        const qint64 veri = yerel + 30 + o.u16(yerel + 26) + o.u16(yerel + 28);
        if (!o.var(veri, sikisik))
            return ad;
        QByteArray parca;
        if (!ac(zip, veri, sikisik, yontem, boyut, &parca))
            return ad;
        if ((ad.endsWith(QLatin1String(".xml")) || ad.endsWith(QLatin1String(".rels"))) && !xmlButun(parca))
            return ad;
    }
    return sayi == 0 ? paket : QString();
}

} // namespace tarama
