#include "document/FmtDosyasi.h"

#include "document/FmtError.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtAlgorithms>

#include <memory>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

const char *const KodSayfasi = "windows-1254";

// What each byte decodes to. Windows-1254 is a code of one byte per
// character without state, so a line decodes on its own exactly as within
// the whole text; the table is taken from the decoder itself, byte by byte.
// Where a byte would decode to more or less than one UTF-16 unit (no known
// decoder does) the table is not used.
struct KodTablosu
{
    char16_t karakter[256] = {};
    bool kullanilir = true;

    KodTablosu()
    {
        for (int b = 0; b < 256; ++b) {
            QStringDecoder cozucu(KodSayfasi);
            const char bayt = char(b);
            const QString k = cozucu.decode(QByteArrayView(&bayt, 1));
            if (k.size() != 1 || cozucu.hasError()) {
                kullanilir = false;
                return;
            }
            karakter[b] = k[0].unicode();
        }
    }
};

const KodTablosu &kodTablosu()
{
    static const KodTablosu tablo;
    return tablo;
}

// The first CR or LF byte at or after `bas`, or n when there is none;
// sixteen bytes at a time where the processor has SSE2 (every x86-64 one).
qsizetype baytSatirSonu(const char *s, qsizetype bas, qsizetype n)
{
    qsizetype i = bas;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        const int maske = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        if (maske != 0)
            return i + qCountTrailingZeroBits(uint(maske));
    }
#endif
    for (; i < n; ++i)
        if (s[i] == '\r' || s[i] == '\n')
            return i;
    return n;
}

// One line's bytes decoded: as Latin-1 (which Qt widens fast), then the
// bytes from 0x80 up, where Windows-1254 differs, put right.
QString satirCoz(const char *s, qsizetype n, const KodTablosu &tablo)
{
    QString satir = QString::fromLatin1(s, n);
    char16_t *hedef = reinterpret_cast<char16_t *>(satir.data());
    qsizetype i = 0;
#ifdef __SSE2__
    for (; i + 16 <= n; i += 16) {
        // Sixteen ASCII bytes, the usual case, need nothing.
        int maske = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i)));
        while (maske != 0) {
            const qsizetype k = i + qCountTrailingZeroBits(uint(maske));
            hedef[k] = tablo.karakter[uchar(s[k])];
            maske &= maske - 1;
        }
    }
#endif
    for (; i < n; ++i)
        if (uchar(s[i]) >= 0x80)
            hedef[i] = tablo.karakter[uchar(s[i])];
    return satir;
}

// The character at i (a surrogate pair counts as one) and its length.
QString karakterAt(const QString &metin, qsizetype i)
{
    if (metin[i].isHighSurrogate() && i + 1 < metin.size() && metin[i + 1].isLowSurrogate())
        return metin.mid(i, 2);
    return metin.mid(i, 1);
}

// Why a path that is no regular file is not read.
QString duzDosyaDegil(mode_t tur)
{
    if (S_ISDIR(tur))
        return QCoreApplication::translate("FmtDosyasi", "Bu bir klasör; yalnız düz dosyalar açılır");
    if (S_ISFIFO(tur))
        return QCoreApplication::translate("FmtDosyasi", "Bu bir adlandırılmış boru (FIFO), düz dosya değil; "
                                                         "beklememek için okunmadı");
    if (S_ISCHR(tur) || S_ISBLK(tur))
        return QCoreApplication::translate("FmtDosyasi", "Bu bir aygıt, düz dosya değil; okunmadı");
    if (S_ISSOCK(tur))
        return QCoreApplication::translate("FmtDosyasi", "Bu bir soket, düz dosya değil; okunmadı");
    return QCoreApplication::translate("FmtDosyasi", "Bu düz bir dosya değil; okunmadı");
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
            throw FmtError(QCoreApplication::translate("FmtDosyasi",
                                                       "\"%1\" karakteri (U+%2, %3. satır) Windows-1254 (Türkçe) kod "
                                                       "sayfasında yok; dosya yazılmadı. Bu karakteri silin ya da "
                                                       "değiştirin")
                               .arg(k)
                               .arg(QString::number(kod, 16).toUpper().rightJustified(4, u'0'))
                               .arg(satirNo));
        }
        i += k.size();
    }
    throw FmtError(
        QCoreApplication::translate("FmtDosyasi", "Satır %1 Türkçe Windows-1254 kod sayfasına çevrilemedi; dosya yazılmadı")
            .arg(satirNo));
}

// Whether the file size limit of the process (ulimit -f) stops a file at
// `boyut` bytes. With SIGXFSZ ignored a write past it fails like one to a
// full disk, with a reason that reads like any other write error.
bool boyutSinirinda(qint64 boyut)
{
    rlimit sinir{};
    if (getrlimit(RLIMIT_FSIZE, &sinir) != 0 || sinir.rlim_cur == RLIM_INFINITY)
        return false;
    return boyut >= qint64(sinir.rlim_cur);
}

// Why a write stopped after `yazilan` bytes: the file size limit, a full
// disk, or only that it stopped; the system's own words after it.
QString durmaNedeni(qint64 yazilan, bool diskDolu, const QString &sistem, bool sinirda = false)
{
    QString neden;
    if (sinirda || boyutSinirinda(yazilan))
        neden = QCoreApplication::translate("FmtDosyasi", "Dosya boyutu sınırı aşıldı (ulimit -f)");
    else if (diskDolu)
        neden = QCoreApplication::translate("FmtDosyasi", "Diskte yer kalmadı");
    else
        neden = QCoreApplication::translate("FmtDosyasi", "Dosyanın tamamı yazılamadı");
    // A full disk is only guessed at where nothing better is known.
    if (!sistem.isEmpty())
        neden += QStringLiteral(" (%1)").arg(sistem);
    else if (!sinirda && !boyutSinirinda(yazilan) && !diskDolu)
        neden += QCoreApplication::translate("FmtDosyasi", "; disk dolu olabilir");
    return neden;
}

} // namespace

QString yazmaDurmaNedeni(qint64 yazilan, int sistemHatasi)
{
    const QString sistem = sistemHatasi != 0 ? QString::fromLocal8Bit(std::strerror(sistemHatasi)) : QString();
    return durmaNedeni(yazilan, sistemHatasi == ENOSPC || sistemHatasi == EDQUOT, sistem, sistemHatasi == EFBIG);
}

DosyaTakimi::DosyaTakimi() = default;
DosyaTakimi::~DosyaTakimi() = default;

void DosyaTakimi::ekle(const QString &dosyaAdi, const QByteArray &baytlar)
{
    auto dosya = std::make_unique<QSaveFile>(dosyaAdi);
    // Unbuffered: through the buffer a short write surfaces only when the
    // save is committed, and there the buffer's failure goes unnoticed, so a
    // cut-off small file would replace the whole one.
    if (!dosya->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FmtError(QStringLiteral("Cannot create file \"%1\". %2").arg(dosyaAdi, dosya->errorString()));
    const qint64 toplam = baytlar.size();
    qint64 yazilan = 0;
    // A write that stops short says nothing of why; the next one, which
    // writes nothing, carries the system's reason (the disk is full, the
    // file size limit is reached).
    while (yazilan < toplam) {
        const qint64 n = dosya->write(baytlar.constData() + yazilan, toplam - yazilan);
        if (n <= 0)
            break;
        yazilan += n;
    }
    if (yazilan < toplam) {
        const QFileDevice::FileError hata = dosya->error();
        const QString sistem = hata != QFileDevice::NoError ? dosya->errorString() : QString();
        dosya->cancelWriting();
        QString neden = durmaNedeni(yazilan, hata == QFileDevice::ResourceError, sistem);
        neden += QCoreApplication::translate("FmtDosyasi",
                                             ": %1 baytın yalnızca %2 baytı yazılabildi; dosya kaydedilmedi")
                     .arg(toplam)
                     .arg(yazilan);
        throw FmtError(QStringLiteral("Cannot create file \"%1\". %2").arg(dosyaAdi, neden));
    }
    m_dosyalar.push_back(std::move(dosya));
}

void DosyaTakimi::yerlestir()
{
    // Each one put in place right after the other: what is left to fail
    // here is a rename, not a write.
    for (std::unique_ptr<QSaveFile> &dosya : m_dosyalar)
        if (!dosya->commit())
            throw FmtError(QStringLiteral("Cannot create file \"%1\". %2").arg(dosya->fileName(), dosya->errorString()));
    m_dosyalar.clear();
}

void dosyaBaytlariniYaz(const QString &dosyaAdi, const QByteArray &baytlar)
{
    DosyaTakimi takim;
    takim.ekle(dosyaAdi, baytlar);
    takim.yerlestir();
}

QStringList fmtMetniniAyir(const QByteArray &baytlar)
{
    // Cut into lines before decoding, each line decoded on its own: the
    // whole text never exists a second time beside its lines, so a file
    // opened is held in memory as its bytes and its lines, no more.
    const KodTablosu &tablo = kodTablosu();
    QStringList satirlar;
    const qsizetype n = baytlar.size();
    const char *s = baytlar.constData();
    const auto ekle = [&](qsizetype bas, qsizetype son) {
        if (tablo.kullanilir)
            satirlar.append(satirCoz(s + bas, son - bas, tablo));
        else
            satirlar.append(QStringDecoder(KodSayfasi).decode(QByteArrayView(s + bas, son - bas)));
    };
    // CR LF, a lone CR and a lone LF each end a line.
    qsizetype bas = 0;
    for (qsizetype i = baytSatirSonu(s, 0, n); i < n; i = baytSatirSonu(s, bas, n)) {
        ekle(bas, i);
        bas = s[i] == '\r' && i + 1 < n && s[i + 1] == '\n' ? i + 2 : i + 1;
    }
    if (bas < n)
        ekle(bas, n);
    return satirlar;
}

QStringList fmtDosyasiOku(const QString &dosyaAdi)
{
    QFile dosya(dosyaAdi);
    // Opened without waiting and looked at before a byte is read: a named
    // pipe would wait for a writer, a device or a socket never end. Only a
    // regular file is read, and the answer comes at once.
    const QByteArray yol = QFile::encodeName(dosyaAdi);
    const int tanitici = ::open(yol.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (tanitici >= 0) {
        struct stat bilgi{};
        if (::fstat(tanitici, &bilgi) != 0 || !S_ISREG(bilgi.st_mode)) {
            ::close(tanitici);
            throw FmtError(QStringLiteral("Cannot open file \"%1\". %2")
                               .arg(dosyaAdi, duzDosyaDegil(bilgi.st_mode)));
        }
        // A regular file never blocks; reading it goes on as usual.
        ::fcntl(tanitici, F_SETFL, ::fcntl(tanitici, F_GETFL) & ~O_NONBLOCK);
        if (!dosya.open(tanitici, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(tanitici);
            throw FmtError(QStringLiteral("Cannot open file \"%1\". %2").arg(dosyaAdi, dosya.errorString()));
        }
    } else {
        // A socket cannot be opened at all: said as for the others.
        struct stat bilgi{};
        if (::stat(yol.constData(), &bilgi) == 0 && !S_ISREG(bilgi.st_mode))
            throw FmtError(QStringLiteral("Cannot open file \"%1\". %2")
                               .arg(dosyaAdi, duzDosyaDegil(bilgi.st_mode)));
        // Otherwise Qt opens what is its own (a resource) or names the
        // reason in its own words (no such file, no permission).
        if (!dosya.open(QIODevice::ReadOnly))
            throw FmtError(QStringLiteral("Cannot open file \"%1\". %2").arg(dosyaAdi, dosya.errorString()));
    }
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
            throw FmtError(QCoreApplication::translate("FmtDosyasi",
                                                       "%1. satırın içinde bir satır sonu var; dosya yazılmadı. "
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
    dosyaBaytlariniYaz(dosyaAdi, baytlar);
}
