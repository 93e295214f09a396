// read and split run as a user runs them: the built program as a process,
// on scans made in the test from the form's own printed page.

#include "document/FmtDosyasi.h"
#include "support/TaramaUretici.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

using namespace taramaUretici;

namespace {

struct Sonuc
{
    int kod = -1;
    QString hata;
};

Sonuc calistir(const QStringList &argumanlar)
{
    QProcess p;
    QProcessEnvironment ortam;
    ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    ortam.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    p.setProcessEnvironment(ortam);
    p.start(QStringLiteral(VM_PROGRAM), argumanlar);
    Sonuc s;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return s;
    s.kod = p.exitCode();
    s.hata = QString::fromUtf8(p.readAllStandardError());
    return s;
}

QByteArray icerik(const QString &ad)
{
    QFile f(ad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A number field, and a field of Turkish letters so the code page shows.
const QStringList FormSatirlari = {
    QStringLiteral("30=48=3=D=SINAV"),
    QStringLiteral("03=12=02=04=H=D=0123456789=X=[NO]"),
    QStringLiteral("20=20=10=15=H=Y=ÇĞİÖŞÜ=X=[HARF]"),
};

} // namespace

class TestOkumaKomutu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void okurVeSatirlariHizaliTutar();
    void bosVeCokluKarakterSecilir();
    void kullanimHatalari_data();
    void kullanimHatalari();
    void bolerCsvVeXlsx();
    void birDildeBasliklarVeSorunlar_data();
    void birDildeBasliklarVeSorunlar();
    void bolmeninCikisKodu_data();
    void bolmeninCikisKodu();

private:
    QTemporaryDir m_klasor;
    QString m_form, m_iyi, m_cift;
};

void TestOkumaKomutu::initTestCase()
{
    QVERIFY(m_klasor.isValid());
    m_form = m_klasor.filePath(QStringLiteral("form.fmt"));
    fmtDosyasiYaz(m_form, FormSatirlari);
    const taramaUretici::Form f = formKur(FormSatirlari);
    // NO 705, HARF Ş.
    m_iyi = m_klasor.filePath(QStringLiteral("iyi.png"));
    QVERIFY(boz(doluSayfa(f, {isaret(10, 2), isaret(3, 3), isaret(8, 4), isaret(20, 14)}, 150),
                {1, 1, QPointF(), false, 0, 0, 0}, 1)
                .save(m_iyi));
    // NO 1 and 2 in the first place, the rest blank.
    m_cift = m_klasor.filePath(QStringLiteral("cift.jpg"));
    QVERIFY(doluSayfa(f, {isaret(4, 2), isaret(5, 2)}, 150).save(m_cift, nullptr, 90));
}

// One line per sheet in the order given, Windows-1254 with CR LF; a sheet
// that cannot be read leaves an empty line in its place and says why.
void TestOkumaKomutu::okurVeSatirlariHizaliTutar()
{
    const QString cikti = m_klasor.filePath(QStringLiteral("okunan.txt"));
    const QString csv = m_klasor.filePath(QStringLiteral("okunan.csv"));
    const QString yok = m_klasor.filePath(QStringLiteral("yok.png"));
    const Sonuc s = calistir({QStringLiteral("read"), m_form, m_iyi, yok, m_cift, QStringLiteral("-o"), cikti,
                              QStringLiteral("--csv"), csv});
    QCOMPARE(s.kod, 1);
    QCOMPARE(icerik(cikti), QByteArray("705\xDE\r\n\r\n*   \r\n"));
    QVERIFY2(s.hata.contains(yok + QStringLiteral(": dosya açılamadı")), qPrintable(s.hata));
    QVERIFY2(s.hata.contains(m_cift + QStringLiteral(": NO 1. konum: birden çok işaret (12)")), qPrintable(s.hata));
    const QByteArray c = icerik(csv);
    QVERIFY(c.startsWith("\xEF\xBB\xBF\"Dosya\";\"Sayfa\";\"NO\";\"HARF\";\"Sorun\"\r\n"));
    QVERIFY(c.contains(QStringLiteral("\"%1\";\"1\";\"705\";\"Ş\";\"\"\r\n").arg(m_iyi).toUtf8()));

    // All read, doubles included: nothing unread or doubtful.
    QCOMPARE(calistir({QStringLiteral("read"), m_form, m_iyi, m_cift, QStringLiteral("-o"), cikti}).kod, 0);
}

void TestOkumaKomutu::bosVeCokluKarakterSecilir()
{
    const QString cikti = m_klasor.filePath(QStringLiteral("secili.txt"));
    const Sonuc s = calistir({QStringLiteral("read"), m_form, m_cift, QStringLiteral("-o"), cikti,
                              QStringLiteral("--blank"), QStringLiteral("-"), QStringLiteral("--multi"),
                              QStringLiteral("Ç")});
    QCOMPARE(s.kod, 0);
    QCOMPARE(icerik(cikti), QByteArray("\xC7---\r\n"));
}

// Usage and file errors: exit 2, a message, and no output file left behind
// (an existing one untouched).
void TestOkumaKomutu::kullanimHatalari_data()
{
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<QString>("mesaj");
    const QString o = QStringLiteral("-o");
    QTest::newRow("-o yok") << QStringList{QStringLiteral("read"), QStringLiteral("FORM"), QStringLiteral("IYI")} << "read:";
    QTest::newRow("tarama yok") << QStringList{QStringLiteral("read"), QStringLiteral("FORM"), o, QStringLiteral("CIKTI")} << "read:";
    QTest::newRow("iki karakterli --blank")
        << QStringList{QStringLiteral("read"), QStringLiteral("FORM"), QStringLiteral("IYI"), o, QStringLiteral("CIKTI"),
                       QStringLiteral("--blank"), QStringLiteral("ab")}
        << "--blank";
    QTest::newRow("kod sayfasında olmayan --multi")
        << QStringList{QStringLiteral("read"), QStringLiteral("FORM"), QStringLiteral("IYI"), o, QStringLiteral("CIKTI"),
                       QStringLiteral("--multi"), QStringLiteral("ア")}
        << "--multi";
    QTest::newRow("form yok") << QStringList{QStringLiteral("read"), QStringLiteral("YOK"), QStringLiteral("IYI"), o,
                                             QStringLiteral("CIKTI")}
                              << "Cannot open file";
    QTest::newRow("split uzantısı") << QStringList{QStringLiteral("split"), QStringLiteral("FORM"), QStringLiteral("IYI"),
                                                   o, QStringLiteral("CIKTI")}
                                    << ".csv ya da .xlsx";
    QTest::newRow("split --blank") << QStringList{QStringLiteral("split"), QStringLiteral("FORM"), QStringLiteral("IYI"),
                                                  o, QStringLiteral("CIKTI.csv"), QStringLiteral("--blank"), QStringLiteral("x")}
                                   << "yalnız read";
}

void TestOkumaKomutu::kullanimHatalari()
{
    QFETCH(QStringList, argumanlar);
    QFETCH(QString, mesaj);
    const QString cikti = m_klasor.filePath(QStringLiteral("hata-%1").arg(QTest::currentDataTag()));
    for (QString &a : argumanlar) {
        if (a == QLatin1String("FORM"))
            a = m_form;
        else if (a == QLatin1String("IYI"))
            a = m_iyi;
        else if (a.startsWith(QLatin1String("CIKTI")))
            a = cikti + a.mid(5);
        else if (a == QLatin1String("YOK"))
            a = m_klasor.filePath(QStringLiteral("yok.fmt"));
    }
    const Sonuc s = calistir(argumanlar);
    QCOMPARE(s.kod, 2);
    QVERIFY2(s.hata.contains(mesaj), qPrintable(s.hata));
    QVERIFY(!QFile::exists(cikti));
    QVERIFY(!QFile::exists(cikti + QStringLiteral(".csv")));
}

// The reader's output cut into the fields' columns: rows of the wrong length
// and characters that are not the field's are named and marked; the CSV is
// UTF-8 with a byte order mark, the workbook a complete XLSX.
void TestOkumaKomutu::bolerCsvVeXlsx()
{
    const QString girdi = m_klasor.filePath(QStringLiteral("okuyucu.txt"));
    fmtDosyasiYaz(girdi, {QStringLiteral("705Ş"), QString(), QStringLiteral("*1 Ç"), QStringLiteral("7X5 ")});
    const QString csv = m_klasor.filePath(QStringLiteral("bolunmus.csv"));
    const Sonuc s = calistir({QStringLiteral("split"), m_form, girdi, QStringLiteral("-o"), csv});
    QCOMPARE(s.kod, 1);
    QVERIFY2(s.hata.contains(girdi + QStringLiteral(":2: uzunluk 0, kayıt 4 karakter olmalı")), qPrintable(s.hata));
    QVERIFY2(s.hata.contains(girdi + QStringLiteral(":4: alanın verisinde olmayan karakter: NO")), qPrintable(s.hata));
    // Two marks in one place: the sheet was read, the answer cannot be.
    QVERIFY2(s.hata.contains(girdi + QStringLiteral(":3: birden çok işaret: NO (1)")), qPrintable(s.hata));
    QVERIFY2(!s.hata.contains(girdi + QStringLiteral(":1:")), qPrintable(s.hata));
    QCOMPARE(icerik(csv), QStringLiteral("\uFEFF\"NO\";\"HARF\";\"Sorun\"\r\n"
                                         "\"705\";\"Ş\";\"\"\r\n"
                                         "\"\";\"\";\"uzunluk 0, kayıt 4 karakter olmalı\"\r\n"
                                         "\"*1 \";\"Ç\";\"birden çok işaret: NO (1)\"\r\n"
                                         "\"7X5\";\" \";\"alanın verisinde olmayan karakter: NO\"\r\n")
                              .toUtf8());

    const QString xlsx = m_klasor.filePath(QStringLiteral("bolunmus.xlsx"));
    QCOMPARE(calistir({QStringLiteral("split"), m_form, girdi, QStringLiteral("-o"), xlsx}).kod, 1);
    // A new workbook gets a new file's permissions, as the CSV beside it,
    // not the owner-only ones of the temporary it was written to.
    QCOMPARE(QFileInfo(xlsx).permissions(), QFileInfo(csv).permissions());
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/sharedStrings.xml")});
    if (!unzip.waitForFinished(30000))
        QSKIP("unzip is needed to look into the workbook");
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    QVERIFY2(xml.contains(QStringLiteral("<t>Ş</t>")), qPrintable(xml));
    QVERIFY(xml.contains(QStringLiteral("<t>705</t>")));
    // Nothing of the temporary file is left beside it.
    QCOMPARE(QDir(m_klasor.path()).entryList({QStringLiteral(".*xlsx*")}, QDir::Files | QDir::Hidden), QStringList());
}

// The table's headings and a double mark's message are in one language,
// the interface's: in English nothing Turkish but the fields' names, in
// Turkish no English word.
void TestOkumaKomutu::birDildeBasliklarVeSorunlar_data()
{
    QTest::addColumn<QString>("dil");
    QTest::addColumn<QByteArray>("basliklar");
    QTest::addColumn<QString>("ikili");
    QTest::addColumn<QString>("bolunmusBaslik");
    QTest::newRow("English") << QStringLiteral("en") << QByteArray("\xEF\xBB\xBF\"File\";\"Page\";\"NO\";\"HARF\";\"Problem\"\r\n")
                             << QStringLiteral("NO position 1: more than one mark (12)")
                             << QStringLiteral("\uFEFF\"NO\";\"HARF\";\"Problem\"\r\n");
    QTest::newRow("Turkish") << QStringLiteral("tr") << QByteArray("\xEF\xBB\xBF\"Dosya\";\"Sayfa\";\"NO\";\"HARF\";\"Sorun\"\r\n")
                             << QStringLiteral("NO 1. konum: birden çok işaret (12)")
                             << QStringLiteral("\uFEFF\"NO\";\"HARF\";\"Sorun\"\r\n");
}

void TestOkumaKomutu::birDildeBasliklarVeSorunlar()
{
    QFETCH(QString, dil);
    QFETCH(QByteArray, basliklar);
    QFETCH(QString, ikili);
    QFETCH(QString, bolunmusBaslik);
    const QString cikti = m_klasor.filePath(QStringLiteral("dil-%1.txt").arg(dil));
    const QString csv = m_klasor.filePath(QStringLiteral("dil-%1.csv").arg(dil));
    const Sonuc s = calistir({QStringLiteral("--lang"), dil, QStringLiteral("read"), m_form, m_cift,
                              QStringLiteral("-o"), cikti, QStringLiteral("--csv"), csv});
    QCOMPARE(s.kod, 0);
    QVERIFY2(s.hata.contains(m_cift + QStringLiteral(": ") + ikili), qPrintable(s.hata));
    const QByteArray c = icerik(csv);
    QVERIFY2(c.startsWith(basliklar), c.constData());
    QVERIFY2(c.contains(ikili.toUtf8()), c.constData());

    const QString bolunmus = m_klasor.filePath(QStringLiteral("dil-%1-bolunmus.csv").arg(dil));
    calistir({QStringLiteral("--lang"), dil, QStringLiteral("split"), m_form, cikti, QStringLiteral("-o"), bolunmus});
    QVERIFY2(icerik(bolunmus).startsWith(bolunmusBaslik.toUtf8()), icerik(bolunmus).constData());
}

// split exits 1 for a double mark alone, as for any other problem, and says
// which record and field on stderr; blanks are no problem.
void TestOkumaKomutu::bolmeninCikisKodu_data()
{
    QTest::addColumn<QString>("kayit");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("a whole record") << "705Ş" << 0 << "";
    QTest::newRow("all blank") << "    " << 0 << "";
    QTest::newRow("a double mark alone") << "7*5Ş" << 1 << ":1: birden çok işaret: NO (2)";
    QTest::newRow("double marks in two fields") << "7*5*" << 1 << ":1: birden çok işaret: NO (2); HARF (1)";
}

void TestOkumaKomutu::bolmeninCikisKodu()
{
    QFETCH(QString, kayit);
    QFETCH(int, kod);
    QFETCH(QString, mesaj);
    QTemporaryDir dizin;
    const QString girdi = dizin.filePath(QStringLiteral("okuyucu.txt"));
    fmtDosyasiYaz(girdi, {kayit});
    const Sonuc s = calistir({QStringLiteral("split"), m_form, girdi, QStringLiteral("-o"), dizin.filePath(QStringLiteral("t.csv"))});
    QCOMPARE(s.kod, kod);
    if (mesaj.isEmpty())
        QVERIFY2(s.hata.isEmpty(), qPrintable(s.hata));
    else
        QVERIFY2(s.hata.contains(girdi + mesaj), qPrintable(s.hata));
}

QTEST_MAIN(TestOkumaKomutu)
#include "test_okumakomutu.moc"
