#include "support/EskiResimler.h"
#include "print/FrmYazdiru.h"
#include "support/ResimSayfasi.h"
#include "sheet/SayfaCizimi.h"

#include <QPainter>
#include <QtTest>

#include <functional>

using namespace sayfaCizimi;

namespace {

using Cizim = std::function<void(QPainter &)>;

QImage ciz(QSize boyut, QImage::Format bicim, const Cizim &cizim, qreal oran = 1.0)
{
    QImage r(boyut * oran, bicim);
    r.setDevicePixelRatio(oran);
    r.fill(bicim == QImage::Format_RGB32 ? Qt::white : Qt::transparent);
    QPainter p(&r);
    cizim(p);
    p.end();
    return r;
}

// The first pixel where two pictures differ, for a readable failure.
QString farkliPiksel(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel %1,%2: %3 and %4")
                    .arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
    return {};
}

AlanCizimi alan(QRect hucreler, int duzen, const QString &veri, const QString &yon, int tekrar)
{
    return AlanCizimi{hucreler, duzen, veri, yon, tekrar};
}

} // namespace

class TestSayfaCizimi : public QObject
{
    Q_OBJECT
private slots:
    void yuzeyResimleri_data();
    void yuzeyResimleri();
    void birebirResimler_data();
    void birebirResimler();
    void birebirSayfa_data();
    void birebirSayfa();
    void ikiKatKeskin();
};

// At 1:1 every piece gives the very pixels of the pictures the design surface
// shows today.
void TestSayfaCizimi::birebirResimler_data()
{
    QTest::addColumn<QImage>("bugunku");
    QTest::addColumn<QImage>("cizilen");

    const auto argb = QImage::Format_ARGB32_Premultiplied;
    const QSize izgara(IzgaraGenislik, IzgaraYukseklik);
    for (int tm : {0, 60, 75})
        QTest::addRow("green grid, %d rows", tm)
            << resimler::yesilIzgara(tm) << ciz(izgara, argb, [tm](QPainter &p) { yesilIzgaraCiz(p, tm); });
    for (bool solda : {true, false})
        QTest::addRow("strip %s", solda ? "left" : "right")
            << resimler::seritResmi(solda)
            << ciz(QSize(SeritGenislik, IzgaraYukseklik), argb,
                   [solda](QPainter &p) { seritCiz(p, solda, SatirAdedi, false); });
    for (QSize boyut : {QSize(849, 1189), QSize(40, 30)})
        QTest::addRow("red template %dx%d", boyut.width(), boyut.height())
            << resimler::kirmiziBaloncuklar(boyut)
            << ciz(boyut, QImage::Format_RGB32, [boyut](QPainter &p) { kirmiziBaloncuklarCiz(p, boyut); });
    QTest::newRow("rubber band")
        << resimler::tamKirmiziIzgara()
        << ciz(QSize(850, 1189), argb, [](QPainter &p) { kirmiziBantCiz(p, QSize(850, 1189)); });

    const struct
    {
        const char *ad;
        AlanCizimi alan;
    } alanlar[] = {
        {"vertical digits over 3 columns", alan(QRect(0, 0, 3, 10), 0, QStringLiteral("0123456789"), QStringLiteral("11"), 3)},
        {"vertical reversed", alan(QRect(0, 0, 2, 10), 0, QStringLiteral("0123456789"), QStringLiteral("21"), 2)},
        {"horizontal reversed, Turkish letters", alan(QRect(0, 0, 6, 2), 1, QStringLiteral("ÇĞİÖŞÜ"), QStringLiteral("12"), 2)},
        {"characters beyond the area", alan(QRect(0, 0, 2, 3), 0, QStringLiteral("ABCDEFG"), QString(), 9)},
    };
    for (const auto &a : alanlar) {
        const QSize boyut = alanKutusu(a.alan.hucreler).size();
        QTest::newRow(a.ad) << alanResmiCiz(boyut, a.alan.duzen, a.alan.veri, a.alan.yon, a.alan.tekrar)
                            << ciz(boyut, QImage::Format_RGB32, [a](QPainter &p) { alanCiz(p, a.alan); });
    }
}

// The sheet's own 1:1 pictures, which the design surface shows, are those
// very pictures too.
void TestSayfaCizimi::yuzeyResimleri_data()
{
    QTest::addColumn<QImage>("bugunku");
    QTest::addColumn<QImage>("cizilen");
    for (int tm : {-1, 0, 60, 75})
        QTest::addRow("green grid, %d rows", tm) << resimler::yesilIzgara(tm) << yesilIzgaraResmi(tm);
    for (bool solda : {true, false})
        QTest::addRow("strip %s", solda ? "left" : "right") << resimler::seritResmi(solda) << seritResmi(solda);
    QTest::newRow("rubber band") << resimler::tamKirmiziIzgara() << kirmiziBantResmi(QSize(850, 1189));
    const struct
    {
        const char *ad;
        QSize boyut;
        int duzen;
        const char *veri;
        const char *yon;
        int tekrar;
    } alanlar[] = {
        {"vertical over 3 columns", QSize(51, 170), 0, "0123456789", "11", 3},
        {"vertical reversed", QSize(51, 170), 0, "0123456789", "21", 3},
        {"horizontal, Turkish letters", QSize(102, 34), 1, "ÇĞİÖŞÜ", "12", 2},
        {"empty", QSize(17, 17), 0, "", "", 0},
        {"not whole cells", QSize(40, 30), 0, "AB", "", 2},
        {"characters beyond the area", QSize(34, 51), 0, "ABCDEFG", "", 9},
    };
    for (const auto &a : alanlar)
        QTest::newRow(a.ad) << alanResmiCiz(a.boyut, a.duzen, QString::fromUtf8(a.veri), QString::fromUtf8(a.yon), a.tekrar)
                            << alanResmi(a.boyut, a.duzen, QString::fromUtf8(a.veri), QString::fromUtf8(a.yon), a.tekrar);
}

void TestSayfaCizimi::yuzeyResimleri()
{
    QFETCH(QImage, bugunku);
    QFETCH(QImage, cizilen);
    QCOMPARE(cizilen.format(), bugunku.format());
    QVERIFY2(cizilen == bugunku, qPrintable(farkliPiksel(bugunku, cizilen)));
}

void TestSayfaCizimi::birebirResimler()
{
    QFETCH(QImage, bugunku);
    QFETCH(QImage, cizilen);
    QVERIFY2(cizilen.convertToFormat(bugunku.format()) == bugunku, qPrintable(farkliPiksel(bugunku, cizilen)));
}

// The page at 1:1 against the picture that printing composes from the design
// window's pictures: the same sheet, pixel for pixel.
void TestSayfaCizimi::birebirSayfa_data()
{
    QTest::addColumn<bool>("tmSolda");
    QTest::newRow("strip left") << true;
    QTest::newRow("strip right") << false;
}

void TestSayfaCizimi::birebirSayfa()
{
    QFETCH(bool, tmSolda);
    const int tmSayi = 60;
    SayfaTanimi sayfa{tmSayi, tmSolda,
                      {alan(QRect(0, 0, 3, 10), 0, QStringLiteral("0123456789"), QStringLiteral("11"), 3),
                       alan(QRect(44, 57, 6, 3), 1, QStringLiteral("ABCDEF"), QStringLiteral("12"), 3),
                       alan(QRect(20, 30, 4, 4), 0, QStringLiteral("ABCD"), QStringLiteral("21"), 4)}};

    // The design window's pictures: the strip as tall as the form's rows, each
    // area at its surface place (left 17(i+1), top 17j).
    QList<resimSayfasi::AlanResmi> resimler;
    for (const AlanCizimi &a : sayfa.alanlar) {
        const QRect kutu = alanKutusu(a.hucreler);
        resimler.append({kutu.topLeft() + QPoint(Adim, 0),
                         alanResmiCiz(kutu.size(), a.duzen, a.veri, a.yon, a.tekrar)});
    }
    const QImage serit = resimler::seritResmi(tmSolda).copy(0, 0, SeritGenislik, Adim * tmSayi);
    const QImage bugunku = resimSayfasi::Birlestir(resimler::yesilIzgara(tmSayi), serit, tmSolda, resimler);

    const QImage cizilen = ciz(sayfaBoyutu(tmSolda), QImage::Format_RGB32, [&](QPainter &p) { sayfaCiz(p, sayfa); });
    QVERIFY2(cizilen == bugunku, qPrintable(farkliPiksel(bugunku, cizilen)));
}

// At a device pixel ratio of 2 a bubble is drawn for the device's pixels, not
// blown up from the 1:1 picture. Measured along the row and the column through
// the centre of a bubble without a character (device row or column 17 of its
// cell): there the true circle's 1 px outline spans device pixels 4..5 and
// 30..31, its edges on pixel boundaries, so smoothing leaves those pixels red
// and their neighbours white, to within the sliver of coverage the curve gives
// half a pixel off its widest point (allowed: an eighth of a pixel). A picture
// enlarged smoothly from 1:1 puts three-quarter and quarter pink there instead;
// one enlarged without smoothing is 2 x 2 blocks, which the last check rules out.
void TestSayfaCizimi::ikiKatKeskin()
{
    const AlanCizimi a = alan(QRect(0, 0, 2, 1), 1, QStringLiteral("A"), QString(), 1);
    const QSize boyut(2 * Adim, Adim);
    const QImage r = ciz(boyut, QImage::Format_RGB32, [a](QPainter &p) { alanCiz(p, a); }, 2.0);
    QCOMPARE(r.size(), boyut * 2);

    const auto kirmizi = [](QRgb c) { return qRed(c) >= 240 && qGreen(c) <= 32 && qBlue(c) <= 32; };
    const auto beyaz = [](QRgb c) { return qRed(c) >= 224 && qGreen(c) >= 224 && qBlue(c) >= 224; };
    const int x0 = 2 * Adim;   // the second cell: no character in it
    for (bool yatay : {true, false}) {
        const auto piksel = [&](int d) { return yatay ? r.pixel(x0 + d, 17) : r.pixel(x0 + 17, d); };
        const auto mesaj = [&](int d) {
            return qPrintable(QStringLiteral("%1 pixel %2: %3").arg(yatay ? "row" : "column").arg(d)
                                  .arg(piksel(d), 8, 16));
        };
        for (int d : {4, 5, 30, 31})
            QVERIFY2(kirmizi(piksel(d)), mesaj(d));
        for (int d : {3, 6, 29, 32})
            QVERIFY2(beyaz(piksel(d)), mesaj(d));
    }

    const QImage birebir = ciz(boyut, QImage::Format_RGB32, [a](QPainter &p) { alanCiz(p, a); });
    QVERIFY(r != birebir.scaled(boyut * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QTEST_MAIN(TestSayfaCizimi)
#include "test_sayfacizimi.moc"
