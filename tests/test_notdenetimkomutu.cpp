// check as a user runs it on a form with a notes file beside it: the notes'
// problems join the form's own, in the same "FILE:LINE: message" lines; a
// form without one is checked exactly as before.

#include "document/FmtDosyasi.h"
#include "document/NotDosyasi.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QStringList Form{
    QStringLiteral("60=48=3=T=SINAV"),
    QStringLiteral("05=14=03=10=H=D=0123456789=X=[NO]"),
    QStringLiteral("02=03=45=45=H=D=AB=X=[ŞUBE]"),
};

} // namespace

class TestNotDenetimKomutu : public QObject
{
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<QByteArray>("json");   // empty: written from notlar
        QTest::addColumn<bool>("notVar");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QStringList>("satirlar");   // "@" stands for the form, "#" for its notes file

        QTest::newRow("not dosyası yok") << QByteArray() << false << 0 << QStringList{};
        QTest::newRow("notlar kabarcıklardan uzak") << QByteArray() << true << 0 << QStringList{};
        QTest::newRow("başlık kabarcıkların üstünde")
            << QByteArray() << true << 1
            << QStringList{"@:3: \"ŞUBE\" alanının başlığı \"NO\" alanının kabarcıklarını örtüyor; okuyucu oradaki "
                           "mürekkebi işaret sanabilir"};
        QTest::newRow("okunamayan not dosyası")
            << QByteArray("[1, 2]") << true << 1 << QStringList{"#: en dışta bir JSON nesnesi yok"};
    }

    void check()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, notVar);
        QFETCH(int, kod);
        QFETCH(QStringList, satirlar);
        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("SINAV.FMT"));
        SayfaNotlari notlar;
        if (notVar) {
            notlar.metinler << MetinBlogu{QRect(20, 0, 10, 2), QStringLiteral("Deneme Sınavı")};
            if (QByteArray(QTest::currentDataTag()).startsWith("başlık")) {
                AlanNotu a;
                a.baslikHucreleri = QRect(3, 50, 4, 1);   // over NO's bubbles (columns 3-10, rows 5-14)
                notlar.alanlar.insert(2, a);
            }
        }
        formuNotlariylaYaz(fmt, Form, notlar);
        if (!json.isEmpty()) {
            QFile f(notDosyasiAdi(fmt));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(json);
        }

        QProcess p;
        QProcessEnvironment ortam;
        ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(ortam);
        p.start(QStringLiteral(VM_PROGRAM), {QStringLiteral("check"), fmt});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
        QStringList beklenen;
        for (QString s : satirlar)
            beklenen << s.replace(u'@', fmt).replace(u'#', notDosyasiAdi(fmt));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), beklenen);
        QCOMPARE(p.exitCode(), kod);
    }
};

QTEST_GUILESS_MAIN(TestNotDenetimKomutu)
#include "test_notdenetimkomutu.moc"
