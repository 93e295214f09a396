#include "cli/OkumaKilidi.h"

#include "document/CiktiKorumasi.h"
#include "document/FmtError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void kilitlenemedi(const QString &cikti, const QString &neden)
{
    throw FmtError(QStringLiteral("Cannot create file \"%1\". %2").arg(cikti, neden));
}

// Whether the descriptor is still the file at `yol`: a run that ends
// removes its lock file, and one that opened the old file just before it
// went would otherwise hold a lock nobody else can see.
bool halaOrada(int tanitici, const QByteArray &yol)
{
    struct stat acik{};
    struct stat yerinde{};
    return ::fstat(tanitici, &acik) == 0 && ::stat(yol.constData(), &yerinde) == 0 && acik.st_dev == yerinde.st_dev
           && acik.st_ino == yerinde.st_ino;
}

} // namespace

QString okumaKilidiYolu(const QString &cikti)
{
    const QFileInfo yer(cozulmusYol(cikti));
    return yer.absolutePath() + QStringLiteral("/.") + yer.fileName() + QStringLiteral(".kilit");
}

OkumaKilidi::~OkumaKilidi()
{
    birak();
}

void OkumaKilidi::al(const QStringList &ciktilar)
{
    QList<QPair<QString, QString>> yollar;   // lock, output
    for (const QString &c : ciktilar)
        if (!c.isEmpty())
            yollar.append({okumaKilidiYolu(c), c});
    std::sort(yollar.begin(), yollar.end());
    for (const auto &[yol, cikti] : yollar) {
        const QByteArray ad = QFile::encodeName(yol);
        for (;;) {
            const int t = ::open(ad.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (t < 0) {
                const QString sistem = QString::fromLocal8Bit(std::strerror(errno));
                birak();
                kilitlenemedi(cikti, QCoreApplication::translate("OkumaKilidi",
                                                                 "Kilit dosyası \"%1\" oluşturulamadı (%2); okuma "
                                                                 "başlamadı")
                                         .arg(yol, sistem));
            }
            if (::flock(t, LOCK_EX | LOCK_NB) != 0) {
                const int hata = errno;
                ::close(t);
                birak();
                if (hata == EWOULDBLOCK)
                    kilitlenemedi(cikti, QCoreApplication::translate("OkumaKilidi",
                                                                     "Bu dosyaya şu anda başka bir okuma yazıyor "
                                                                     "(kilidi \"%1\"); aynı çıktılara iki okuma birden "
                                                                     "yazmaz. O okuma bitince yeniden deneyin")
                                             .arg(yol));
                kilitlenemedi(cikti, QCoreApplication::translate("OkumaKilidi",
                                                                 "Kilit dosyası \"%1\" kilitlenemedi (%2); okuma "
                                                                 "başlamadı")
                                         .arg(yol, QString::fromLocal8Bit(std::strerror(hata))));
            }
            if (halaOrada(t, ad)) {
                m_kilitler.append({yol, t});
                break;
            }
            // Removed by the run that just finished: lock the new one.
            ::close(t);
        }
    }
}

void OkumaKilidi::birak()
{
    // Removed while still locked, so that no run can take the old file
    // once it is let go.
    for (const Kilit &k : m_kilitler) {
        ::unlink(QFile::encodeName(k.yol).constData());
        ::close(k.tanitici);
    }
    m_kilitler.clear();
}
