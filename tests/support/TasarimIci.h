/*
 * Looks up a design window's widgets, menus and actions by object name and hands them back as one
 * struct of plain pointers. Nothing is cached: each call searches the window's children again. The
 * window keeps ownership, so a result must not be used after the window is destroyed.
 */
#pragma once

// The parts of a design window that the tests drive and look at, found by
// their object names as a user's mouse finds them on screen: the window
// keeps them to itself.

#include "design/AlanKatmani.h"
#include "design/ControlHandler.h"
#include "design/FrmDesignu.h"
#include "design/ResimKutusu.h"
#include "design/SorunPaneli.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

#include <memory>

// An aggregate filled by position: a field added or moved here needs the same change in the list
// ici() returns, and two swapped fields of one type would still compile.
struct TasarimIci
{
    QScrollArea *kutu;
    QWidget *yuzey;
    ResimKutusu *Image1;
    ResimKutusu *Image3;
    ResimKutusu *Image5;
    ResimKutusu *bevel1;
    QLabel *Label3;
    AlanKatmani *Alanlar;
    TControlHandler *Cerceve;
    QFrame *Panel1;
    QLabel *LblSatir;
    QLabel *LblSutun;
    QPushButton *Button1;
    QPushButton *BtnPdf;
    QPushButton *BtnOnizleme;
    QMenu *Menupop;
    QAction *AlanSil1;
    QAction *FMTSatrOlutur1;
    QAction *HafzayaKopyala1;
    QMenu *Popup1;
    QAction *HafzadanYaptr1;
    SorunPaneli *sorunPaneli;
    QAction *YeniAlanEkle1;
};

inline TasarimIci ici(const TFrmDesign &w)
{
    // The first argument is a null pointer that only lets T be deduced; findChild then needs both
    // the type and the name to match, at any depth.
    const auto bul = [&w]<typename T>(T *, const char *ad) {
        T *p = w.findChild<T *>(QString::fromLatin1(ad));
        // Stops the test program at once with the missing name, so callers can use the fields
        // without null checks.
        if (!p)
            qFatal("the design window has no %s", ad);
        return p;
    };
    return {bul((QScrollArea *)nullptr, "kutu"),           bul((QWidget *)nullptr, "yuzey"),
            bul((ResimKutusu *)nullptr, "Image1"),         bul((ResimKutusu *)nullptr, "Image3"),
            bul((ResimKutusu *)nullptr, "Image5"),         bul((ResimKutusu *)nullptr, "bevel1"),
            bul((QLabel *)nullptr, "Label3"),              bul((AlanKatmani *)nullptr, "Alanlar"),
            bul((TControlHandler *)nullptr, "Cerceve"),    bul((QFrame *)nullptr, "Panel1"),
            bul((QLabel *)nullptr, "LblSatir"),            bul((QLabel *)nullptr, "LblSutun"),
            bul((QPushButton *)nullptr, "Button1"),        bul((QPushButton *)nullptr, "BtnPdf"),
            bul((QPushButton *)nullptr, "BtnOnizleme"),    bul((QMenu *)nullptr, "Menupop"),
            bul((QAction *)nullptr, "AlanSil1"),           bul((QAction *)nullptr, "FMTSatrOlutur1"),
            bul((QAction *)nullptr, "HafzayaKopyala1"),    bul((QMenu *)nullptr, "Popup1"),
            bul((QAction *)nullptr, "HafzadanYaptr1"),     bul((SorunPaneli *)nullptr, "SorunPaneli"),
            bul((QAction *)nullptr, "YeniAlanEkle1")};
}
// The pointer is dereferenced unchecked, so it must not be null.
inline TasarimIci ici(const TFrmDesign *w) { return ici(*w); }
inline TasarimIci ici(const std::unique_ptr<TFrmDesign> &w) { return ici(*w); }
