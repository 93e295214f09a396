#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>

// A folder on a small file system of its own (tmpfs), which doldur() fills
// to the last byte: a write into it then fails as on a full disk, without
// filling a real one. Mounting needs the right to (root, as on the build
// machine); tamam() says whether it could be made, so a test can skip.
class DoluDisk
{
public:
    explicit DoluDisk(const QString &klasor, qint64 boyut = 256 * 1024) : m_klasor(klasor)
    {
        QDir().mkpath(klasor);
        const QByteArray secenek = "size=" + QByteArray::number(boyut);
        m_bagli = ::mount("tmpfs", QFile::encodeName(klasor).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                          secenek.constData())
                  == 0;
    }
    ~DoluDisk()
    {
        if (m_bagli)
            ::umount2(QFile::encodeName(m_klasor).constData(), MNT_DETACH);
    }
    DoluDisk(const DoluDisk &) = delete;
    DoluDisk &operator=(const DoluDisk &) = delete;

    bool tamam() const { return m_bagli; }

    // Takes what room is left (once the files that belong there are in) as
    // the hidden file DolguAdi.
    bool doldur()
    {
        QFile dolgu(m_klasor + u'/' + DolguAdi);
        if (!dolgu.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray blok(4096, 'x');
        while (dolgu.write(blok) > 0) {
        }
        while (dolgu.write("x", 1) > 0) {
        }
        return true;
    }

    static inline const QString DolguAdi = QStringLiteral(".dolgu");

private:
    QString m_klasor;
    bool m_bagli = false;
};
