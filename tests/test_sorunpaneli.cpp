// The problems of a design, shown live in the design window's right-hand
// panel and put on the areas they are about.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/GosterilenTasarim.h"
#include "support/TasarimIci.h"
#include "support/AlanFaresi.h"
#include "design/AlanKatmani.h"
#include "design/ControlHandler.h"
#include "design/FrmDesignu.h"
#include "design/ResimKutusu.h"
#include "design/SorunPaneli.h"
#include "dialogs/FrmSatiru.h"
#include "sheet/AlanHesabi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The sheet point in the middle of the cell of screen row `satir` and column
// `sutun`, the strip on the left.
QPoint hucre(int satir, int sutun)
{
    return QPoint(17 * (sutun - 1) + 8, 17 * (satir - 1) + 8);
}

// A design window for a new 60-row form with its strip on the left.
struct Tasarim
{
    TasarimModeli belge;
    const TasarimVerisi &veri = belge.veri();
    std::unique_ptr<TFrmDesign> w;

    Tasarim()
    {
        TasarimVerisi yeni;
        yeni.baslik() = QStringLiteral("60=48=4=T=SINAV");
        belge.ac(FormAyarlari{60, true}, yeni);
        w = gosterilenTasarim(belge);
    }

    void tikla(int n) const { alanaTikla(*w, n, Qt::LeftButton, QPoint(8, 8)); }

    QStringList panelMetinleri() const
    {
        QStringList s;
        for (const QLabel *l : ici(w).sorunPaneli->maddeler())
            s << l->property("metin").toString();
        return s;
    }
};

// Draws a field with the mouse from one cell to another and fills its dialog
// with the characters and the name, as a person does.
void alanCiz(Tasarim &t, QPoint bas, QPoint son, const QString &veri, const QString &ad)
{
    bool acildi = false;
    QTimer bekle;
    bekle.setInterval(5);
    QObject::connect(&bekle, &QTimer::timeout, [&] {
        auto *dlg = qobject_cast<TFrmSatir *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        bekle.stop();
        acildi = true;
        dlg->cmbduzen->setCurrentIndex(0);   // DİKEY
        dlg->cmbveriler->lineEdit()->clear();
        QTest::keyClicks(dlg->cmbveriler->lineEdit(), veri);
        dlg->EdtAlanAd->clear();
        QTest::keyClicks(dlg->EdtAlanAd, ad);
        QTest::mouseClick(dlg->Devam, Qt::LeftButton);
    });
    bekle.start();
    QTest::mouseMove(ici(t.w).Image1, bas);
    QTest::mousePress(ici(t.w).Image1, Qt::LeftButton, {}, bas);
    QTest::mouseMove(ici(t.w).Image1, son);
    QTest::mouseRelease(ici(t.w).Image1, Qt::LeftButton, {}, son);
    QVERIFY(acildi);
    QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == t.w.get());
}

} // namespace

class TestSorunPaneli : public QObject
{
    Q_OBJECT

private slots:
    void cakismaGelirGider_data();
    void cakismaGelirGider();
    void tiklamaAlaniSecer();
    void uzunMetinTamGorunur();
    void satirlarAlanlaraDuser();
};

// Two fields drawn over the same bubbles: the panel names both at once and
// both are to be outlined; moving one away or undoing the drawing takes the
// problem away, and the history brings it back.
void TestSorunPaneli::cakismaGelirGider_data()
{
    QTest::addColumn<QString>("nasil");
    QTest::newRow("taşıyarak") << "taşı";
    QTest::newRow("geri alarak") << "geri al";
}

void TestSorunPaneli::cakismaGelirGider()
{
    QFETCH(QString, nasil);
    Tasarim t;
    alanCiz(t, hucre(3, 5), hucre(5, 5), "ABC", "AD");
    QTRY_COMPARE(t.panelMetinleri(), QStringList());
    QVERIFY(ici(t.w).sorunPaneli->isVisible());
    QVERIFY(t.w->sorunluAlanlar().isEmpty());

    alanCiz(t, hucre(4, 4), hucre(6, 6), "ABC", "SOYAD");
    QTRY_COMPARE(t.panelMetinleri().size(), 1);
    const QString metin = t.panelMetinleri().first();
    QVERIFY2(metin.contains(QStringLiteral("\"SOYAD\"")) && metin.contains(QStringLiteral("\"AD\"")),
             qPrintable(metin));
    QVERIFY2(metin.contains(QStringLiteral("satır 56–57, sütun 5")), qPrintable(metin));
    QCOMPARE(t.w->sorunluAlanlar(), (QSet<int>{1, 2}));

    if (nasil == "taşı") {
        const int a = 2;
        t.tikla(a);
        TControlHandler *c = ici(t.w).Cerceve;
        QCOMPARE(c->Control(), a);
        const QPoint halka(c->width() / 2, 2);
        QTest::mousePress(c, Qt::LeftButton, {}, halka);
        QTest::mouseMove(c, halka + QPoint(17 * 5, 0));
        QTest::mouseRelease(c, Qt::LeftButton, {}, halka + QPoint(17 * 5, 0));
        QCOMPARE(t.w->alanYeri(a).x(), 17 * 9);
    } else {
        t.w->geriAlYigini()->undo();
    }
    QTRY_COMPARE(t.panelMetinleri(), QStringList());
    QVERIFY(t.w->sorunluAlanlar().isEmpty());

    // Undoing the move, or redoing the drawing, brings the clash back.
    if (nasil == "taşı")
        t.w->geriAlYigini()->undo();
    else
        t.w->geriAlYigini()->redo();
    QTRY_COMPARE(t.panelMetinleri().size(), 1);
    QCOMPARE(t.panelMetinleri().first(), metin);
}

// A click on a problem selects its field: the frame goes around it, as a
// click on the area does, and the area commands work on it.
void TestSorunPaneli::tiklamaAlaniSecer()
{
    Tasarim t;
    alanCiz(t, hucre(3, 5), hucre(5, 5), "ABC", "AD");
    alanCiz(t, hucre(10, 5), hucre(12, 5), "ABC", "");
    alanCiz(t, hucre(20, 5), hucre(22, 5), "ABC", "SON");
    QTRY_COMPARE(t.panelMetinleri().size(), 1);
    QVERIFY2(t.panelMetinleri().first().contains(QStringLiteral("adı yok")), qPrintable(t.panelMetinleri().first()));
    // The last area drawn is the current one; the problem is another's.
    t.tikla(3);
    QCOMPARE(ici(t.w).Cerceve->Control(), 3);

    QLabel *madde = ici(t.w).sorunPaneli->maddeler().first();
    QTest::mouseClick(madde, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(ici(t.w).Cerceve->Control(), 2);
    QVERIFY(ici(t.w).Cerceve->isVisible());
    QCOMPARE(t.w->seciliAlan(), 2);
    QCOMPARE(t.w->AktifAlanNo(), 2);
}

// However long a problem's text, the panel shows all of it: wrapped to the
// panel's width (a quoted FMT line too), the whole text in the tooltip; the
// read-out and the buttons stay where they are.
void TestSorunPaneli::uzunMetinTamGorunur()
{
    Tasarim t;
    const QPoint satirOkuma = ici(t.w).LblSatir->pos();
    const QRect yazdir = ici(t.w).Button1->geometry();
    const QRect pdf = ici(t.w).BtnPdf->geometry();
    // A name with "=X" in it (the field line dialog refuses brackets): the
    // text quotes the field's name, and breaks the line in several places.
    alanCiz(t, hucre(3, 5), hucre(5, 5), "ABC", "COK UZUN BIR ALAN ADI=X=ORNEK");
    QTRY_VERIFY(!t.panelMetinleri().isEmpty());
    QCoreApplication::processEvents();

    const QWidget *panel = ici(t.w).Panel1;
    QCOMPARE(ici(t.w).LblSatir->pos(), satirOkuma);
    QCOMPARE(ici(t.w).Button1->geometry(), yazdir);
    QCOMPARE(ici(t.w).BtnPdf->geometry(), pdf);
    QVERIFY(ici(t.w).sorunPaneli->geometry().top() > pdf.bottom());
    // Nor does it lie over any other button of the panel.
    QVERIFY(ici(t.w).sorunPaneli->geometry().top() > ici(t.w).BtnOnizleme->geometry().bottom());
    for (QLabel *l : ici(t.w).sorunPaneli->maddeler()) {
        const QString metin = l->property("metin").toString();
        QCOMPARE(l->toolTip(), metin);
        QVERIFY(l->wordWrap());
        // Inside the panel, and as tall as its wrapped text needs.
        const QRect r(l->mapTo(panel, QPoint(0, 0)), l->size());
        QVERIFY2(r.left() >= 0 && r.right() < panel->width(), qPrintable(metin));
        QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(metin));
        // No line of the wrapped text is wider than the label.
        QTextLayout yerlesim(l->text(), l->font());
        QTextOption secenek;
        secenek.setWrapMode(QTextOption::WordWrap);
        yerlesim.setTextOption(secenek);
        yerlesim.beginLayout();
        for (QTextLine satir = yerlesim.createLine(); satir.isValid(); satir = yerlesim.createLine()) {
            satir.setLineWidth(l->contentsRect().width());
            QVERIFY2(satir.naturalTextWidth() <= l->contentsRect().width(), qPrintable(metin));
        }
        yerlesim.endLayout();
    }
}

// The written-back text leaves out numbers without a live area: line k of it
// is the k-th live area in number order, whatever gaps deletions and
// cancelled dialogs left. Problems land on those areas, and a clash names
// the earlier area as the other one.
void TestSorunPaneli::satirlarAlanlaraDuser()
{
    TasarimVerisi bos;
    bos.baslik() = QStringLiteral("60=48=3=T=SINAV");
    bos.AlanSayisi = 5;
    TasarimModeli model;
    model.ac(FormAyarlari{60, true}, bos);
    const TasarimVerisi &veri = model.veri();
    auto ekle = [&](int n, QRect hucreler, const QString &ad) {
        FmtSatiri s;
        s[FsBasSatir] = QStringLiteral("01");
        s[FsHarf] = QStringLiteral("H");
        s[FsDuzen] = QStringLiteral("D");
        s[FsVeri] = QString(hucreler.height(), u'A');
        s[FsAd] = ad;
        model.degistir(n, {s, Alan{hucreler, 0, s[FsVeri], hucreler.width()}}, QString());
    };
    ekle(1, QRect(0, 0, 1, 3), QStringLiteral("BİR"));
    // 2: a line with a start row but no area.
    FmtSatiri ikinci;
    ikinci[FsBasSatir] = QStringLiteral("05");
    model.degistir(2, {ikinci, std::nullopt}, QString());
    // 3: deleted: its area is gone and its start row empty.
    ekle(3, QRect(10, 10, 1, 3), QStringLiteral("ÜÇ"));
    AlanDurumu silinen = model.durum(3);
    silinen.satir[FsBasSatir].clear();
    silinen.alan.reset();
    model.degistir(3, silinen, QString());
    ekle(4, QRect(0, 1, 1, 3), QStringLiteral("DÖRT"));   // over area 1
    ekle(5, QRect(20, 0, 1, 3), QString());                 // no name
    const QList<FmtSatiri> once = veri.FmtSatirlari;

    const QList<TasarimSorunu> sorunlar = tasarimSorunlari(model, 60, true);
    QCOMPARE(sorunlar.size(), 2);
    QCOMPARE(sorunlar[0].alan, 4);
    QCOMPARE(sorunlar[0].ilgiliAlanlar, QList<int>{1});
    QCOMPARE(sorunlar[1].alan, 5);
    QCOMPARE(sorunluAlanNumaralari(sorunlar), (QSet<int>{1, 4, 5}));
    // Checking left the records as they were.
    QVERIFY(veri.FmtSatirlari == once);
}

QTEST_MAIN(TestSorunPaneli)
#include "test_sorunpaneli.moc"
