#pragma once

#include "sheet/NotYerlesimi.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AlanKatmani;
class QMenu;
class TControlHandler;

// The sheet's notes in the design window: captions, question numbers,
// write-in boxes, texts and pictures, drawn by one widget over the whole
// sheet surface (above the areas) at the window's zoom, and edited here.
//
// The layer takes no mouse itself. It watches the grid and the surface
// before the window does: a press on a caption, a text or a picture (where
// no area lies) selects it with a frame of its own, which moves and resizes
// it in whole cells; a double click edits it, Delete removes a block, and its
// menu offers the same. It adds "Başlık ve Numaralar" to the field menu and
// "Metin Ekle", "Resim Ekle" to the grid's. Every change is one step of the
// design's undo stack. With no notes it draws nothing and takes nothing, so
// the window looks and behaves as it does without it; the first note shows
// them all, the fields' default captions too.
class NotKatmani : public QWidget
{
    Q_OBJECT

public:
    // Lies over `yuzey` (whose size it follows) under `ust`, the area frame;
    // `izgara` is the grid the window draws on; `alanlar` tells where areas
    // lie; `olcek` the zoom.
    NotKatmani(TasarimModeli &model, QWidget *yuzey, QWidget *izgara, const AlanKatmani *alanlar, QWidget *ust,
               QMenu *alanMenusu, QMenu *izgaraMenusu, std::function<double()> olcekVer);

    // A picture's relative path is read from here (the form file's folder).
    void setKlasor(const QString &klasor);

    // Where a note shows, in the surface's coordinates at the zoom.
    QRect ekranYeri(const QRect &hucreler) const;
    // The topmost caption, text or picture at a surface point; none where an
    // area lies or where there is none.
    std::optional<NotYeri> notNoktada(QPoint yuzeyNoktasi) const;

    std::optional<NotYeri> secili() const { return m_secili; }
    // Selects a caption, text or picture (its frame shows), or nothing.
    void sec(const std::optional<NotYeri> &yer);

    // ---- Commands, each one undo step (none when cancelled) -------------------
    // The caption, numbers and boxes of field n, in the dialog.
    void alanNotlariniDuzenle(int n);
    // A text block at a cell, written in the dialog first.
    void metinEkle(QPoint hucre);
    // A picture block at a cell; the file dialog asks for the file when
    // `dosya` is empty.
    void resimEkle(QPoint hucre, QString dosya = QString());
    void seciliyiDuzenle();
    void seciliyiSil();
    // The selected note's cells, as the frame leaves them.
    void seciliyiYerlestir(const QRect &hucreler);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    double olcek() const { return m_olcek(); }
    // The notes the layer shows and takes clicks on.
    QList<NotYeri> yerler() const;
    QPoint hucre(QPoint yuzeyNoktasi) const;
    // The selected note as it lies now; none when it is gone.
    std::optional<NotYeri> seciliNot() const;
    void cerceveyiKoy();
    bool fare(QWidget *alici, QEvent *olay);
    void notMenusu(const NotYeri &yer, QPoint genelKonum);

    TasarimModeli &m_model;
    QWidget *m_yuzey;
    const AlanKatmani *m_alanlar;
    std::function<double()> m_olcek;
    TControlHandler *m_cerceve = nullptr;
    QString m_klasor;
    std::optional<NotYeri> m_secili;
    // While the frame drags: the cells the selected note is shown at.
    std::optional<QRect> m_onizleme;
    // A press on a note: the rest of the gesture is the layer's.
    bool m_basili = false;
    // The cell of the last menu request on the grid: where blocks are added.
    QPoint m_menuHucresi;
};
