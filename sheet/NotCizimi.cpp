#include "sheet/NotCizimi.h"

#include "sheet/ResimDosyasi.h"
#include "sheet/SayfaCizimi.h"
#include "sheet/SayfaGeometrisi.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace notCizimi {

namespace {

// Captions and numbers: bold, a little smaller than a cell is high.
constexpr int YaziPiksel = 11;
// A caption too long for its cells shrinks down to this before it is cut.
constexpr int EnKucukPiksel = 7;

// A text block's font, and the room kept on either side of its lines.
constexpr int MetinBoslugu = 2;

QFont metinYazisi(const MetinBlogu &b)
{
    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setPixelSize(puntoPiksel(b.punto));
    yazi.setBold(b.kalin);
    return yazi;
}

QString tamYol(const QString &dosya, const QString &klasor)
{
    if (dosya.isEmpty() || QFileInfo(dosya).isAbsolute() || klasor.isEmpty())
        return dosya;
    return QDir(klasor).filePath(dosya);
}

// A one-line text in its box, bold, shrunk to fit the width when it is too
// long, and cut with an ellipsis when even the smallest size does not fit.
void satirYaz(QPainter &p, const QRect &kutu, const QString &metin, Qt::Alignment hiza)
{
    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setBold(true);
    const int bosluk = 2;
    const int genislik = std::max(1, kutu.width() - 2 * bosluk);
    int piksel = std::min(YaziPiksel, std::max(EnKucukPiksel, kutu.height() - 4));
    for (;; --piksel) {
        yazi.setPixelSize(piksel);
        if (piksel <= EnKucukPiksel || QFontMetrics(yazi).horizontalAdvance(metin) <= genislik)
            break;
    }
    p.setFont(yazi);
    const QString kisa = QFontMetrics(yazi).elidedText(metin, Qt::ElideRight, genislik);
    p.drawText(kutu.adjusted(bosluk, 0, -bosluk, 0), int(hiza | Qt::TextSingleLine), kisa);
}

// The picture scaled to fit the box, its proportions kept, centred.
QRectF sigdir(const QSizeF &boyut, const QRect &kutu)
{
    if (boyut.isEmpty())
        return QRectF(kutu);
    const QSizeF s = boyut.scaled(QSizeF(kutu.size()), Qt::KeepAspectRatio);
    return QRectF(kutu.x() + (kutu.width() - s.width()) / 2, kutu.y() + (kutu.height() - s.height()) / 2,
                  s.width(), s.height());
}

// A picture file as last read, kept while the file stays the same: the
// design window paints its notes many times a second, and its problem list
// asks again after every change.
struct OkunanResim
{
    QDateTime degisme;
    qint64 boyut = -1;
    ResimDosyasi dosya;
};

// The cache holds a handful of logos; past this many bytes of them (a few
// pictures at their bound) it starts again, so many large pictures are not
// all held at once.
constexpr qint64 OnbellekBayti = 256LL * 1024 * 1024;

qint64 bayti(const ResimDosyasi &r)
{
    return r.resim.sizeInBytes() + r.svg.size();
}

ResimDosyasi resimOku(const QString &yol)
{
    static QMutex kilit;
    static QHash<QString, OkunanResim> okunanlar;
    static qint64 toplam = 0;
    // Only the file's status: it never waits, whatever the path is.
    const QFileInfo bilgi(yol);
    const QMutexLocker k(&kilit);
    auto i = okunanlar.find(yol);
    if (i != okunanlar.end() && i->degisme == bilgi.lastModified() && i->boyut == bilgi.size())
        return i->dosya;
    OkunanResim r;
    r.degisme = bilgi.lastModified();
    r.boyut = bilgi.size();
    r.dosya = resimDosyasiOku(yol);
    if (i != okunanlar.end()) {
        toplam -= bayti(i->dosya);
        okunanlar.erase(i);
    }
    // A handful of logos at most; a sheet that names many files keeps the
    // last ones.
    if (okunanlar.size() > 16 || toplam + bayti(r.dosya) > OnbellekBayti) {
        okunanlar.clear();
        toplam = 0;
    }
    toplam += bayti(r.dosya);
    okunanlar.insert(yol, r);
    return r.dosya;
}

bool resimCiz(QPainter &p, const QString &yol, const QRect &kutu)
{
    if (yol.isEmpty())
        return false;
    const ResimDosyasi r = resimOku(yol);
    if (!r.okundu())
        return false;
    if (!r.svg.isEmpty()) {
        QSvgRenderer svg(r.svg);
        svg.setAspectRatioMode(Qt::KeepAspectRatio);
        svg.render(&p, QRectF(kutu));
        return true;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(sigdir(r.resim.size(), kutu), r.resim);
    return true;
}

} // namespace

QSize metinHucreleri(const MetinBlogu &blok, int enAzSutun, int enFazlaSutun)
{
    const QFontMetrics olcu(metinYazisi(blok));
    // Pixels to spare: a printer's or a PDF's glyphs may come out a little
    // wider than the screen's; lines keep their spacing, so the height needs
    // only one.
    const int pay = 2;
    int enGenis = 0;
    for (const QString &satir : blok.metin.split(u'\n'))
        enGenis = std::max(enGenis, olcu.horizontalAdvance(satir));
    const int sutun = std::clamp((enGenis + 2 * MetinBoslugu + pay + geo::Adim - 1) / geo::Adim, enAzSutun,
                                 std::max(enAzSutun, enFazlaSutun));
    const QRect kapli = olcu.boundingRect(QRect(0, 0, sutun * geo::Adim - 2 * MetinBoslugu, 1 << 20),
                                          int(blok.hiza | Qt::TextWordWrap), blok.metin);
    return QSize(sutun, std::max(1, (kapli.height() + 1 + geo::Adim - 1) / geo::Adim));
}

int puntoPiksel(double punto)
{
    if (!std::isfinite(punto))
        return 1;
    return int(std::clamp(std::lround(punto * 96.0 / 72.0), 1L, 400L));
}

bool resimOkunurMu(const QString &dosya, const QString &klasor)
{
    return resimSorunu(dosya, klasor).isEmpty();
}

QString resimSorunu(const QString &dosya, const QString &klasor)
{
    return resimOku(tamYol(dosya, klasor)).sorun;
}

void notCiz(QPainter &p, const NotYeri &yer, const SayfaNotlari &notlar, const QString &klasor)
{
    const QRect kutu = sayfaCizimi::alanKutusu(yer.hucreler);
    if (kutu.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    switch (yer.tur) {
    case NotTuru::Baslik: {
        // Left of its field, at the place worked out for it, a caption ends
        // where the field (or its numbers) begins.
        const AlanNotu an = notlar.alan(yer.alan);
        const bool solda = !an.baslikHucreleri && an.yer == BaslikYeri::Sol;
        const Qt::Alignment hiza = Qt::AlignVCenter | (solda ? Qt::AlignRight : Qt::AlignLeft);
        satirYaz(p, kutu, yer.metin, hiza);
        break;
    }
    case NotTuru::SoruNumarasi:
        satirYaz(p, kutu, yer.metin, Qt::AlignVCenter | Qt::AlignRight);
        break;
    case NotTuru::YazmaKutusu:
        // A box a little inside its cell, so neighbours stay apart.
        p.drawRect(QRectF(kutu).adjusted(1.5, 1.5, -1.5, -1.5));
        break;
    case NotTuru::Metin: {
        if (yer.sira < 0 || yer.sira >= notlar.metinler.size())
            break;
        const MetinBlogu &b = notlar.metinler.at(yer.sira);
        p.setFont(metinYazisi(b));
        p.setClipRect(kutu, Qt::IntersectClip);
        p.drawText(kutu.adjusted(MetinBoslugu, 0, -MetinBoslugu, 0), int(b.hiza | Qt::TextWordWrap), b.metin);
        break;
    }
    case NotTuru::Resim: {
        if (yer.sira < 0 || yer.sira >= notlar.resimler.size())
            break;
        p.setClipRect(kutu, Qt::IntersectClip);
        if (!resimCiz(p, tamYol(notlar.resimler.at(yer.sira).dosya, klasor), kutu)) {
            p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
            p.drawRect(QRectF(kutu).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        break;
    }
    }
    p.restore();
}

} // namespace notCizimi

void notlariCiz(QPainter &p, const TasarimModeli &m, const QString &klasor)
{
    for (const NotYeri &yer : notYerleri(m))
        notCizimi::notCiz(p, yer, m.notlar(), klasor);
}
