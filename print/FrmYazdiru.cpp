#include "print/FrmYazdiru.h"

#include "sheet/SayfaCiktisi.h"
#include "sheet/SayfaGeometrisi.h"
#include "document/FmtError.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QMetaObject>
#include <QPainter>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

#include <functional>

QImage TFrmYazdir::beyazSeffaf(const QImage &resim)
{
    QImage sonuc = resim.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < sonuc.height(); ++y) {
        auto *satir = reinterpret_cast<QRgb *>(sonuc.scanLine(y));
        for (int x = 0; x < sonuc.width(); ++x) {
            if ((satir[x] & 0x00ffffffu) == 0x00ffffffu)
                satir[x] = 0;
        }
    }
    return sonuc;
}

QImage TFrmYazdir::Birlestir(const QImage &izgara, const QImage &serit, bool tmSolda,
                             const QList<AlanResmi> &alanlar)
{
    // A fresh white canvas each time: what an earlier print drew (an area
    // deleted since, say) must not reappear on the next page.
    const int genislik = tmSolda ? geo::Adim + geo::IzgaraGenislik : geo::IzgaraGenislik + geo::SeritGenislik;
    QImage tuval(genislik, geo::IzgaraYukseklik, QImage::Format_RGB32);
    if (tuval.isNull())
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "Yazdırılacak sayfa resmi için bellek ayrılamadı; sayfa yazdırılmadı"));
    tuval.fill(Qt::white);

    const QPoint izgaraYeri = tmSolda ? QPoint(geo::Adim, 0) : QPoint(0, 0);
    const QPoint seritYeri = tmSolda ? QPoint(0, 0) : QPoint(geo::IzgaraGenislik, 0);
    // Areas sit at 17(i+1) on the surface; on the page the grid is 17 px to the
    // right of that when the strip is on the left and at 0 otherwise, so only
    // the right-strip case shifts them back by one cell.
    const QPoint alanKaymasi = tmSolda ? QPoint(0, 0) : QPoint(-geo::Adim, 0);

    QPainter p(&tuval);
    p.drawImage(izgaraYeri, beyazSeffaf(izgara));
    // The strip and the areas are opaque: their white covers the grid's bubbles.
    // The strip's picture keeps a transparent background for the screen, so
    // its white is laid down first; with the strip on the left it hides the
    // grid's first three pixel columns, the left edge of the first bubbles.
    p.fillRect(QRect(seritYeri, serit.size()), Qt::white);
    p.drawImage(seritYeri, serit);
    for (const AlanResmi &alan : alanlar)
        p.drawImage(alan.first + alanKaymasi, alan.second);
    p.end();
    return tuval;
}

void TFrmYazdir::sayfayaCiz(QPagedPaintDevice &aygit, const QImage &resim)
{
    sayfaCiktisi::sayfayaCiz(aygit, [&resim](QPainter &p, const QRectF &kutu) {
        // A JPEG copy of the sheet would blur the bubbles' edges.
        p.setRenderHint(QPainter::LosslessImageRendering);
        p.drawImage(kutu, resim);
    });
}

void TFrmYazdir::sayfayaCiz(QPagedPaintDevice &aygit, const sayfaCizimi::SayfaTanimi &sayfa)
{
    sayfaCiktisi::sayfayaCiz(aygit, sayfa);
}

QPrinterInfo TFrmYazdir::varsayilanYazici()
{
    const QPrinterInfo varsayilan = QPrinterInfo::defaultPrinter();
    if (varsayilan.isNull())
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "Varsayılan yazıcı bulunamadı; sayfa yazdırılmadı. Bir yazıcı kurun ya da "
                                      "\"PDF Kaydet\" ile PDF dosyası oluşturun"));
    return varsayilan;
}

static void varsayilanaYazdir(const std::function<void(QPagedPaintDevice &)> &ciz)
{
    const QPrinterInfo varsayilan = TFrmYazdir::varsayilanYazici();

    QPrinter yazici(varsayilan, QPrinter::HighResolution);
    yazici.setDocName(QStringLiteral("Velmora FMT"));
    yazici.setCopyCount(1);
    yazici.setDuplex(QPrinter::DuplexNone);
    yazici.setPaperSource(QPrinter::Auto);
    const QString ad = varsayilan.printerName();
    if (!yazici.isValid())
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "\"%1\" yazıcısı kullanılamıyor; sayfa yazdırılmadı").arg(ad));
    try {
        ciz(yazici);
    } catch (const FmtError &e) {
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "\"%1\" yazıcısına yazdırılamadı; sayfa yazdırılmadı. %2").arg(ad, e.mesaj()));
    }
    if (yazici.printerState() == QPrinter::Error)
        throw FmtError(QCoreApplication::translate("TFrmYazdir", "\"%1\" yazıcısı sayfayı almadı; sayfa yazdırılmadı").arg(ad));
}

void TFrmYazdir::Yazdir(const QImage &resim)
{
    varsayilanaYazdir([&resim](QPagedPaintDevice &aygit) { sayfayaCiz(aygit, resim); });
}

void TFrmYazdir::Yazdir(const sayfaCizimi::SayfaTanimi &sayfa)
{
    varsayilanaYazdir([&sayfa](QPagedPaintDevice &aygit) { sayfayaCiz(aygit, sayfa); });
}

void TFrmYazdir::PdfKaydet(const QImage &resim, const QString &dosyaAdi)
{
    sayfaCiktisi::pdfKaydet([&resim](QPagedPaintDevice &aygit) { sayfayaCiz(aygit, resim); }, dosyaAdi);
}

void TFrmYazdir::PdfKaydet(const sayfaCizimi::SayfaTanimi &sayfa, const QString &dosyaAdi)
{
    // The very page the command line's render writes.
    sayfaCiktisi::pdfKaydet(sayfa, dosyaAdi);
}

void TFrmYazdir::Onizle(const sayfaCizimi::SayfaTanimi &sayfa, QWidget *ust)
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
    QObject::connect(&onizleme, &QPrintPreviewDialog::paintRequested, &onizleme, [&](QPrinter *aygit) {
        try {
            sayfayaCiz(*aygit, sayfa);
        } catch (const FmtError &e) {
            if (hata.isEmpty())
                hata = e.mesaj();
            QMetaObject::invokeMethod(&onizleme, &QDialog::reject, Qt::QueuedConnection);
        }
    });
    onizleme.exec();
    if (!hata.isEmpty())
        throw FmtError(hata);
}
