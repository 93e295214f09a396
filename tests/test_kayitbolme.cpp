// The reader's output cut into named fields, and the CSV cell rules.

#include "scan/KayitBolme.h"

#include "document/FmtError.h"
#include "support/DosyaBoyutuSiniri.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestKayitBolme : public QObject
{
    Q_OBJECT

private slots:
    void alanlarTablodakiGibi();
    void birdenCokIsaret_data();
    void birdenCokIsaret();
    void csvHucreleri_data();
    void csvHucreleri();
    void sinirdaEskiDosyaKalir_data();
    void sinirdaEskiDosyaKalir();
};

// Starts and lengths are the table's: fields end to end in line order,
// whatever order their rows and columns run in.
void TestKayitBolme::alanlarTablodakiGibi()
{
    const QList<tarama::KayitAlani> a = tarama::kayitAlanlari(
        {QStringLiteral("60=48=3=T=S"), QStringLiteral("14=05=10=03=H=D=0123456789=X=[NO]~22"),
         QStringLiteral("01=05=01=01=H=Y=AB=X=[C]")});
    QCOMPARE(a.size(), 2);
    QCOMPARE(a[0].ad, QStringLiteral("NO"));
    QCOMPARE(a[0].baslangic, 1);
    QCOMPARE(a[0].uzunluk, 8);
    QCOMPARE(a[1].baslangic, 9);
    QCOMPARE(a[1].uzunluk, 5);
    QCOMPARE(tarama::kayitUzunlugu(a), 13);

    const tarama::BolunmusKayit k = tarama::kayitBol(QStringLiteral("12 4*678AB?  "), a);
    QCOMPARE(k.degerler, (QStringList{QStringLiteral("12 4*678"), QStringLiteral("AB?  ")}));
    QCOMPARE(k.gecersiz, (QList<bool>{false, true}));
    QVERIFY(!k.uzunlukHatali);
    const tarama::BolunmusKayit kisa = tarama::kayitBol(QStringLiteral("1234"), a);
    QVERIFY(kisa.uzunlukHatali);
    QCOMPARE(kisa.degerler, (QStringList{QStringLiteral("1234"), QString()}));
}

// Two or more marks in one place are a problem of their own, named with the
// field and its places, and the field's cell is marked; a blank never is
// one. A field whose own characters hold the multi character reads it as
// its data.
void TestKayitBolme::birdenCokIsaret_data()
{
    QTest::addColumn<QString>("kayit");
    QTest::addColumn<QString>("coklu");
    QTest::addColumn<QString>("sorun");
    QTest::addColumn<QList<bool>>("isaretli");
    QTest::newRow("one field, two places")
        << "*2*AB" << "*" << "birden çok işaret: NO (1, 3)" << QList<bool>{true, false, true};
    QTest::newRow("two fields") << "1#3#B" << "#" << "birden çok işaret: NO (2); C (1)" << QList<bool>{};
    QTest::newRow("blanks only") << "     " << "*" << "" << QList<bool>{false, false, false};
    QTest::newRow("with a character not of the field")
        << "1*3?B" << "*"
        << "alanın verisinde olmayan karakter: C; birden çok işaret: NO (2)" << QList<bool>{true, true, true};
    QTest::newRow("another multi character") << "1#3AB" << "#" << "birden çok işaret: NO (2)"
                                             << QList<bool>{true, false, true};
    QTest::newRow("the star no double mark then") << "1*3AB" << "#" << "alanın verisinde olmayan karakter: NO"
                                                   << QList<bool>{true, false, true};
    QTest::newRow("the star a character of the field") << "123*A" << "*" << "" << QList<bool>{false, false, false};
}

void TestKayitBolme::birdenCokIsaret()
{
    QFETCH(QString, kayit);
    QFETCH(QString, coklu);
    QFETCH(QString, sorun);
    QFETCH(QList<bool>, isaretli);
    // NO three digits, C two of A, B and the star (a "don't know" box).
    const QList<tarama::KayitAlani> a = tarama::kayitAlanlari(
        {QStringLiteral("30=48=3=T="), QStringLiteral("03=12=02=04=H=D=0123456789=X=[NO]"),
         QStringLiteral("20=21=10=11=H=Y=AB*=X=[C]")});
    const tarama::BolunmusKayit k = tarama::kayitBol(kayit, a, u' ', coklu.at(0));
    QCOMPARE(k.sorun, sorun);
    if (coklu == QLatin1String("*")) {
        const tarama::DisaTablo t = tarama::bolunmusTablo({kayit}, a);
        QCOMPARE(t.satirlar.value(0).last(), sorun);
        QCOMPARE(t.isaretli.value(0), isaretli);
        QCOMPARE(t.cokluIsaretli.value(0), sorun.contains(QStringLiteral("birden çok")));
        // Shown in their own colour: the number's cell, never the letters'
        // (wrong or fine) nor "Sorun".
        const bool noIki = sorun.contains(QStringLiteral("NO ("));
        QCOMPARE(t.coklu.value(0), (QList<bool>{noIki, false, false}));
    }
}

// Every cell quoted (a record's leading blanks and zeros are data), quotes
// doubled, and a cell Excel would run as a formula defused.
void TestKayitBolme::csvHucreleri_data()
{
    QTest::addColumn<QString>("hucre");
    QTest::addColumn<QString>("yazilan");
    QTest::newRow("boşluklu") << "  07" << "\"  07\"";
    QTest::newRow("tırnak") << "A\"B" << "\"A\"\"B\"";
    QTest::newRow("noktalı virgül") << "A;B" << "\"A;B\"";
    QTest::newRow("formül") << "=1+2" << "\"'=1+2\"";
    QTest::newRow("artı ile") << "+A1" << "\"'+A1\"";
    QTest::newRow("tek eksi") << "-" << "\"-\"";
    QTest::newRow("Türkçe") << "ĞŞİ" << "\"ĞŞİ\"";
}

void TestKayitBolme::csvHucreleri()
{
    QFETCH(QString, hucre);
    QFETCH(QString, yazilan);
    tarama::DisaTablo t;
    t.basliklar = {QStringLiteral("A")};
    t.satirlar = {{hucre}};
    const QByteArray b = tarama::csvBaytlari(t);
    QVERIFY(b.startsWith("\xEF\xBB\xBF\"A\"\r\n"));
    QCOMPARE(QString::fromUtf8(b.mid(3 + 5)), yazilan + QStringLiteral("\r\n"));
}

// Past the file size limit both writers stop with the reason and keep the
// old file whole, whatever the size of the table: a small one used to sit in
// a buffer until the very end and come out as 0 bytes, a workbook's parts
// pass through scratch files its library does not check.
void TestKayitBolme::sinirdaEskiDosyaKalir_data()
{
    QTest::addColumn<bool>("excel");
    QTest::addColumn<int>("satirSayisi");
    QTest::addColumn<int>("sinir");
    QTest::newRow("CSV, small") << false << 1 << 8;
    QTest::newRow("CSV, large") << false << 20000 << 64 * 1024;
    QTest::newRow("XLSX, small") << true << 1 << 8;
    QTest::newRow("XLSX, a part past the limit") << true << 20000 << 1024 * 1024;
}

void TestKayitBolme::sinirdaEskiDosyaKalir()
{
    QFETCH(bool, excel);
    QFETCH(int, satirSayisi);
    QFETCH(int, sinir);
    QTemporaryDir dizin;
    const QString ad = dizin.filePath(excel ? QStringLiteral("tablo.xlsx") : QStringLiteral("tablo.csv"));
    const QByteArray eski = "eski";
    {
        QFile f(ad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(eski);
    }
    tarama::DisaTablo t;
    t.basliklar = {QStringLiteral("NO"), QStringLiteral("AD"), QStringLiteral("Sorun")};
    for (int i = 0; i < satirSayisi; ++i)
        t.satirlar.append({QString::number(10000000 + i), QStringLiteral("ÇAĞLAYAN %1").arg(i), QString()});
    QString mesaj = QStringLiteral("<no error>");
    {
        DosyaBoyutuSiniri s{rlim_t(sinir)};
        QVERIFY(s.tamam());
        try {
            if (excel)
                tarama::xlsxYaz(ad, t);
            else
                tarama::csvYaz(ad, t);
        } catch (const FmtError &e) {
            mesaj = e.mesaj();
        }
    }
    QVERIFY2(mesaj.startsWith(QStringLiteral("Cannot create file \"%1\". Dosya boyutu sınırı aşıldı").arg(ad)),
             qPrintable(mesaj));
    QFile f(ad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), eski);
    QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(ad).fileName()});
}

QTEST_GUILESS_MAIN(TestKayitBolme)
#include "test_kayitbolme.moc"
