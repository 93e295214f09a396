#include "document/NotResimleri.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString tr(const char *metin)
{
    return QCoreApplication::translate("NotResimleri", metin);
}

QString turSorunu(mode_t tur)
{
    if (S_ISDIR(tur))
        return tr("bir klasör, resim dosyası değil");
    if (S_ISFIFO(tur))
        return tr("bir adlandırılmış boru (FIFO), düz dosya değil; beklememek için okunmadı");
    if (S_ISCHR(tur) || S_ISBLK(tur))
        return tr("bir aygıt, düz dosya değil; okunmadı");
    if (S_ISSOCK(tur))
        return tr("bir soket, düz dosya değil; okunmadı");
    return tr("düz bir dosya değil; okunmadı");
}

QString buyuk(qint64 boyut)
{
    return tr("dosya çok büyük (%1 bayt; en çok %2 bayt okunur)").arg(boyut).arg(NotResmiEnBuyukBayt);
}

} // namespace

std::optional<QByteArray> notResmiBaytlari(const QString &yol, QString *sorun)
{
    const QByteArray ad = QFile::encodeName(yol);
    const int tanitici = ::open(ad.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (tanitici < 0) {
        const int hata = errno;
        struct stat bilgi{};
        if (hata == ENOENT)
            *sorun = tr("dosya yok");
        else if (::stat(ad.constData(), &bilgi) == 0 && !S_ISREG(bilgi.st_mode))
            *sorun = turSorunu(bilgi.st_mode);   // a socket cannot be opened at all
        else
            *sorun = tr("açılamadı: %1").arg(QString::fromLocal8Bit(std::strerror(hata)));
        return std::nullopt;
    }
    struct stat bilgi{};
    if (::fstat(tanitici, &bilgi) != 0 || !S_ISREG(bilgi.st_mode)) {
        ::close(tanitici);
        *sorun = turSorunu(bilgi.st_mode);
        return std::nullopt;
    }
    if (bilgi.st_size > NotResmiEnBuyukBayt) {
        ::close(tanitici);
        *sorun = buyuk(bilgi.st_size);
        return std::nullopt;
    }
    // A regular file never blocks; it is read as usual.
    ::fcntl(tanitici, F_SETFL, ::fcntl(tanitici, F_GETFL) & ~O_NONBLOCK);
    QFile dosya;
    if (!dosya.open(tanitici, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(tanitici);
        *sorun = tr("açılamadı: %1").arg(dosya.errorString());
        return std::nullopt;
    }
    // One byte past the bound: a file that grew meanwhile is still refused
    // rather than read without end.
    const QByteArray baytlar = dosya.read(NotResmiEnBuyukBayt + 1);
    if (dosya.error() != QFileDevice::NoError) {
        *sorun = tr("okunamadı: %1").arg(dosya.errorString());
        return std::nullopt;
    }
    if (baytlar.size() > NotResmiEnBuyukBayt) {
        *sorun = buyuk(baytlar.size());
        return std::nullopt;
    }
    return baytlar;
}

namespace {

// The bytes look like a picture the sheet can draw. The path a notes file
// names may be any file the user can read (one sent with a form could name
// a key or a mailbox); a save copies into the form's folder, which the user
// then hands on, only what is a picture by its content.
bool resimMi(const QByteArray &b, const QString &yol)
{
    const auto basi = [&b](QByteArrayView imza, qsizetype yer = 0) { return b.mid(yer, imza.size()) == imza; };
    using namespace Qt::StringLiterals;
    if (basi("\x89PNG\r\n\x1a\n"_ba) || basi("\xff\xd8\xff"_ba) || basi("GIF87a"_ba) || basi("GIF89a"_ba)
        || basi("BM"_ba) || basi("II*\0"_ba) || basi("MM\0*"_ba) || (basi("RIFF"_ba) && basi("WEBP"_ba, 8)))
        return true;
    // A compressed SVG is known by its name: any file may be compressed.
    if (basi("\x1f\x8b"_ba))
        return yol.endsWith(QStringLiteral(".svgz"), Qt::CaseInsensitive);
    return b.left(64 * 1024).contains("<svg");
}

// "logo.png" -> "logo-2.png", "logo-3.png", ...; "README" -> "README-2".
QString siraliAd(const QString &ad, int sira)
{
    const QFileInfo bilgi(ad);
    const QString govde = bilgi.completeBaseName();
    const QString uzanti = bilgi.suffix();
    const QString yeni = QStringLiteral("%1-%2").arg(govde.isEmpty() ? ad : govde).arg(sira);
    return uzanti.isEmpty() || govde.isEmpty() ? yeni : yeni + u'.' + uzanti;
}

// A name that already lies there with the same bytes can be named as it is.
bool ayniBaytlar(const QString &yol, const QByteArray &baytlar)
{
    const QFileInfo bilgi(yol);
    if (!bilgi.isFile() || bilgi.size() != baytlar.size())
        return false;
    QString sorun;
    const std::optional<QByteArray> oradaki = notResmiBaytlari(yol, &sorun);
    return oradaki && *oradaki == baytlar;
}

} // namespace

bool klasorunIcinde(const QString &yol, const QString &klasor)
{
    if (klasor.isEmpty())
        return false;
    const QString goreli = QDir(klasor).relativeFilePath(yol);
    // "..logo.png" is a file of the folder; "../logo.png" is not.
    return !goreli.isEmpty() && goreli != QStringLiteral("..") && !goreli.startsWith(QStringLiteral("../"))
        && !QDir::isAbsolutePath(goreli);
}

ResimTasimasi resimleriYaninaAl(const SayfaNotlari &notlar, const QString &klasor, const QStringList &ayrilmis)
{
    ResimTasimasi sonuc;
    sonuc.notlar = notlar;
    const QDir dizin(klasor);
    // The copy each picture got in this save (two blocks of one logo share
    // one copy), and the names given to copies not yet written.
    QMap<QString, QString> kopyasi;
    QSet<QString> verilen;
    for (const QString &a : ayrilmis)
        verilen.insert(QDir::cleanPath(dizin.absoluteFilePath(a)));
    QSet<QString> sorunlu;

    for (ResimBlogu &r : sonuc.notlar.resimler) {
        const QString kaynak = QDir::cleanPath(dizin.absoluteFilePath(r.dosya));
        if (klasorunIcinde(kaynak, klasor))
            continue;
        if (const auto k = kopyasi.constFind(kaynak); k != kopyasi.cend()) {
            r.dosya = *k;
            continue;
        }
        if (sorunlu.contains(kaynak))
            continue;
        QString sorun;
        std::optional<QByteArray> baytlar = notResmiBaytlari(kaynak, &sorun);
        if (baytlar && !resimMi(*baytlar, kaynak)) {
            sorun = tr("bir resim değil (PNG, JPEG, GIF, BMP, TIFF, WebP ya da SVG)");
            baytlar.reset();
        }
        if (!baytlar) {
            sorunlu.insert(kaynak);
            sonuc.sorunlar << tr("\"%1\" resmi formun klasörüne kopyalanamadı (%2); not dosyasına tam yoluyla "
                                 "yazıldı, başka bir bilgisayarda bulunmaz")
                                  .arg(QDir::toNativeSeparators(kaynak), sorun);
            continue;
        }
        const QString ad = QFileInfo(kaynak).fileName();
        QString hedef;
        bool yaz = true;
        for (int sira = 1;; ++sira) {
            const QString aday = QDir::cleanPath(dizin.absoluteFilePath(sira == 1 ? ad : siraliAd(ad, sira)));
            if (verilen.contains(aday))
                continue;
            const QFileInfo bilgi(aday);
            if (!bilgi.exists() && !bilgi.isSymLink()) {
                hedef = aday;
                break;
            }
            if (ayniBaytlar(aday, *baytlar)) {
                hedef = aday;
                yaz = false;
                break;
            }
        }
        verilen.insert(hedef);
        kopyasi.insert(kaynak, hedef);
        r.dosya = hedef;
        if (yaz)
            sonuc.kopyalar << ResimKopyasi{kaynak, hedef, *baytlar};
    }
    return sonuc;
}
