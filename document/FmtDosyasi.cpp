#include "document/FmtDosyasi.h"

#include "document/FmtError.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char *const KodSayfasi = "windows-1254";

QString kodCozu(const QByteArray &baytlar)
{
    QStringDecoder cozucu(KodSayfasi);
    return cozucu.decode(baytlar);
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
    qsizetype bas = 0;
    const qsizetype n = metin.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = metin[i];
        if (c != u'\r' && c != u'\n')
            continue;
        satirlar.append(metin.mid(bas, i - bas));
        if (c == u'\r' && i + 1 < n && metin[i + 1] == u'\n')
            ++i;
        bas = i + 1;
    }
    if (bas < n)
        satirlar.append(metin.mid(bas));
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
