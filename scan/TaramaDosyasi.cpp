#include "scan/TaramaDosyasi.h"

#include "scan/GriResim.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPdfDocument>

#include <cmath>

namespace tarama {

namespace {

bool pdfBasligi(const QString &dosyaAdi)
{
    QFile f(dosyaAdi);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(5) == "%PDF-";
}

} // namespace

TaramaDosyasi::TaramaDosyasi(const QString &dosyaAdi) : m_dosyaAdi(dosyaAdi)
{
    QFile dosya(dosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly)) {
        m_hata = QCoreApplication::translate("Tarama", "dosya açılamadı: %1").arg(dosya.errorString());
        return;
    }
    dosya.close();
    if (QFileInfo(dosyaAdi).isDir()) {
        m_hata = QCoreApplication::translate("Tarama", "bir klasör, resim değil");
        return;
    }

    if (pdfBasligi(dosyaAdi)) {
        m_pdf = std::make_unique<QPdfDocument>();
        const QPdfDocument::Error e = m_pdf->load(dosyaAdi);
        switch (e) {
        case QPdfDocument::Error::None:
            break;
        case QPdfDocument::Error::IncorrectPassword:
        case QPdfDocument::Error::UnsupportedSecurityScheme:
            m_hata = QCoreApplication::translate("Tarama", "PDF parolayla korunuyor; parolasız bir kopyasını verin");
            return;
        default:
            m_hata = QCoreApplication::translate("Tarama", "PDF okunamadı (bozuk ya da eksik dosya)");
            return;
        }
        m_sayfaSayisi = m_pdf->pageCount();
        if (m_sayfaSayisi <= 0)
            m_hata = QStringLiteral("PDF'de sayfa yok");
        return;
    }

    m_okuyucu = std::make_unique<QImageReader>(dosyaAdi);
    // Memory stays bounded whatever a file claims: the page size is checked
    // before decoding, and Qt refuses anything beyond this on its own.
    m_okuyucu->setAllocationLimit(int(EnCokPiksel * 4 / (1024 * 1024)) + 1);
    if (!m_okuyucu->canRead()) {
        m_hata = QCoreApplication::translate("Tarama", "resim değil ya da bu resim biçimi okunamıyor");
        return;
    }
    // A TIFF tells how many pages it holds; other pictures are one page.
    m_sayfaSayisi = std::max(1, m_okuyucu->imageCount());
}

TaramaDosyasi::~TaramaDosyasi() = default;

QImage TaramaDosyasi::sayfa(int i, QString *neden)
{
    if (!m_hata.isEmpty() || i < 0 || i >= m_sayfaSayisi) {
        *neden = m_hata.isEmpty() ? QCoreApplication::translate("Tarama", "böyle bir sayfa yok") : m_hata;
        return QImage();
    }
    if (!QFile::exists(m_dosyaAdi)) {
        *neden = QCoreApplication::translate("Tarama", "dosya artık yok");
        return QImage();
    }
    if (m_pdf) {
        const QSizeF pt = m_pdf->pagePointSize(i);
        const QSize boyut(int(std::lround(pt.width() / 72.0 * PdfDpi)), int(std::lround(pt.height() / 72.0 * PdfDpi)));
        if (boyut.isEmpty() || qint64(boyut.width()) * boyut.height() > EnCokPiksel) {
            *neden = QCoreApplication::translate("Tarama", "PDF sayfasının boyutu okunamayacak kadar büyük ya da boş");
            return QImage();
        }
        QImage resim = m_pdf->render(i, boyut);
        if (resim.isNull()) {
            *neden = QCoreApplication::translate("Tarama", "PDF sayfası çizilemedi");
            return QImage();
        }
        // The page is drawn with its paper transparent: laid on white, as printed.
        return beyazaSer(resim);
    }

    // A reader of its own for every page: a page can be asked for again
    // (the design window goes back and forth), and a picture's reader is
    // spent once it has decoded.
    QImageReader okuyucu(m_dosyaAdi, m_okuyucu->format());
    okuyucu.setAllocationLimit(m_okuyucu->allocationLimit());
    if (i > 0 && !okuyucu.jumpToImage(i)) {
        *neden = QCoreApplication::translate("Tarama", "TIFF sayfasına gidilemedi");
        return QImage();
    }
    const QSize boyut = okuyucu.size();
    if (boyut.isValid() && qint64(boyut.width()) * boyut.height() > EnCokPiksel) {
        *neden = QCoreApplication::translate("Tarama", "resim çok büyük (%1 x %2 piksel)").arg(boyut.width()).arg(boyut.height());
        return QImage();
    }
    QImage resim = okuyucu.read();
    if (resim.isNull()) {
        *neden = QCoreApplication::translate("Tarama", "resim çözülemedi: %1").arg(okuyucu.errorString());
        return QImage();
    }
    return resim;
}

} // namespace tarama
