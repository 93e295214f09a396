#include "design/AlanKatmani.h"

#include "design/OlcekliResim.h"
#include "sheet/AlanHesabi.h"
#include "sheet/SayfaCizimi.h"
#include "sheet/SayfaGeometrisi.h"
#include "sheet/TasarimModeli.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The template of every area, over the whole surface (cells from its origin,
// as the areas lie on them), kept once per zoom: an area shows its part of it.
// Areas reach at most to the right-hand strip and a few rows below the grid.
const QSize SablonBoyutu(geo::Adim * 52, geo::Adim * 76);

const QColor SorunRengi(220, 0, 0);

// The tiles of what the areas show, in pixels of the surface: a paint is a
// blit of each tile it meets.
constexpr int KaroKenari = 256;
// The tiles cover the sheet and what lies just beyond it, at the zoom; areas
// dragged far off it are drawn as they show, so that the tiles never grow
// with the surface. At a high zoom the sheet needs more tiles than a view
// shows: past this many bytes, those out of view are let go.
constexpr qsizetype KaroBellegi = 48 * 1024 * 1024;

// Lines of one tiled copy; see sablonCiz.
constexpr int TiledBant = 95;

quint64 karoAnahtari(int x, int y) { return (quint64(quint32(x)) << 32) | quint32(y); }

// Tiles meet the device pixels only where the ratio is whole; elsewhere the
// areas are drawn as they show.
bool karolanir(qreal dpr) { return dpr >= 1 && dpr == std::round(dpr); }

// An area's picture, shared by every area of the same size, layout,
// characters and direction (a sheet's questions mostly are alike) and by
// the windows opened later. A picture is never drawn on after it is made;
// one that were would be copied first (QImage shares until written to).
QImage alanResmi(QSize boyut, int duzen, const QString &veri, const QString &yon, int tekrar)
{
    // The direction's length first: no two directions and characters make
    // the same key.
    const QString anahtar = QStringLiteral("%1x%2:%3:%4:%5:%6:%7")
                                .arg(boyut.width())
                                .arg(boyut.height())
                                .arg(duzen)
                                .arg(tekrar)
                                .arg(yon.size())
                                .arg(yon, veri);
    return birebirResim(
        anahtar, [&] { return sayfaCizimi::alanResmi(boyut, duzen, veri, yon, tekrar); }, ResimTuru::Alan);
}

} // namespace

AlanKatmani::AlanKatmani(const TasarimModeli &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("Alanlar"));
    // Clicks go to what lies beneath; the window asks alanAt() there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_yazi = QFont(QStringLiteral("Courier New"));
    m_yazi.setPixelSize(9);
    m_yazi.setBold(true);
}

QRect AlanKatmani::ekranYeri(int n) const
{
    const std::optional<Alan> a = m_model.alan(n);
    return a ? geo::ekranDikdortgeni(geo::hucredenPiksel(a->hucreler), m_olcek) : QRect();
}

void AlanKatmani::alaniGoster(int n)
{
    const std::optional<Alan> a = m_model.alan(n);
    auto i = m_alanlar.find(n);
    if (!a) {
        if (i == m_alanlar.end())
            return;
        const QRect eski = i->yer;
        yenile(eski);
        m_alanlar.erase(i);
        m_sira.removeOne(n);
        yerDegisti(n, eski, QRect());
        return;
    }
    const bool yeni = i == m_alanlar.end();
    if (yeni) {
        i = m_alanlar.insert(n, Gorunum());
        // In number order, the order the areas were made: an area brought
        // back by undo goes back under the areas made after it, as the page
        // prints it and as the design opens again.
        m_sira.insert(std::lower_bound(m_sira.begin(), m_sira.end(), n), n);
    }
    Gorunum &g = *i;
    const QRect eskiYer = g.yer;
    const QSize boyut = geo::hucredenPiksel(a->hucreler).size();
    const QString yon = m_model.satirKopyasi(n)[FsYon];
    const bool resimDegisti = yeni || g.resim.size() != boyut.expandedTo(QSize(1, 1)) || g.duzen != a->duzen
                              || g.veri != a->veri || g.yon != yon || g.tekrar != a->tekrar;
    if (resimDegisti) {
        g.duzen = a->duzen;
        g.veri = a->veri;
        g.yon = yon;
        g.tekrar = a->tekrar;
        g.resim = alanResmi(boyut, g.duzen, g.veri, g.yon, g.tekrar);
    }
    g.yer = ekranYeri(n);
    yerDegisti(n, eskiYer, g.yer);
    const bool sorunlu = m_model.sorunluAlanlar().contains(n);
    if (!yeni && !resimDegisti && g.yer == eskiYer && g.sorunlu == sorunlu)
        return;
    g.sorunlu = sorunlu;
    yenile(eskiYer);
    yenile(g.yer);
}

void AlanKatmani::ondeGoster(int n, const QRect &yer)
{
    auto i = m_alanlar.find(n);
    if (i == m_alanlar.end() || i->yer == yer)
        return;
    // Only the cells left and the cells reached are painted again.
    yenile(QRegion(i->yer).xored(QRegion(yer)));
    // The part both share changes too when a left or top edge moved (the
    // picture moves with it) or when the area has an outline.
    if (i->yer.topLeft() != yer.topLeft() || i->sorunlu)
        yenile(i->yer & yer);
    const QRect eski = i->yer;
    i->yer = yer;
    yerDegisti(n, eski, yer);
}

void AlanKatmani::yenile(const QRegion &bolge)
{
    const QRect sinir = bolge.boundingRect();
    for (auto i = m_karolar.begin(); i != m_karolar.end(); ++i) {
        const QRect karo(int(i.key() >> 32), int(quint32(i.key())), KaroKenari, KaroKenari);
        if (!i->yeni && karo.intersects(sinir))
            i->kirli += bolge & karo;
    }
    update(bolge);
}

void AlanKatmani::yerDegisti(int n, const QRect &eski, const QRect &yeni)
{
    if (eski == yeni)
        return;
    if (!eski.isEmpty()) {
        // What the area left may still lie under another area.
        m_ortulen -= eski;
        for (auto i = m_alanlar.cbegin(); i != m_alanlar.cend(); ++i)
            if (i.key() != n && i->yer.intersects(eski))
                m_ortulen += i->yer & eski;
    }
    if (!yeni.isEmpty())
        m_ortulen += yeni;
}

void AlanKatmani::ortuleniYap()
{
    // Joined pairwise: a thousand rectangles one by one would make every
    // step as slow as the region has grown.
    QList<QRegion> parcalar;
    parcalar.reserve(m_alanlar.size());
    for (const Gorunum &g : std::as_const(m_alanlar))
        if (!g.yer.isEmpty())
            parcalar.append(QRegion(g.yer));
    while (parcalar.size() > 1) {
        QList<QRegion> birlesen;
        birlesen.reserve(parcalar.size() / 2 + 1);
        for (qsizetype k = 0; k + 1 < parcalar.size(); k += 2)
            birlesen.append(parcalar[k] | parcalar[k + 1]);
        if (parcalar.size() % 2)
            birlesen.append(parcalar.last());
        parcalar = std::move(birlesen);
    }
    m_ortulen = parcalar.value(0);
}

void AlanKatmani::sorunlulariGoster()
{
    const QSet<int> &sorunlu = m_model.sorunluAlanlar();
    for (auto i = m_alanlar.begin(); i != m_alanlar.end(); ++i) {
        const bool s = sorunlu.contains(i.key());
        if (i->sorunlu != s) {
            i->sorunlu = s;
            yenile(i->yer);
        }
    }
}

void AlanKatmani::setOlcek(double olcek)
{
    if (m_olcek == olcek)
        return;
    m_olcek = olcek;
    for (auto i = m_alanlar.begin(); i != m_alanlar.end(); ++i)
        i->yer = ekranYeri(i.key());
    ortuleniYap();
    m_karolar.clear();
    update();
}

QRegion AlanKatmani::opakBolge(qreal dpr) const
{
    if (!isVisible() || !karolanir(dpr))
        return {};
    return (m_ortulen & karoAlani()).translated(pos());
}

QRect AlanKatmani::alanYeri(int n) const
{
    const auto i = m_alanlar.constFind(n);
    return i == m_alanlar.cend() ? QRect() : i->yer;
}

int AlanKatmani::alanAt(QPoint p) const
{
    for (auto i = m_sira.crbegin(); i != m_sira.crend(); ++i)
        if (const auto g = m_alanlar.constFind(*i); g != m_alanlar.cend() && g->yer.contains(p))
            return *i;
    return 0;
}

QList<int> AlanKatmani::alanlar() const
{
    QList<int> s = m_alanlar.keys();
    std::sort(s.begin(), s.end());
    return s;
}

QImage AlanKatmani::resim(int n) const
{
    return m_alanlar.value(n).resim;
}

QRect AlanKatmani::kapsam() const
{
    QRect r;
    for (const Gorunum &g : m_alanlar)
        r |= g.yer;
    return r;
}

QSize AlanKatmani::sayfaBoyutu(const Gorunum &g) const
{
    if (m_olcek == 1.0)
        return g.yer.size();
    // Zoomed, the area lies on whole cells: its screen size is off the true
    // one by under a pixel, which the nearest cell edge takes back.
    return QSize(geo::hizala(int(std::lround(g.yer.width() / m_olcek))),
                 geo::hizala(int(std::lround(g.yer.height() / m_olcek))));
}

QRect AlanKatmani::karoAlani() const
{
    return QRect(0, 0, int(std::ceil(SablonBoyutu.width() * m_olcek)), int(std::ceil(SablonBoyutu.height() * m_olcek)));
}

void AlanKatmani::paintEvent(QPaintEvent *event)
{
    const QRegion &bolge = event->region();
    QPainter p(this);
    const qreal dpr = aygitPikselOrani(p);
    if (!karolanir(dpr)) {
        alanlariCiz(p, bolge, dpr);
        return;
    }
    // Copied from the tiles, part by part: a thousand areas drawn one by
    // one, each a call of its own (and zoomed, every character shaped
    // again), would cost a full repaint many times one blit of the sheet.
    const QRegion gosterilen = bolge & m_ortulen;
    const QRect alan = karoAlani();
    const QRegion karolarda = gosterilen & alan;
    if (!karolarda.isEmpty())
        karolardanCiz(p, karolarda, dpr);
    const QRegion disarida = gosterilen - alan;
    if (disarida.isEmpty())
        return;
    p.setClipRegion(disarida);
    alanlariCiz(p, disarida, dpr);
}

void AlanKatmani::alanlariCiz(QPainter &p, const QRegion &bolge, qreal dpr) const
{
    const QRect acilan = bolge.boundingRect();
    for (int n : std::as_const(m_sira)) {
        const auto i = m_alanlar.constFind(n);
        if (i == m_alanlar.cend() || !acilan.intersects(i->yer) || !bolge.intersects(i->yer))
            continue;
        ciz(p, *i, dpr, acilan & i->yer);
    }
}

void AlanKatmani::karolardanCiz(QPainter &p, const QRegion &bolge, qreal dpr)
{
    if (m_karoDpr != dpr) {
        m_karolar.clear();
        m_karoDpr = dpr;
    }
    const bool birebir = m_olcek == 1.0 && dpr == 1.0;
    const QRect sinir = bolge.boundingRect();
    const qsizetype karoBaytlari = qsizetype(KaroKenari * dpr) * qsizetype(KaroKenari * dpr) * 4;
    if (m_karolar.size() * karoBaytlari > KaroBellegi) {
        for (auto i = m_karolar.begin(); i != m_karolar.end();) {
            const QRect karo(int(i.key() >> 32), int(quint32(i.key())), KaroKenari, KaroKenari);
            i = karo.intersects(sinir) ? std::next(i) : m_karolar.erase(i);
        }
    }
    QRegion dogrudan;
    for (int ky = sinir.top() / KaroKenari; ky <= sinir.bottom() / KaroKenari; ++ky)
        for (int kx = sinir.left() / KaroKenari; kx <= sinir.right() / KaroKenari; ++kx) {
            const QRect karo(kx * KaroKenari, ky * KaroKenari, KaroKenari, KaroKenari);
            const QRegion parca = bolge & karo;
            if (parca.isEmpty())
                continue;
            auto i = m_karolar.find(karoAnahtari(karo.x(), karo.y()));
            if (i == m_karolar.end()) {
                Karo yeni;
                yeni.resim = QImage(QSize(KaroKenari, KaroKenari) * dpr, QImage::Format_RGB32);
                yeni.resim.setDevicePixelRatio(dpr);
                i = m_karolar.insert(karoAnahtari(karo.x(), karo.y()), yeni);
            }
            Karo &k = *i;
            if (birebir && !k.yeni && !k.kirli.isEmpty() && (parca - k.kirli).isEmpty()) {
                // All that is asked of this tile has changed since it was
                // drawn: while a frame is dragged every step asks for a
                // strip beside the last one. Such parts are drawn straight
                // onto the screen below, all tiles' together; the tile is
                // brought up to date by the first paint that needs a part of
                // it that has not changed.
                dogrudan += parca;
                continue;
            }
            if (k.yeni || (!k.kirli.isEmpty() && !birebir)) {
                // Drawn as the screen would be, a whole number of device
                // pixels away. Where no area lies the tile is never shown.
                // Zoomed, an area's edge may cover its last device pixel
                // only in part: it is drawn over white, as the sheet is.
                k.yeni = false;
                k.kirli = QRegion();
                k.resim.fill(Qt::white);
                QPainter c(&k.resim);
                c.translate(-karo.topLeft());
                c.setClipRect(karo);
                alanlariCiz(c, QRegion(karo), dpr);
            } else if (!k.kirli.isEmpty()) {
                // One pixel per pixel: the changed part alone, over white,
                // gives the pixels a whole redraw would.
                const QRegion kirli = std::exchange(k.kirli, QRegion());
                QPainter c(&k.resim);
                c.translate(-karo.topLeft());
                c.setClipRegion(kirli);
                for (const QRect &r : kirli)
                    c.fillRect(r, Qt::white);
                alanlariCiz(c, kirli, dpr);
            }
            parcaParcaCiz(p, parca, karo.topLeft(), k.resim);
        }
    // The same pixels the tiles would give: white, then the areas in their
    // order, part by part: the strips of a step are long and thin.
    p.save();
    parcaParca(p, dogrudan, [&](const QRect &r) {
        p.fillRect(r, Qt::white);
        alanlariCiz(p, QRegion(r), dpr);
    });
    p.restore();
}

void AlanKatmani::ciz(QPainter &p, const Gorunum &g, qreal dpr, const QRect &acilan) const
{
    if (m_olcek == 1.0 && dpr == 1.0) {
        // While the frame drags a corner the area's size runs ahead of its
        // picture: the template fills the new cells so that no green bubble
        // of the sheet shows through, and the picture follows at the release.
        // The template is blitted from the kept one, never drawn anew while
        // the mouse moves.
        // Only the exposed part (acilan, inside the area) is drawn: a drag
        // step along the edge of a large area costs its strip.
        if (g.resim.size() != g.yer.size())
            sablonCiz(p, g, dpr, acilan);
        const QRect resimde = acilan.translated(-g.yer.topLeft()) & QRect(QPoint(0, 0), g.resim.size());
        p.drawImage(g.yer.topLeft() + resimde.topLeft(), g.resim, resimde);
    } else {
        // Zoomed or on a high density screen: bubbles and characters drawn
        // for the device pixels, only where exposed.
        p.save();
        p.setClipRect(g.yer);
        sablonCiz(p, g, dpr, acilan);
        karakterleriCiz(p, g, acilan);
        p.restore();
    }
    if (g.sorunlu) {
        // As thick as two sheet pixels and never under three screen pixels:
        // it must stand out from the red bubbles at every zoom.
        const QRect &r = g.yer;
        const int k = std::min({std::max(3, int(std::lround(2 * m_olcek))), r.width() / 2, r.height() / 2});
        p.fillRect(r.x(), r.y(), r.width(), k, SorunRengi);
        p.fillRect(r.x(), r.bottom() - k + 1, r.width(), k, SorunRengi);
        p.fillRect(r.x(), r.y(), k, r.height(), SorunRengi);
        p.fillRect(r.right() - k + 1, r.y(), k, r.height(), SorunRengi);
    }
}

void AlanKatmani::sablonCiz(QPainter &p, const Gorunum &g, qreal dpr, const QRect &acilan) const
{
    const QRect &yer = g.yer;
    if (m_olcek == 1.0 && dpr == 1.0 && QRect(QPoint(0, 0), SablonBoyutu).contains(yer)) {
        // One pixel per sheet pixel the template repeats cell by cell, from
        // the surface's origin: one cell is made (a 17 x 17 picture, nothing
        // to wait for at the first drag of the process) and laid as tiles
        // over the exposed part. The cell is opaque (white under its bubble),
        // so it is kept without an alpha channel: laid down, it is copied,
        // not blended, and gives the same pixels.
        if (m_hucre.isNull()) {
            const QPixmap hucre = olcekliResim(QStringLiteral("sablonHucresi"), QSize(geo::Adim, geo::Adim), 1.0,
                                               1.0, [](QPainter &c) {
                                                   sayfaCizimi::kirmiziBaloncuklarCiz(c, QSize(geo::Adim, geo::Adim));
                                               });
            m_hucre = QPixmap::fromImage(hucre.toImage().convertToFormat(QImage::Format_RGB32));
        }
        const QRect r = acilan & yer;
        const auto kalan = [](int v) { return ((v % geo::Adim) + geo::Adim) % geo::Adim; };
        // In bands of under a hundred lines: a tiled picture is laid line
        // by line, and from 96 lines on the painter hands the lines out to
        // its threads, which for the thin strip of a drag step costs many
        // times the copying itself.
        for (int y = r.top(); y <= r.bottom(); y += TiledBant) {
            const QRect bant(r.left(), y, r.width(), std::min(TiledBant, r.bottom() + 1 - y));
            p.drawTiledPixmap(bant, m_hucre, QPoint(kalan(bant.x()), kalan(bant.y())));
        }
        return;
    }
    const QPixmap sablon = olcekliResim(QStringLiteral("sablon"), SablonBoyutu, m_olcek, dpr, [](QPainter &c) {
        sayfaCizimi::kirmiziBaloncuklarCiz(c, SablonBoyutu);
    });
    const QRect kapsam(QPoint(0, 0), SablonBoyutu * m_olcek);
    if (!sablon.isNull() && kapsam.contains(yer)) {
        p.drawPixmap(QPointF(yer.topLeft()), sablon, QRectF(QPointF(yer.topLeft()) * dpr, QSizeF(yer.size()) * dpr));
        return;
    }
    // Far off the surface or too big to keep: the bubbles the area shows,
    // drawn where they are exposed (the caller clips to the area).
    p.save();
    p.translate(yer.topLeft());
    p.scale(m_olcek, m_olcek);
    sayfaCizimi::kirmiziBaloncuklarCiz(p, sayfaBoyutu(g));
    p.restore();
}

void AlanKatmani::karakterleriCiz(QPainter &p, const Gorunum &g, const QRect &acilan) const
{
    // Only the characters whose cell shows are drawn: a long field at a high
    // zoom has far more characters than the few cells in view.
    const QRect a = acilan.translated(-g.yer.topLeft());
    const QRect gorunen(QPoint(int(std::floor(a.x() / m_olcek)) - geo::Adim,
                               int(std::floor(a.y() / m_olcek)) - geo::Adim),
                        QSize(int(std::ceil(a.width() / m_olcek)) + 2 * geo::Adim,
                              int(std::ceil(a.height() / m_olcek)) + 2 * geo::Adim));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(g.yer.topLeft());
    p.scale(m_olcek, m_olcek);
    p.setFont(m_yazi);
    p.setPen(Qt::black);
    for (const sayfaCizimi::KarakterYeri &y :
         sayfaCizimi::karakterYerleri(g.duzen, g.veri, g.yon, g.tekrar, sayfaBoyutu(g))) {
        const QRect hucre(y.konum, QSize(geo::Adim, geo::Adim));
        if (gorunen.intersects(hucre))
            p.drawText(hucre, Qt::AlignLeft | Qt::AlignTop, QString(y.karakter));
    }
    p.restore();
}
