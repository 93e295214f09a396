// The design window as desktop editors work: the keyboard's copy, cut, paste
// and duplicate keeping the whole field, moving an area by its inside, nudging
// with the arrows, opening a field's line with a double click or Enter,
// saving from the window, the columns a form may not use, and the rulers; a
// field's notes going wherever the field goes.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/SayfaHucresi.h"
#include "support/GosterilenTasarim.h"
#include "support/AlanFaresi.h"
#include "support/TasarimIci.h"
#include "support/DosyaDiyalogu.h"
#include "support/ModalBekle.h"
#include "design/Cetvel.h"
#include "design/FrmDesignu.h"
#include "dialogs/FrmSatiru.h"
#include "sheet/NotYerlesimi.h"
#include "sheet/SayfaGeometrisi.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// A design window over a 60-row form declaring 48 columns, shown at its
// design size.
struct Tasarim
{
    TasarimModeli belge;
    std::unique_ptr<TFrmDesign> w;

    explicit Tasarim(bool solda, const QString &baslik = QStringLiteral("60=48=4=T="))
    {
        TasarimVerisi yeni;
        yeni.baslik() = baslik;
        belge.ac(FormAyarlari{60, solda}, yeni);
        w = gosterilenTasarim(belge);
    }

    // A field over the cells (0-based column from the left, row from the
    // top), as a finished field line makes it: one step.
    int alanEkle(const QRect &hucreler, const QString &ad, const QString &veri, int duzen = 0,
                 const QString &yon = QStringLiteral("21"))
    {
        FmtSatiri s;
        s[FsBasSatir] = QStringLiteral("01");
        s[FsSonSatir] = QStringLiteral("01");
        s[FsBasSutun] = QStringLiteral("01");
        s[FsSonSutun] = QStringLiteral("01");
        s[FsHarf] = QStringLiteral("H");
        s[FsDuzen] = duzen == 0 ? QStringLiteral("D") : QStringLiteral("Y");
        s[FsVeri] = veri;
        s[FsAd] = ad;
        s[FsYon] = yon;
        const Alan a{hucreler, duzen, veri, duzen == 0 ? hucreler.width() : hucreler.height()};
        const int n = belge.yeniNumara();
        belge.degistir(n, AlanDurumu{s, a}, QStringLiteral("ekle"));
        return n;
    }

    QUndoStack *yigin() const { return belge.geriAlYigini(); }
    QRect hucreleri(int n) const { return belge.alan(n) ? belge.alan(n)->hucreler : QRect(); }
    QString durum() const { return w->findChild<QStatusBar *>(QStringLiteral("durumCubugu"))->currentMessage(); }
    void tikla(int n) const
    {
        gorunsun(n);
        alanaTikla(*w, n, Qt::LeftButton, QPoint(8, 8));
    }
    // Scrolls area n into view, as the user would before pointing at it.
    void gorunsun(int n) const { ici(w).kutu->ensureVisible(w->alanYeri(n).center().x(), w->alanYeri(n).center().y()); }
    // The pointer away from the sheet, over the panel.
    void imleciCek() const { QTest::mouseMove(ici(w).Panel1, QPoint(50, 400)); }
    void tus(int tus, Qt::KeyboardModifiers ek = {}) const { QTest::keyClick(ici(w).kutu, Qt::Key(tus), ek); }
    void kisayol(QKeyCombination k) const { QTest::keyClick(w.get(), k.key(), k.keyboardModifiers()); }
};

// Watches for the field line dialog the next command may open: notes whether
// it opened and what its row and column boxes showed, then presses Vazgeç.
struct DiyalogGozcusu
{
    bool acildi = false;
    QStringList kutular;
    QTimer zaman;

    DiyalogGozcusu()
    {
        zaman.setInterval(5);
        QObject::connect(&zaman, &QTimer::timeout, [this] {
            auto *dlg = qobject_cast<TFrmSatir *>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            zaman.stop();
            acildi = true;
            kutular = {dlg->edtbassat->text(), dlg->edtbitsat->text(), dlg->edtbassutun->text(),
                       dlg->edtbitsutun->text()};
            QTest::mouseClick(dlg->Button1, Qt::LeftButton);
        });
        zaman.start();
    }
};

// A left drag from one point of the sheet surface to another, through
// whatever widget lies under the first.
void surukle(const TFrmDesign &w, QPoint bas, QPoint son)
{
    QWidget *alici = yuzeydekiAlici(w, bas);
    const QPoint b = alici->mapFrom(ici(w).yuzey, bas);
    QTest::mouseMove(alici, b);
    QTest::mousePress(alici, Qt::LeftButton, {}, b);
    QTest::mouseMove(alici, b + (son - bas) / 2);
    QTest::mouseMove(alici, b + (son - bas));
    QTest::mouseRelease(alici, Qt::LeftButton, {}, b + (son - bas));
}

} // namespace

class TestTasarimDuzeni : public QObject
{
    Q_OBJECT

private slots:
    void kisayollar_data();
    void kisayollar();
    void yapistirImlecte();
    void yapistirmaReddi();
    void icindenTasima_data();
    void icindenTasima();
    void durtme_data();
    void durtme();
    void durtmeSerileri();
    void notlarAlanlaGider_data();
    void notlarAlanlaGider();
    void satiriAcma_data();
    void satiriAcma();
    void kaydetme();
    void durumIletisiGuncel_data();
    void durumIletisiGuncel();
    void kullanilmazSutunlar_data();
    void kullanilmazSutunlar();
    void cetveller_data();
    void cetveller();
};

// ---- Copy, cut, paste, duplicate ---------------------------------------------------------

void TestTasarimDuzeni::kisayollar_data()
{
    QTest::addColumn<QList<QKeyCombination>>("tuslar");
    QTest::addColumn<bool>("aslKalir");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("adimlar");
    const auto ctrl = [](Qt::Key k) { return QKeyCombination(Qt::ControlModifier, k); };
    QTest::newRow("Ctrl+C, Ctrl+V") << QList{ctrl(Qt::Key_C), ctrl(Qt::Key_V)} << true << "AD_2" << 1;
    QTest::newRow("Ctrl+X, Ctrl+V: the name is free again")
        << QList{ctrl(Qt::Key_X), ctrl(Qt::Key_V)} << false << "AD" << 2;
    QTest::newRow("Ctrl+D") << QList{ctrl(Qt::Key_D)} << true << "AD_2" << 1;
}

// The copy comes back whole (line and picture) below the original, with a
// name no other field has, in one undo step; undo takes it away again.
void TestTasarimDuzeni::kisayollar()
{
    QFETCH(QList<QKeyCombination>, tuslar);
    QFETCH(bool, aslKalir);
    QFETCH(QString, ad);
    QFETCH(int, adimlar);
    Tasarim t(false);
    const int asl = t.alanEkle(QRect(10, 4, 3, 5), "AD", "ABCDE", 0, "21");
    const AlanDurumu once = t.belge.durum(asl);
    t.tikla(asl);
    t.imleciCek();
    const int adim = t.yigin()->index();
    for (const QKeyCombination k : tuslar)
        t.kisayol(k);

    QCOMPARE(t.belge.alanVar(asl), aslKalir);
    const int yeni = t.belge.AlanSayisi();
    QVERIFY(yeni > asl);
    const AlanDurumu kopya = t.belge.durum(yeni);
    QVERIFY(kopya.alan);
    QCOMPARE(kopya.alan->hucreler, QRect(10, 9, 3, 5));
    QCOMPARE(kopya.alan->veri, once.alan->veri);
    QCOMPARE(kopya.alan->duzen, once.alan->duzen);
    QCOMPARE(kopya.alan->tekrar, once.alan->tekrar);
    QCOMPARE(kopya.satir[FsAd], ad);
    for (int sutun : {FsHarf, FsDuzen, FsVeri, FsYon})
        QCOMPARE(kopya.satir[sutun], once.satir[sutun]);
    QVERIFY(t.w->alanYeri(yeni).isValid());
    QCOMPARE(t.w->seciliAlan(), yeni);
    QCOMPARE(t.yigin()->index(), adim + adimlar);
    QVERIFY(!t.durum().isEmpty());

    // A second paste of the same copy goes below the first, named anew.
    if (tuslar.last().key() == Qt::Key_V) {
        t.kisayol(tuslar.last());
        const AlanDurumu ikinci = t.belge.durum(t.belge.AlanSayisi());
        QCOMPARE(ikinci.alan->hucreler, QRect(10, 14, 3, 5));
        QCOMPARE(ikinci.satir[FsAd], aslKalir ? QStringLiteral("AD_3") : QStringLiteral("AD_2"));
        t.yigin()->undo();
    }
    t.yigin()->undo();
    QVERIFY(!t.belge.alanVar(yeni));
}

void TestTasarimDuzeni::yapistirImlecte()
{
    Tasarim t(true);
    const int asl = t.alanEkle(QRect(2, 2, 2, 2), "NO", "AB", 1, QString());
    t.tikla(asl);
    t.kisayol(QKeyCombination(Qt::ControlModifier, Qt::Key_C));
    // The pointer over the grid: the copy goes to the cell under it.
    const QPoint p = hucre(20, 30, true);
    QTest::mouseMove(ici(t.w).Image1, p);
    // The offscreen platform reports no entering: the sheet is told the
    // pointer is over it, as a desktop's would.
    ici(t.w).yuzey->setAttribute(Qt::WA_UnderMouse, true);
    t.kisayol(QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    QCOMPARE(t.hucreleri(t.belge.AlanSayisi()), QRect(29, 19, 2, 2));
    // The context menu's paste still opens the field line dialog with the
    // copied size after a copy made with the keyboard.
    QTest::mouseClick(ici(t.w).Image1, Qt::RightButton, {}, hucre(40, 10, true));
    QVERIFY(ici(t.w).HafzadanYaptr1->isEnabled());
    QApplication::activePopupWidget()->close();
}

// A copy that fits nowhere beside its original, or that would cover columns
// the form may not use, is refused with the reason; no step is made.
void TestTasarimDuzeni::yapistirmaReddi()
{
    Tasarim t(false);
    // As tall as the form and wider than half the sheet: no room anywhere.
    const int asl = t.alanEkle(QRect(12, 0, 26, 60), "AD", "X", 1);
    t.tikla(asl);
    t.imleciCek();
    const int adim = t.yigin()->index();
    t.kisayol(QKeyCombination(Qt::ControlModifier, Qt::Key_D));
    QCOMPARE(t.belge.AlanSayisi(), asl);
    QCOMPARE(t.yigin()->index(), adim);
    QVERIFY2(t.durum().contains("yer yok"), qPrintable(t.durum()));

    // At the pointer, over the unused columns: refused with the form's count.
    t.kisayol(QKeyCombination(Qt::ControlModifier, Qt::Key_C));
    QTest::mouseMove(ici(t.w).Image1, hucre(10, 50, false));
    ici(t.w).yuzey->setAttribute(Qt::WA_UnderMouse, true);
    t.kisayol(QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    QCOMPARE(t.yigin()->index(), adim);
    QVERIFY2(t.durum().contains("48"), qPrintable(t.durum()));
}

// ---- The mouse: moving by the inside, a click, drawing ------------------------------------

void TestTasarimDuzeni::icindenTasima_data()
{
    QTest::addColumn<double>("olcek");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

void TestTasarimDuzeni::icindenTasima()
{
    QFETCH(double, olcek);
    Tasarim t(true);
    t.w->setYakinlastirma(int(olcek * 100));
    const int a = t.alanEkle(QRect(5, 3, 2, 3), "A", "ABC");
    const int adim = t.yigin()->index();

    // A click selects and makes no step.
    t.tikla(a);
    QCOMPARE(t.w->seciliAlan(), a);
    QCOMPARE(t.yigin()->index(), adim);

    // A drag from the inside moves the area by whole cells: one step.
    const QPoint ic = t.w->alanYeri(a).topLeft() + QPoint(8, 8);
    const QPoint fark(geo::ekrana(2 * 17, olcek), geo::ekrana(17, olcek));
    surukle(*t.w, ic, ic + fark);
    QCOMPARE(t.hucreleri(a), QRect(7, 4, 2, 3));
    QCOMPARE(t.yigin()->index(), adim + 1);
    QVERIFY2(t.durum().contains("5-7"), qPrintable(t.durum()));
    QCOMPARE(t.w->seciliAlan(), a);
    t.yigin()->undo();
    QCOMPARE(t.hucreleri(a), QRect(5, 3, 2, 3));

    // A press on the empty grid still draws: the field line dialog opens.
    DiyalogGozcusu g;
    const QPoint bos = geo::ekranDikdortgeni(QRect(17 * 20 + 18, 17 * 20, 17, 17), olcek).center();
    surukle(*t.w, bos, bos + QPoint(geo::ekrana(17, olcek), 0));
    QTRY_VERIFY(g.acildi);
    QCOMPARE(t.hucreleri(a), QRect(5, 3, 2, 3));
}

// ---- Nudging ---------------------------------------------------------------------------------

void TestTasarimDuzeni::durtme_data()
{
    QTest::addColumn<QRect>("hucreler");
    QTest::addColumn<int>("tus");
    QTest::addColumn<int>("ek");
    QTest::addColumn<int>("kez");
    QTest::addColumn<QRect>("sonra");   // null: refused, nothing moves
    QTest::newRow("right x3, one step") << QRect(5, 5, 2, 2) << int(Qt::Key_Right) << 0 << 3 << QRect(8, 5, 2, 2);
    QTest::newRow("Shift+Down: five rows") << QRect(5, 5, 2, 2) << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 1
                                          << QRect(5, 10, 2, 2);
    QTest::newRow("Shift+Left x2") << QRect(20, 5, 2, 2) << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 2
                                   << QRect(10, 5, 2, 2);
    QTest::newRow("up off the sheet") << QRect(5, 0, 2, 2) << int(Qt::Key_Up) << 0 << 1 << QRect();
    QTest::newRow("down past the form's last row") << QRect(5, 57, 2, 3) << int(Qt::Key_Down) << 0 << 1 << QRect();
    QTest::newRow("left off the sheet") << QRect(0, 5, 2, 2) << int(Qt::Key_Left) << 0 << 1 << QRect();
    QTest::newRow("right into the unused columns") << QRect(46, 5, 2, 2) << int(Qt::Key_Right) << 0 << 1 << QRect();
}

void TestTasarimDuzeni::durtme()
{
    QFETCH(QRect, hucreler);
    QFETCH(int, tus);
    QFETCH(int, ek);
    QFETCH(int, kez);
    QFETCH(QRect, sonra);
    Tasarim t(true);
    const int a = t.alanEkle(hucreler, "A", "AB");
    t.tikla(a);
    const int adim = t.yigin()->index();
    for (int i = 0; i < kez; ++i)
        t.tus(tus, Qt::KeyboardModifiers(ek));
    if (sonra.isNull()) {
        QCOMPARE(t.hucreleri(a), hucreler);
        QCOMPARE(t.yigin()->index(), adim);
        QVERIFY(!t.durum().isEmpty());
        return;
    }
    QCOMPARE(t.hucreleri(a), sonra);
    QCOMPARE(t.w->alanYeri(a), geo::hucredenPiksel(sonra));
    // The burst is one step, undone at once.
    QCOMPARE(t.yigin()->index(), adim + 1);
    t.yigin()->undo();
    QCOMPARE(t.hucreleri(a), hucreler);
    t.yigin()->redo();
    QCOMPARE(t.hucreleri(a), sonra);
}

// Another step between two nudges ends the burst; without an area selected
// the arrows scroll the sheet as before.
void TestTasarimDuzeni::durtmeSerileri()
{
    Tasarim t(true);
    const int a = t.alanEkle(QRect(5, 5, 1, 1), "A", "A");
    const int b = t.alanEkle(QRect(20, 5, 1, 1), "B", "A");
    t.tikla(a);
    const int adim = t.yigin()->index();
    t.tus(Qt::Key_Right);
    t.tikla(b);
    t.tus(Qt::Key_Right);
    t.tikla(a);
    t.tus(Qt::Key_Right);
    QCOMPARE(t.yigin()->index(), adim + 3);
    QCOMPARE(t.hucreleri(a), QRect(7, 5, 1, 1));
    QCOMPARE(t.hucreleri(b), QRect(21, 5, 1, 1));

    // Deleting the selected area leaves nothing for the arrows to move.
    QTest::keyClick(t.w.get(), Qt::Key_Delete);
    QCOMPARE(t.w->seciliAlan(), 0);
    QScrollBar *dikey = ici(t.w).kutu->verticalScrollBar();
    QVERIFY(dikey->maximum() > 0);
    const int once = dikey->value();
    t.tus(Qt::Key_Down);
    QVERIFY(dikey->value() > once);
}

// ---- The notes go with their field ---------------------------------------------------------

namespace {

// Where the sheet shows area n's caption; null when it shows none.
QRect baslikYeri(const TasarimModeli &m, int n)
{
    for (const NotYeri &y : notYerleri(m))
        if (y.tur == NotTuru::Baslik && y.alan == n)
            return y.hucreler;
    return QRect();
}

} // namespace

void TestTasarimDuzeni::notlarAlanlaGider_data()
{
    QTest::addColumn<QString>("hareket");
    QTest::addColumn<bool>("kopya");       // the caption looked at is the copy's
    QTest::addColumn<QRect>("alan");       // the area afterwards (the copy's for a copy)
    QTest::addColumn<QRect>("baslik");     // its caption's cells
    QTest::addColumn<int>("adimlar");
    // The field at (10, 6), 2 x 1; its caption placed at (8, 5), 6 x 1, as
    // the exam template places a caption over the numbers' cells.
    QTest::newRow("drag by the inside, four columns")
        << "iç" << false << QRect(14, 6, 2, 1) << QRect(12, 5, 6, 1) << 1;
    QTest::newRow("drag by the ring") << "çerçeve" << false << QRect(13, 8, 2, 1) << QRect(11, 7, 6, 1) << 1;
    QTest::newRow("nudge right x3, one step") << "sağ" << false << QRect(13, 6, 2, 1) << QRect(11, 5, 6, 1) << 1;
    QTest::newRow("nudge against the left edge: the caption stays whole on the sheet")
        << "sol" << false << QRect(0, 6, 2, 1) << QRect(0, 5, 6, 1) << 1;
    QTest::newRow("resize by the top-left corner: the caption keeps to the first cell")
        << "sol üst" << false << QRect(9, 5, 3, 2) << QRect(7, 4, 6, 1) << 1;
    QTest::newRow("resize by the bottom-right corner: the first cell stays, so does the caption")
        << "sağ alt" << false << QRect(10, 6, 4, 2) << QRect(8, 5, 6, 1) << 1;
    QTest::newRow("Ctrl+C, Ctrl+V") << "yapıştır" << true << QRect(10, 7, 2, 1) << QRect(8, 6, 6, 1) << 1;
    QTest::newRow("Ctrl+X, Ctrl+V") << "kes" << true << QRect(10, 7, 2, 1) << QRect(8, 6, 6, 1) << 2;
    QTest::newRow("Ctrl+D") << "çoğalt" << true << QRect(10, 7, 2, 1) << QRect(8, 6, 6, 1) << 1;
}

// Moved, nudged, resized, pasted or duplicated, a field takes its notes
// along in the same step: a caption placed by the user never stays behind
// over empty cells, and undo puts both back.
void TestTasarimDuzeni::notlarAlanlaGider()
{
    QFETCH(QString, hareket);
    QFETCH(bool, kopya);
    QFETCH(QRect, alan);
    QFETCH(QRect, baslik);
    QFETCH(int, adimlar);
    Tasarim t(true);
    const QRect ilkAlan(10, 6, 2, 1);
    const QRect ilkBaslik(8, 5, 6, 1);
    const int a = t.alanEkle(ilkAlan, QStringLiteral("KİTAPÇIK"), QStringLiteral("AB"), 1, QString());
    SayfaNotlari notlar;
    AlanNotu &not_ = notlar.alanlar[a];
    not_.baslik = QStringLiteral("Kitapçık Türü");
    not_.baslikHucreleri = ilkBaslik;
    not_.soruNumaralari = true;
    not_.ilkSoru = 7;
    t.belge.notlariAc(notlar);
    t.tikla(a);
    t.imleciCek();
    const int adim = t.yigin()->index();

    TControlHandler *c = ici(t.w).Cerceve;
    const auto cek = [&](QPoint tut, QPoint fark) {
        QTest::mousePress(c, Qt::LeftButton, {}, tut);
        QTest::mouseMove(c, tut + fark / 2);
        QTest::mouseMove(c, tut + fark);
        QTest::mouseRelease(c, Qt::LeftButton, {}, tut + fark);
    };
    const auto ctrl = [&](Qt::Key k) { t.kisayol(QKeyCombination(Qt::ControlModifier, k)); };
    if (hareket == "iç") {
        const QPoint ic = t.w->alanYeri(a).topLeft() + QPoint(8, 8);
        surukle(*t.w, ic, ic + QPoint(4 * 17, 0));
    } else if (hareket == "çerçeve") {
        cek(QPoint(c->width() / 2, 2), QPoint(3 * 17, 2 * 17));
    } else if (hareket == "sağ") {
        for (int i = 0; i < 3; ++i)
            t.tus(Qt::Key_Right);
    } else if (hareket == "sol") {
        t.tus(Qt::Key_Left, Qt::ShiftModifier);
        t.tus(Qt::Key_Left, Qt::ShiftModifier);
    } else if (hareket == "sol üst") {
        cek(QPoint(2, 2), QPoint(-17, -17));
    } else if (hareket == "sağ alt") {
        cek(QPoint(c->width() - 3, c->height() - 3), QPoint(2 * 17, 17));
    } else if (hareket == "yapıştır") {
        ctrl(Qt::Key_C);
        ctrl(Qt::Key_V);
    } else if (hareket == "kes") {
        ctrl(Qt::Key_X);
        ctrl(Qt::Key_V);
    } else if (hareket == "çoğalt") {
        ctrl(Qt::Key_D);
    }

    const int n = kopya ? t.belge.AlanSayisi() : a;
    QVERIFY(!kopya || n != a);
    QCOMPARE(t.hucreleri(n), alan);
    QCOMPARE(baslikYeri(t.belge, n), baslik);
    QCOMPARE(t.yigin()->index(), adim + adimlar);
    // The rest of the notes are the field's too: a copy has them all, and
    // the numbers stand beside the field's rows, wherever it is.
    const AlanNotu sonra = t.belge.notlar().alan(n);
    QCOMPARE(sonra.baslik, not_.baslik);
    QCOMPARE(sonra.soruNumaralari, true);
    QCOMPARE(sonra.ilkSoru, 7);
    for (const NotYeri &y : notYerleri(t.belge))
        if (y.alan == n && y.tur == NotTuru::SoruNumarasi)
            QCOMPARE(y.hucreler, QRect(alan.x() - 2, alan.y() + y.sira, 2, 1));
    if (kopya && hareket != "kes")
        QCOMPARE(baslikYeri(t.belge, a), ilkBaslik);

    for (int i = 0; i < adimlar; ++i)
        t.yigin()->undo();
    QCOMPARE(t.hucreleri(a), ilkAlan);
    QCOMPARE(baslikYeri(t.belge, a), ilkBaslik);
    if (kopya) {
        QVERIFY(!t.belge.alanVar(n));
        QCOMPARE(baslikYeri(t.belge, n), QRect());
    }
    QCOMPARE(t.belge.notlar(), notlar);
    for (int i = 0; i < adimlar; ++i)
        t.yigin()->redo();
    QCOMPARE(t.hucreleri(n), alan);
    QCOMPARE(baslikYeri(t.belge, n), baslik);
}

// ---- Opening the field's line -------------------------------------------------------------

void TestTasarimDuzeni::satiriAcma_data()
{
    QTest::addColumn<bool>("ciftTik");
    QTest::newRow("double click") << true;
    QTest::newRow("Enter") << false;
}

void TestTasarimDuzeni::satiriAcma()
{
    QFETCH(bool, ciftTik);
    Tasarim t(true);
    const int diger = t.alanEkle(QRect(30, 10, 1, 1), "B", "A");
    const int a = t.alanEkle(QRect(4, 2, 2, 3), "A", "ABC");
    t.tikla(diger);
    DiyalogGozcusu g;
    if (ciftTik) {
        const QPoint p = t.w->alanYeri(a).topLeft() + QPoint(8, 8);
        QWidget *alici = yuzeydekiAlici(*t.w, p);
        QTest::mouseDClick(alici, Qt::LeftButton, {}, alici->mapFrom(ici(t.w).yuzey, p));
    } else {
        t.tikla(a);
        t.tus(Qt::Key_Return);
    }
    QTRY_VERIFY(g.acildi);
    // The dialog shows the field it was opened on: rows 3-5, columns 5-6.
    QCOMPARE(g.kutular, (QStringList{"03", "05", "05", "06"}));
    QCOMPARE(t.w->seciliAlan(), a);
    QCOMPARE(t.hucreleri(a), QRect(4, 2, 2, 3));

    // Nothing selected: Enter opens nothing and says so.
    QTest::keyClick(t.w.get(), Qt::Key_Delete);
    DiyalogGozcusu yok;
    t.tus(Qt::Key_Return);
    QTest::qWait(50);
    QVERIFY(!yok.acildi);
    QVERIFY(!t.durum().isEmpty());
}

// ---- Saving from the design ------------------------------------------------------------------

void TestTasarimDuzeni::kaydetme()
{
    Tasarim t(true);
    t.alanEkle(QRect(4, 2, 2, 3), "A", "ABC");
    QStringList kaydedilen;
    bool sonuc = true;
    t.w->kaydet = [&] {
        kaydedilen = t.belge.geriYaz();
        return sonuc;
    };
    t.kisayol(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
    QCOMPARE(kaydedilen.size(), 2);
    const QString basarili = t.durum();
    sonuc = false;
    t.kisayol(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
    QVERIFY(t.durum() != basarili);
    QVERIFY(!t.durum().isEmpty());
}

// What the status bar says is of the design as it is now: undo and redo name
// the step they took, any other change takes away what was said of the
// design before it ("Kaydedildi", where a field went), selecting a field
// takes away "... seçili değil", and "PDF Kaydet" says where the file went.
void TestTasarimDuzeni::durumIletisiGuncel_data()
{
    QTest::addColumn<QString>("yapilan");
    QTest::addColumn<QString>("durum");
    QTest::newRow("a nudge undone") << "nudge, undo" << "Geri alındı: Alan taşı";
    QTest::newRow("and done again") << "nudge, undo, redo" << "Alan taşı";
    QTest::newRow("saved, then changed") << "save, change" << "";
    QTest::newRow("saved, then undone") << "save, undo" << "Geri alındı: ekle";
    QTest::newRow("PDF Kaydet") << "pdf" << "PDF kaydedildi: %1";
    QTest::newRow("nothing selected, then a field") << "cut, select" << "";
    QTest::newRow("nothing selected, then undone") << "cut, undo" << "Geri alındı: ekle";
}

void TestTasarimDuzeni::durumIletisiGuncel()
{
    QFETCH(QString, yapilan);
    QFETCH(QString, durum);
    Tasarim t(true);
    const int a = t.alanEkle(QRect(5, 5, 2, 2), "A", "AB");
    t.w->kaydet = [] { return true; };
    QTemporaryDir dizin;
    const QString pdf = QFileInfo(dizin.filePath(QStringLiteral("sayfa.pdf"))).absoluteFilePath();
    for (const QString &adim : yapilan.split(QStringLiteral(", "))) {
        if (adim == QLatin1String("nudge")) {
            t.tikla(a);
            t.tus(Qt::Key_Right);
            QVERIFY2(t.durum().startsWith(QStringLiteral("Alan kaydırıldı")), qPrintable(t.durum()));
        } else if (adim == QLatin1String("undo")) {
            t.kisayol(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
        } else if (adim == QLatin1String("redo")) {
            t.kisayol(QKeyCombination(Qt::ControlModifier, Qt::Key_Y));
        } else if (adim == QLatin1String("save")) {
            t.kisayol(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
            QCOMPARE(t.durum(), QStringLiteral("Kaydedildi"));
        } else if (adim == QLatin1String("change")) {
            t.alanEkle(QRect(20, 5, 1, 1), "B", "B");
        } else if (adim == QLatin1String("cut")) {
            t.kisayol(QKeyCombination(Qt::ControlModifier, Qt::Key_X));
            QCOMPARE(t.durum(), QStringLiteral("Kesilecek alan seçili değil"));
        } else if (adim == QLatin1String("select")) {
            t.tikla(a);
        } else if (adim == QLatin1String("pdf")) {
            auto z = bekle<QFileDialog>([&](QFileDialog *) { dosyaAdiGir(pdf); });
            QTest::mouseClick(ici(t.w).BtnPdf, Qt::LeftButton);
            QVERIFY(QFile::exists(pdf));
        }
    }
    QCOMPARE(t.durum(), durum.contains(u'%') ? durum.arg(QDir::toNativeSeparators(pdf)) : durum);
}

// ---- Columns the form may not use ------------------------------------------------------------

void TestTasarimDuzeni::kullanilmazSutunlar_data()
{
    QTest::addColumn<bool>("solda");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<int>("golgeli");   // shaded grid columns
    QTest::newRow("strip right, 48") << false << "60=48=4=T=" << 2;
    QTest::newRow("strip left, 45") << true << "60=45=4=T=" << 5;
    QTest::newRow("50 columns") << true << "60=50=4=T=" << 0;
    QTest::newRow("unreadable count") << false << "60=4X=4=T=" << 0;
}

// Shaded on the sheet and the ruler. Drawing and moving there still place the
// area, as they always have (the checks name it), and the status bar says at
// once that the form does not use those columns; the used columns say nothing.
void TestTasarimDuzeni::kullanilmazSutunlar()
{
    QFETCH(bool, solda);
    QFETCH(QString, baslik);
    QFETCH(int, golgeli);
    Tasarim t(solda, baslik);
    auto *golge = t.w->findChild<QWidget *>(QStringLiteral("golgeliSutunlar"));
    QVERIFY(golge);
    const QImage resim = golge->grab().toImage();
    const auto golgeMi = [&](int i) { return resim.pixel(17 * i + 4, 200) != resim.pixel(17 * 25 + 4, 200); };
    const auto kullanilmaz = [&](int i) { return solda ? i >= 50 - golgeli : i < golgeli; };
    for (int i = 0; i < 50; ++i)
        QVERIFY2(golgeMi(i) == kullanilmaz(i), qPrintable(QString::number(i)));
    if (!golgeli)
        return;

    // Drawing over the last column: the line dialog opens as for any area,
    // and the status bar names the form's count.
    const int son = solda ? 49 : 0;
    DiyalogGozcusu g;
    const QPoint p(geo::IzgaraSol + 17 * son + 8, 17 * 5 + 8);
    surukle(*t.w, p, p + QPoint(0, 17));
    QTRY_VERIFY(g.acildi);
    const QString adet = baslik.mid(3, 2);
    QVERIFY2(t.durum().contains(adet), qPrintable(t.durum()));
    g.zaman.stop();

    // Moving an area next to them says nothing of them; moving it into them
    // moves it, one step, and the warning stands.
    const int kenar = solda ? 50 - golgeli - 1 : golgeli;
    const int a = t.alanEkle(QRect(kenar - (solda ? 1 : -1), 10, 1, 1), "A", "A");
    const int disari = solda ? 17 : -17;
    t.tikla(a);
    QPoint ic = t.w->alanYeri(a).topLeft() + QPoint(8, 8);
    surukle(*t.w, ic, ic + QPoint(disari, 0));
    QCOMPARE(t.hucreleri(a), QRect(kenar, 10, 1, 1));
    QVERIFY2(!t.durum().contains(adet + QStringLiteral(" sütunlu")), qPrintable(t.durum()));
    const int adim = t.yigin()->index();
    ic = t.w->alanYeri(a).topLeft() + QPoint(8, 8);
    surukle(*t.w, ic, ic + QPoint(disari, 0));
    QCOMPARE(t.hucreleri(a), QRect(kenar + disari / 17, 10, 1, 1));
    QCOMPARE(t.yigin()->index(), adim + 1);
    QVERIFY2(t.durum().contains(adet + QStringLiteral(" sütunlu")), qPrintable(t.durum() + " / " + adet));
}

// ---- Rulers ------------------------------------------------------------------------------------

void TestTasarimDuzeni::cetveller_data()
{
    QTest::addColumn<bool>("solda");
    QTest::addColumn<int>("yuzde");
    QTest::newRow("strip right, 200 %") << false << 200;
    QTest::newRow("strip left, 300 %") << true << 300;
    QTest::newRow("strip right, 100 %") << false << 100;
}

// Scrolled to the far corner the strip is out of view, but the rulers beside
// the scroll box stay where they are and name the row and column at the
// view's edge.
void TestTasarimDuzeni::cetveller()
{
    QFETCH(bool, solda);
    QFETCH(int, yuzde);
    Tasarim t(solda);
    t.w->setYakinlastirma(yuzde);
    auto *sutunlar = t.w->findChild<Cetvel *>(QStringLiteral("sutunCetveli"));
    auto *satirlar = t.w->findChild<Cetvel *>(QStringLiteral("satirCetveli"));
    QVERIFY(sutunlar && satirlar);
    QVERIFY(sutunlar->isVisible() && satirlar->isVisible());
    const QPoint sutunYeri = sutunlar->mapTo(t.w.get(), QPoint());
    const QPoint satirYeri = satirlar->mapTo(t.w.get(), QPoint());
    QScrollArea *kutu = ici(t.w).kutu;
    kutu->horizontalScrollBar()->setValue(kutu->horizontalScrollBar()->maximum());
    kutu->verticalScrollBar()->setValue(kutu->verticalScrollBar()->maximum());
    QCOMPARE(sutunlar->mapTo(t.w.get(), QPoint()), sutunYeri);
    QCOMPARE(satirlar->mapTo(t.w.get(), QPoint()), satirYeri);

    // Beside any point of the view, the rulers name the cell the sheet shows
    // there.
    const QPoint orta = kutu->viewport()->rect().center();
    const QPoint sayfa = geo::sayfaya(ici(t.w).Image1->mapFrom(kutu->viewport(), orta), t.w->olcek());
    const int xRuler = sutunlar->mapFromGlobal(kutu->viewport()->mapToGlobal(QPoint(orta.x(), 0))).x();
    const int yRuler = satirlar->mapFromGlobal(kutu->viewport()->mapToGlobal(QPoint(0, orta.y()))).y();
    QCOMPARE(sutunlar->numaraNoktada(xRuler), geo::ekranSutunu(sayfa.x(), solda));
    QCOMPARE(satirlar->numaraNoktada(yRuler), geo::ekranSatiri(sayfa.y()));

    // The zoom is shown as a percentage.
    auto *etiket = t.w->findChild<QLabel *>(QStringLiteral("yuzdeEtiketi"));
    QVERIFY(etiket);
    QCOMPARE(etiket->text(), QStringLiteral("%1 %").arg(yuzde));
}

QTEST_MAIN(TestTasarimDuzeni)
#include "test_tasarimduzeni.moc"
