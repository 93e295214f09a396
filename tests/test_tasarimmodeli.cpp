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
void ornekDoldur(TasarimVerisi &veri, TasarimModeli &m)
{
    veri.baslik() = QStringLiteral("60=48=2=D=DENEME");
    m.setAlanSayisi(2);
    m.setDurum(1, {satirYap("ABC", "BIR"), Alan{QRect(4, 2, 1, 3), 0, "ABC", 1}});
    m.setDurum(2, {satirYap("0", "IKI"), Alan{QRect(10, 2, 2, 1), 0, "0", 2}});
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
    TasarimVerisi veri;
    TasarimModeli m(veri);
    ornekDoldur(veri, m);
    QUndoStack yigin;
    const QStringList once = m.geriYaz(TMSayi, TMSolda);

    // The gesture, as the window makes it: the model changed, then the step.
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
    m.setDurum(n, yeni);
    const QStringList sonra = m.geriYaz(TMSayi, TMSolda);
    QVERIFY(sonra != once);

    QSignalSpy degisti(&m, &TasarimModeli::alanDegisti);
    yigin.push(new AlanKomutu(&m, n, durumOnce, sayacOnce, m.durum(n), m.AlanSayisi(), QStringLiteral("x")));
    QCOMPARE(m.geriYaz(TMSayi, TMSolda), sonra);

    yigin.undo();
    QCOMPARE(m.geriYaz(TMSayi, TMSolda), once);
    QCOMPARE(m.AlanSayisi(), sayacOnce);
    QCOMPARE(degisti.last().first().toInt(), n);
    yigin.redo();
    QCOMPARE(m.geriYaz(TMSayi, TMSolda), sonra);
    // The other field is untouched throughout.
    QCOMPARE(m.alan(2)->hucreler, QRect(10, 2, 2, 1));
}

QTEST_GUILESS_MAIN(TestTasarimModeli)
#include "test_tasarimmodeli.moc"
