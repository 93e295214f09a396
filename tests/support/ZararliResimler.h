#pragma once

// Picture files a notes file may name that must not be drawn, each made in a
// folder of the test's own, with a part of the reason the user is told; and
// three good ones that must be. Links zlib (the compressed SVGs).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <zlib.h>

struct ZararliResim
{
    const char *ad;      // the row's name
    QString yol;         // as the notes file names it
    QString neden;       // a part of the reason told
};

namespace zararliResim {

inline void yaz(const QString &yol, const QByteArray &b)
{
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(b) != b.size())
        qWarning("%s not written", qPrintable(yol));
}

// `parca` repeated `kez` times between `bas` and `son`, gzip-compressed as a
// stream: the text itself is never held whole.
inline QByteArray gzip(const QByteArray &bas, const QByteArray &parca, int kez, const QByteArray &son)
{
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray cikti;
    QByteArray tampon(64 * 1024, Qt::Uninitialized);
    const auto ver = [&](const QByteArray &girdi, int bitis) {
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(girdi.constData()));
        z.avail_in = uInt(girdi.size());
        do {
            z.next_out = reinterpret_cast<Bytef *>(tampon.data());
            z.avail_out = uInt(tampon.size());
            deflate(&z, bitis);
            cikti.append(tampon.constData(), tampon.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
    };
    ver(bas, Z_NO_FLUSH);
    for (int i = 0; i < kez; ++i)
        ver(parca, Z_NO_FLUSH);
    ver(son, Z_FINISH);
    deflateEnd(&z);
    return cikti;
}

inline QByteArray pngParcasi(const char *tur, const QByteArray &veri)
{
    QByteArray b;
    const auto sayi = [&](quint32 x) {
        for (int k = 3; k >= 0; --k)
            b.append(char((x >> (8 * k)) & 0xff));
    };
    sayi(quint32(veri.size()));
    const QByteArray govde = QByteArray(tur) + veri;
    b += govde;
    sayi(quint32(crc32(0, reinterpret_cast<const Bytef *>(govde.constData()), uInt(govde.size()))));
    return b;
}

// A PNG whose header says w x h, with a few bytes of pixels: what it asks
// for is known before anything is decoded.
inline QByteArray pngBasligi(quint32 w, quint32 h)
{
    QByteArray ihdr;
    for (quint32 x : {w, h})
        for (int k = 3; k >= 0; --k)
            ihdr.append(char((x >> (8 * k)) & 0xff));
    ihdr += QByteArray("\x08\x02\x00\x00\x00", 5);   // 8-bit RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngParcasi("IHDR", ihdr)
         + pngParcasi("IDAT", qCompress(QByteArray(64, '\0')).mid(4)) + pngParcasi("IEND", {});
}

const QByteArray SvgBasi = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                           "width='20' height='10'><rect width='20' height='10' fill='#0000ff'/>";

} // namespace zararliResim

// Made in `klasor`: each one a notes picture that cannot be drawn.
inline QList<ZararliResim> zararliResimler(const QString &klasor)
{
    using namespace zararliResim;
    const QDir d(klasor);
    QList<ZararliResim> r;
    r.append({"yok", d.filePath(QStringLiteral("yok.png")), QStringLiteral("dosya yok")});

    yaz(d.filePath(QStringLiteral("metin.png")), "not a picture\n");
    r.append({"resim değil", d.filePath(QStringLiteral("metin.png")), QStringLiteral("bir resim değil")});
    r.append({"/etc/passwd", QStringLiteral("/etc/passwd"), QStringLiteral("bir resim değil")});
    r.append({"aygıt", QStringLiteral("/dev/zero"), QStringLiteral("bir aygıt")});
    r.append({"klasör", klasor, QStringLiteral("bir klasör")});

    // A named pipe no one writes to: a reader that waits for a writer would
    // never come back, so it is refused before a byte is read.
    const QString boru = d.filePath(QStringLiteral("boru.png"));
    if (::mkfifo(QFile::encodeName(boru).constData(), 0600) != 0)
        qWarning("mkfifo failed");
    r.append({"FIFO", boru, QStringLiteral("FIFO")});

    yaz(d.filePath(QStringLiteral("buyuk.png")), pngBasligi(30000, 30000));
    r.append({"30000 x 30000 PNG", d.filePath(QStringLiteral("buyuk.png")), QStringLiteral("30000 x 30000 piksel")});

    // A large file, made sparse: its size alone refuses it.
    {
        QFile f(d.filePath(QStringLiteral("kocaman.png")));
        if (!f.open(QIODevice::WriteOnly) || f.write(pngBasligi(10, 10)) <= 0 || !f.resize(64LL * 1024 * 1024))
            qWarning("kocaman.png not made");
    }
    r.append({"64 MiB dosya", d.filePath(QStringLiteral("kocaman.png")), QStringLiteral("dosya çok büyük")});

    // 64 MiB of SVG text in some 70 KB: opened with a bound, it stops there.
    yaz(d.filePath(QStringLiteral("bomba.svgz")),
        gzip(SvgBasi, QByteArray(1024 * 1024, ' '), 64, "</svg>"));
    r.append({".svgz bombası", d.filePath(QStringLiteral("bomba.svgz")), QStringLiteral("açılınca çok büyük")});
    // The renderer would open an inner layer itself, without a bound.
    yaz(d.filePath(QStringLiteral("iki.svgz")), gzip({}, gzip(SvgBasi, {}, 0, "</svg>"), 1, {}));
    r.append({"iki kez sıkıştırılmış", d.filePath(QStringLiteral("iki.svgz")), QStringLiteral("iki kez")});

    yaz(d.filePath(QStringLiteral("buyuk.svg")), SvgBasi + QByteArray(9 * 1024 * 1024, ' ') + "</svg>");
    r.append({"9 MiB SVG", d.filePath(QStringLiteral("buyuk.svg")), QStringLiteral("SVG çok büyük")});

    // An SVG that takes its picture from the pipe: the renderer would wait.
    yaz(d.filePath(QStringLiteral("dis.svg")),
        SvgBasi + "<image width='20' height='10' xlink:href='" + QFile::encodeName(boru) + "'/></svg>");
    r.append({"SVG dış resimle", d.filePath(QStringLiteral("dis.svg")), QStringLiteral("başka bir dosyadaki")});

    yaz(d.filePath(QStringLiteral("bozuk.svg")), "<svg");
    r.append({"bozuk SVG", d.filePath(QStringLiteral("bozuk.svg")), QStringLiteral("SVG olarak okunamadı")});
    return r;
}

// Made in `klasor`: pictures that are drawn (a PNG, an SVG, a compressed SVG
// with a PNG embedded in it).
inline QStringList iyiResimler(const QString &klasor)
{
    using namespace zararliResim;
    const QDir d(klasor);
    QImage kirmizi(10, 10, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    const QString png = d.filePath(QStringLiteral("logo.png"));
    if (!kirmizi.save(png))
        qWarning("logo.png not saved");
    QFile f(png);
    QByteArray pngBaytlari;
    if (f.open(QIODevice::ReadOnly))
        pngBaytlari = f.readAll();
    yaz(d.filePath(QStringLiteral("logo.svg")), SvgBasi + "</svg>");
    yaz(d.filePath(QStringLiteral("logo.svgz")),
        gzip(SvgBasi, {}, 0,
             "<image width='20' height='10' xlink:href='data:image/png;base64," + pngBaytlari.toBase64()
                 + "'/></svg>"));
    return {png, d.filePath(QStringLiteral("logo.svg")), d.filePath(QStringLiteral("logo.svgz"))};
}
