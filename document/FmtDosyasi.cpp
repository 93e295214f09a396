#include "document/FmtDosyasi.h"

#include "document/FmtError.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtAlgorithms>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

const char *const KodSayfasi = "windows-1254";

QString kodCozu(const QByteArray &baytlar)
{
    QStringDecoder cozucu(KodSayfasi);
    return cozucu.decode(baytlar);
}

// The first line break (CR or LF) at or after `bas`, or n when there is none.
// Eight characters at a time where the processor has SSE2 (every x86-64 one):
// a 100 000-line file is some four million characters, and looking at them
// one by one was most of the time splitting it took.
qsizetype satirSonu(const char16_t *s, qsizetype bas, qsizetype n)
{
    qsizetype i = bas;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        const int maske = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)));
        if (maske != 0)
            return i + qCountTrailingZeroBits(uint(maske)) / 2;
    }
#endif
    for (; i < n; ++i)
        if (s[i] == u'\r' || s[i] == u'\n')
            return i;
    return n;
}

// The character at i (a surrogate pair counts as one) and its length.
QString karakterAt(const QString &metin, qsizetype i)
{
    if (metin[i].isHighSurrogate() && i + 1 < metin.size() && metin[i + 1].isLowSurrogate())
        return metin.mid(i, 2);
    return metin.mid(i, 1);
}

[[noreturn]] void kodlanamaz(const QString &satir, int satirNo)
{
    QStringEncoder kodlayici(KodSayfasi, QStringConverter::Flag::Stateless);
    for (qsizetype i = 0; i < satir.size();) {
        const QString k = karakterAt(satir, i);
        kodlayici.resetState();
        // encode() only describes the conversion; it runs when the result
        // becomes bytes, and only then is the error known.
        const QByteArray bayt = kodlayici.encode(k);
        if (kodlayici.hasError()) {
            const uint kod = k.toUcs4().value(0);
            throw FmtError(QStringLiteral("\"%1\" karakteri (U+%2, %3. satır) Windows-1254 (Türkçe) kod sayfasında "
                                          "yok; dosya yazılmadı. Bu karakteri silin ya da değiştirin")
                               .arg(k)
                               .arg(QString::number(kod, 16).toUpper().rightJustified(4, u'0'))
                               .arg(satirNo));
        }
        i += k.size();
    }
    throw FmtError(QStringLiteral("Satır %1 Türkçe Windows-1254 kod sayfasına çevrilemedi; dosya yazılmadı").arg(satirNo));
}

void baytlariYaz(const QString &dosyaAdi, const QByteArray &baytlar)
{
    QSaveFile dosya(dosyaAdi);
    // Unbuffered: through the buffer a short write surfaces only when the
    // save is committed, and there the buffer's failure goes unnoticed, so a
    // cut-off small file would replace the whole one.
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FmtError(QStringLiteral("Cannot create file \"%1\". %2").arg(dosyaAdi, dosya.errorString()));
    const qint64 toplam = baytlar.size();
    qint64 yazilan = 0;
    // A write that stops short says nothing of why; the next one, which
    // writes nothing, carries the system's reason (the disk is full, the
    // file size limit is reached).
    while (yazilan < toplam) {
        const qint64 n = dosya.write(baytlar.constData() + yazilan, toplam - yazilan);
        if (n <= 0)
            break;
        yazilan += n;
    }
    if (yazilan < toplam) {
        const QFileDevice::FileError hata = dosya.error();
        const QString sistem = hata != QFileDevice::NoError ? dosya.errorString() : QString();
        dosya.cancelWriting();
        QString neden = hata == QFileDevice::ResourceError ? QStringLiteral("Diskte yer kalmadı")
                                                            : QStringLiteral("Dosyanın tamamı yazılamadı");
        neden += sistem.isEmpty() ? QStringLiteral("; disk dolu olabilir") : QStringLiteral(" (%1)").arg(sistem);
        neden += QStringLiteral(": %1 baytın yalnızca %2 baytı yazılabildi; dosya kaydedilmedi")
                     .arg(toplam)
                     .arg(yazilan);
        throw FmtError(QStringLiteral("Cannot create file \"%1\". %2").arg(dosyaAdi, neden));
    }
    if (!dosya.commit())
        throw FmtError(QStringLiteral("Cannot create file \"%1\". %2").arg(dosyaAdi, dosya.errorString()));
}

} // namespace

QStringList fmtMetniniAyir(const QByteArray &baytlar)
{
    const QString metin = kodCozu(baytlar);
    QStringList satirlar;
    const qsizetype n = metin.size();
    const char16_t *s = reinterpret_cast<const char16_t *>(metin.constData());
    // CR LF, a lone CR and a lone LF each end a line.
    qsizetype bas = 0;
    for (qsizetype i = satirSonu(s, 0, n); i < n; i = satirSonu(s, bas, n)) {
        satirlar.append(QString(reinterpret_cast<const QChar *>(s + bas), i - bas));
        bas = s[i] == u'\r' && i + 1 < n && s[i + 1] == u'\n' ? i + 2 : i + 1;
    }
    if (bas < n)
        satirlar.append(QString(reinterpret_cast<const QChar *>(s + bas), n - bas));
    return satirlar;
}

QStringList fmtDosyasiOku(const QString &dosyaAdi)
{
    QFile dosya(dosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly))
        throw FmtError(QStringLiteral("Cannot open file \"%1\". %2").arg(dosyaAdi, dosya.errorString()));
    const QByteArray baytlar = dosya.readAll();
    if (dosya.error() != QFileDevice::NoError)
        throw FmtError(QStringLiteral("Cannot open file \"%1\". %2").arg(dosyaAdi, dosya.errorString()));
    return fmtMetniniAyir(baytlar);
}

QByteArray fmtMetniniKodla(const QStringList &satirlar)
{
    QStringEncoder kodlayici(KodSayfasi, QStringConverter::Flag::Stateless);
    QByteArray sonuc;
    for (int no = 0; no < satirlar.size(); ++no) {
        const QString &satir = satirlar[no];
        // A break inside a line would split it into two when the file is
        // read again: the header would lose its name to an empty field line.
        if (satir.contains(u'\r') || satir.contains(u'\n'))
            throw FmtError(QStringLiteral("%1. satırın içinde bir satır sonu var; dosya yazılmadı. "
                                          "Alan adlarından ve başlık kutularından satır sonlarını silin")
                               .arg(no + 1));
        QByteArray bayt = kodlayici.encode(satir);
        if (kodlayici.hasError())
            kodlanamaz(satir, no + 1);
        sonuc += bayt;
        sonuc += "\r\n";
    }
    return sonuc;
}

void fmtDosyasiYaz(const QString &dosyaAdi, const QStringList &satirlar)
{
    const QByteArray baytlar = fmtMetniniKodla(satirlar);
    baytlariYaz(dosyaAdi, baytlar);
}
