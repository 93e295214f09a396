#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QImageReader;
class QPdfDocument;

namespace tarama {

// A scan file opened for its pages: a PNG or JPEG picture (one page), a TIFF
// (every page of it) or a PDF (every page, drawn at a resolution fit for
// reading). Pages are decoded one at a time, when asked for, so a long file
// never sits in memory whole.
class TaramaDosyasi
{
public:
    explicit TaramaDosyasi(const QString &dosyaAdi);
    ~TaramaDosyasi();
    TaramaDosyasi(const TaramaDosyasi &) = delete;
    TaramaDosyasi &operator=(const TaramaDosyasi &) = delete;

    // Why the file gives no page at all (cannot be opened, not a picture,
    // a PDF with a password or without pages); empty when it opened.
    const QString &hata() const { return m_hata; }
    int sayfaSayisi() const { return m_sayfaSayisi; }
    bool pdfMi() const { return m_pdf != nullptr; }

    // Page i (from 0); a null picture with the reason in *neden when that
    // page cannot be decoded (the file vanished, a page too big to hold).
    QImage sayfa(int i, QString *neden);

    // Pages larger than this many pixels are refused rather than decoded:
    // an A4 page at 600 dpi is 35 million.
    static constexpr qint64 EnCokPiksel = 120'000'000;
    // PDF pages are drawn at this resolution: the bubbles need no more.
    static constexpr int PdfDpi = 200;

private:
    QString m_dosyaAdi;
    QString m_hata;
    int m_sayfaSayisi = 0;
    std::unique_ptr<QImageReader> m_okuyucu;
    std::unique_ptr<QPdfDocument> m_pdf;
};

} // namespace tarama
