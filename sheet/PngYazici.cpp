#include "sheet/PngYazici.h"

#include <png.h>

#include <csetjmp>
#include <new>

namespace {

// libpng reports a failure by calling this, which must not return: back to
// the setjmp in pngKodla, quietly (the caller names the failure).
[[noreturn]] void hata(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void uyari(png_structp, png_const_charp) {}

void yaz(png_structp png, png_bytep veri, size_t n)
{
    auto *cikti = static_cast<QByteArray *>(png_get_io_ptr(png));
    bool tamam = true;
    try {
        cikti->append(reinterpret_cast<const char *>(veri), qsizetype(n));
    } catch (const std::bad_alloc &) {
        tamam = false;
    }
    // Outside the handler: the jump must not leave an exception half caught.
    if (!tamam)
        png_error(png, "out of memory");
}

void bosalt(png_structp) {}

// Everything between setjmp and the jump's landing is plain C: no object
// with a destructor is skipped by a failure.
bool yazRGB32(const QImage &resim, QByteArray &cikti)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, hata, uyari);
    if (!png)
        return false;
    png_infop bilgi = png_create_info_struct(png);
    if (!bilgi) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &bilgi);
        return false;
    }
    png_set_write_fn(png, &cikti, yaz, bosalt);
    png_set_IHDR(png, bilgi, png_uint_32(resim.width()), png_uint_32(resim.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (resim.dotsPerMeterX() > 0 && resim.dotsPerMeterY() > 0)
        png_set_pHYs(png, bilgi, png_uint_32(resim.dotsPerMeterX()), png_uint_32(resim.dotsPerMeterY()),
                     PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, bilgi);
    // A 32-bit pixel 0xffRRGGBB: in memory B G R x on a little-endian
    // machine, x R G B on a big-endian one. The x byte is dropped.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (int y = 0; y < resim.height(); ++y)
        png_write_row(png, resim.constScanLine(y));
    png_write_end(png, bilgi);
    png_destroy_write_struct(&png, &bilgi);
    return true;
}

} // namespace

bool pngKodla(const QImage &resim, QByteArray &cikti)
{
    if (resim.isNull())
        return false;
    if (resim.format() == QImage::Format_RGB32)
        return yazRGB32(resim, cikti);
    const QImage rgb = resim.convertToFormat(QImage::Format_RGB32);
    return !rgb.isNull() && yazRGB32(rgb, cikti);
}
