#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

class QPainter;
class TasarimModeli;

// The field areas of the design, all drawn by one widget laid over the whole
// sheet surface: above the grid, the strips, the rubber band and its size
// read-out, below the selection frame. An area is a rectangle on the surface
// and a picture; a paint draws the areas that meet the exposed part, bottom
// first in number order, so that the area with the higher number lies on top
// where two overlap, as on the printed page.
//
// At 100 % on a normal screen an area shows its 1:1 picture (sayfaCizimi::alanResmi),
// made when the area changes. Zoomed, or on a high density screen, its bubbles
// come from the template kept per zoom and device pixel ratio and its
// characters are drawn for the device pixels. Either way the layer keeps what
// it drew in tiles made for the zoom and device pixel ratio it is shown at,
// so that a paint is a few blits and the characters are laid out and shaped
// only when an area changes or the zoom does.
//
// The layer takes no mouse: a click falls through to the grid or the surface
// beneath, whose handler asks alanAt() which area lies under the pointer.
class AlanKatmani : public QWidget
{
    Q_OBJECT

public:
    AlanKatmani(const TasarimModeli &model, QWidget *parent);

    // Area n shown as the model has it: made, moved, painted again, or taken
    // away when the model has no area n. Its picture is made again only when
    // what it shows has changed.
    void alaniGoster(int n);
    // Area n shown at the surface rectangle `yer` instead of its cells, while
    // the selection frame drags it; alaniGoster(n) brings it back to the model.
    void ondeGoster(int n, const QRect &yer);
    // The problem outlines as the model's set has them.
    void sorunlulariGoster();

    double olcek() const { return m_olcek; }
    // Every area placed at the screen pixels of its cells at this zoom.
    void setOlcek(double olcek);

    bool alanVar(int n) const { return m_alanlar.contains(n); }
    // Where area n is shown, in the layer's (the surface's) coordinates; an
    // empty rectangle when there is no area n.
    QRect alanYeri(int n) const;
    // The topmost area under a point of the surface; 0 when there is none.
    int alanAt(QPoint p) const;
    // The numbers of the areas shown, smallest first.
    QList<int> alanlar() const;
    // The 1:1 picture of area n, for printing and comparing.
    QImage resim(int n) const;
    // The rectangle that holds every area.
    QRect kapsam() const;
    // The part of the surface the areas cover. They are opaque: what lies
    // beneath them need not be painted.
    const QRegion &ortulen() const { return m_ortulen; }
    // What a paint at `dpr` device pixels per pixel covers with opaque
    // pixels, in the parent's coordinates: the areas, where they are copied
    // from the tiles; nothing where they are drawn as they show.
    QRegion opakBolge(qreal dpr) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Gorunum
    {
        QRect yer;       // on the surface, at the zoom
        QImage resim;    // the 1:1 picture, the size of the cells on the sheet
        int duzen = 0;   // what the picture was made from
        QString veri;
        QString yon;
        int tekrar = 0;
        bool sorunlu = false;
    };

    void ciz(QPainter &p, const Gorunum &g, qreal dpr, const QRect &acilan) const;
    void sablonCiz(QPainter &p, const Gorunum &g, qreal dpr, const QRect &acilan) const;
    void karakterleriCiz(QPainter &p, const Gorunum &g, const QRect &acilan) const;
    QSize sayfaBoyutu(const Gorunum &g) const;
    QRect ekranYeri(int n) const;
    // An area has moved from `eski` to `yeni` (either may be empty).
    void yerDegisti(int n, const QRect &eski, const QRect &yeni);
    void ortuleniYap();
    // A part of the surface shows something else now: painted again, and
    // drawn again into the picture of all areas when it is next shown.
    void yenile(const QRegion &bolge);
    // The part of the surface kept in tiles at the zoom.
    QRect karoAlani() const;
    // `bolge` (inside karoAlani()) copied from the tiles, each made good
    // first where it is shown.
    void karolardanCiz(QPainter &p, const QRegion &bolge, qreal dpr);
    // The areas that meet `bolge`, bottom first.
    void alanlariCiz(QPainter &p, const QRegion &bolge, qreal dpr) const;

    const TasarimModeli &m_model;
    QHash<int, Gorunum> m_alanlar;
    // Stacking order, bottom first: by number, so an area lies over the
    // areas made before it.
    QList<int> m_sira;
    double m_olcek = 1.0;
    QFont m_yazi;
    QRegion m_ortulen;
    // What the areas show at the zoom, in square tiles of the surface made
    // when first shown, for one device pixel ratio (m_karoDpr). Where
    // anything changed in a tile (kirli) it is drawn again when next shown.
    // Zoomed or at a higher ratio the whole tile is drawn again: the
    // smoothed edges of a shape come out the same only when drawn with the
    // same clip, so a tile never depends on which parts were shown first. At
    // one device pixel per surface pixel nothing is smoothed and every piece
    // lies on whole pixels, so only the changed part is drawn again: a drag
    // step along a tile's edge costs its strip, not the tile.
    struct Karo
    {
        QImage resim;
        bool yeni = true;   // never drawn
        QRegion kirli;
    };
    QHash<quint64, Karo> m_karolar;
    // One cell of the template at one pixel per pixel, made at first use.
    mutable QPixmap m_hucre;
    qreal m_karoDpr = 0;
};
