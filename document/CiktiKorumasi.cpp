#include "document/CiktiKorumasi.h"

#include "document/FmtError.h"
#include "document/NotDosyasi.h"
#include "document/SayfaNotlari.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Which file a name stands for. A file that is there is known by its device
// and inode: a symbolic link, a hard link, "./" or "../" in the path all
// come to the same pair. One that is not there yet is the place the writer
// would create it: the end of its chain of links (a link may point nowhere
// yet), in its folder with the folder's links resolved.
struct Kimlik
{
    bool var = false;
    dev_t aygit = 0;
    ino_t dugum = 0;
    QString yer;
};

// As deep as the system itself follows links before it gives up.
constexpr int EnCokBaglanti = 40;

Kimlik kimlik(const QString &dosya)
{
    Kimlik k;
    struct stat bilgi{};
    if (::stat(QFile::encodeName(dosya).constData(), &bilgi) == 0) {
        k.var = true;
        k.aygit = bilgi.st_dev;
        k.dugum = bilgi.st_ino;
        return k;
    }
    QString hedef = QFileInfo(dosya).absoluteFilePath();
    for (int i = 0; i < EnCokBaglanti; ++i) {
        struct stat bag{};
        if (::lstat(QFile::encodeName(hedef).constData(), &bag) != 0 || !S_ISLNK(bag.st_mode))
            break;
        const QString sonraki = QFileInfo(hedef).symLinkTarget();
        if (sonraki.isEmpty())
            break;
        hedef = sonraki;
    }
    const QFileInfo son(hedef);
    const QString klasor = QFileInfo(son.absolutePath()).canonicalFilePath();
    k.yer = QDir::cleanPath((klasor.isEmpty() ? son.absolutePath() : klasor) + u'/' + son.fileName());
    return k;
}

bool ayni(const Kimlik &a, const Kimlik &b)
{
    if (a.var != b.var)
        return false;
    if (a.var)
        return a.aygit == b.aygit && a.dugum == b.dugum;
    return a.yer == b.yer;
}

[[noreturn]] void reddet(const QString &cikti, const QString &neden)
{
    throw FmtError(QStringLiteral("Cannot create file \"%1\". %2").arg(cikti, neden));
}

} // namespace

QString cozulmusYol(const QString &dosya)
{
    const Kimlik k = kimlik(dosya);
    return k.var ? QFileInfo(dosya).canonicalFilePath() : k.yer;
}

bool ayniDosya(const QString &a, const QString &b)
{
    return ayni(kimlik(a), kimlik(b));
}

CiktiKorumasi &CiktiKorumasi::girdi(const QString &dosya)
{
    if (!dosya.isEmpty())
        m_girdiler.append(dosya);
    return *this;
}

CiktiKorumasi &CiktiKorumasi::girdiler(const QStringList &dosyalar)
{
    for (const QString &d : dosyalar)
        girdi(d);
    return *this;
}

CiktiKorumasi &CiktiKorumasi::form(const QString &fmtDosyasi)
{
    if (fmtDosyasi.isEmpty())
        return *this;
    return girdi(fmtDosyasi).girdi(notDosyasiAdi(fmtDosyasi));
}

CiktiKorumasi &CiktiKorumasi::resimler(const SayfaNotlari &notlar, const QString &klasor)
{
    for (const ResimBlogu &r : notlar.resimler)
        if (!r.dosya.isEmpty())
            girdi(QDir(klasor).absoluteFilePath(r.dosya));
    return *this;
}

CiktiKorumasi &CiktiKorumasi::cikti(const QString &dosya, bool formOlabilir)
{
    if (!dosya.isEmpty())
        m_ciktilar.append({dosya, formOlabilir});
    return *this;
}

void CiktiKorumasi::denetle() const
{
    QList<Kimlik> girdiKimlikleri;
    for (const QString &g : m_girdiler)
        girdiKimlikleri.append(kimlik(g));
    QList<Kimlik> ciktiKimlikleri;
    for (const Cikti &c : m_ciktilar) {
        const Kimlik k = kimlik(c.dosya);
        for (qsizetype i = 0; i < m_girdiler.size(); ++i)
            if (ayni(k, girdiKimlikleri[i]))
                reddet(c.dosya, QCoreApplication::translate("CiktiKorumasi",
                                                            "Bu, komutun okuduğu \"%1\" ile aynı dosya; okunan bir "
                                                            "dosyanın üzerine yazılmaz, hiçbir şey yazılmadı")
                                    .arg(m_girdiler[i]));
        for (qsizetype i = 0; i < ciktiKimlikleri.size(); ++i)
            if (ayni(k, ciktiKimlikleri[i]))
                reddet(c.dosya, QCoreApplication::translate("CiktiKorumasi",
                                                            "Bu, aynı komutun \"%1\" çıktısıyla aynı dosya; iki "
                                                            "çıktı birbirinin üzerine yazılmaz, hiçbir şey yazılmadı")
                                    .arg(m_ciktilar[i].dosya));
        // Said last: the same file as the form, when it is, names both.
        if (!c.formOlabilir && QFileInfo(c.dosya).suffix().compare(QLatin1String("fmt"), Qt::CaseInsensitive) == 0)
            reddet(c.dosya, QCoreApplication::translate("CiktiKorumasi",
                                                        "Bu bir form dosyasının adı (.fmt); bu komutun çıktısı bir "
                                                        "formun yerine yazılmaz, hiçbir şey yazılmadı"));
        ciktiKimlikleri.append(k);
    }
}
