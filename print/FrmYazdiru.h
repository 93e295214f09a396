#pragma once

#include "sheet/SayfaCizimi.h"

#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QPrinterInfo;
class QWidget;

// Printing the designed sheet: one A4 portrait page (margins 5 mm, the sheet's
// picture stretched to 199.2 x 286.8 mm from 5.26 mm off the paper's left and
// top edges), on the default printer, in a PDF file or in the preview. The
// page is drawn as vectors by sheet/SayfaCiktisi over any page device, the
// same code the command line's render uses; these functions add the printer
// and the preview.
namespace yazdirma {

// The default printer; throws FmtError with a message in the program's
// language when there is none, so a caller can find out before it prepares
// anything.
QPrinterInfo varsayilanYazici();

// Prints on the default printer. Throws FmtError with a message in the
// program's language when there is no default printer or printing fails.
void yazdir(const sayfaCizimi::SayfaTanimi &sayfa);

// Writes the same page to a PDF file. Throws FmtError when it cannot.
void pdfKaydet(const sayfaCizimi::SayfaTanimi &sayfa, const QString &dosyaAdi);

// Shows the page in Qt's print preview, modal over `ust`, before anything
// goes to a printer; its print button prints on the printer chosen there.
// Throws FmtError when the page could not be drawn.
void onizle(const sayfaCizimi::SayfaTanimi &sayfa, QWidget *ust);

// The same three for any drawing of the sheet over its box (the answer
// sheet of sheet/CevapKagidi.h): the same page, printer and preview.
using SayfaCizici = std::function<void(QPainter &, const QRectF &)>;
void yazdir(const SayfaCizici &ciz);
void pdfKaydet(const SayfaCizici &ciz, const QString &dosyaAdi);
void onizle(const SayfaCizici &ciz, QWidget *ust);

} // namespace yazdirma
