#pragma once

#include "design/TasarimVerisi.h"

#include <QDialog>
#include <QRect>
#include <QStringList>

#include <functional>

// The design window: the answer sheet at 17 px per bubble cell, the field
// areas drawn on it, and the write-back of the design when it closes.
class TFrmDesign : public QDialog
{
    Q_OBJECT

public:
    // Runs the creation steps: draws the green grid for ayar.TMSayi rows and
    // shows the strip of ayar.TMSolda. The line records are the opener's.
    TFrmDesign(FormAyarlari &ayar, TasarimVerisi &veri, QWidget *parent = nullptr);
    ~TFrmDesign() override;

    // ---- What the openers use -------------------------------------------
    // Shows the strip of the current TMSolda and hides the other (a loaded
    // FMT sets TMSolda after creating the window).
    void seritiGoster();
    // Heights of the grid picture and of both strip pictures, in pixels.
    void resimYukseklikleri(int izgara, int serit);
    // The rectangle holder of the area being built, in sheet-surface
    // coordinates of the unscrolled view (left 17(i0+1), top 17 j0).
    void setBevel1(const QRect &r);
    QRect bevel1Rect() const;
    // Builds area n on bevel1's rectangle when AlanVar is false and, unless
    // SatirIptal, paints it from the given values and the direction of line n.
    void Alanolustur(int n, const AlanDegerleri &d);

    bool AlanVar = false;
    bool YeniAlan = false;
    bool SatirIptal = false;

    // Receives the written-back document text when the window closes, however
    // it closes. The opener puts it into the main window's document.
    std::function<void(const QStringList &)> geriYazildi;

protected:
    void done(int r) override;

private:
    FormAyarlari &m_ayar;
    TasarimVerisi &m_veri;
    QRect m_bevel1;
};
