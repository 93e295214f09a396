#include "document/FmtError.h"
#include "sheet/AlanHesabi.h"
#include "sheet/FmtSatirlari.h"
#include "sheet/SayfaGeometrisi.h"

#include <QtTest>

#include <cmath>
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
    void cizilenAlan_data();
    void cizilenAlan();
    void alanOlcusu_data();
    void alanOlcusu();
    void yuklenenAlan_data();
    void yuklenenAlan();
    void yuklenenAlanOkunamaz();
    void cerceveSurukle_data();
    void cerceveSurukle();
    void balonSayisi_data();
    void balonSayisi();
    void yakinlastirmaHucreleri_data();
    void yakinlastirmaHucreleri();
    void yakinCerceveSurukle_data();
    void yakinCerceveSurukle();
    void yakinlastirmaAdimlari_data();
    void yakinlastirmaAdimlari();
};

using Olcu = QList<int>;   // start row, end row, start column, end column

namespace {
Olcu olcuListesi(const SatirSutun &s) { return {s.basSat, s.bitSat, s.basSut, s.bitSut}; }
} // namespace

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

// A new area from the press cell to the release cell (column, row; 0-based
// from the left and the top): its cells and the rows and columns the field
// line dialog opens with, in the order of drawing.
void TestGeometry::cizilenAlan_data()
{
    QTest::addColumn<QPoint>("bas");
    QTest::addColumn<QPoint>("bitis");
    QTest::addColumn<int>("tmSayi");
    QTest::addColumn<bool>("tmSolda");
    QTest::addColumn<QRect>("hucreler");
    QTest::addColumn<Olcu>("olcu");

    QTest::newRow("a click: one cell") << QPoint(4, 2) << QPoint(4, 2) << 60 << true << QRect(4, 2, 1, 1)
                                       << Olcu{3, 3, 5, 5};
    QTest::newRow("down and right, strip left") << QPoint(4, 2) << QPoint(8, 7) << 60 << true
                                                << QRect(4, 2, 5, 6) << Olcu{3, 8, 5, 9};
    QTest::newRow("down and right, strip right") << QPoint(4, 2) << QPoint(8, 7) << 60 << false
                                                 << QRect(4, 2, 5, 6) << Olcu{3, 8, 42, 46};
    QTest::newRow("up and left, strip left") << QPoint(8, 7) << QPoint(4, 2) << 60 << true << QRect(4, 2, 5, 6)
                                             << Olcu{8, 3, 9, 5};
    QTest::newRow("up and left, strip right") << QPoint(8, 7) << QPoint(4, 2) << 60 << false
                                              << QRect(4, 2, 5, 6) << Olcu{8, 3, 46, 42};
    // Pressed on row 63 of a 60-row form, released on row 58: three rows,
    // 60 up to 58, and the area agrees.
    QTest::newRow("up from below the last row") << QPoint(9, 62) << QPoint(9, 57) << 60 << true
                                                << QRect(9, 57, 1, 3) << Olcu{60, 58, 10, 10};
    QTest::newRow("down past the last row") << QPoint(9, 57) << QPoint(9, 62) << 60 << true << QRect(9, 57, 1, 3)
                                            << Olcu{58, 60, 10, 10};
    QTest::newRow("wholly below the last row") << QPoint(9, 65) << QPoint(9, 62) << 60 << false
                                               << QRect(9, 59, 1, 1) << Olcu{60, 60, 41, 41};
    QTest::newRow("ending on the last row") << QPoint(0, 55) << QPoint(0, 59) << 60 << true << QRect(0, 55, 1, 5)
                                            << Olcu{56, 60, 1, 1};
}

void TestGeometry::cizilenAlan()
{
    QFETCH(QPoint, bas);
    QFETCH(QPoint, bitis);
    QFETCH(int, tmSayi);
    QFETCH(bool, tmSolda);
    QFETCH(QRect, hucreler);
    QFETCH(Olcu, olcu);
    const CizilenAlan c = ::cizilenAlan(bas, bitis, tmSayi, tmSolda);
    QCOMPARE(c.hucreler, hucreler);
    QCOMPARE(olcuListesi(c.olcu), olcu);
    // The rows the dialog counts are the rows the area has.
    QCOMPARE(qAbs(c.olcu.basSat - c.olcu.bitSat) + 1, c.hucreler.height());
    QCOMPARE(qAbs(c.olcu.basSut - c.olcu.bitSut) + 1, c.hucreler.width());
}

// An area on the sheet measured for the field line dialog (framed or pasted).
void TestGeometry::alanOlcusu_data()
{
    QTest::addColumn<QRect>("piksel");
    QTest::addColumn<bool>("tmSolda");
    QTest::addColumn<Olcu>("olcu");

    // Surface left 17, top 34, 34 x 51: two columns, rows 3 to 5.
    QTest::newRow("strip left") << QRect(17, 34, 34, 51) << true << Olcu{3, 5, 1, 2};
    QTest::newRow("strip right") << QRect(17, 34, 34, 51) << false << Olcu{3, 5, 49, 50};
    QTest::newRow("last column, strip right") << QRect(850, 0, 17, 17) << false << Olcu{1, 1, 1, 1};
}

void TestGeometry::alanOlcusu()
{
    QFETCH(QRect, piksel);
    QFETCH(bool, tmSolda);
    QFETCH(Olcu, olcu);
    const QRect h = geo::piksedenHucre(piksel);
    QCOMPARE(geo::hucredenPiksel(h), piksel);
    QCOMPARE(olcuListesi(::alanOlcusu(h, tmSolda)), olcu);
}

// A loaded field line placed on the sheet, as the design opens it: its cells
// and how many times its picture repeats the characters.
void TestGeometry::yuklenenAlan_data()
{
    QTest::addColumn<QString>("satir");
    QTest::addColumn<int>("tmSayi");
    QTest::addColumn<bool>("tmSolda");
    QTest::addColumn<QRect>("piksel");
    QTest::addColumn<int>("tekrar");

    QTest::newRow("strip left") << "58=56=10=12=H=D=0123456789=X=[NO]" << 60 << true << QRect(170, 34, 51, 51) << 3;
    QTest::newRow("strip right") << "03=05=41=39=H=D=0123456789=X=[NO]" << 60 << false << QRect(170, 34, 51, 51)
                                 << 3;
    QTest::newRow("horizontal, read from the strip") << "03=04=01=05=H=Y=ABCDE=X=[A]" << 60 << false
                                                     << QRect(17 * 46, 34, 85, 34) << 2;
    QTest::newRow("reaching below the last row") << "08=15=01=01=H=D=A=X=[A]" << 10 << false
                                                 << QRect(850, 119, 17, 51) << 1;
    QTest::newRow("wholly below the last row") << "65=67=01=01=H=D=A=X=[A]" << 60 << false
                                               << QRect(850, 17 * 59, 17, 17) << 1;
    QTest::newRow("wholly below, strip left") << "-2=-4=03=04=H=D=A=X=[A]" << 60 << true
                                              << QRect(51, 17 * 59, 34, 17) << 2;
}

void TestGeometry::yuklenenAlan()
{
    QFETCH(QString, satir);
    QFETCH(int, tmSayi);
    QFETCH(bool, tmSolda);
    QFETCH(QRect, piksel);
    QFETCH(int, tekrar);
    FmtSatiri s = yuklenenSatir(satir);
    yonuSayilardanBul(s, tmSayi, tmSolda);
    const YuklenenAlan y = ::yuklenenAlan(s, yuklenenVeri(satir), tmSayi, tmSolda);
    QCOMPARE(geo::hucredenPiksel(y.hucreler), piksel);
    QCOMPARE(tekrarSayisi(y.degerler), tekrar);
    QCOMPARE(y.degerler.veri, yuklenenVeri(satir));
    QCOMPARE(y.degerler.duzen, s[FsDuzen] == "D" ? 0 : 1);
}

void TestGeometry::yuklenenAlanOkunamaz()
{
    const FmtSatiri s = yuklenenSatir(QStringLiteral("03=0x=41=39=H=D=ABC=X=[NO]"));
    QVERIFY_THROWS_EXCEPTION(FmtError, ::yuklenenAlan(s, QStringLiteral("ABC"), 60, false));
}

// The selection frame's drag: the framed rectangle, the handle and how far
// the pointer went; every moved edge snaps to the 17 px grid.
void TestGeometry::cerceveSurukle_data()
{
    QTest::addColumn<int>("tutamac");
    QTest::addColumn<QPoint>("fark");
    QTest::addColumn<QRect>("yeni");

    const QRect r(85, 34, 17, 51);
    QTest::newRow("ring, a cell and a half right") << 4 << QPoint(25, 8) << r.translated(17, 0);
    QTest::newRow("ring, less than half a cell") << 4 << QPoint(8, -8) << r;
    QTest::newRow("ring, up over the top") << 4 << QPoint(0, -60) << r.translated(0, -68);
    QTest::newRow("bottom-right, two cells right") << 3 << QPoint(34, 0) << QRect(85, 34, 51, 51);
    QTest::newRow("bottom-left, one row down") << 2 << QPoint(0, 17) << QRect(85, 34, 17, 68);
    QTest::newRow("top-left past the opposite corner") << 0 << QPoint(100, 100) << QRect(85, 68, 17, 17);
    QTest::newRow("top-right past the left edge") << 1 << QPoint(-60, -17) << QRect(85, 17, 17, 68);
}

void TestGeometry::cerceveSurukle()
{
    QFETCH(int, tutamac);
    QFETCH(QPoint, fark);
    QFETCH(QRect, yeni);
    QCOMPARE(::cerceveSurukle(QRect(85, 34, 17, 51), tutamac, fark), yeni);
}

// The field line dialog's check of the bubble count against the characters.
void TestGeometry::balonSayisi_data()
{
    QTest::addColumn<int>("duzen");
    QTest::addColumn<QString>("bas");
    QTest::addColumn<QString>("bit");
    QTest::addColumn<QString>("veri");
    QTest::addColumn<bool>("uygun");
    QTest::addColumn<bool>("mesaj");
    QTest::addColumn<qint64>("beklenen");
    QTest::addColumn<qint64>("girilen");

    QTest::newRow("vertical, ten rows, ten digits") << 0 << "05" << "14" << "0123456789" << true << false
                                                    << qint64(10) << qint64(10);
    QTest::newRow("vertical, nine rows") << 0 << "05" << "13" << "0123456789" << false << true << qint64(9)
                                         << qint64(10);
    QTest::newRow("rows the other way round") << 0 << "14" << "05" << "0123456789" << true << false << qint64(10)
                                              << qint64(10);
    QTest::newRow("horizontal counts the columns") << 1 << "01" << "05" << "ABCDE" << true << false << qint64(5)
                                                   << qint64(5);
    QTest::newRow("no characters on one row") << 0 << "03" << "03" << "" << false << true << qint64(1)
                                              << qint64(0);
    QTest::newRow("Turkish alphabet, one each") << 0 << "01" << "29" << "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ" << true
                                                << false << qint64(29) << qint64(29);
    QTest::newRow("a box that is not a number counts 0") << 0 << "abc" << "09" << "0123456789" << true << false
                                                         << qint64(10) << qint64(10);
    QTest::newRow("no layout named: no pass, no message") << -1 << "01" << "01" << "A" << false << false
                                                          << qint64(0) << qint64(0);
}

void TestGeometry::balonSayisi()
{
    QFETCH(int, duzen);
    QFETCH(QString, bas);
    QFETCH(QString, bit);
    QFETCH(QString, veri);
    const BalonDenetimi d = balonSayisiDenetle(duzen, bas, bit, veri);
    QTEST(d.uygun, "uygun");
    QTEST(d.mesaj, "mesaj");
    if (d.mesaj || d.uygun) {
        QTEST(d.beklenen, "beklenen");
        QTEST(d.girilen, "girilen");
    }
}

// ---- Zoom ----------------------------------------------------------------------------

// At every zoom step each cell of the sheet (and a few past it) covers a
// screen rectangle whose every pixel reads back as that cell, neighbours
// touch without gap or overlap, and the rectangle turns back into the cell.
void TestGeometry::yakinlastirmaHucreleri_data()
{
    QTest::addColumn<int>("yuzde");
    for (int y : geo::YakinlastirmaAdimlari)
        QTest::addRow("%d %%", y) << y;
}

void TestGeometry::yakinlastirmaHucreleri()
{
    QFETCH(int, yuzde);
    const double s = yuzde / 100.0;
    for (int i = 0; i < 54; ++i) {
        const QRect sayfa(geo::Adim * i, geo::Adim * i, geo::Adim, geo::Adim);
        const QRect ekran = geo::ekranDikdortgeni(sayfa, s);
        QVERIFY(!ekran.isEmpty());
        for (const QPoint &p : {ekran.topLeft(), ekran.bottomRight(), ekran.center()})
            QCOMPARE(QPoint(geo::kes(geo::sayfaya(p, s).x()), geo::kes(geo::sayfaya(p, s).y())), QPoint(i, i));
        QCOMPARE(geo::ekranDikdortgeni(sayfa.translated(geo::Adim, 0), s).left(), ekran.right() + 1);
        QCOMPARE(geo::sayfaDikdortgeni(ekran, s), sayfa);
        // An area of several cells the same way.
        const QRect alan(geo::Adim * (i + 1), geo::Adim * i, geo::Adim * 3, geo::Adim * 7);
        QCOMPARE(geo::sayfaDikdortgeni(geo::ekranDikdortgeni(alan, s), s), alan);
    }
    // Snapping the scroll position lands on a cell edge as it shows on screen.
    for (int v : {0, 5, 100, 1000}) {
        const int h = geo::kaydirmaHizasi(v, s);
        QCOMPARE(geo::ekrana(geo::Adim * geo::kes(geo::sayfaya(h, s)), s), h);
        QVERIFY(std::abs(h - v) <= geo::ekrana(geo::Adim, s) / 2 + 1);
    }
}

// The frame's drag on screen at a zoom moves and resizes in whole cells, by
// the cells the pointer went over on the sheet.
void TestGeometry::yakinCerceveSurukle_data()
{
    QTest::addColumn<double>("olcek");
    QTest::addColumn<int>("tutamac");
    QTest::addColumn<QPoint>("sayfaFarki");   // the pointer's move in sheet pixels
    QTest::addColumn<QRect>("beklenen");      // cells after the drag

    // The area: columns 4-5, rows 2-4 (surface pixels from 17(i+1), 17j).
    for (double s : {0.5, 0.67, 2.0, 3.0, 4.0}) {
        const QByteArray o = QByteArray::number(s);
        QTest::newRow(o + " move by 2 cells and a bit") << s << 4 << QPoint(36, 20) << QRect(6, 3, 2, 3);
        QTest::newRow(o + " move short of half a cell") << s << 4 << QPoint(8, -8) << QRect(4, 2, 2, 3);
        QTest::newRow(o + " grow at bottom-right") << s << 3 << QPoint(17, 30) << QRect(4, 2, 3, 5);
        QTest::newRow(o + " top-left past the far edge") << s << 0 << QPoint(80, 80) << QRect(5, 4, 1, 1);
    }
}

void TestGeometry::yakinCerceveSurukle()
{
    QFETCH(double, olcek);
    QFETCH(int, tutamac);
    QFETCH(QPoint, sayfaFarki);
    QFETCH(QRect, beklenen);
    const QRect eski = geo::ekranDikdortgeni(geo::hucredenPiksel(QRect(4, 2, 2, 3)), olcek);
    const QPoint fark(int(std::lround(sayfaFarki.x() * olcek)), int(std::lround(sayfaFarki.y() * olcek)));
    const QRect yeni = ::cerceveSurukle(eski, tutamac, fark, olcek);
    QCOMPARE(yeni, geo::ekranDikdortgeni(geo::hucredenPiksel(beklenen), olcek));
    // The same drag at 100 % gives the same cells.
    QCOMPARE(geo::piksedenHucre(::cerceveSurukle(geo::hucredenPiksel(QRect(4, 2, 2, 3)), tutamac, sayfaFarki)),
             beklenen);
}

void TestGeometry::yakinlastirmaAdimlari_data()
{
    QTest::addColumn<int>("yuzde");
    QTest::addColumn<int>("yon");
    QTest::addColumn<int>("beklenen");
    QTest::newRow("100 up") << 100 << 1 << 125;
    QTest::newRow("100 down") << 100 << -1 << 75;
    QTest::newRow("top stays") << 400 << 1 << 400;
    QTest::newRow("bottom stays") << 50 << -1 << 50;
    QTest::newRow("between steps, up") << 110 << 1 << 125;
    QTest::newRow("between steps, down") << 110 << -1 << 100;
    QTest::newRow("67 up") << 67 << 1 << 75;
}

void TestGeometry::yakinlastirmaAdimlari()
{
    QFETCH(int, yuzde);
    QFETCH(int, yon);
    QFETCH(int, beklenen);
    QCOMPARE(geo::sonrakiAdim(yuzde, yon), beklenen);
}

QTEST_GUILESS_MAIN(TestGeometry)
#include "test_geometry.moc"
