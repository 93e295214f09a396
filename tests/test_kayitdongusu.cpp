// A save is a fixed point: opening what was saved and saving it again writes
// the same text, and a design opened and closed twice writes what it wrote
// once. Lines that would drift on every cycle (a line cut short, a number of
// one digit shifting the fixed positions, a "[" in the data) are written
// mended by the first save; well-formed lines keep their bytes.
#include "document/AlanOzeti.h"
#include "document/FmtDocument.h"
#include "document/FmtError.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"
#include "support/KayitDongusu.h"

#include <QtTest>

#include <optional>

namespace {

using kayitDongusu::acipKaydet;
using kayitDongusu::tasarimdanGecir;

const QString Baslik = QStringLiteral("30=48=3=D=S");

} // namespace

class TestKayitDongusu : public QObject
{
    Q_OBJECT

private slots:
    void kayit_data();
    void kayit();
    void tasarim_data();
    void tasarim();
};

void TestKayitDongusu::kayit_data()
{
    QTest::addColumn<QStringList>("satirlar");
    QTest::addColumn<QStringList>("kaydedilen");   // what the first save writes

    const QString numara = QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]");
    QTest::newRow("well-formed, suffix dropped")
        << QStringList{Baslik, numara + "~21", "01=01=13=16=H=Y=ABCD=X=[K]"}
        << QStringList{Baslik, numara, "01=01=13=16=H=Y=ABCD=X=[K]"};
    // The name swallowed the rest of the line: it grew by "=H=~==X=[A" on
    // every save.
    QTest::newRow("bracket in a number") << QStringList{Baslik, "80=99=-1=[A=H=~==X=[A=XB~]"}
                                         << QStringList{Baslik, "80=99=-1= A=H=~==X=[A=H=~==X=[A=XB~]"};
    // It grew by "==X=[" on every save.
    QTest::newRow("empty letter and layout") << QStringList{Baslik, "05=05===H===X=[]"}
                                             << QStringList{Baslik, "05=05=======H=Y==X=[]"};
    // It became "…H===X=[]", then "…H====X=[]".
    QTest::newRow("positions only") << QStringList{Baslik, "05=14=03=10"}
                                    << QStringList{Baslik, "05=14=03=10=H=Y==X=[]"};
    QTest::newRow("short line") << QStringList{Baslik, "05=14=03"} << QStringList{Baslik, "05=14=03=  =H=Y==X=[]"};
    QTest::newRow("bracket in the data") << QStringList{Baslik, "01=01=01=03=H=Y=A[B=X=[N]"}
                                         << QStringList{Baslik, "01=01=01=03=H=Y=A B=X=[B=X=[N]"};
    // The opening stops at the empty line: the rows after it are written
    // empty, as the table's empty row is, and stay so.
    QTest::newRow("empty line stops the table")
        << QStringList{Baslik, "01=01=01=03=H=Y=ABC=X=[N]", "", "02=02=01=01=H=Y=A=X=[M]"}
        << QStringList{Baslik, "01=01=01=03=H=Y=ABC=X=[N]", "====H===X=[]", "====H===X=[]"};
    // What an entirely empty row is written as reads back as another row,
    // which is written as that line again.
    QTest::newRow("the empty row's line")
        << QStringList{Baslik, "01=01=01=03=H=Y=ABC=X=[N]", "====H===X=[]", "02=02=01=01=H=Y=A=X=[M]"}
        << QStringList{Baslik, "01=01=01=03=H=Y=ABC=X=[N]", "====H===X=[]", "====H===X=[]"};
    QTest::newRow("header shorter than its layout")
        << QStringList{"6", "01=01=01=03=H=Y=ABC=X=[N]"} << QStringList{"06=  =3=D=", "01=01=01=03=H=Y=ABC=X=[N]"};
}

void TestKayitDongusu::kayit()
{
    QFETCH(QStringList, satirlar);
    QFETCH(QStringList, kaydedilen);
    const QStringList bir = acipKaydet(satirlar);
    QCOMPARE(bir, kaydedilen);
    QCOMPARE(acipKaydet(bir), bir);
}

void TestKayitDongusu::tasarim_data()
{
    QTest::addColumn<QStringList>("satirlar");
    QTest::addColumn<QStringList>("geriYazilan");   // what the first closing writes

    QTest::newRow("well-formed") << QStringList{Baslik, "03=05=41=39=H=D=ABC=X=[NUMARA]~11"}
                                 << QStringList{Baslik, "03=05=41=39=H=D=ABC=X=[NUMARA]~11"};
    // Its direction contradicted its columns, which placed it beyond them
    // and wrote it back as "30=30=-1=-53=…", then "30=30=-1=-5======ABC…"
    // with the letter and layout lost. The numbers give the direction: the
    // columns come back as they were, the rows cut back at the form's last.
    QTest::newRow("field far off the sheet") << QStringList{Baslik, "80=99=-1=51=H=Y=ABC=X=[A]~2"}
                                             << QStringList{Baslik, "30=30=-1=51=H=Y=ABC=X=[A]~12"};
    // A "~" in the name is no direction: "…=X=[A~]~]~" lost the direction.
    QTest::newRow("~ in the name") << QStringList{Baslik, "03=05=39=41=H=D=ABC=X=[A~]~12"}
                                   << QStringList{Baslik, "03=05=39=41=H=D=ABC=X=[A~]~12"};
    QTest::newRow("positions only") << QStringList{Baslik, "03=05=41=39"}
                                    << QStringList{Baslik, "03=05=41=39=H=Y==X=[]~"};
    QTest::newRow("bracket in the data") << QStringList{Baslik, "01=01=41=39=H=Y=A[B=X=[N]"}
                                         << QStringList{Baslik, "01=01=41=39=H=Y=A B=X=[B=X=[N]~"};
}

void TestKayitDongusu::tasarim()
{
    QFETCH(QStringList, satirlar);
    QFETCH(QStringList, geriYazilan);
    const std::optional<QStringList> bir = tasarimdanGecir(satirlar);
    QVERIFY(bir);
    QCOMPARE(*bir, geriYazilan);
    const std::optional<QStringList> iki = tasarimdanGecir(*bir);
    QVERIFY(iki);
    QCOMPARE(*iki, *bir);
}

QTEST_GUILESS_MAIN(TestKayitDongusu)
#include "test_kayitdongusu.moc"
