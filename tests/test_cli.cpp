// The command line run as a user runs it: the built program as a process,
// with no display at all.

#include "cli/KomutSatiri.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Sonuc
{
    int kod = -1;
    QString cikti;
    QByteArray ciktiBaytlari;
    QString hata;
};

// No DISPLAY, no platform plugin chosen: a command that tried to open a
// window would fail here.
Sonuc calistir(const QStringList &argumanlar, const QString &dizin = QString())
{
    QProcess p;
    QProcessEnvironment ortam;
    ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    ortam.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    p.setProcessEnvironment(ortam);
    if (!dizin.isEmpty())
        p.setWorkingDirectory(dizin);
    p.start(QStringLiteral(VM_PROGRAM), argumanlar);
    Sonuc s;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return s;
    s.kod = p.exitCode();
    s.ciktiBaytlari = p.readAllStandardOutput();
    s.cikti = QString::fromUtf8(s.ciktiBaytlari);
    s.hata = QString::fromUtf8(p.readAllStandardError());
    return s;
}

QString veri(const char *ad)
{
    return QStringLiteral(VM_TEST_DATA "/") + QString::fromLatin1(ad);
}

// ogrenci.fmt's field summary as the main window writes it: its header has
// no form name, then name:start-length per field, Windows-1254, CR LF.
const QByteArray OgrenciOzeti = "\r\n"
                                "\xD6\xD0RENC\xDD NO:1-8\r\n"
                                "ADI SOYADI:9-20\r\n"
                                "\xDEUBE:29-1\r\n";

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void check()
    {
        const Sonuc iyi = calistir({QStringLiteral("check"), veri("ogrenci.fmt")});
        QCOMPARE(iyi.kod, 0);
        QCOMPARE(iyi.cikti, QString());
        QCOMPARE(iyi.hata, QString());

        const QString hatali = veri("hatali.fmt");
        const Sonuc kotu = calistir({QStringLiteral("check"), veri("ogrenci.fmt"), hatali});
        QCOMPARE(kotu.kod, 1);
        QCOMPARE(kotu.hata, QString());
        const QStringList satirlar = kotu.cikti.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!satirlar.isEmpty());
        for (const QString &s : satirlar)
            QVERIFY2(s.startsWith(hatali + u':'), qPrintable(s));
        QVERIFY2(kotu.cikti.contains(hatali + QStringLiteral(":3: \"BOZUK\" alanı")), qPrintable(kotu.cikti));
        QVERIFY2(kotu.cikti.contains(hatali + QStringLiteral(":4: \"SONRAKİ\" alanı YATAY dizilimli")),
                 qPrintable(kotu.cikti));

        // A missing file is named on stderr; the others are still checked.
        const Sonuc eksik = calistir({QStringLiteral("check"), QStringLiteral("yok.fmt"), hatali});
        QCOMPARE(eksik.kod, 2);
        QVERIFY2(eksik.hata.startsWith(QStringLiteral("velmora-fmt: Cannot open file \"yok.fmt\". ")),
                 qPrintable(eksik.hata));
        QCOMPARE(eksik.cikti, kotu.cikti);
    }

    void summary()
    {
        QTemporaryDir dizin;
        const QString cikti = dizin.filePath(QStringLiteral("ogrenci_sbl.txt"));
        const Sonuc dosyaya = calistir({QStringLiteral("summary"), veri("ogrenci.fmt"), QStringLiteral("-o"), cikti});
        QCOMPARE(dosyaya.kod, 0);
        QCOMPARE(dosyaya.hata, QString());
        QFile f(cikti);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), OgrenciOzeti);

        const Sonuc ciktiya = calistir({QStringLiteral("summary"), veri("ogrenci.fmt")});
        QCOMPARE(ciktiya.kod, 0);
        QCOMPARE(ciktiya.ciktiBaytlari, OgrenciOzeti);

        // A field whose length cannot be read stops the opening, as in the
        // window: no summary, and nothing written.
        const QString bozuk = dizin.filePath(QStringLiteral("hatali_sbl.txt"));
        const Sonuc kotu = calistir({QStringLiteral("summary"), veri("hatali.fmt"), QStringLiteral("--output"), bozuk});
        QCOMPARE(kotu.kod, 2);
        QCOMPARE(kotu.hata, QStringLiteral("velmora-fmt: '1x' is not a valid integer value\n"));
        QVERIFY(!QFile::exists(bozuk));

        const Sonuc eksik = calistir({QStringLiteral("summary"), dizin.filePath(QStringLiteral("yok.fmt"))});
        QCOMPARE(eksik.kod, 2);
        QVERIFY2(eksik.hata.contains(QStringLiteral("Cannot open file")), qPrintable(eksik.hata));
        QCOMPARE(eksik.cikti, QString());
    }

    void renderHenuzYok()
    {
        QTemporaryDir dizin;
        const QString pdf = dizin.filePath(QStringLiteral("form.pdf"));
        const Sonuc s = calistir({QStringLiteral("render"), veri("ogrenci.fmt"), QStringLiteral("-o"), pdf});
        QCOMPARE(s.kod, 2);
        QVERIFY2(s.hata.contains(QStringLiteral("render")), qPrintable(s.hata));
        QVERIFY(!QFile::exists(pdf));
    }

    void yardimVeSurum()
    {
        for (const QString &secenek : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            const Sonuc s = calistir({secenek});
            QCOMPARE(s.kod, 0);
            for (const char *parca : {"velmora-fmt check FORM.fmt...", "velmora-fmt summary FORM.fmt [-o ",
                                      "velmora-fmt render FORM.fmt -o ", "--version"})
                QVERIFY2(s.cikti.contains(QString::fromUtf8(parca)), parca);
        }
        const Sonuc surum = calistir({QStringLiteral("--version")});
        QCOMPARE(surum.kod, 0);
        QVERIFY2(QRegularExpression(QStringLiteral("^Velmora FMT \\d+\\.\\d+(\\.\\d+)*\n$")).match(surum.cikti).hasMatch(),
                 qPrintable(surum.cikti));
    }

    // What opens the window and with which file; everything else is a
    // command, answered without one.
    void pencereMi_data()
    {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::addColumn<bool>("pencere");
        QTest::addColumn<QString>("dosya");
        QTest::newRow("dosyasız") << QStringList{} << true << QString();
        QTest::newRow("dosya") << QStringList{"form.fmt"} << true << "form.fmt";
        QTest::newRow("yalnız ilki sayılır") << QStringList{"a.fmt", "b.fmt"} << true << "a.fmt";
        QTest::newRow("Qt'nin pencere seçenekleri") << QStringList{"-platform", "offscreen", "-reverse", "form.fmt"}
                                                    << true << "form.fmt";
        QTest::newRow("tireyle başlayan ad") << QStringList{"--", "-form.fmt"} << true << "-form.fmt";
        QTest::newRow("komut adını taşımayan dosya") << QStringList{"check.fmt"} << true << "check.fmt";
        QTest::newRow("--help dosya adı değil") << QStringList{"--help"} << false << QString();
        QTest::newRow("-v") << QStringList{"-v"} << false << QString();
        QTest::newRow("check") << QStringList{"check", "form.fmt"} << false << QString();
        QTest::newRow("summary") << QStringList{"summary", "form.fmt"} << false << QString();
        QTest::newRow("render") << QStringList{"render", "form.fmt", "-o", "a.pdf"} << false << QString();
        QTest::newRow("bilinmeyen seçenek") << QStringList{"--yok", "form.fmt"} << false << QString();
    }

    void pencereMi()
    {
        QFETCH(QStringList, argumanlar);
        QFETCH(bool, pencere);
        QFETCH(QString, dosya);
        const KomutSatiri k = komutSatiriniAyir(QStringList{QStringLiteral("velmora-fmt")} + argumanlar);
        QCOMPARE(k.pencere, pencere);
        QCOMPARE(k.dosya, dosya);
    }

    // Usage mistakes are answered on stderr with exit code 2, never by
    // opening a window or writing a file.
    void kullanimHatalari_data()
    {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::newRow("bilinmeyen seçenek") << QStringList{QStringLiteral("--bilinmeyen")};
        QTest::newRow("dosyasız check") << QStringList{QStringLiteral("check")};
        QTest::newRow("iki dosyalı summary") << QStringList{QStringLiteral("summary"), veri("ogrenci.fmt"), veri("ogrenci.fmt")};
        QTest::newRow("değersiz -o") << QStringList{QStringLiteral("summary"), veri("ogrenci.fmt"), QStringLiteral("-o")};
        QTest::newRow("check ile -o") << QStringList{QStringLiteral("check"), veri("ogrenci.fmt"), QStringLiteral("-o"),
                                                     QStringLiteral("x.txt")};
        QTest::newRow("komutsuz -o") << QStringList{veri("ogrenci.fmt"), QStringLiteral("-o"), QStringLiteral("x.txt")};
        QTest::newRow("çıktısız render") << QStringList{QStringLiteral("render"), veri("ogrenci.fmt")};
    }

    void kullanimHatalari()
    {
        QFETCH(QStringList, argumanlar);
        QTemporaryDir dizin;
        const Sonuc s = calistir(argumanlar, dizin.path());
        QCOMPARE(s.kod, 2);
        QCOMPARE(s.cikti, QString());
        QVERIFY2(s.hata.startsWith(QStringLiteral("velmora-fmt: ")), qPrintable(s.hata));
        QVERIFY2(s.hata.contains(QStringLiteral("--help")), qPrintable(s.hata));
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
