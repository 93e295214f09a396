/*
 * Sends one page to the default printer, to a PDF file or to the preview. A page description and a
 * free drawing function take the same route: each is wrapped as a callback or handed on to
 * sayfaCiktisi, which does the drawing. Failures reach the caller as FmtError; printing adds the
 * printer's name to the message, and the preview holds its error back until the dialog has closed.
 */
#include "print/FrmYazdiru.h"

#include "sheet/SayfaCiktisi.h"
#include "document/FmtError.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPainter>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

#include <functional>

namespace yazdirma {

QPrinterInfo varsayilanYazici()
{
    const QPrinterInfo varsayilan = QPrinterInfo::defaultPrinter();
    if (varsayilan.isNull())
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "Varsayılan yazıcı bulunamadı; sayfa yazdırılmadı. Bir yazıcı kurun ya da "
                                      "\"PDF Kaydet\" ile PDF dosyası oluşturun"));
    return varsayilan;
}

namespace {

// Runs `ciz` once on the default printer, before returning, so the callers' lambdas may capture
// their page by reference.
void varsayilanaYazdir(const std::function<void(QPagedPaintDevice &)> &ciz)
{
    const QPrinterInfo varsayilan = varsayilanYazici();

    QPrinter yazici(varsayilan, QPrinter::HighResolution);
    yazici.setDocName(QStringLiteral("Velmora FMT"));
    yazici.setCopyCount(1);
    yazici.setDuplex(QPrinter::DuplexNone);
    yazici.setPaperSource(QPrinter::Auto);
    const QString ad = varsayilan.printerName();
    // Checked before drawing, so that an unusable printer is reported by name and no page is begun
    // on it.
    if (!yazici.isValid())
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "\"%1\" yazıcısı kullanılamıyor; sayfa yazdırılmadı").arg(ad));
    try {
        ciz(yazici);
    } catch (const FmtError &e) {
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "\"%1\" yazıcısına yazdırılamadı; sayfa yazdırılmadı. %2").arg(ad, e.mesaj()));
    }
    // Drawing can end without an exception although the printer is in its error state, so the
    // state is asked for separately.
    if (yazici.printerState() == QPrinter::Error)
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "\"%1\" yazıcısı sayfayı almadı; sayfa yazdırılmadı").arg(ad));
}

} // namespace

void yazdir(const sayfaCizimi::SayfaTanimi &sayfa)
{
    varsayilanaYazdir([&sayfa](QPagedPaintDevice &aygit) { sayfaCiktisi::sayfayaCiz(aygit, sayfa); });
}

void yazdir(const SayfaCizici &ciz)
{
    varsayilanaYazdir([&ciz](QPagedPaintDevice &aygit) { sayfaCiktisi::sayfayaCiz(aygit, ciz); });
}

void pdfKaydet(const sayfaCizimi::SayfaTanimi &sayfa, const QString &dosyaAdi)
{
    // The very page the command line's render writes.
    sayfaCiktisi::pdfKaydet(sayfa, dosyaAdi);
}

void pdfKaydet(const SayfaCizici &ciz, const QString &dosyaAdi)
{
    sayfaCiktisi::pdfKaydet(ciz, dosyaAdi);
}

void onizle(const sayfaCizimi::SayfaTanimi &sayfa, QWidget *ust)
{
    // The captured reference stays good because the other onizle returns only after the dialog has
    // closed.
    onizle([&sayfa](QPainter &p, const QRectF &kutu) { sayfaCiktisi::kutuyaCiz(p, kutu, sayfa); }, ust);
}

void onizle(const SayfaCizici &ciz, QWidget *ust)
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setDocName(QStringLiteral("Velmora FMT"));
    yazici.setCopyCount(1);
    yazici.setDuplex(QPrinter::DuplexNone);
    // The preview's own page controls start on the page it will show.
    sayfaCiktisi::sayfaDuzeniKur(yazici);

    QPrintPreviewDialog onizleme(&yazici, ust);
    onizleme.setWindowTitle(QCoreApplication::translate("TFrmYazdir", "Önizleme"));
    // The page is drawn inside the dialog's event loop: an error must not
    // leave it there. The dialog closes and the error is reported afterwards.
    QString hata;
    // The handler can run more than once, as the preview asks for the page again when its settings
    // change.
    QObject::connect(&onizleme, &QPrintPreviewDialog::paintRequested, &onizleme, [&](QPrinter *aygit) {
        try {
            sayfaCiktisi::sayfayaCiz(*aygit, ciz);
        } catch (const FmtError &e) {
            // Only the first error is kept, so a repeated drawing does not replace it.
            if (hata.isEmpty())
                hata = e.mesaj();
            // Queued, so the dialog closes from its event loop after this handler has returned,
            // not in the middle of painting.
            QMetaObject::invokeMethod(&onizleme, &QDialog::reject, Qt::QueuedConnection);
        }
    });
    onizleme.exec();
    if (!hata.isEmpty())
        throw FmtError(hata);
}

} // namespace yazdirma
