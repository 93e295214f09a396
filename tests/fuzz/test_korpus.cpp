// Every input of the fuzzing corpora, replayed through the same paths under
// the normal test suite: a fault once found stays found. Each folder of the
// corpus is one target's.

#include "tests/fuzz/FuzzHedefi.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

using Hedef = void (*)(const QByteArray &);

void klasoruEkle(const QString &klasor, Hedef hedef)
{
    const QDir dizin(QStringLiteral(VM_FUZZ_KORPUS "/") + klasor);
    const QStringList adlar = dizin.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!adlar.isEmpty(), qPrintable(dizin.path()));
    for (const QString &ad : adlar)
        QTest::newRow(qPrintable(klasor + u'/' + ad)) << dizin.filePath(ad) << reinterpret_cast<quintptr>(hedef);
}

} // namespace

class TestKorpus : public QObject
{
    Q_OBJECT

private slots:
    void korpus_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<quintptr>("hedef");
        klasoruEkle(QStringLiteral("belge"), fmtBaytlariniSina);
        klasoruEkle(QStringLiteral("notlar"), notBaytlariniSina);
        klasoruEkle(QStringLiteral("tarama"), taramaBaytlariniSina);
    }

    void korpus()
    {
        QFETCH(QString, dosya);
        QFETCH(quintptr, hedef);
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::ReadOnly));
        reinterpret_cast<Hedef>(hedef)(f.readAll());
    }
};

// The notes and scan targets draw the sheet, text included: a QGuiApplication.
QTEST_MAIN(TestKorpus)
#include "test_korpus.moc"
