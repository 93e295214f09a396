#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include "sheet/SayfaCizimi.h"

#include <utility>

class QPagedPaintDevice;
class QPrinterInfo;
class QWidget;

// The print form: puts the designed sheet on one A4 portrait page (margins
// 5 mm, the sheet's picture stretched to 199.2 x 286.8 mm from 5.26 mm off the
// paper's left and top edges), for the default printer, a PDF file or the
// preview. It lives for the whole run.
//
// Two ways to the same page: a composed picture (Birlestir), stretched as a
// bitmap, or the sheet's description, drawn as vectors where that picture's
// pixels would land, so a bubble is as sharp as the printer can make it and
// still lies where the reader's timing marks expect it. The page itself is
// drawn by sheet/SayfaCiktisi, the same code the command line's render uses;
// this form adds the printer and the preview.
class TFrmYazdir
{
public:
    // One area of the sheet: its picture and its top-left corner in the design
    // surface's unscrolled coordinates (left 17(i+1), top 17j).
    using AlanResmi = std::pair<QPoint, QImage>;

    // The sheet picture on a white canvas that holds the grid and the strip
    // whole: the strip at x 0 and the grid at x 17 when the strip is on the
    // left (867 px wide), the grid at 0 and the strip at 850 when it is on the
    // right (870 px wide); 1190 px high. The canvas starts white every time.
    // The grid goes on with its white left out, then the strip opaque (its
    // white background hides the grid's first three pixel columns when it is
    // on the left, transparent as its picture is for the screen), then the
    // areas opaque, in the order given.
    static QImage Birlestir(const QImage &izgara, const QImage &serit, bool tmSolda,
                            const QList<AlanResmi> &alanlar);

    // The picture with its pure white pixels made fully transparent, so that
    // drawing it leaves the canvas under them as it was (the grid is drawn so).
    static QImage beyazSeffaf(const QImage &resim);

    // Draws the picture on one page of the device with the page settings above.
    // Throws FmtError when the device cannot be drawn on.
    static void sayfayaCiz(QPagedPaintDevice &aygit, const QImage &resim);

    // The sheet drawn as vectors on one page of the device: the page picture
    // of sayfaCizimi::sayfaCiz (867 or 870 x 1190 sheet pixels) over the same
    // box. Throws FmtError when the device cannot be drawn on.
    static void sayfayaCiz(QPagedPaintDevice &aygit, const sayfaCizimi::SayfaTanimi &sayfa);

    // Prints on the default printer. Throws FmtError with a message in the
    // program's language when there is no default printer or printing fails.
    void Yazdir(const QImage &resim);
    void Yazdir(const sayfaCizimi::SayfaTanimi &sayfa);

    // The default printer; throws the message above when there is none, so a
    // caller can find out before it prepares anything.
    static QPrinterInfo varsayilanYazici();

    // Writes the same page to a PDF file. Throws FmtError when it cannot.
    void PdfKaydet(const QImage &resim, const QString &dosyaAdi);
    void PdfKaydet(const sayfaCizimi::SayfaTanimi &sayfa, const QString &dosyaAdi);

    // Shows the page in Qt's print preview, modal over `ust`, before anything
    // goes to a printer; its print button prints on the printer chosen there.
    // Throws FmtError when the page could not be drawn.
    static void Onizle(const sayfaCizimi::SayfaTanimi &sayfa, QWidget *ust);
};
