#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QSaveFile;

// FMT files (and the field summary) are Windows-1254 text with CR LF after
// every line, the last one included. In memory text is QString; the code page
// is applied only here.

// Splits decoded bytes into lines: CR LF, a lone CR and a lone LF each end a
// line; a break at the very end adds no empty line.
QStringList fmtMetniniAyir(const QByteArray &baytlar);

// Reads a whole file. Throws FmtError("Cannot open file \"<name>\". <reason>"),
// at once and without reading, for what is not a regular file (a folder, a
// named pipe, a device, a socket).
QStringList fmtDosyasiOku(const QString &dosyaAdi);

// Encodes lines with CR LF after each. Throws FmtError naming the first
// character that Windows-1254 cannot hold, or a line that holds a line break
// of its own; nothing is replaced silently.
QByteArray fmtMetniniKodla(const QStringList &satirlar);

// Writes through a temporary file that replaces the target only when complete,
// so a failed save leaves the old file whole. Throws
// FmtError("Cannot create file \"<name>\". <reason>"), or the encoding error
// above before anything is touched.
// A write that stops short (a full disk) names its cause and never replaces
// the old file with a cut-off one.
void fmtDosyasiYaz(const QString &dosyaAdi, const QStringList &satirlar);

// The same for bytes already made (a PDF, a PNG): replaced only when whole;
// a write that stops short (a full disk, the file size limit) names its
// cause. The process must ignore SIGXFSZ for the size limit to come back as
// a failed write rather than end the program.
void dosyaBaytlariniYaz(const QString &dosyaAdi, const QByteArray &baytlar);

// Files that belong together (a reading's records and its table), written
// as dosyaBaytlariniYaz writes one: each whole to its temporary first, and
// only when every one is whole are they put in place, one right after the
// other. A write that fails leaves every old file as it was. Files not put
// in place are dropped with the object.
class DosyaTakimi
{
public:
    DosyaTakimi();
    ~DosyaTakimi();
    DosyaTakimi(const DosyaTakimi &) = delete;
    DosyaTakimi &operator=(const DosyaTakimi &) = delete;

    // Writes the bytes to the file's temporary. Throws FmtError as
    // dosyaBaytlariniYaz does.
    void ekle(const QString &dosyaAdi, const QByteArray &baytlar);
    // Puts every file written in place. Throws FmtError("Cannot create
    // file ...") for one that cannot be.
    void yerlestir();

private:
    std::vector<std::unique_ptr<QSaveFile>> m_dosyalar;
};

// Why a write of another writer (one that makes its own file, as the Excel
// writer does) stopped after `yazilan` bytes, in the words of the one above:
// "Dosya boyutu sınırı aşıldı (ulimit -f)" (for EFBIG in `sistemHatasi`, an
// errno value or 0, or `yazilan` at the limit), "Diskte yer kalmadı" (ENOSPC,
// EDQUOT), or that the file could not be written whole; the system's reason
// follows in brackets.
QString yazmaDurmaNedeni(qint64 yazilan, int sistemHatasi);
