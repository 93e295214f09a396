#pragma once

#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

// A picture on the sheet (the grid, the strips, the rubber band, the
// placeholder): the picture is drawn unscaled from the widget's top-left
// corner, so a widget made shorter than its picture shows the picture's top
// part, and a taller one shows the sheet below it.
//
// At 100 % on a normal screen it shows its 1:1 picture pixel for pixel. At any
// other zoom, or on a high density screen, it shows the same picture drawn
// from its vectors (setCizim) for the device pixels, kept once per process.
class ResimKutusu : public QWidget
{
    Q_OBJECT

public:
    explicit ResimKutusu(QWidget *parent = nullptr, const QImage &resim = QImage());

    // The 1:1 picture (also what printing composes).
    const QImage &resim() const { return m_resim; }
    void setResim(const QImage &resim);

    // How the picture is drawn at other scales: `ciz` draws it in sheet
    // pixels over `boyut`; `anahtar` names it among the kept pictures.
    void setCizim(const QString &anahtar, QSize boyut, std::function<void(QPainter &)> ciz);

    double olcek() const { return m_olcek; }
    void setOlcek(double olcek);

    // What lies over the picture and hides it wholly, in the parent's
    // coordinates: that part is not painted, so a picture of this widget
    // alone has a hole there. (The grid lies under the field areas; a
    // thousand of them would otherwise have the whole grid blended beneath
    // them at every repaint.)
    void setOrtulen(std::function<QRegion()> ortulen) { m_ortulen = std::move(ortulen); }

    // What a paint at `dpr` device pixels per pixel covers with opaque
    // pixels, in the parent's coordinates: the picture where it shows, when
    // it has no alpha channel and is copied as it is; nothing otherwise.
    QRegion opakBolge(qreal dpr) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Whether a paint at `dpr` copies m_resim one pixel per pixel.
    bool birebirCizilir(qreal dpr) const;

    QImage m_resim;
    QString m_anahtar;
    QSize m_boyut;
    std::function<void(QPainter &)> m_ciz;
    double m_olcek = 1.0;
    std::function<QRegion()> m_ortulen;
};

// The sheet's surface under the pictures: its palette's background, laid
// part by part (parcaParca) as a picture is laid. A background
// filled by Qt under the clip of a paint region of several rectangles
// takes the slow way through every line (and its threads), which made the
// surface's plain white the dearest part of a drag step.
//
// What a layer above paints with opaque pixels at the painter's density
// (`ortulen`, in this widget's coordinates) is left to it: under a growing
// area a drag step would otherwise lay white where the area's copy goes.
class Yuzey : public QWidget
{
public:
    explicit Yuzey(QWidget *parent = nullptr);
    void setOrtulen(std::function<QRegion(qreal)> ortulen) { m_ortulen = std::move(ortulen); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QRegion(qreal)> m_ortulen;
};
