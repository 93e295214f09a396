// Every input of the fuzzing corpus, replayed through the same paths under
// the normal test suite: a fault once found stays found.

#include "tests/fuzz/FuzzHedefi.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestKorpus : public QObject
{
    Q_OBJECT

private slots:
    void korpus_data()
    {
        QTest::addColumn<QString>("dosya");
        const QDir dizin(QStringLiteral(VM_FUZZ_KORPUS));
        const QStringList adlar = dizin.entryList(QDir::Files, QDir::Name);
        QVERIFY2(!adlar.isEmpty(), VM_FUZZ_KORPUS);
        for (const QString &ad : adlar)
            QTest::newRow(qPrintable(ad)) << dizin.filePath(ad);
    }

    void korpus()
    {
        QFETCH(QString, dosya);
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::ReadOnly));
        fmtBaytlariniSina(f.readAll());
    }
};

QTEST_GUILESS_MAIN(TestKorpus)
#include "test_korpus.moc"
