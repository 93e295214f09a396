#include "sheet/ResimDosyasi.h"

#include "document/NotResimleri.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <optional>

#include <zlib.h>

namespace {

QString tr(const char *metin)
{
    return QCoreApplication::translate("ResimDosyasi", metin);
}

bool gzipMi(const QByteArray &b)
{
    return b.startsWith("\x1f\x8b");
}

// A gzip stream opened, stopping as soon as more than `enCok` bytes come
// out: a file of a megabyte can hold a gigabyte of text. (Qt's own reading
// of an .svgz has no bound, so the renderer only ever sees plain text.)
std::optional<QByteArray> gzipAc(const QByteArray &girdi, qint64 enCok, QString *sorun)
{
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        *sorun = tr("sıkıştırılmış SVG açılamadı");
        return std::nullopt;
    }
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(girdi.constData()));
    z.avail_in = uInt(girdi.size());
    QByteArray cikti;
    QByteArray parca(64 * 1024, Qt::Uninitialized);
    int sonuc = Z_OK;
    while (sonuc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(parca.data());
        z.avail_out = uInt(parca.size());
        sonuc = inflate(&z, Z_NO_FLUSH);
        if (sonuc != Z_OK && sonuc != Z_STREAM_END)
            break;
        const qsizetype n = parca.size() - qsizetype(z.avail_out);
        if (cikti.size() + n > enCok) {
            inflateEnd(&z);
            *sorun = tr("açılınca çok büyük bir SVG (en çok %1 bayt okunur)").arg(enCok);
            return std::nullopt;
        }
        cikti.append(parca.constData(), n);
    }
    inflateEnd(&z);
    if (sonuc != Z_STREAM_END) {
        *sorun = tr("sıkıştırılmış SVG bozuk ya da eksik");
        return std::nullopt;
    }
    return cikti;
}

// The first picture an SVG takes from another file. The renderer would open
// it without a look at what it is (a named pipe there would hold it up),
// and a relative one would be taken from wherever the program runs; a
// picture embedded in the SVG (a data: address) is drawn.
QString disResim(const QByteArray &svg)
{
    QXmlStreamReader okuyucu(svg);
    while (!okuyucu.atEnd()) {
        if (okuyucu.readNext() != QXmlStreamReader::StartElement || okuyucu.name() != u"image")
            continue;
        for (const QXmlStreamAttribute &a : okuyucu.attributes()) {
            const QStringView deger = a.value().trimmed();
            if (a.name() == u"href" && !deger.startsWith(u"data:", Qt::CaseInsensitive))
                return deger.toString();
        }
    }
    return {};
}

ResimDosyasi svgOku(QByteArray baytlar)
{
    ResimDosyasi r;
    if (gzipMi(baytlar)) {
        std::optional<QByteArray> acik = gzipAc(baytlar, SvgEnBuyukBayt, &r.sorun);
        if (!acik)
            return r;
        baytlar = std::move(*acik);
        // The renderer would open a second layer itself, without a bound.
        if (gzipMi(baytlar)) {
            r.sorun = tr("iki kez sıkıştırılmış bir SVG; okunmadı");
            return r;
        }
    } else if (baytlar.size() > SvgEnBuyukBayt) {
        r.sorun = tr("SVG çok büyük (%1 bayt; en çok %2 bayt okunur)").arg(baytlar.size()).arg(SvgEnBuyukBayt);
        return r;
    }
    if (const QString dis = disResim(baytlar); !dis.isEmpty()) {
        r.sorun = tr("SVG başka bir dosyadaki resmi gösteriyor (%1); yalnız SVG'nin içine gömülü resimler çizilir")
                      .arg(dis);
        return r;
    }
    if (!QSvgRenderer(baytlar).isValid()) {
        r.sorun = tr("SVG olarak okunamadı");
        return r;
    }
    r.svg = std::move(baytlar);
    return r;
}

ResimDosyasi rasterOku(QByteArray baytlar, const QByteArray &uzanti)
{
    ResimDosyasi r;
    QBuffer kap(&baytlar);
    kap.open(QIODevice::ReadOnly);
    // Known by its content first, as a picture named wrongly is still one;
    // by its name's ending for the few formats that have no signature.
    QImageReader okuyucu(&kap);
    if (!okuyucu.canRead()) {
        kap.seek(0);
        okuyucu.setFormat(uzanti);
    }
    if (!okuyucu.canRead()) {
        r.sorun = tr("bir resim değil ya da bu resim biçimi okunamıyor");
        return r;
    }
    // The size its header gives, before a pixel is decoded: a header of a
    // few bytes can ask for gigabytes.
    const auto cokBuyuk = [](const QSize &s) {
        return qint64(s.width()) * qint64(s.height()) > ResimEnBuyukPiksel;
    };
    const QString buyukResim = tr("resim çok büyük (%1 x %2 piksel; en çok %3 piksel okunur)");
    const QSize boyut = okuyucu.size();
    if (boyut.isValid() && cokBuyuk(boyut)) {
        r.sorun = buyukResim.arg(boyut.width()).arg(boyut.height()).arg(ResimEnBuyukPiksel);
        return r;
    }
    // A format that tells no size before decoding is held by Qt's own
    // allocation limit (process-wide, so it is left as the scans' reader
    // sets it), and by the same bound after.
    QImage resim = okuyucu.read();
    if (resim.isNull()) {
        r.sorun = tr("resim okunamadı: %1").arg(okuyucu.errorString());
        return r;
    }
    if (cokBuyuk(resim.size())) {
        r.sorun = buyukResim.arg(resim.width()).arg(resim.height()).arg(ResimEnBuyukPiksel);
        return r;
    }
    r.resim = std::move(resim);
    return r;
}

} // namespace

ResimDosyasi resimDosyasiOku(const QString &yol)
{
    ResimDosyasi r;
    if (yol.isEmpty()) {
        r.sorun = tr("dosya adı yok");
        return r;
    }
    std::optional<QByteArray> baytlar = notResmiBaytlari(yol, &r.sorun);
    if (!baytlar)
        return r;
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    if (uzanti == u"svg" || uzanti == u"svgz")
        return svgOku(std::move(*baytlar));
    return rasterOku(std::move(*baytlar), uzanti.toLatin1());
}
