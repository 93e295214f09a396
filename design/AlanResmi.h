#pragma once

#include "sheet/SayfaCizimi.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

class QPainter;

// How a field's characters are laid out over its cells, and when their order
// is reversed: the same rules the sheet's drawing uses.
using sayfaCizimi::KarakterYeri;
using sayfaCizimi::karakterYerleri;
using sayfaCizimi::tersSiraMi;

// The whole picture of an area of the given size: the red template bubbles
// over every cell, then the characters in bold Courier New, black.
QImage alanResmiCiz(QSize boyut, int duzen, const QString &veri, const QString &yon, int tekrar);

// A field area on the sheet: named "Alan" + n, carrying its number as the
// property "tag", opaque, showing its own picture. The design window places,
// paints and removes it; the area only reports the mouse.
class AlanResmi : public QWidget
{
    Q_OBJECT

public:
    AlanResmi(int no, QWidget *parent);

    int tag() const { return m_no; }

    // The picture as the area shows it, for printing.
    QImage resim() const { return m_resim; }

    // Paints the picture afresh at the area's current size and remembers what
    // it was painted from, so that it can be painted again after a resize.
    void resimOlustur(int duzen, const QString &veri, const QString &yon, int tekrar);

    // The zoom the area is shown at (its geometry is the window's to set).
    double olcek() const { return m_olcek; }
    void setOlcek(double olcek);

    // Marked as having a problem: a red outline inside its edges, on screen
    // only (the picture printed is resim(), which never carries it).
    bool sorunlu() const { return m_sorunlu; }
    void setSorunlu(bool sorunlu);

    int duzen() const { return m_duzen; }
    const QString &veri() const { return m_veri; }
    int tekrar() const { return m_tekrar; }

signals:
    void basildi(AlanResmi *alan, Qt::MouseButton dugme);
    void tiklandi(AlanResmi *alan);
    void menuIstendi(AlanResmi *alan, QPoint genelKonum);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int m_no;
    int m_duzen = 0;
    QString m_veri;
    int m_tekrar = 0;
    // The area's size on the sheet at 100 %.
    QSize sayfaBoyutu() const;
    void sablonCiz(QPainter &p, qreal dpr);
    void karakterleriCiz(QPainter &p, const QRect &acilan);

    QString m_yon;
    QImage m_resim;
    double m_olcek = 1.0;
    bool m_sorunlu = false;
    Qt::MouseButton m_basilan = Qt::NoButton;
};
