#define QTEST_QPA_MOUSE_HANDLING

#include "app/MainFrmu.h"
#include "design/FrmDesignu.h"
#include "sheet/NotYerlesimi.h"
#include "support/AlanFaresi.h"
#include "support/ModalBekle.h"
#include "support/TasarimIci.h"

#include <QScrollArea>
#include <QToolButton>
#include <QUndoStack>

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The sheet's notes through the main window's design command: the notes the
// document keeps by field line go into the design with their fields, and come
// back keyed by the lines the design is written on.
class TestTasarimNotlari : public QObject
{
    Q_OBJECT
private slots:
    void gidisDonus();
    void suruklenenBaslik();
};

namespace {

// The form the main window shows, as opening a file with these lines leaves it.
void belgeyiKoy(TMainFrm &ana, const QStringList &metin)
{
    ana.belge.Metin = metin;
    MetniTabloyaAktar(ana.belge);
    BaslangiclariHesapla(ana.belge);
    ana.belgeyiGoster();
}

// The captions of the design as "NAME=caption", in area order.
QStringList basliklar(const TasarimModeli &m)
{
    QStringList s;
    for (int n : m.alanNumaralari())
        s << m.satir(n)[FsAd] + QLatin1Char('=') + baslikMetni(m, n);
    return s;
}

} // namespace

void TestTasarimNotlari::gidisDonus()
{
    QTemporaryDir kok;
    QVERIFY(kok.isValid());
    qputenv("VELMORA_PROG_DIZIN", kok.path().toUtf8());
    TMainFrm ana;
    belgeyiKoy(ana, {
        QStringLiteral("60=48=4=T="),
        QStringLiteral("05=14=03=03=H=D=0123456789=X=[NUMARA]~11"),
        QStringLiteral("05=14=05=05=H=D=0123456789=X=[SINIF]~11"),
        QStringLiteral("02=03=45=45=H=D=AB=X=[SUBE]~"),
    });
    for (int n : {1, 2, 3})
        ana.belge.notlar.alanlar[n].baslik = QStringLiteral("Başlık %1").arg(n);
    ana.belge.notlar.alanlar[3].yer = BaslikYeri::Sol;
    ana.belge.notlar.metinler.append({QRect(0, 0, 20, 2), QStringLiteral("DENEME SINAVI")});

    // In the design: every field has its caption; the second field is
    // deleted and a new one drawn (it is written last), then the window
    // closes.
    QStringList acilan;
    auto tasarimda = bekle<TFrmDesign>([&](TFrmDesign *w) {
        TasarimModeli &m = w->model();
        acilan = basliklar(m);
        AlanDurumu silinen = m.durum(2);
        silinen.satir[FsBasSatir].clear();
        silinen.alan.reset();
        m.degistir(2, silinen, QStringLiteral("sil"));
        const int yeni = m.yeniNumara();
        FmtSatiri satir = m.satirKopyasi(1);
        satir[FsAd] = QStringLiteral("KITAPCIK");
        m.degistir(yeni, AlanDurumu{satir, Alan{QRect(30, 2, 1, 10), 0, QStringLiteral("0123456789"), 1}},
                   QStringLiteral("çiz"));
        SayfaNotlari notlar = m.notlar();
        notlar.alanlar[yeni].baslik = QStringLiteral("Kitapçık");
        m.notlariDegistir(notlar, QStringLiteral("başlık"));
        w->close();
    });
    ana.Button1Click();
    QCOMPARE(acilan, QStringList({"NUMARA=Başlık 1", "SINIF=Başlık 2", "SUBE=Başlık 3"}));

    QCOMPARE(ana.belge.Metin.size(), 4);
    QCOMPARE(ana.belge.notlar.alanlar.keys(), QList<int>({1, 2, 3}));
    QCOMPARE(ana.belge.notlar.alan(2).yer, BaslikYeri::Sol);
    QCOMPARE(ana.belge.notlar.metinler.size(), 1);

    // Opened again, each caption is on its own field.
    QStringList tekrar;
    auto yeniden = bekle<TFrmDesign>([&](TFrmDesign *w) {
        tekrar = basliklar(w->model());
        w->close();
    });
    ana.Button1Click();
    QCOMPARE(tekrar, QStringList({"NUMARA=Başlık 1", "SUBE=Başlık 3", "KITAPCIK=Kitapçık"}));
}

// A field dragged four columns in the design takes its placed caption along:
// in the design, in the notes the main window keeps when the design closes,
// and undone with the design's step in the main window.
void TestTasarimNotlari::suruklenenBaslik()
{
    QTemporaryDir kok;
    QVERIFY(kok.isValid());
    qputenv("VELMORA_PROG_DIZIN", kok.path().toUtf8());
    TMainFrm ana;
    belgeyiKoy(ana, {
        QStringLiteral("60=48=4=T="),
        QStringLiteral("05=06=20=21=H=Y=AB=X=[KİTAPÇIK]~"),
    });
    const QRect baslik(10, 2, 6, 1);
    ana.belge.notlar.alanlar[1].baslik = QStringLiteral("Kitapçık Türü");
    ana.belge.notlar.alanlar[1].baslikHucreleri = baslik;
    const SayfaNotlari once = ana.belge.notlar;

    QRect alanOnce, alanSonra, tasarimdaBaslik;
    auto tasarimda = bekle<TFrmDesign>([&](TFrmDesign *w) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const TasarimModeli &m = w->model();
        const int n = m.alanNumaralari().value(0);
        alanOnce = m.alan(n)->hucreler;
        const QRect yer = w->alanYeri(n);
        ici(w).kutu->ensureVisible(yer.center().x(), yer.center().y(), 200, 200);
        alanaTikla(*w, n, Qt::LeftButton, QPoint(8, 8));
        const QPoint bas = w->alanYeri(n).topLeft() + QPoint(8, 8);
        const QPoint fark(-4 * 17, 0);
        QWidget *alici = yuzeydekiAlici(*w, bas);
        const QPoint b = alici->mapFrom(ici(w).yuzey, bas);
        QTest::mousePress(alici, Qt::LeftButton, {}, b);
        QTest::mouseMove(alici, b + fark / 2);
        QTest::mouseMove(alici, b + fark);
        QTest::mouseRelease(alici, Qt::LeftButton, {}, b + fark);
        alanSonra = m.alan(n)->hucreler;
        for (const NotYeri &y : notYerleri(m))
            if (y.tur == NotTuru::Baslik && y.alan == n)
                tasarimdaBaslik = y.hucreler;
        w->close();
    });
    // "Tasarım", as the user opens it: what the design writes back is one step.
    ana.SpeedButton2->click();
    QCOMPARE(alanSonra, alanOnce.translated(-4, 0));
    QCOMPARE(tasarimdaBaslik, baslik.translated(-4, 0));
    QCOMPARE(ana.belge.notlar.alan(1).baslikHucreleri, std::optional<QRect>(baslik.translated(-4, 0)));

    QCOMPARE(ana.adimlar->undoText(), QStringLiteral("Tasarım"));
    ana.adimlar->undo();
    QCOMPARE(ana.belge.notlar, once);
}

QTEST_MAIN(TestTasarimNotlari)
#include "test_tasarimnotlari.moc"
