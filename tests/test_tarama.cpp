// Reading filled sheets: scans made in the test from the program's own
// printed page, filled and distorted, read back and compared with the
// record the marks must give.

#include "document/FmtError.h"
#include "scan/OkumaFormu.h"
#include "scan/SayfaOkuma.h"
#include "scan/TaramaDosyasi.h"
#include "scan/TopluOkuma.h"
#include "support/TaramaUretici.h"

#include <QImageWriter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace taramaUretici;
using tarama::OkumaAyarlari;

namespace {

// A form of every kind of field: a vertical number field, a horizontal
// letter field, and a two-column answer field.
QStringList ornekForm(bool solda)
{
    return {
        solda ? QStringLiteral("40=48=3=T=DENEME") : QStringLiteral("40=48=3=D=DENEME"),
        QStringLiteral("05=14=03=06=H=D=0123456789=X=[NUMARA]"),
        QStringLiteral("20=23=10=14=H=Y=ABCDE=X=[CEVAP]"),
        QStringLiteral("30=30=20=24=H=Y=ABCDE=X=[TEK]"),
    };
}

Isaret isaret(int satir, int sutun, double koyuluk = 0.85)
{
    Isaret i;
    i.satir = satir;
    i.sutun = sutun;
    i.koyuluk = koyuluk;
    return i;
}

// Marks that spell out the characters of a record on the example form: the
// number 4719, the answers B,E,A,D and the single answer C.
QList<Isaret> ornekIsaretler()
{
    QList<Isaret> i;
    // NUMARA: column 3..6, row 05 + digit
    const int rakamlar[] = {4, 7, 1, 9};
    for (int k = 0; k < 4; ++k)
        i.append(isaret(5 + rakamlar[k], 3 + k));
    // CEVAP: rows 20..23, columns 10 + letter index
    const int harfler[] = {1, 4, 0, 3};
    for (int k = 0; k < 4; ++k)
        i.append(isaret(20 + k, 10 + harfler[k]));
    i.append(isaret(30, 22));
    return i;
}

const QString OrnekKayit = QStringLiteral("4719BEADC");

QString oku(const QImage &resim, const QStringList &fmt, tarama::SayfaOkumasi *sonuc = nullptr,
            const OkumaAyarlari &ayar = {})
{
    const OkumaFormu form = tarama::okumaFormuKur(fmt);
    const tarama::SayfaOkumasi o = tarama::sayfaOku(resim, form, ayar);
    if (sonuc)
        *sonuc = o;
    if (!o.okundu())
        return QStringLiteral("<okunmadı: %1>").arg(o.hizalama.neden);
    return o.kayit;
}

} // namespace

class TestTarama : public QObject
{
    Q_OBJECT

private slots:
    void bozulmayaRagmenOkunur_data();
    void bozulmayaRagmenOkunur();
};

void TestTarama::bozulmayaRagmenOkunur_data()
{
    QTest::addColumn<bool>("solda");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("aci");
    QTest::addColumn<double>("olcek");
    QTest::addColumn<QPointF>("kayma");
    QTest::addColumn<bool>("ters");
    QTest::addColumn<double>("gurultu");
    QTest::addColumn<double>("bulaniklik");
    QTest::addColumn<int>("jpeg");

    QTest::newRow("düz, şerit solda") << true << 150 << 0.0 << 1.0 << QPointF() << false << 0.0 << 0.0 << 0;
    QTest::newRow("düz, şerit sağda") << false << 150 << 0.0 << 1.0 << QPointF() << false << 0.0 << 0.0 << 0;
    QTest::newRow("+3 derece") << true << 200 << 3.0 << 1.0 << QPointF() << false << 0.0 << 0.0 << 0;
    QTest::newRow("-3 derece, sağda") << false << 200 << -3.0 << 1.0 << QPointF() << false << 0.0 << 0.0 << 0;
    QTest::newRow("%3 büyük") << true << 150 << 0.0 << 1.03 << QPointF() << false << 0.0 << 0.0 << 0;
    QTest::newRow("%3 küçük") << false << 150 << 0.0 << 0.97 << QPointF() << false << 0.0 << 0.0 << 0;
    QTest::newRow("kaymış") << true << 150 << 0.0 << 1.0 << QPointF(-8, 15) << false << 0.0 << 0.0 << 0;
    QTest::newRow("ters, solda") << true << 150 << 0.0 << 1.0 << QPointF() << true << 0.0 << 0.0 << 0;
    QTest::newRow("ters, sağda, eğik") << false << 200 << 2.0 << 0.98 << QPointF(3, -4) << true << 0.0 << 0.0 << 0;
    QTest::newRow("gürültü, bulanık, JPEG") << true << 200 << -1.5 << 1.02 << QPointF(2, 2) << false << 18.0 << 1.5 << 75;
    QTest::newRow("300 dpi, hepsi") << false << 300 << 2.5 << 0.97 << QPointF(-5, 8) << false << 12.0 << 1.0 << 85;
}

void TestTarama::bozulmayaRagmenOkunur()
{
    QFETCH(bool, solda);
    QFETCH(int, dpi);
    QFETCH(double, aci);
    QFETCH(double, olcek);
    QFETCH(QPointF, kayma);
    QFETCH(bool, ters);
    QFETCH(double, gurultu);
    QFETCH(double, bulaniklik);
    QFETCH(int, jpeg);
    const QStringList fmt = ornekForm(solda);
    const Form f = formKur(fmt);
    const QImage sayfa = doluSayfa(f, ornekIsaretler(), dpi);
    const QImage tarama = boz(sayfa, {aci, olcek, kayma, ters, gurultu, bulaniklik, jpeg}, 7);
    tarama::SayfaOkumasi o;
    QCOMPARE(oku(tarama, fmt, &o), OrnekKayit);
    QCOMPARE(o.hizalama.ters, ters);
    QVERIFY2(o.supheliIsaretler.isEmpty(), qPrintable(o.supheliIsaretler.join(u'\n')));
}

QTEST_MAIN(TestTarama)
#include "test_tarama.moc"
