#include "bench/BelgeOlcumleri.h"

#include "app/MainFrmu.h"
#include "app/SatirModeli.h"
#include "bench/AltSurec.h"
#include "document/AlanOzeti.h"
#include "document/Denetim.h"
#include "document/FmtDocument.h"
#include "document/FmtDosyasi.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdio>
#include <memory>

namespace {

// The process's resident memory, and the most it has held since the peak was
// last reset, in bytes (Linux). Big blocks go back to the system when freed,
// so the peak counts what one opening held at its fullest.
qint64 bellekSatiri(const char *ad)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray &satir : f.readAll().split('\n'))
        if (satir.startsWith(ad))
            return satir.mid(qsizetype(qstrlen(ad))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

void tepeyiSifirla()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// One field line of 50 MB: its data characters.
QByteArray elliMegabaytSatir()
{
    QByteArray baytlar = "60=48=3=T=UZUN\r\n05=14=03=10=H=D=";
    baytlar += QByteArray(50 * 1024 * 1024, 'A');
    baytlar += "=X=[UZUN]\r\n";
    return baytlar;
}

void dosyaYaz(const QString &ad, const QByteArray &baytlar)
{
    QFile f(ad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(baytlar) != baytlar.size())
        qFatal("cannot write %s", qPrintable(ad));
}

// 100 000 lines of the kinds a real form has: numbers, names with the
// Turkish alphabet, answer fields with their own names.
QByteArray yuzBinSatir()
{
    QStringList satirlar{QStringLiteral("60=48=3=T=DENEME SINAVI")};
    const QString turkce = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ");
    for (int i = 1; i < 100000; ++i) {
        const int bas = 1 + i % 50, son = 1 + (i * 7) % 50;
        switch (i % 3) {
        case 0:
            satirlar << QStringLiteral("%1=%2=05=14=H=D=0123456789=X=[NUMARA %3]~11")
                            .arg(bas, 2, 10, QLatin1Char('0')).arg(son, 2, 10, QLatin1Char('0')).arg(i);
            break;
        case 1:
            satirlar << QStringLiteral("21=49=%1=%2=H=Y=%3=X=[ADI SOYADI %4]")
                            .arg(bas, 2, 10, QLatin1Char('0')).arg(son, 2, 10, QLatin1Char('0')).arg(turkce).arg(i);
            break;
        default:
            satirlar << QStringLiteral("%1=%1=01=05=H=Y=ABCDE=X=[SORU %2]").arg(bas, 2, 10, QLatin1Char('0')).arg(i);
        }
    }
    return fmtMetniniKodla(satirlar);
}

// The 10 MB file of the big-file test: one long line repeated.
QByteArray onMegabayt()
{
    QByteArray baytlar = "60=48=3=T=\xD6\xD0RENC\xDD\r\n";
    const QByteArray satir = "05=14=03=10=H=D=ABC\xC7" "DEFG\xD0HI\xDDJKLMNO\xD6PRS\xDETU\xDCVYZ0123456789"
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZ=X=[\xD6\xD0RENC\xDD NUMARASI VE ADI]\r\n";
    for (int i = 1; i < 100000; ++i)
        baytlar += satir;
    return baytlar;
}

// The floor: the bytes read, decoded and cut into lines with nothing more
// than a decoder and a scan for line breaks, no rules of the program.
QStringList hamOku(const QString &ad)
{
    QFile f(ad);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(ad));
    const QString metin = QStringDecoder("windows-1254").decode(f.readAll());
    QStringList satirlar;
    qsizetype bas = 0;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (c == u'\r' || c == u'\n') {
            satirlar.append(metin.mid(bas, i - bas));
            if (c == u'\r' && i + 1 < metin.size() && metin[i + 1] == u'\n')
                ++i;
            bas = i + 1;
        }
    }
    if (bas < metin.size())
        satirlar.append(metin.mid(bas));
    return satirlar;
}

QByteArray hamKodla(const QStringList &satirlar)
{
    QStringEncoder kodlayici("windows-1254");
    QByteArray baytlar;
    for (const QString &s : satirlar) {
        baytlar += kodlayici.encode(s);
        baytlar += "\r\n";
    }
    return baytlar;
}

} // namespace

void isaretleriBekle(TMainFrm &w)
{
    QEventLoop dongu;
    QObject::connect(w.tabloModeli, &SatirModeli::sorunlarGeldi, &dongu, &QEventLoop::quit);
    if (w.tabloModeli->denetleniyor())
        dongu.exec();
    QCoreApplication::processEvents();
}

int yuzBinAcma(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    const QString dosya = QString::fromLocal8Bit(argv[2]);
    const bool taban = qstrcmp(argv[3], "taban") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The program as the user has it before opening: its window shown and
    // the check of the empty table done. The floor starts from the same.
    TMainFrm w;
    w.show();
    QCoreApplication::processEvents();
    isaretleriBekle(w);

    const double iplik0 = iplikIslemciMs(), tum0 = surecIslemciMs();
    QStringList ham;
    if (taban) {
        ham = hamOku(dosya);
    } else {
        w.belge.Metin = fmtDosyasiOku(dosya);
        MetniTabloyaAktar(w.belge);
        BaslangiclariHesapla(w.belge);
        w.belgeyiGoster();
        QCoreApplication::processEvents();
    }
    const double iplik1 = iplikIslemciMs(), tum1 = surecIslemciMs();
    if (!taban)
        isaretleriBekle(w);
    const double tum2 = surecIslemciMs();
    std::printf("%.3f %.3f %.3f %lld\n", iplik1 - iplik0, tum1 - tum0, tum2 - tum0, tepeBellekKb());
    return 0;
}

int acmaBellegi(const QString &dosya)
{
    const qint64 once = bellekSatiri("VmRSS:");
    tepeyiSifirla();
    {
        // What opening does: the table and its starts, then the checks the
        // window runs on what it opened.
        FmtDocument belge;
        fmtBelgesiniAc(belge, fmtDosyasiOku(dosya));
        const QList<Sorun> sorunlar = formuDenetle(belge.Metin);
        Q_UNUSED(sorunlar);
    }
    std::printf("%.3f\n", double(bellekSatiri("VmHWM:") - once) / (1024 * 1024));
    return 0;
}

QList<Olcum> belgeOlcumleri(const QString &klasor)
{
    const QString yuzBin = klasor + QStringLiteral("/yuzbin.fmt");
    const QString buyuk = klasor + QStringLiteral("/buyuk.fmt");
    dosyaYaz(yuzBin, yuzBinSatir());
    dosyaYaz(buyuk, onMegabayt());
    const QString uzun = klasor + QStringLiteral("/uzun.fmt");
    const QByteArray uzunBaytlar = elliMegabaytSatir();
    const double uzunMb = double(uzunBaytlar.size()) / (1024 * 1024);
    dosyaYaz(uzun, uzunBaytlar);

    // Results live on between samples so that freeing them is never timed:
    // each sample starts from an empty document, as a user opening a file does.
    struct Durum
    {
        QStringList ham;
        QByteArray kodlanmis;
        FmtDocument belge;
        std::unique_ptr<TMainFrm> pencere;
    };
    auto d = std::make_shared<Durum>();

    QList<Olcum> olcumler;

    Olcum acma;
    acma.ad = QStringLiteral("open a 100 000-line file");
    acma.tabanAdi = QStringLiteral("read + decode + split");
    acma.hedef = 1.5;
    acma.tekrar = 11;
    acma.taban = sureOlc([d] { d->ham.clear(); }, [d, yuzBin] { d->ham = hamOku(yuzBin); });
    acma.olculen = sureOlc(
        [d] {
            if (!d->pencere) {
                d->pencere = std::make_unique<TMainFrm>();
                d->pencere->show();
            }
            d->pencere->belge = FmtDocument{};
            d->pencere->belgeyiGoster();
            QCoreApplication::processEvents();
        },
        [d, yuzBin] {
            // What "FMT Aç" does after its dialog, and the table shown again.
            TMainFrm &w = *d->pencere;
            w.belge.Metin = fmtDosyasiOku(yuzBin);
            MetniTabloyaAktar(w.belge);
            BaslangiclariHesapla(w.belge);
            w.belgeyiGoster();
            QCoreApplication::processEvents();
        });
    olcumler << acma;

    // ---- The same opening in a fresh process, on to the problem marks ----------
    // One child process gives every figure of a sample: the first open of the
    // process (cold: nothing of it cached, pages fresh from the kernel), the
    // processor time of all threads to the table and to the marks, and the
    // peak resident memory. The floor's child makes and shows the same window
    // and then only reads, decodes and splits the file.
    {
        struct Ornek
        {
            double iplik = 0, tablo = 0, isaret = 0, tepeMb = 0;
        };
        struct Ornekler
        {
            QList<Ornek> taban, program;
        };
        auto o = std::make_shared<Ornekler>();
        const auto ornek = [o, yuzBin](bool taban, int i) {
            QList<Ornek> &l = taban ? o->taban : o->program;
            while (l.size() <= i) {
                const QList<QByteArray> s =
                    kendiniCalistir({QStringLiteral("--yuzbin-acma"), yuzBin,
                                     taban ? QStringLiteral("taban") : QStringLiteral("program")})
                        .trimmed()
                        .split(' ');
                if (s.size() != 4)
                    qFatal("the 100 000-line child gave no figures");
                l.append({s[0].toDouble(), s[1].toDouble(), s[2].toDouble(), s[3].toDouble() / 1024});
            }
            return l[i];
        };
        // Every figure takes the samples in the same order: its i-th sample
        // is the i-th child of each kind.
        const auto figur = [ornek](bool taban, double Ornek::*alan) {
            return [ornek, taban, alan, sira = std::make_shared<int>(0)] { return ornek(taban, (*sira)++).*alan; };
        };
        const auto ekle = [&](const QString &ad, const QString &tabanAdi, double Ornek::*alan, const QString &birim) {
            Olcum f;
            f.ad = ad;
            f.tabanAdi = tabanAdi;
            f.hedef = 1.5;
            f.tekrar = 5;
            f.birim = birim;
            f.taban = figur(true, alan);
            f.olculen = figur(false, alan);
            olcumler << f;
        };
        ekle(QStringLiteral("open 100 000 lines, cold (fresh process)"), QStringLiteral("the same floor, cold"),
             &Ornek::iplik, QStringLiteral("ms"));
        ekle(QStringLiteral("  all threads, to the table"), QStringLiteral("the floor's process, all threads"),
             &Ornek::tablo, QStringLiteral("ms"));
        ekle(QStringLiteral("  all threads, to the problem marks"), QStringLiteral("the floor's process, all threads"),
             &Ornek::isaret, QStringLiteral("ms"));
        ekle(QStringLiteral("  peak resident memory"), QStringLiteral("the floor's process"), &Ornek::tepeMb,
             QStringLiteral("MB"));
    }

    Olcum gidisDonus;
    gidisDonus.ad = QStringLiteral("10 MB file: open, table, compose, encode");
    gidisDonus.tabanAdi = QStringLiteral("read + decode + split + encode");
    // Twice the floor: the text is taken apart into the table and put together
    // again, each about as much work as splitting it into lines.
    gidisDonus.hedef = 2.0;
    gidisDonus.tekrar = 11;
    gidisDonus.taban = sureOlc(
        [d] {
            d->ham.clear();
            d->kodlanmis.clear();
        },
        [d, buyuk] {
            d->ham = hamOku(buyuk);
            d->kodlanmis = hamKodla(d->ham);
        });
    gidisDonus.olculen = sureOlc(
        [d] {
            d->belge = FmtDocument{};
            d->kodlanmis.clear();
        },
        [d, buyuk] {
            d->belge.Metin = fmtDosyasiOku(buyuk);
            MetniTabloyaAktar(d->belge);
            BaslangiclariHesapla(d->belge);
            TablodanMetinOlustur(d->belge);
            d->kodlanmis = fmtMetniniKodla(d->belge.Metin);
        });
    olcumler << gidisDonus;

    Olcum bellek;
    bellek.ad = QStringLiteral("open a 50 MB line: peak memory");
    bellek.tabanAdi = QStringLiteral("the file's size");
    // The bytes read and the line they decode to (two bytes a character)
    // side by side, nothing more: the text is never held whole a second time.
    bellek.hedef = 3.2;
    bellek.birim = QStringLiteral("MB");
    bellek.tekrar = 3;
    bellek.taban = [uzunMb] { return uzunMb; };
    // Measured in a process of its own: here the memory the earlier
    // figures freed and the allocator kept would hide the peak.
    bellek.olculen = [uzun] {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--acma-bellegi"), uzun});
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            qFatal("the memory figure's process failed");
        return p.readAllStandardOutput().trimmed().toDouble();
    };
    olcumler << bellek;

    return olcumler;
}
