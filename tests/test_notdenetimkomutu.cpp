// check as a user runs it on a form with a notes file beside it: the notes'
// problems join the form's own, in the same "FILE:LINE: message" lines; a
// form without one is checked exactly as before.

#include "support/ZararliResimler.h"
#include "document/FmtDosyasi.h"
#include "document/NotDosyasi.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Keeps the two output streams apart, since the tests check which one a message lands on. kod
// stays -1 unless the program ended normally, so a crash or timeout matches neither of the
// expected codes, 0 and 1.
struct Sonuc
{
    int kod = -1;
    QString cikti;
    QString hata;
};

// Blocks until the program ends, for at most 60 seconds, and reads both streams only after that.
Sonuc calistir(const QStringList &argumanlar)
{
    QProcess p;
    // Starts empty instead of copying the caller's environment, so the user's locale or other
    // settings cannot change the result. The UTF-8 locale matches the fromUtf8 decoding of the
    // Turkish messages below.
    QProcessEnvironment ortam;
    ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(ortam);
    p.start(QStringLiteral(VM_PROGRAM), argumanlar);
    Sonuc s;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return s;
    s.kod = p.exitCode();
    s.cikti = QString::fromUtf8(p.readAllStandardOutput());
    s.hata = QString::fromUtf8(p.readAllStandardError());
    return s;
}

// The marker for a file that cannot be opened keeps it from comparing equal to an empty one.
QByteArray baytlar(const QString &ad)
{
    QFile f(ad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

const QStringList Form{
    QStringLiteral("60=48=3=T=SINAV"),
    QStringLiteral("05=14=03=10=H=D=0123456789=X=[NO]"),
    QStringLiteral("02=03=45=45=H=D=AB=X=[ŞUBE]"),
};

} // namespace

class TestNotDenetimKomutu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_resimler;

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
            // Columns 20-29 lie between NO (3-10) and ŞUBE (45), so this text alone gives no
            // problem.
            notlar.metinler << MetinBlogu{QRect(20, 0, 10, 2), QStringLiteral("Deneme Sınavı")};
            // The row's name picks the setup: a row renamed to start with another word would lose
            // its overlapping caption.
            if (QByteArray(QTest::currentDataTag()).startsWith("başlık")) {
                AlanNotu a;
                a.baslikHucreleri = QRect(3, 50, 4, 1);   // over NO's bubbles (columns 3-10, rows 5-14)
                notlar.alanlar.insert(2, a);
            }
        }
        // Runs for every row. Default notes make no notes file, which is what the first row needs;
        // a row with json has its file overwritten just below.
        formuNotlariylaYaz(fmt, Form, notlar);
        if (!json.isEmpty()) {
            QFile f(notDosyasiAdi(fmt));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(json);
        }

        const Sonuc s = calistir({QStringLiteral("check"), fmt});
        // Problems found by check belong on stdout, so stderr stays empty even when the exit code
        // is 1.
        QCOMPARE(s.hata, QString());
        QStringList beklenen;
        // Taken by value because replace edits the string in place.
        for (QString b : satirlar)
            beklenen << b.replace(u'@', fmt).replace(u'#', notDosyasiAdi(fmt));
        QCOMPARE(s.cikti.split(u'\n', Qt::SkipEmptyParts), beklenen);
        QCOMPARE(s.kod, kod);
    }

    // A picture of the notes that cannot be drawn is a problem check names
    // under the notes file (exit 1), and render --answer-sheet says the same
    // on stderr (exit 1) after writing the page with its outline only.
    void resim_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("neden");
        QVERIFY(m_resimler.isValid());
        for (const ZararliResim &z : zararliResimler(m_resimler.path()))
            QTest::newRow(z.ad) << z.yol << z.neden;
    }

    void resim()
    {
        QFETCH(QString, yol);
        QFETCH(QString, neden);
        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("SINAV.FMT"));
        SayfaNotlari notlar;
        notlar.resimler << ResimBlogu{QRect(20, 0, 4, 2), yol};
        // A save copies what looks like a picture beside the form: the
        // problem is then that of the copy the notes file names.
        const QString kayitli = formuNotlariylaYaz(fmt, Form, notlar).notlar.resimler.value(0).dosya;
        QCOMPARE(QFileInfo(kayitli).fileName(), QFileInfo(yol).fileName());
        const QString satir = QStringLiteral("%1: \"%2\" resmi çizilemiyor (%3: ")
                                  .arg(notDosyasiAdi(fmt), QFileInfo(yol).fileName(), kayitli);

        Sonuc s = calistir({QStringLiteral("check"), fmt});
        QCOMPARE(s.kod, 1);
        const QStringList cikti = s.cikti.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(cikti.size(), 1);
        QVERIFY2(cikti[0].startsWith(satir) && cikti[0].contains(neden), qPrintable(cikti[0]));

        const QString sayfa = dizin.filePath(QStringLiteral("sayfa.png"));
        s = calistir({QStringLiteral("render"), fmt, QStringLiteral("-o"), sayfa, QStringLiteral("--answer-sheet"),
                      QStringLiteral("--dpi"), QStringLiteral("50")});
        QCOMPARE(s.kod, 1);
        QVERIFY2(s.hata.split(u'\n').contains(cikti[0]), qPrintable(s.hata));
        QVERIFY(QFile::exists(sayfa));
    }

    // render --answer-sheet takes the notes of the file beside the form and
    // says on stderr what check says of them; the layout proof stays as it
    // was, notes or not.
    void cevapKagidi()
    {
        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("SINAV.FMT"));
        // Both reference pictures must be rendered while the form has no notes file; the notes are
        // written only afterwards.
        fmtDosyasiYaz(fmt, Form);
        const QString notsuz = dizin.filePath(QStringLiteral("notsuz.png"));
        const QString kanit = dizin.filePath(QStringLiteral("kanit.png"));
        const QStringList cevap{QStringLiteral("--answer-sheet"), QStringLiteral("--dpi"), QStringLiteral("50")};
        Sonuc s = calistir(QStringList{QStringLiteral("render"), fmt, QStringLiteral("-o"), notsuz} + cevap);
        QCOMPARE(s.kod, 0);
        s = calistir({QStringLiteral("render"), fmt, QStringLiteral("-o"), kanit, QStringLiteral("--dpi"),
                      QStringLiteral("50")});
        QCOMPARE(s.kod, 0);

        SayfaNotlari notlar;
        notlar.metinler << MetinBlogu{QRect(20, 0, 10, 2), QStringLiteral("Deneme Sınavı"), 14.0, true};
        AlanNotu a;
        a.baslikHucreleri = QRect(3, 50, 4, 1);   // over NO's bubbles
        notlar.alanlar.insert(2, a);
        formuNotlariylaYaz(fmt, Form, notlar);

        const QString notlu = dizin.filePath(QStringLiteral("notlu.png"));
        s = calistir(QStringList{QStringLiteral("render"), fmt, QStringLiteral("-o"), notlu} + cevap);
        // A problem in the notes sets the exit code but does not stop the rendering: the picture
        // must still be there.
        QCOMPARE(s.kod, 1);
        QVERIFY2(s.hata.contains(fmt + QStringLiteral(":3: \"ŞUBE\" alanının başlığı")), qPrintable(s.hata));
        QVERIFY(QFile::exists(notlu));

        const QString kanit2 = dizin.filePath(QStringLiteral("kanit2.png"));
        s = calistir({QStringLiteral("render"), fmt, QStringLiteral("-o"), kanit2, QStringLiteral("--dpi"),
                      QStringLiteral("50")});
        QCOMPARE(s.kod, 0);
        QCOMPARE(s.hata, QString());
        // Compared byte for byte, so both proofs need the same dpi, and output that varied between
        // runs would fail here.
        QCOMPARE(baytlar(kanit2), baytlar(kanit));
    }
};

QTEST_GUILESS_MAIN(TestNotDenetimKomutu)
#include "test_notdenetimkomutu.moc"
