#pragma once

#include "sheet/TasarimModeli.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <optional>

class Cetvel;
class QAction;
class QLabel;
class QStatusBar;
class QToolBar;

// The shading over the grid columns a form may not use. It lies over the grid
// and under the areas and lets the mouse through: a press there still reaches
// the grid, which refuses the area and says why.
class GolgeliSutunlar : public QWidget
{
public:
    explicit GolgeliSutunlar(QWidget *ebeveyn);
    // Screen rectangles of the shaded bands, in the parent's coordinates.
    void setBantlar(const QList<QRect> &bantlar);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QRect> m_bantlar;
    // One band as painted, kept for the next paint.
    QImage m_resim;
};

// What the design window's editing commands keep beside the design: the
// toolbar and status bar, the rulers, the copied field, the nudge burst and
// a move of an area's inside under way. The window owns it.
class TasarimAraclari : public QObject
{
public:
    explicit TasarimAraclari(QObject *ebeveyn) : QObject(ebeveyn) {}

    QToolBar *aracCubugu = nullptr;
    QStatusBar *durumCubugu = nullptr;
    QLabel *yuzde = nullptr;
    Cetvel *sutunCetveli = nullptr;
    Cetvel *satirCetveli = nullptr;
    GolgeliSutunlar *golge = nullptr;
    QAction *kaydet = nullptr;
    QAction *kes = nullptr;
    QAction *kopyala = nullptr;
    QAction *yapistir = nullptr;
    QAction *cogalt = nullptr;
    QAction *sil = nullptr;
    QAction *duzenle = nullptr;

    // The field Ctrl+C or "Hafızaya Kopyala" copied, whole: its line and area.
    std::optional<AlanDurumu> pano;
    // Its notes as they were when copied: a cut field's go with it.
    AlanNotu panoNotu;
    // Cells of the last copy pasted without a pointer over the grid: the next
    // one goes below it.
    QRect sonYapistirilan;
    // The pointer's last place on the sheet surface.
    QPoint imlec;

    // Nudges less than a moment apart are one burst, one undo step.
    int durtmeSerisi = 0;
    QTimer durtmeZamani;

    // A left press inside an area: where, and whether it has become a move.
    bool icBasili = false;
    bool icTasiniyor = false;
    QPoint icBasNokta;
};
