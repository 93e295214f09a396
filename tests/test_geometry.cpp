#include "sheet/SayfaGeometrisi.h"

#include <QtTest>

#include <limits>

// The sheet's pixel <-> cell rules. Every other piece of the design surface
// (read-out, rubber band, frame, loader, write-back) rests on these, so the
// boundaries between cells and the two numberings are pinned down here.
class TestGeometry : public QObject
{
    Q_OBJECT
private slots:
    void ekranNumaralari_data();
    void ekranNumaralari();
    void fmtSatiri_data();
    void fmtSatiri();
    void seritSutunu_data();
    void seritSutunu();
    void yuvarlama_data();
    void yuvarlama();
    void yuvarlamaUclardaTasmaz();
    void alanDikdortgeni_data();
    void alanDikdortgeni();
    void balonHucreninIcinde();
};

// The read-out under the pointer: x and y in sheet pixels.
void TestGeometry::ekranNumaralari_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("tmSolda");
    QTest::addColumn<int>("satir");
    QTest::addColumn<int>("sutun");

    QTest::newRow("x 16 y 16: first cell, strip left") << 16 << 16 << true << 1 << 1;
    QTest::newRow("x 17 y 17: second cell, strip left") << 17 << 17 << true << 2 << 2;
    QTest::newRow("leftmost cell, strip right") << 0 << 0 << false << 1 << 50;
    QTest::newRow("leftmost cell's last pixel, strip right") << 16 << 0 << false << 1 << 50;
    QTest::newRow("second cell, strip right") << 17 << 0 << false << 1 << 49;
    QTest::newRow("rightmost cell, strip right") << 49 * 17 + 16 << 0 << false << 1 << 1;
    QTest::newRow("rightmost cell, strip left") << 49 * 17 << 0 << true << 1 << 50;
    QTest::newRow("last row of the picture") << 0 << 1189 << true << 70 << 1;
}

void TestGeometry::ekranNumaralari()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, tmSolda);
    QFETCH(int, satir);
    QFETCH(int, sutun);
    QCOMPARE(geo::ekranSatiri(y), satir);
    QCOMPARE(geo::ekranSutunu(x, tmSolda), sutun);
}

// Rows in the reader's numbering: from the bottom of the form beside a left
// strip, from the top beside a right one.
void TestGeometry::fmtSatiri_data()
{
    QTest::addColumn<int>("ustenSatir");
    QTest::addColumn<int>("tmSayi");
    QTest::addColumn<bool>("tmSolda");
    QTest::addColumn<int>("beklenen");

    QTest::newRow("third row, 60 rows, strip left") << 3 << 60 << true << 58;
    QTest::newRow("third row, 60 rows, strip right") << 3 << 60 << false << 3;
    QTest::newRow("top row carries TMSayi") << 1 << 60 << true << 60;
    QTest::newRow("bottom row of the form is 1") << 60 << 60 << true << 1;
    QTest::newRow("below the form: 0") << 61 << 60 << true << 0;
    QTest::newRow("strip right leaves rows past the form alone") << 70 << 20 << false << 70;
}

void TestGeometry::fmtSatiri()
{
    QFETCH(int, ustenSatir);
    QFETCH(int, tmSayi);
    QFETCH(bool, tmSolda);
    QFETCH(int, beklenen);
    QCOMPARE(geo::fmtSatiri(ustenSatir, tmSayi, tmSolda), beklenen);
    // The loader turns the number back with the same map.
    QCOMPARE(geo::fmtSatiri(beklenen, tmSayi, tmSolda), ustenSatir);
}

void TestGeometry::seritSutunu_data()
{
    QTest::addColumn<int>("soldan");
    QTest::addColumn<bool>("tmSolda");
    QTest::addColumn<int>("beklenen");

    QTest::newRow("leftmost, strip right") << 1 << false << 50;
    QTest::newRow("rightmost, strip right") << 50 << false << 1;
    QTest::newRow("column 10, strip right") << 10 << false << 41;
    QTest::newRow("column 10, strip left") << 10 << true << 10;
    QTest::newRow("left of the grid, strip right") << 0 << false << 51;
}

void TestGeometry::seritSutunu()
{
    QFETCH(int, soldan);
    QFETCH(bool, tmSolda);
    QFETCH(int, beklenen);
    QCOMPARE(geo::seritSutunu(soldan, tmSolda), beklenen);
    QCOMPARE(geo::seritSutunu(beklenen, tmSolda), soldan);
}

// Rounding for the frame's snapping and the scroll position; truncation for
// the read-out and write-back. Negative values arise when an area is dragged
// above or left of the sheet.
void TestGeometry::yuvarlama_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("yuvarla");
    QTest::addColumn<int>("hizala");
    QTest::addColumn<int>("kes");

    QTest::newRow("scroll 40 snaps to 34") << 40 << 2 << 34 << 2;
    QTest::newRow("scroll 43 snaps to 51") << 43 << 3 << 51 << 2;
    QTest::newRow("8 px stays") << 8 << 0 << 0 << 0;
    QTest::newRow("9 px is one cell") << 9 << 1 << 17 << 0;
    QTest::newRow("25 px is one cell") << 25 << 1 << 17 << 1;
    QTest::newRow("26 px is two cells") << 26 << 2 << 34 << 1;
    QTest::newRow("exact multiple") << 34 << 2 << 34 << 2;
    QTest::newRow("-8 rounds to 0") << -8 << 0 << 0 << 0;
    QTest::newRow("-9 rounds to -1") << -9 << -1 << -17 << 0;
    QTest::newRow("-25 rounds to -1") << -25 << -1 << -17 << -1;
    QTest::newRow("-26 rounds to -2") << -26 << -2 << -34 << -1;
    QTest::newRow("-17 exact") << -17 << -1 << -17 << -1;
}

void TestGeometry::yuvarlama()
{
    QFETCH(int, v);
    QFETCH(int, yuvarla);
    QFETCH(int, hizala);
    QFETCH(int, kes);
    QCOMPARE(geo::yuvarla(v), yuvarla);
    QCOMPARE(geo::hizala(v), hizala);
    QCOMPARE(geo::kes(v), kes);
}

// A drag far off the sheet must give a defined result, not an overflow.
void TestGeometry::yuvarlamaUclardaTasmaz()
{
    constexpr int enBuyuk = std::numeric_limits<int>::max();   // 17 * 126322567 + 8
    constexpr int enKucuk = std::numeric_limits<int>::min();   // 17 * -126322567 - 9
    static_assert(geo::yuvarla(enBuyuk) == 126322567);
    static_assert(geo::yuvarla(enKucuk) == -126322568);
    QCOMPARE(geo::hizala(enBuyuk), 126322567 * 17);
}

// Areas in surface coordinates: one pixel left of the grid picture's cells,
// rows exact, shifted up by the scroll position.
void TestGeometry::alanDikdortgeni_data()
{
    QTest::addColumn<int>("i0");
    QTest::addColumn<int>("j0");
    QTest::addColumn<int>("i1");
    QTest::addColumn<int>("j1");
    QTest::addColumn<int>("P");
    QTest::addColumn<QRect>("beklenen");

    QTest::newRow("columns 10-12, rows 3-5") << 9 << 2 << 11 << 4 << 0 << QRect(170, 34, 51, 51);
    QTest::newRow("first cell") << 0 << 0 << 0 << 0 << 0 << QRect(17, 0, 17, 17);
    QTest::newRow("last column") << 49 << 0 << 49 << 0 << 0 << QRect(850, 0, 17, 17);
    QTest::newRow("scrolled by two rows") << 9 << 2 << 11 << 4 << 34 << QRect(170, 0, 51, 51);
}

void TestGeometry::alanDikdortgeni()
{
    QFETCH(int, i0);
    QFETCH(int, j0);
    QFETCH(int, i1);
    QFETCH(int, j1);
    QFETCH(int, P);
    QFETCH(QRect, beklenen);
    const QRect r = geo::alanDikdortgeni(i0, j0, i1, j1, P);
    QCOMPARE(r, beklenen);
    // Reading the rectangle back with the write-back's truncation (scroll
    // position added) gives the cells it was made from.
    QCOMPARE(geo::kes(r.top() + P), j0);
    QCOMPARE(geo::kes(r.top() + r.height() + P) - 1, j1);
    QCOMPARE(geo::kes(r.left()) - 1, i0);
    QCOMPARE(geo::kes(r.left() + r.width()) - 2, i1);
}

// The bubble sits 2 px inside its cell and never touches the neighbour.
void TestGeometry::balonHucreninIcinde()
{
    const QRect b = geo::balonKutusu(3, 5);
    QCOMPARE(b.topLeft(), QPoint(17 * 3 + 2, 17 * 5 + 2));
    QCOMPARE(b.size(), QSize(14, 14));
    QVERIFY(QRect(17 * 3, 17 * 5, 17, 17).contains(b));
    QVERIFY(!b.intersects(geo::balonKutusu(4, 5)));
    QVERIFY(!b.intersects(geo::balonKutusu(3, 6)));
}

QTEST_GUILESS_MAIN(TestGeometry)
#include "test_geometry.moc"
