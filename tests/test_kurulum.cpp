// Where an installed program and one run from its build tree keep their forms,
// and the icon the install puts on the desktop.
#include "common/ProgDizin.h"

#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

class TestKurulum : public QObject
{
    Q_OBJECT

    static void dosyaYaz(const QString &yol)
    {
        QVERIFY(QDir().mkpath(QFileInfo(yol).path()));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    // The layout beside the executable's folder decides; the user's documents
    // take the forms of an installed program whatever its prefix, while a
    // build tree (or a copy of the program in a folder of its own) keeps them
    // beside the executable.
    void formlarinYeri_data()
    {
        QTest::addColumn<QString>("program");       // the executable's folder
        QTest::addColumn<QStringList>("dosyalar");  // what else lies around it
        QTest::addColumn<bool>("belgelerde");

        QTest::newRow("derleme ağacı") << QStringLiteral("build/app")
                                       << QStringList{QStringLiteral("build/CMakeCache.txt")} << false;
        QTest::newRow("/usr") << QStringLiteral("usr/bin")
                              << QStringList{QStringLiteral("usr/share/applications/org.velmora.fmt.desktop")} << true;
        QTest::newRow("ev klasörüne") << QStringLiteral(".local/bin")
                                      << QStringList{QStringLiteral(".local/share/applications/org.velmora.fmt.desktop")}
                                      << true;
        QTest::newRow("başka programın girdisi")
            << QStringLiteral("opt/bin") << QStringList{QStringLiteral("opt/share/applications/org.baska.desktop")}
            << false;
        QTest::newRow("girdi klasör") << QStringLiteral("x/bin")
                                      << QStringList{QStringLiteral("x/share/applications/org.velmora.fmt.desktop/a")}
                                      << false;
    }

    void formlarinYeri()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, dosyalar);
        QFETCH(bool, belgelerde);

        QTemporaryDir kok;
        QVERIFY(kok.isValid());
        QVERIFY(QDir(kok.path()).mkpath(program));
        for (const QString &d : dosyalar)
            dosyaYaz(kok.filePath(d));

        const QByteArray eskiEv = qgetenv("HOME");
        const QByteArray eskiAyar = qgetenv("XDG_CONFIG_HOME");
        const QByteArray eskiKlasor = qgetenv("VELMORA_PROG_DIZIN");
        qputenv("HOME", kok.filePath(QStringLiteral("ev")).toUtf8());
        qputenv("XDG_CONFIG_HOME", kok.filePath(QStringLiteral("ev/.config")).toUtf8());
        qunsetenv("VELMORA_PROG_DIZIN");
        const ProgramKlasoru k = programKlasoru(kok.filePath(program));
        qputenv("HOME", eskiEv);
        if (eskiAyar.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", eskiAyar);
        if (!eskiKlasor.isNull())
            qputenv("VELMORA_PROG_DIZIN", eskiKlasor);

        QCOMPARE(k.belgelerde, belgelerde);
        QCOMPARE(k.yol, belgelerde ? kok.filePath(QStringLiteral("ev/Documents/")) : kok.filePath(program) + u'/');
    }

    // The menu's and the file manager's icon draws.
    void simge()
    {
        QSvgRenderer simge(QStringLiteral(VM_TEST_DATA "/../../assets/org.velmora.fmt.svg"));
        QVERIFY(simge.isValid());
        QCOMPARE(simge.defaultSize(), QSize(128, 128));
    }
};

QTEST_GUILESS_MAIN(TestKurulum)
#include "test_kurulum.moc"
