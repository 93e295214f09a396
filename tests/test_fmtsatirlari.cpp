#include "sheet/FmtSatirlari.h"
#include "sheet/SayfaGeometrisi.h"
#include "document/FmtError.h"

#include <QtTest>

#include <map>

// Reading field lines into line records and area rectangles (opening a design)
// and composing them again from the rectangles (closing it). The reader of the
// sheet relies on every character, so whole lines are compared.
class TestFmtSatirlari : public QObject
{
    Q_OBJECT
private slots:
    void satirYazimi_data();
    void satirYazimi();
    void yukleVeGeriYaz_data();
    void yukleVeGeriYaz();
    void satirOkuma_data();
    void satirOkuma();
    void sayiOlmayanKonum_data();
    void sayiOlmayanKonum();
    void geriYazimSirasi();
    void geriYazimYalnizBaslik();
    void yonSayilardan_data();
    void yonSayilardan();
    void sayfaDisinaSurukulen_data();
    void sayfaDisinaSurukulen();
};

namespace {

// The area over sheet rows 3 to 5 and columns 10 to 12 (cells 9..11, 2..4),
// unscrolled.
const QRect ornekAlan = geo::alanDikdortgeni(9, 2, 11, 4);

FmtSatiri kayit(const QString &yon)
{
    FmtSatiri s;
    s[FsHarf] = "H";
    s[FsDuzen] = "D";
    s[FsVeri] = "0123456789";
    s[FsAd] = "NO";
    s[FsYon] = yon;
    return s;
}

} // namespace

void TestFmtSatirlari::satirYazimi_data()
{
    QTest::addColumn<QRect>("alan");
    QTest::addColumn<bool>("tmSolda");
    QTest::addColumn<QString>("yon");
    QTest::addColumn<QString>("beklenen");

    const QString son = "=H=D=0123456789=X=[NO]~";
    QTest::newRow("strip right, 11") << ornekAlan << false << "11" << "03=05=41=39" + son + "11";
    QTest::newRow("strip left, 11") << ornekAlan << true << "11" << "58=56=10=12" + son + "11";
    QTest::newRow("strip right, 21") << ornekAlan << false << "21" << "05=03=41=39" + son + "21";
    QTest::newRow("strip right, 12") << ornekAlan << false << "12" << "03=05=39=41" + son + "12";
    QTest::newRow("strip right, 22") << ornekAlan << false << "22" << "05=03=39=41" + son + "22";
    QTest::newRow("strip left, 21") << ornekAlan << true << "21" << "56=58=10=12" + son + "21";
    QTest::newRow("strip left, 12") << ornekAlan << true << "12" << "58=56=12=10" + son + "12";
    QTest::newRow("strip left, 22") << ornekAlan << true << "22" << "56=58=12=10" + son + "22";
    QTest::newRow("empty direction ends in ]~") << ornekAlan << false << "" << "03=05=41=39" + son;
    QTest::newRow("one character swaps rows only") << ornekAlan << false << "2" << "05=03=41=39" + son + "2";
    // Off the grid the values are written as they come: 0, negative, or past 50.
    QTest::newRow("dragged above the sheet and onto the strip")
        << QRect(0, -34, 17, 17) << false << "11" << "-1=-1=51=51" + son + "11";
    QTest::newRow("strip left, rows below the form")
        << geo::alanDikdortgeni(0, 60, 0, 61) << true << "11" << "00=-1=01=01" + son + "11";
}

void TestFmtSatirlari::satirYazimi()
{
    QFETCH(QRect, alan);
    QFETCH(bool, tmSolda);
    QFETCH(QString, yon);
    QFETCH(QString, beklenen);

    FmtSatiri s = kayit(yon);
    QCOMPARE(geriYazimSatiri(s, alan, 60, tmSolda), beklenen);
    // The record keeps the reader's numbers it was written with.
    QCOMPARE(QStringList({s[0], s[1], s[2], s[3]}).join('='), beklenen.left(beklenen.indexOf("=H=")));
}

// A line as a file holds it, the area it opens as, and the line the design
// gives back when closed at once.
void TestFmtSatirlari::yukleVeGeriYaz_data()
{
    QTest::addColumn<QString>("satir");
    QTest::addColumn<bool>("tmSolda");
    QTest::addColumn<QRect>("alan");
    QTest::addColumn<QString>("geriYazilan");

    const QString son = "=H=D=0123456789=X=[NO]";
    QTest::newRow("strip left, no suffix")
        << "58=56=10=12" + son << true << QRect(170, 34, 51, 51) << "58=56=10=12" + son + "~";
    QTest::newRow("strip right, no suffix")
        << "03=05=41=39" + son << false << QRect(170, 34, 51, 51) << "03=05=41=39" + son + "~";
    // Without a suffix nothing says the field reads upwards: it is placed from
    // its first row down, and comes back in that order.
    QTest::newRow("reversed rows without suffix, strip right")
        << "05=03=41=39" + son << false << QRect(170, 68, 51, 51) << "05=07=41=39" + son + "~";
    for (const bool solda : {false, true}) {
        const std::map<QString, QString> satirlar = solda
            ? std::map<QString, QString>{{"11", "58=56=10=12"}, {"21", "56=58=10=12"},
                                         {"12", "58=56=12=10"}, {"22", "56=58=12=10"}}
            : std::map<QString, QString>{{"11", "03=05=41=39"}, {"21", "05=03=41=39"},
                                         {"12", "03=05=39=41"}, {"22", "05=03=39=41"}};
        for (const auto &[yon, basi] : satirlar) {
            const QString satir = basi + son + "~" + yon;
            QTest::addRow("strip %s, ~%s round trip", solda ? "left" : "right", qPrintable(yon))
                << satir << solda << QRect(170, 34, 51, 51) << satir;
        }
    }
    QTest::newRow("empty suffix kept")
        << "03=05=41=39" + son + "~" << false << QRect(170, 34, 51, 51) << "03=05=41=39" + son + "~";
    QTest::newRow("Turkish data and a long name")
        << "10=10=12=01=H=Y=ABCÇDEFGĞHIİ=X=[ADI SOYADI]~11" << false << QRect(663, 153, 204, 17)
        << "10=10=12=01=H=Y=ABCÇDEFGĞHIİ=X=[ADI SOYADI]~11";
    // Data ending in "X" keeps every character through the round trip.
    QTest::newRow("data ending in X")
        << "03=03=43=41=H=Y=VWX=X=[K]~11" << false << QRect(136, 34, 51, 17) << "03=03=43=41=H=Y=VWX=X=[K]~11";
}

void TestFmtSatirlari::yukleVeGeriYaz()
{
    QFETCH(QString, satir);
    QFETCH(bool, tmSolda);
    QFETCH(QRect, alan);
    QFETCH(QString, geriYazilan);

    FmtSatiri s = yuklenenSatir(satir);
    const QRect r = yuklenenDikdortgen(s, 60, tmSolda);
    QCOMPARE(r, alan);
    QCOMPARE(geriYazimSatiri(s, r, 60, tmSolda), geriYazilan);
}

void TestFmtSatirlari::satirOkuma_data()
{
    QTest::addColumn<QString>("satir");
    QTest::addColumn<QStringList>("sutunlar");   // columns 0-6, 8, 9
    QTest::addColumn<QString>("veri");           // handed to the area builder

    QTest::newRow("full line with suffix")
        << "05=14=03=10=H=D=0123456789=X=[NUMARA]~21"
        << QStringList{"05", "14", "03", "10", "H", "D", "0123456789", "21", "NUMARA"} << "0123456789";
    QTest::newRow("no suffix")
        << "05=14=03=10=H=Y=AB=X=[AD]" << QStringList{"05", "14", "03", "10", "H", "Y", "AB", "", "AD"} << "AB";
    QTest::newRow("one direction character")
        << "05=14=03=10=H=D=AB=X=[AD]~2" << QStringList{"05", "14", "03", "10", "H", "D", "AB", "2", "AD"} << "AB";
    QTest::newRow("only two characters after ~")
        << "05=14=03=10=H=D=AB=X=[AD]~123" << QStringList{"05", "14", "03", "10", "H", "D", "AB", "12", "AD"}
        << "AB";
    QTest::newRow("whatever stands at 13 is kept")
        << "01=01=01=02=Z=Q=AB=X=[]~" << QStringList{"01", "01", "01", "02", "Z", "Q", "AB", "", ""} << "AB";
    QTest::newRow("X at 13 does not end the data")
        << "01=01=01=02=X=D=AB=X=[N]" << QStringList{"01", "01", "01", "02", "X", "D", "AB", "", "N"} << "AB";
    QTest::newRow("data ending in X kept whole")
        << "01=01=01=03=H=Y=VWX=X=[N]" << QStringList{"01", "01", "01", "03", "H", "Y", "VWX", "", "N"} << "VWX";
    QTest::newRow("empty data") << "01=01=01=01=H=D==X=[N]~11"
                                << QStringList{"01", "01", "01", "01", "H", "D", "", "11", "N"} << "";
    QTest::newRow("no =X: no data")
        << "01=01=01=10=H=D=0123456789" << QStringList{"01", "01", "01", "10", "H", "D", "", "", ""} << "";
    QTest::newRow("no ]: no name")
        << "01=01=01=10=H=D=0123456789=X=[NO" << QStringList{"01", "01", "01", "10", "H", "D", "0123456789", "", ""}
        << "0123456789";
    QTest::newRow("cut short") << "03=05" << QStringList{"03", "05", "", "", "", "", "", "", ""} << "";
    QTest::newRow("empty line") << "" << QStringList{"", "", "", "", "", "", "", "", ""} << "";
}

void TestFmtSatirlari::satirOkuma()
{
    QFETCH(QString, satir);
    QFETCH(QStringList, sutunlar);
    QFETCH(QString, veri);

    const FmtSatiri s = yuklenenSatir(satir);
    const QStringList okunan{s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[8], s[9]};
    QCOMPARE(okunan, sutunlar);
    QVERIFY(s[FsKullanilmaz].isEmpty());
    QCOMPARE(yuklenenVeri(satir), veri);
}

void TestFmtSatirlari::sayiOlmayanKonum_data()
{
    QTest::addColumn<QString>("satir");
    QTest::addColumn<QString>("mesaj");

    QTest::newRow("first row") << "0A=05=41=39=H=D=0123456789=X=[NO]" << "'0A' is not a valid integer value";
    QTest::newRow("last row with a space") << "03= 5=41=39=H=D=0123456789=X=[NO]"
                                           << "' 5' is not a valid integer value";
    QTest::newRow("last column") << "03=05=41=3x=H=D=0123456789=X=[NO]" << "'3x' is not a valid integer value";
    QTest::newRow("line cut before the columns") << "03=05=41" << "'' is not a valid integer value";
    QTest::newRow("empty line") << "" << "'' is not a valid integer value";
}

void TestFmtSatirlari::sayiOlmayanKonum()
{
    QFETCH(QString, satir);
    QFETCH(QString, mesaj);

    const FmtSatiri s = yuklenenSatir(satir);
    try {
        yuklenenDikdortgen(s, 60, false);
        QFAIL("no FmtError");
    } catch (const FmtError &e) {
        QCOMPARE(e.mesaj(), mesaj);
    }
}

// The whole text on closing: header unchanged, then the live areas in number
// order; a removed area, or a record whose area is gone, leaves no line.
void TestFmtSatirlari::geriYazimSirasi()
{
    TasarimVerisi veri;
    veri.baslik() = "60=48=4=D=";
    const QStringList yuklenen{
        "03=05=41=39=H=D=0123456789=X=[BIR]~11",
        "",                                          // an empty line of the file
        "05=03=41=39=H=D=0123456789=X=[UC]~21",
        "01=01=50=50=H=D=A=X=[DORT]",                // its area was not made
        "01=02=50=50=H=D=AB=X=[BES]~11",             // removed on the surface
        "01=01=01=01=H=D=A=X=[ALTI]~11",
    };
    for (int i = 0; i < yuklenen.size(); ++i)
        veri.satir(i + 1) = yuklenenSatir(yuklenen[i]);
    veri.AlanSayisi = int(yuklenen.size());
    veri.satir(5)[FsBasSatir].clear();

    QList<int> sorulan;
    const auto alanlar = [&](int n) {
        sorulan.append(n);
        return n == 4 ? QRect() : yuklenenDikdortgen(veri.satir(n), 60, false);
    };
    const QStringList metin = geriYazim(veri, alanlar, 60, false);

    QCOMPARE(metin, QStringList({"60=48=4=D=", "03=05=41=39=H=D=0123456789=X=[BIR]~11",
                                 "05=03=41=39=H=D=0123456789=X=[UC]~21", "01=01=01=01=H=D=A=X=[ALTI]~11"}));
    // Only live records ask for their area.
    QCOMPARE(sorulan, QList<int>({1, 3, 4, 6}));
    // A record skipped for want of an area keeps its values.
    QCOMPARE(veri.satir(4)[FsBasSatir], QString("01"));
}

void TestFmtSatirlari::geriYazimYalnizBaslik()
{
    TasarimVerisi veri;
    veri.baslik() = "60=48=3=T=SINAV";
    const QStringList metin = geriYazim(veri, [](int) { return QRect(17, 0, 17, 17); }, 60, true);
    QCOMPARE(metin, QStringList{"60=48=3=T=SINAV"});
}

// A line without a direction keeps its place and reading order when designed
// again: the direction comes from the order of its numbers.
void TestFmtSatirlari::yonSayilardan_data()
{
    QTest::addColumn<QString>("satir");
    QTest::addColumn<bool>("solda");
    QTest::addColumn<QString>("yon");
    QTest::addColumn<QString>("geriYazilan");

    // Strip on the left: rows count from the bottom, so 58 to 56 runs downwards.
    QTest::newRow("left, usual order") << "58=56=10=12=H=D=ABC=X=[A]" << true << "" << "58=56=10=12=H=D=ABC=X=[A]~";
    QTest::newRow("left, from the bottom") << "56=58=10=12=H=D=ABC=X=[A]" << true << "21"
                                           << "56=58=10=12=H=D=ABC=X=[A]~21";
    QTest::newRow("right, from the bottom") << "05=03=41=39=H=D=ABC=X=[A]" << false << "21"
                                            << "05=03=41=39=H=D=ABC=X=[A]~21";
    QTest::newRow("right, from the right") << "03=05=39=41=H=Y=ABC=X=[A]" << false << "12"
                                           << "03=05=39=41=H=Y=ABC=X=[A]~12";
    // A stated direction that the numbers contradict gives way to them: the
    // reader reads the numbers, so the field keeps its cells and its rows.
    QTest::newRow("a contradicting direction gives way") << "05=03=41=39=H=D=ABC=X=[A]~11" << false << "21"
                                                         << "05=03=41=39=H=D=ABC=X=[A]~21";
    QTest::newRow("left, both characters contradict") << "56=58=12=10=H=D=ABC=X=[A]~11" << true << "22"
                                                       << "56=58=12=10=H=D=ABC=X=[A]~22";
    QTest::newRow("a short direction, contradicted") << "58=56=12=10=H=Y=ABC=X=[A]~2" << true << "12"
                                                     << "58=56=12=10=H=Y=ABC=X=[A]~12";
    // One row (or column) reads the same either way: what the line says stays.
    QTest::newRow("one row keeps its character") << "05=05=41=39=H=D=A=X=[A]~21" << false << "21"
                                                 << "05=05=41=39=H=D=A=X=[A]~21";
    QTest::newRow("a direction that agrees stays") << "05=03=41=39=H=D=ABC=X=[A]~2x" << false << "2x"
                                                   << "05=03=41=39=H=D=ABC=X=[A]~2x";
}

void TestFmtSatirlari::yonSayilardan()
{
    QFETCH(QString, satir);
    QFETCH(bool, solda);
    FmtSatiri s = yuklenenSatir(satir);
    yonuSayilardanBul(s, 60, solda);
    QTEST(s[FsYon], "yon");
    const QRect alan = yuklenenDikdortgen(s, 60, solda);
    QTEST(geriYazimSatiri(s, alan, 60, solda), "geriYazilan");
}

// An area dragged far off the sheet has numbers the line's two places cannot
// hold: each is held at the nearest that fits, so the parts after it stay
// where every reader of the line looks for them.
void TestFmtSatirlari::sayfaDisinaSurukulen_data()
{
    QTest::addColumn<bool>("solda");
    QTest::addColumn<QRect>("alan");
    QTest::addColumn<QString>("geriYazilan");

    QTest::newRow("far right, strip right") << false << QRect(17 * 62, 34, 51, 51) << "03=05=-9=-9=H=D=ABC=X=[A]~11";
    QTest::newRow("far below, strip right") << false << QRect(170, 17 * 120, 51, 51) << "99=99=41=39=H=D=ABC=X=[A]~11";
    QTest::newRow("far below, strip left") << true << QRect(170, 17 * 120, 51, 51) << "-9=-9=10=12=H=D=ABC=X=[A]~11";
    QTest::newRow("far right, strip left") << true << QRect(17 * 120, 34, 51, 51) << "58=56=99=99=H=D=ABC=X=[A]~11";
}

void TestFmtSatirlari::sayfaDisinaSurukulen()
{
    QFETCH(bool, solda);
    QFETCH(QRect, alan);
    FmtSatiri s = yuklenenSatir(QStringLiteral("03=05=41=39=H=D=ABC=X=[A]~11"));
    QTEST(geriYazimSatiri(s, alan, 60, solda), "geriYazilan");
}

QTEST_GUILESS_MAIN(TestFmtSatirlari)
#include "test_fmtsatirlari.moc"
