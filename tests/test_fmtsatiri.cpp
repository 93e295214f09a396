/*
 * Runs table-driven checks on the padding helpers and on the records for a form's header and field
 * lines. Each slot ending in _data fills rows that Qt Test feeds one at a time to the slot of the
 * same name without the suffix, which reads them with QFETCH; the column names and the QFETCH
 * variable names must therefore agree. The header and field tests go from text to parts and, where
 * a row asks for it, back to text. The later slots cover the end of the data, the mending of parts
 * that would not read back, and a record filled without reading any line.
 */
#include "document/FmtSatiri.h"

#include <QtTest>

// The header and field lines read into their parts and composed again. Every
// line the program writes must come back byte for byte; a line it did not
// write is read by the same fixed positions and markers, never refused.
class TestFmtSatiri : public QObject
{
    Q_OBJECT

private slots:
    // Sets three padding rules side by side. They agree on one and two characters and part on the
    // empty value and on longer ones, so those rows show which helper may replace which.
    void sifirEkleme_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("ikiHane");
        QTest::addColumn<QString>("kisaysa");
        QTest::addColumn<QString>("ikiDegilse");
        // IkiHane leaves an empty value empty, while the other two put a single "0" before it and
        // so give one character, not two.
        QTest::newRow("empty") << "" << "" << "0" << "0";
        QTest::newRow("one digit") << "7" << "07" << "07" << "07";
        QTest::newRow("two digits") << "12" << "12" << "12" << "12";
        // Only ikiDegilseSifirEkle pads here: it adds a zero to whatever is not exactly two
        // characters long, so "123" becomes "0123".
        QTest::newRow("three digits") << "123" << "123" << "123" << "0123";
        // The length counts, not the number: "-4" is already two characters, so no rule adds a
        // zero.
        QTest::newRow("minus and digit") << "-4" << "-4" << "-4" << "-4";
    }

    void sifirEkleme()
    {
        QFETCH(QString, deger);
        QFETCH(QString, ikiHane);
        QFETCH(QString, kisaysa);
        QFETCH(QString, ikiDegilse);
        QCOMPARE(IkiHane(deger), ikiHane);
        QCOMPARE(kisaysaSifirEkle(deger), kisaysa);
        QCOMPARE(ikiDegilseSifirEkle(deger), ikiDegilse);
    }

    void baslik_data()
    {
        QTest::addColumn<QString>("satir");
        // TM count, column count, digit, side, form name.
        QTest::addColumn<QStringList>("parcalar");
        QTest::addColumn<bool>("tmSolda");
        // True where composing must give the line back exactly. A false row leaves yaz()
        // unchecked; it does not claim that the result differs.
        QTest::addColumn<bool>("geriVerir");
        QTest::newRow("table's header") << "60=48=3=T=SINAV" << QStringList{"60", "48", "3", "T", "SINAV"} << true
                                        << true;
        // The separator after the side is written even when the name is empty. The "no name
        // separator" row below also reads to an empty name but lacks that "=", so it is not
        // compared when composed.
        QTest::newRow("new form header") << "60=48=4=D=" << QStringList{"60", "48", "4", "D", ""} << false << true;
        // The name is everything from index 10 on, after the fixed positions 0-1, 3-4, 6 and 8, so
        // an "=" inside it does not split it.
        QTest::newRow("Turkish name with separators")
            << QString::fromUtf8("35=50=3=T=ÖĞRENCİ = 2. DÖNEM")
            << QStringList{"35", "50", "3", "T", QString::fromUtf8("ÖĞRENCİ = 2. DÖNEM")} << true << true;
        QTest::newRow("empty") << "" << QStringList{"", "", "", "", ""} << false << false;
        QTest::newRow("counts only") << "60=48" << QStringList{"60", "48", "", "", ""} << false << false;
        QTest::newRow("no name separator") << "60=48=3=T" << QStringList{"60", "48", "3", "T", ""} << true << false;
        // A one-digit count shifts every later position: the side is lost.
        QTest::newRow("one-digit count") << "6=48=3=T=X" << QStringList{"6=", "8=", "=", "=", ""} << false << false;
    }

    void baslik()
    {
        QFETCH(QString, satir);
        QFETCH(QStringList, parcalar);
        QFETCH(bool, tmSolda);
        QFETCH(bool, geriVerir);
        const FmtBasligi b = FmtBasligi::oku(satir);
        // The extra parentheses are needed because QCOMPARE is a macro: without them the commas in
        // the braces would split its arguments.
        QCOMPARE((QStringList{b.tmSayi, b.sutunSayisi, b.surum, b.taraf, b.formAdi}), parcalar);
        QCOMPARE(b.tmSolda(), tmSolda);
        if (geriVerir)
            QCOMPARE(b.yaz(), satir);
    }

    void alanSatiri_data()
    {
        QTest::addColumn<QString>("satir");
        // Rows, columns, letter, layout, data, name, direction.
        QTest::addColumn<QStringList>("parcalar");
        // Tells whether a "~" follows the closing bracket. It is kept apart from the direction,
        // because "]" and "]~" both read to an empty direction but must be written back
        // differently.
        QTest::addColumn<bool>("yonEki");
        QTest::addColumn<bool>("geriVerir");
        // The positions sit at indexes 0-1, 3-4, 6-7 and 9-10, the letter at 12, the layout at 14,
        // and the data starts at 16.
        const QStringList numara{"05", "14", "03", "10", "H", "D", "0123456789", "NUMARA", ""};
        QTest::newRow("saved from the table") << "05=14=03=10=H=D=0123456789=X=[NUMARA]" << numara << false << true;
        QStringList yonlu = numara;
        yonlu.last() = "21";
        QTest::newRow("written back with a direction") << "05=14=03=10=H=D=0123456789=X=[NUMARA]~21" << yonlu
                                                       << true << true;
        QTest::newRow("written back before a direction was set")
            << "05=14=03=10=H=D=0123456789=X=[NUMARA]~" << numara << true << true;
        QTest::newRow("Turkish data and name")
            << QString::fromUtf8("21=40=12=40=H=Y=ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ=X=[ADI SOYADI]~12")
            << QStringList{"21", "40", "12", "40", "H", "Y", QString::fromUtf8("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"),
                           "ADI SOYADI", "12"}
            << true << true;
        // An "X" in the data is no marker unless "=" stands before it.
        QTest::newRow("data ending in X") << "03=03=43=41=H=Y=VWX=X=[K]~11"
                                          << QStringList{"03", "03", "43", "41", "H", "Y", "VWX", "K", "11"} << true
                                          << true;
        // The separator at index 15 and the data's first letter already form "=X", so that pair
        // alone must not be taken for the end of the data.
        QTest::newRow("data starting with X") << "01=01=01=03=H=Y=XYZ=X=[N]"
                                              << QStringList{"01", "01", "01", "03", "H", "Y", "XYZ", "N", ""}
                                              << false << true;
        // With no data the marker starts at index 16, right where data would begin, which gives
        // the double "=".
        QTest::newRow("empty data and name") << "01=05=01=01=H=Y==X=[]"
                                             << QStringList{"01", "05", "01", "01", "H", "Y", "", "", ""} << false
                                             << true;
        // Lines the program never writes: read by the same rules, not refused.
        QTest::newRow("longer direction") << "05=14=03=10=H=D=AB=X=[AD]~123"
                                          << QStringList{"05", "14", "03", "10", "H", "D", "AB", "AD", "12"} << true
                                          << false;
        // Without a closing bracket the name reads as empty, although "NO" is there; the data
        // before the marker is still kept.
        QTest::newRow("cut before the name's end") << "01=01=01=10=H=D=0123456789=X=[NO"
                                                   << QStringList{"01", "01", "01", "10", "H", "D", "0123456789", "",
                                                                  ""}
                                                   << false << false;
        QTest::newRow("cut inside the marker") << "05=14=03=10=H=Y=AB=X"
                                               << QStringList{"05", "14", "03", "10", "H", "Y", "", "", ""} << false
                                               << false;
        // The data still ends before "=X=" although "]" follows it, but a "]" that comes before
        // the "[" encloses no name.
        QTest::newRow("closing bracket first") << "05=14=03=10=H=D=01=X=]AD["
                                               << QStringList{"05", "14", "03", "10", "H", "D", "01", "", ""}
                                               << false << false;
        // What the table composes for an entirely empty row does not read back
        // as one: its fixed positions hold separators.
        QTest::newRow("entirely empty row") << "====H===X=[]" << QStringList{"==", "=H", "==", "=[", "", "", "", "", ""}
                                            << false << false;
        QTest::newRow("short line") << "05=14" << QStringList{"05", "14", "", "", "", "", "", "", ""} << false
                                    << false;
        QTest::newRow("one character") << "5" << QStringList{"5", "", "", "", "", "", "", "", ""} << false << false;
        QTest::newRow("empty line") << "" << QStringList{"", "", "", "", "", "", "", "", ""} << false << false;
    }

    void alanSatiri()
    {
        QFETCH(QString, satir);
        QFETCH(QStringList, parcalar);
        QFETCH(bool, yonEki);
        QFETCH(bool, geriVerir);
        const FmtAlanSatiri a = FmtAlanSatiri::oku(satir);
        QCOMPARE((QStringList{a.basSatir, a.sonSatir, a.basSutun, a.sonSutun, a.harf, a.dizilim, a.veri, a.ad,
                              a.yon}),
                 parcalar);
        QCOMPARE(a.yonEki, yonEki);
        if (geriVerir) {
            QCOMPARE(a.yaz(), satir);
            // The view must report the length of the composed line, counted in QString's UTF-16
            // units and not in bytes, which matters for the Turkish rows.
            QCOMPARE(a.gorunum().uzunluk(), satir.size());
        }
    }

    // The two rules for where the data characters end, side by side: they
    // part only on a line cut inside its "=X=[" marker.
    void veriSonu_data()
    {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("tablonun");     // veriGorunumu
        QTest::addColumn<QString>("tasarimin");    // veriGorunumuSonaKadar
        // Exactly 16 characters, so whatever a row appends starts at the first data position.
        const QString bas = QStringLiteral("01=02=03=04=H=D=");
        QTest::newRow("whole line") << bas + "AB=X=[N]" << "AB" << "AB";
        QTest::newRow("marker and bracket") << bas + "AB=X=[" << "AB" << "AB";
        // Here the rules part: veriGorunumu gives nothing for an incomplete marker, while
        // veriGorunumuSonaKadar accepts "=X" as the end and gives "AB".
        QTest::newRow("cut after =X") << bas + "AB=X" << "" << "AB";
        QTest::newRow("cut after =X=") << bas + "AB=X=" << "" << "AB";
        QTest::newRow("no marker") << bas + "AB" << "" << "";
        QTest::newRow("X in the data") << bas + "VWX=X=[N]" << "VWX" << "VWX";
        QTest::newRow("short line") << "01=02" << "" << "";
    }

    void veriSonu()
    {
        QFETCH(QString, satir);
        QFETCH(QString, tablonun);
        QFETCH(QString, tasarimin);
        QCOMPARE(veriGorunumu(satir).toString(), tablonun);
        QCOMPARE(veriGorunumuSonaKadar(satir).toString(), tasarimin);
        // Ties the record to the first rule: the data oku() stores must be what veriGorunumu
        // finds, also on cut lines.
        QCOMPARE(FmtAlanSatiri::oku(satir).veri, tablonun);
    }

    // Parts that would not read back are mended into parts that do, and a
    // line composed from the mended parts reads back as them; parts that read
    // back are left as they are.
    void onarma_data()
    {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("onarilmis");
        QTest::newRow("well-formed") << "05=14=03=10=H=D=0123456789=X=[NUMARA]~11"
                                     << "05=14=03=10=H=D=0123456789=X=[NUMARA]~11";
        QTest::newRow("~ in the name") << "05=14=03=10=H=D=AB=X=[A~]~12" << "05=14=03=10=H=D=AB=X=[A~]~12";
        // A missing letter and layout are filled with "H" and "Y", and the empty data and name
        // still get their marker and brackets.
        QTest::newRow("positions only") << "05=14=03=10" << "05=14=03=10=H=Y==X=[]";
        // The lone digit is padded to "05" and each missing position becomes two spaces, so the
        // parts after them stay at their fixed indexes.
        QTest::newRow("one position") << "5" << "05=  =  =  =H=Y==X=[]";
        // The name starts after the first "[" of the line, here at index 9, so it reads as
        // "A=H=~==X=[A=XB~". Mending turns the bracket in the position into a space, which makes
        // the marker's bracket the first one; the "[" inside the name can then stay.
        QTest::newRow("bracket in a position") << "80=99=-1=[A=H=~==X=[A=XB~]" << "80=99=-1= A=H=~==X=[A=H=~==X=[A=XB~]";
        // Read, the name is what stands between the data's brackets.
        QTest::newRow("brackets in the data") << "01=01=01=03=H=Y=A[B]C=X=[N]" << "01=01=01=03=H=Y=A B C=X=[B]";
        // Reading already cut the direction to "12", so the third character is gone before mending
        // starts.
        QTest::newRow("longer direction") << "05=14=03=10=H=D=AB=X=[AD]~123" << "05=14=03=10=H=D=AB=X=[AD]~12";
    }

    void onarma()
    {
        QFETCH(QString, satir);
        QFETCH(QString, onarilmis);
        const FmtAlanSatiri a = FmtAlanSatiri::oku(satir).onarilmis();
        QCOMPARE(a.yaz(), onarilmis);
        QVERIFY(a.gorunum().geriOkunur());
        const FmtAlanSatiri geri = FmtAlanSatiri::oku(onarilmis);
        QCOMPARE(geri.yaz(), onarilmis);
        // Mending must settle in one pass: mending a line that was already mended changes nothing.
        QCOMPARE(geri.onarilmis().yaz(), onarilmis);
    }

    // A record filled by hand, as the write-back and the table fill one.
    void yeniAlanSatiri()
    {
        // The letter is not set below, yet "H" is expected in the composed line, so a new record
        // must start with it, and with yonEki false, since no "~" is written at first.
        FmtAlanSatiri a;
        // Positions are padded before they are stored, because a one-character "5" would shift
        // every later part when the line is read.
        a.basSatir = IkiHane(QStringLiteral("5"));
        a.sonSatir = IkiHane(QStringLiteral("14"));
        a.basSutun = IkiHane(QStringLiteral("3"));
        a.sonSutun = IkiHane(QStringLiteral("10"));
        a.dizilim = QStringLiteral("D");
        a.veri = QStringLiteral("0123456789");
        a.ad = QStringLiteral("NUMARA");
        QCOMPARE(a.yaz(), QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]"));
        // The flag alone writes the "~", even while the direction is still empty.
        a.yonEki = true;
        QCOMPARE(a.yaz(), QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]~"));
        a.yon = QStringLiteral("22");
        QCOMPARE(a.yaz(), QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]~22"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestFmtSatiri)
#include "test_fmtsatiri.moc"
