#include "sheet/AlanHesabi.h"
#include "sheet/FmtSatirlari.h"
#include "sheet/GeriAlKomutlari.h"
#include "sheet/TasarimModeli.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

// The design model without any window: an undo step of one gesture puts back
// exactly the design before it and after it, as the write-back sees it.
class TestTasarimModeli : public QObject
{
    Q_OBJECT
private slots:
    void adim_data();
    void adim();
    void bosAdimYok();
    void notlarAlanlaGider_data();
    void notlarAlanlaGider();
};

namespace {

constexpr int TMSayi = 60;
constexpr bool TMSolda = false;

FmtSatiri satirYap(const QString &veri, const QString &ad)
{
    FmtSatiri s;
    s[FsBasSatir] = QStringLiteral("01");   // any start row: the line is live
    s[FsHarf] = QStringLiteral("H");
    s[FsDuzen] = QStringLiteral("D");
    s[FsVeri] = veri;
    s[FsYon] = QStringLiteral("11");
    s[FsAd] = ad;
    return s;
}

// Two fields on a 60-row form, strip on the right.
void ornekDoldur(TasarimModeli &m)
{
    TasarimVerisi veri;
    veri.baslik() = QStringLiteral("60=48=2=D=DENEME");
    veri.AlanSayisi = 2;
    veri.satir(1) = satirYap("ABC", "BIR");
    veri.satir(2) = satirYap("0", "IKI");
    m.ac(FormAyarlari{TMSayi, TMSolda}, veri,
         {{1, Alan{QRect(4, 2, 1, 3), 0, "ABC", 1}}, {2, Alan{QRect(10, 2, 2, 1), 0, "0", 2}}});
}

} // namespace

void TestTasarimModeli::adim_data()
{
    QTest::addColumn<QString>("hareket");
    QTest::newRow("draw") << "çiz";
    QTest::newRow("move") << "taşı";
    QTest::newRow("resize") << "boyutlandır";
    QTest::newRow("edit the line") << "düzenle";
    QTest::newRow("delete") << "sil";
}

void TestTasarimModeli::adim()
{
    QFETCH(QString, hareket);
    TasarimModeli m;
    ornekDoldur(m);
    QUndoStack &yigin = *m.geriAlYigini();
    QCOMPARE(yigin.count(), 0);
    const QStringList once = m.geriYaz(TMSayi, TMSolda);

    // The gesture, as the window makes it: a new number when it draws, then
    // one command that makes the change.
    const int sayacOnce = m.AlanSayisi();
    int n = 1;
    if (hareket == "çiz")
        n = m.yeniNumara();
    const AlanDurumu durumOnce = m.durum(n);
    AlanDurumu yeni = durumOnce;
    if (hareket == "çiz")
        yeni = {satirYap("AB", "UC"), Alan{QRect(20, 30, 1, 2), 0, "AB", 1}};
    else if (hareket == "taşı")
        yeni.alan->hucreler.translate(3, 5);
    else if (hareket == "boyutlandır")
        yeni.alan->hucreler.setWidth(4);
    else if (hareket == "düzenle")
        yeni.satir[FsAd] = QStringLiteral("DEGISTI");
    else if (hareket == "sil")
        yeni = {FmtSatiri{}, std::nullopt};

    QSignalSpy degisti(&m, &TasarimModeli::alanDegisti);
    m.degistir(n, yeni, QStringLiteral("x"));
    // The first redo made the change.
    QCOMPARE(yigin.count(), 1);
    QCOMPARE(m.durum(n), yeni);
    const QStringList sonra = m.geriYaz(TMSayi, TMSolda);
    QVERIFY(sonra != once);
    QCOMPARE(degisti.size(), 1);

    yigin.undo();
    QCOMPARE(m.geriYaz(TMSayi, TMSolda), once);
    QCOMPARE(m.durum(n), durumOnce);
    QCOMPARE(degisti.last().first().toInt(), n);
    yigin.redo();
    QCOMPARE(m.geriYaz(TMSayi, TMSolda), sonra);
    // The other field is untouched throughout.
    QCOMPARE(m.alan(2)->hucreler, QRect(10, 2, 2, 1));
    // Undo takes an area back, never its number: the counter stays where
    // the gesture left it, and the next area gets a number not seen before.
    yigin.undo();
    QCOMPARE(m.AlanSayisi(), hareket == "çiz" ? sayacOnce + 1 : sayacOnce);
    const int sonraki = m.yeniNumara();
    QVERIFY(sonraki > sayacOnce);
    QVERIFY(hareket != "çiz" || sonraki != n);
}

// A change that changes nothing makes no step; reading the write-back leaves
// the records as they were.
void TestTasarimModeli::bosAdimYok()
{
    TasarimModeli m;
    ornekDoldur(m);
    const QList<FmtSatiri> kayitlar = m.veri().FmtSatirlari;
    m.degistir(1, m.durum(1), QStringLiteral("x"));
    m.alanKoy(2, *m.alan(2), QStringLiteral("x"));
    QCOMPARE(m.geriAlYigini()->count(), 0);
    m.geriYaz();
    QVERIFY(m.veri().FmtSatirlari == kayitlar);
}

// Any change of an area's cells (a move, a resize, rows typed into its
// line) takes a caption the user placed along, kept beside the field's first
// cell and whole on the sheet; the same step undoes both. Other notes, and a
// caption worked out from its side, are left as they are.
void TestTasarimModeli::notlarAlanlaGider_data()
{
    QTest::addColumn<QRect>("baslik");   // null: the caption has no cells of its own
    QTest::addColumn<QRect>("alan");     // area 1's cells afterwards (before: 4, 2, 1 x 3)
    QTest::addColumn<QRect>("sonra");    // the caption's cells afterwards
    QTest::newRow("moved") << QRect(2, 1, 6, 1) << QRect(20, 30, 1, 3) << QRect(18, 29, 6, 1);
    QTest::newRow("to the right edge: kept whole on the sheet")
        << QRect(4, 1, 10, 1) << QRect(49, 2, 1, 3) << QRect(40, 1, 10, 1);
    QTest::newRow("to the first row: kept on the sheet") << QRect(4, 1, 3, 1) << QRect(4, 0, 1, 3)
                                                         << QRect(4, 0, 3, 1);
    QTest::newRow("wider than the sheet: cut to it") << QRect(0, 0, 60, 1) << QRect(5, 2, 1, 3)
                                                     << QRect(0, 0, 50, 1);
    QTest::newRow("grown by its first cell") << QRect(2, 1, 6, 1) << QRect(3, 1, 2, 4) << QRect(1, 0, 6, 1);
    QTest::newRow("grown by its last cell") << QRect(2, 1, 6, 1) << QRect(4, 2, 3, 5) << QRect(2, 1, 6, 1);
    QTest::newRow("a caption by its side") << QRect() << QRect(20, 30, 1, 3) << QRect();
}

void TestTasarimModeli::notlarAlanlaGider()
{
    QFETCH(QRect, baslik);
    QFETCH(QRect, alan);
    QFETCH(QRect, sonra);
    TasarimModeli m;
    ornekDoldur(m);
    SayfaNotlari notlar;
    notlar.alanlar[1].baslik = QStringLiteral("Bir");
    if (!baslik.isNull())
        notlar.alanlar[1].baslikHucreleri = baslik;
    notlar.alanlar[2].baslikHucreleri = QRect(10, 1, 4, 1);
    m.notlariAc(notlar);
    const std::optional<QRect> beklenen = sonra.isNull() ? std::nullopt : std::optional<QRect>(sonra);

    Alan a = *m.alan(1);
    a.hucreler = alan;
    m.alanKoy(1, a, QStringLiteral("taşı"));
    QCOMPARE(m.geriAlYigini()->count(), 1);
    QCOMPARE(m.alan(1)->hucreler, alan);
    QCOMPARE(m.notlar().alan(1).baslikHucreleri, beklenen);
    QCOMPARE(m.notlar().alan(1).baslik, notlar.alan(1).baslik);
    QCOMPARE(m.notlar().alan(2), notlar.alan(2));

    m.geriAlYigini()->undo();
    QCOMPARE(m.alan(1)->hucreler, QRect(4, 2, 1, 3));
    QCOMPARE(m.notlar(), notlar);
    m.geriAlYigini()->redo();
    QCOMPARE(m.notlar().alan(1).baslikHucreleri, beklenen);
}

QTEST_GUILESS_MAIN(TestTasarimModeli)
#include "test_tasarimmodeli.moc"
