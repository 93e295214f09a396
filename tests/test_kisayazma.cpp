#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "support/DosyaBoyutuSiniri.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestKisaYazma : public QObject
{
    Q_OBJECT

private slots:
    // A save that the system cuts short leaves the file as it was (or
    // absent), leaves no temporary beside it, and says what went wrong
    // instead of a bare "unknown error". Small files matter most: they are
    // the ones that sat in a buffer until the very end.
    void kisaYazma_data()
    {
        QTest::addColumn<int>("satirSayisi");
        QTest::addColumn<bool>("eskiDosyaVar");
        QTest::newRow("küçük form, eski dosyanın üstüne") << 3 << true;
        QTest::newRow("büyük form, eski dosyanın üstüne") << 2000 << true;
        QTest::newRow("küçük form, yeni dosya") << 3 << false;
    }

    void kisaYazma()
    {
        QFETCH(int, satirSayisi);
        QFETCH(bool, eskiDosyaVar);
        QTemporaryDir dizin;
        const QString ad = dizin.filePath(QStringLiteral("form.fmt"));
        const QByteArray eski = "60=48=3=T=ESKI\r\n";
        if (eskiDosyaVar) {
            QFile f(ad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(eski), eski.size());
        }
        QStringList satirlar{QStringLiteral("60=48=3=T=YENİ FORM")};
        for (int i = 1; i < satirSayisi; ++i)
            satirlar << QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]");

        QString mesaj = QStringLiteral("<no error>");
        {
            DosyaBoyutuSiniri sinir(40);
            QVERIFY(sinir.tamam());
            try {
                fmtDosyasiYaz(ad, satirlar);
            } catch (const FmtError &e) {
                mesaj = e.mesaj();
            }
        }

        QVERIFY2(mesaj.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(ad)), qPrintable(mesaj));
        QVERIFY2(mesaj.contains(QStringLiteral("yalnızca 40 baytı yazılabildi")), qPrintable(mesaj));
        QVERIFY2(mesaj.contains(QStringLiteral("dosya kaydedilmedi")), qPrintable(mesaj));
        QVERIFY2(!mesaj.contains(QStringLiteral("Unknown error")), qPrintable(mesaj));
        QFile sonra(ad);
        if (eskiDosyaVar) {
            QVERIFY(sonra.open(QIODevice::ReadOnly));
            QCOMPARE(sonra.readAll(), eski);
            QCOMPARE(QDir(dizin.path()).entryList(QDir::Files), QStringList{"form.fmt"});
        } else {
            QVERIFY(!sonra.exists());
            QCOMPARE(QDir(dizin.path()).entryList(QDir::Files), QStringList{});
        }
    }
};

QTEST_GUILESS_MAIN(TestKisaYazma)
#include "test_kisayazma.moc"
