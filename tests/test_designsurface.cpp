// Mouse events go through the window as the platform's would: the widget under
// the pointer is found by hit-testing, a right press asks for the context menu.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/SayfaHucresi.h"
#include "support/TasarimIci.h"
#include "support/AlanFaresi.h"
#include "support/DosyaDiyalogu.h"
#include "support/ModalBekle.h"
#include "design/AlanKatmani.h"
#include "support/EskiResimler.h"
#include "design/ControlHandler.h"
#include "design/FrmDesignu.h"
#include "design/ResimKutusu.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/SayfaCizimi.h"
#include "sheet/SayfaGeometrisi.h"
#include "dialogs/FrmSatiru.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>
#include <QMessageBox>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <QWheelEvent>

#include <cmath>
#include <memory>

using sayfaCizimi::KarakterYeri;
using sayfaCizimi::karakterYerleri;
using sayfaCizimi::tersSiraMi;

namespace {

// A design window for a new 60-row form, shown as its opener shows it.
struct Tasarim
{
    TasarimModeli belge;
    const FormAyarlari &ayar = belge.ayar();
    const TasarimVerisi &veri = belge.veri();
    std::unique_ptr<TFrmDesign> w;
    int geriYazimSayisi = 0;
    QStringList geriYazilan;

    explicit Tasarim(bool solda, int tmSayi = 60, const QString &baslik = QStringLiteral("60=48=4=T="))
    {
        TasarimVerisi yeni;
        yeni.baslik() = baslik;
        belge.ac(FormAyarlari{tmSayi, solda}, yeni);
        w = std::make_unique<TFrmDesign>(belge);
        w->resimYukseklikleri((tmSayi + 4) * 17, tmSayi * 17);
        w->geriYazildi = [this](const QStringList &s) {
            ++geriYazimSayisi;
            geriYazilan = s;
        };
        // Maximised on the small offscreen screen the sheet would not fit;
        // the window is shown at its design size instead.
        w->setWindowState(Qt::WindowNoState);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("design window not exposed");
    }

    // Area n as the sheet shows it: whether it is there, where, its picture.
    bool alanVar(int n) const { return ici(w).Alanlar->alanVar(n); }
    QRect yer(int n) const { return w->alanYeri(n); }
    QImage resim(int n) const { return ici(w).Alanlar->resim(n); }
    void tikla(int n, Qt::MouseButton dugme, QPoint icinde) const { alanaTikla(*w, n, dugme, icinde); }
};

// What the field line dialog showed when it opened, and whether it stayed open
// after Devam (a failed check).
struct Diyalog
{
    bool acildi = false;
    bool acikKaldi = false;
    QString basSat, bitSat, basSut, bitSut;
};

// Answers the field line dialog that the next command opens: notes what it
// shows, types the data and presses Devam, or presses Vazgeç. It waits for the
// dialog, since driving the mouse already runs the event loop before it opens;
// the waiting ends with the returned timer.
[[nodiscard]] std::unique_ptr<QTimer> diyalogCevapla(Diyalog *d, const QString &veri, bool devam = true,
                                                     int duzen = 0)
{
    auto bekle = std::make_unique<QTimer>();
    bekle->setInterval(5);
    QTimer *t = bekle.get();
    QObject::connect(t, &QTimer::timeout, [=] {
        auto *dlg = qobject_cast<TFrmSatir *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        t->stop();
        d->acildi = true;
        d->basSat = dlg->edtbassat->text();
        d->bitSat = dlg->edtbitsat->text();
        d->basSut = dlg->edtbassutun->text();
        d->bitSut = dlg->edtbitsutun->text();
        if (!devam) {
            QTest::mouseClick(dlg->Button1, Qt::LeftButton);
            return;
        }
        dlg->cmbduzen->setCurrentIndex(duzen);
        dlg->cmbveriler->lineEdit()->clear();
        QTest::keyClicks(dlg->cmbveriler->lineEdit(), veri);
        // The check's message, should it come, is answered and the dialog left.
        QTimer::singleShot(20, [d] {
            if (auto *m = QApplication::activeModalWidget(); m && !qobject_cast<TFrmSatir *>(m)) {
                d->acikKaldi = true;
                m->close();
            }
        });
        QTest::mouseClick(dlg->Devam, Qt::LeftButton);
        if (dlg->isVisible()) {
            d->acikKaldi = true;
            QTest::mouseClick(dlg->Button1, Qt::LeftButton);
        }
    });
    bekle->start();
    return bekle;
}

// Draws with the left button from one sheet point to another, as a hand does.
void ciz(TFrmDesign &w, QPoint bas, QPoint son)
{
    QTest::mouseMove(ici(w).Image1, bas);
    QTest::mousePress(ici(w).Image1, Qt::LeftButton, {}, bas);
    QTest::mouseMove(ici(w).Image1, son);
    QTest::mouseRelease(ici(w).Image1, Qt::LeftButton, {}, son);
}

// Draws an area over the given screen cells and confirms it with the data.
void alanCiz(Tasarim &t, QPoint bas, QPoint son, const QString &veri, bool devam = true)
{
    Diyalog d;
    const auto cevap = diyalogCevapla(&d, veri, devam);
    ciz(*t.w, bas, son);
    QVERIFY(d.acildi);
    QVERIFY(!d.acikKaldi);
}

// Picks an item of the popup menu that is open, with the mouse.
void menudenSec(QAction *a)
{
    auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(m);
    QVERIFY(m->actions().contains(a));
    QVERIFY(a->isEnabled());
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
}

void menuyuKapat()
{
    if (auto *m = QApplication::activePopupWidget())
        m->close();
}

// The picture block of one cell.
QImage hucreResmi(const QImage &resim, int i, int j)
{
    return resim.copy(17 * i, 17 * j, 17, 17).convertToFormat(QImage::Format_RGB32);
}

// The box around the black pixels of an image, in its own coordinates.
QRect siyahKutu(const QImage &resim, const QRect &bolge)
{
    QRect kutu;
    for (int y = bolge.top(); y <= bolge.bottom(); ++y)
        for (int x = bolge.left(); x <= bolge.right(); ++x)
            if (resim.pixel(x, y) == qRgb(0, 0, 0))
                kutu |= QRect(x, y, 1, 1);
    return kutu;
}

} // namespace

class TestDesignSurface : public QObject
{
    Q_OBJECT

private slots:
    void kapanirkenSurukleme_data();
    void kapanirkenSurukleme();
    void geriAlinanNumara_data();
    void geriAlinanNumara();
    void okuma_data();
    void okuma();
    void okumaAlanUstundeDurur();
    void bant_data();
    void bant();
    void vazgecBosBirakir();
    void duzenle_data();
    void duzenle();
    void konumKutulari_data();
    void konumKutulari();
    void silme_data();
    void silme();
    void silmeSecimsiz();
    void kopyalaYapistir_data();
    void kopyalaYapistir();
    void karakterYerleri_data();
    void karakterYerleri();
    void resimPikselleri();
    void cerceveResmiYeniler();
    void cerceveSagDugmeyleTasir();
    void suruklenirkenOndeGider();
    void ustUsteAlanlar();
    void alanResmiHerYerde_data();
    void alanResmiHerYerde();
    void uctakiSatirSayisi_data();
    void uctakiSatirSayisi();
    void escapeKapatmaz();
    void pdfKaydet();
    void yaziciYoksaYalnizcaMesaj();
    void tiklamaKaymisGorunumde_data();
    void tiklamaKaymisGorunumde();
    void geriAl_data();
    void geriAl();
    void geriAlCokAdim();
    void hareketsizBirakmaAdimYapmaz();
    void yakinlastirmadaTamHucreler_data();
    void yakinlastirmadaTamHucreler();
    void tekerlekImlecAltindakiNoktayiTutar();
    void yakinlastirmaTuslari();
    void yuksekYogunluktaKeskin_data();
    void yuksekYogunluktaKeskin();
    void sorunCercevesi_data();
    void sorunCercevesi();
    void yakinlastirmadaDegisenAlan_data();
    void yakinlastirmadaDegisenAlan();
    void suruklemeAdimAdim_data();
    void suruklemeAdimAdim();
};

// ---- The read-out -----------------------------------------------------------------

void TestDesignSurface::okuma_data()
{
    QTest::addColumn<bool>("solda");
    QTest::addColumn<QPoint>("nokta");
    QTest::addColumn<QString>("satir");
    QTest::addColumn<QString>("sutun");
    QTest::newRow("sol, ilk hücrenin sonu") << true << QPoint(16, 16) << "1" << "1";
    QTest::newRow("sol, ikinci hücrenin başı") << true << QPoint(17, 17) << "2" << "2";
    QTest::newRow("sol, en sağ sütun") << true << QPoint(849, 40) << "3" << "50";
    QTest::newRow("sağ, en sol sütun 50") << false << QPoint(16, 16) << "1" << "50";
    QTest::newRow("sağ, ikinci sütun 49") << false << QPoint(17, 17) << "2" << "49";
    QTest::newRow("sağ, en sağ sütun 1") << false << QPoint(849, 40) << "3" << "1";
}

void TestDesignSurface::okuma()
{
    QFETCH(bool, solda);
    QFETCH(QPoint, nokta);
    Tasarim t(solda);
    QCOMPARE(ici(t.w).LblSatir->text(), QString("0"));
    QTest::mouseMove(ici(t.w).Image1, nokta);
    QTEST(ici(t.w).LblSatir->text(), "satir");
    QTEST(ici(t.w).LblSutun->text(), "sutun");
    // Sized to its text: nothing of the number is cut off.
    QVERIFY(ici(t.w).LblSutun->width() >= ici(t.w).LblSutun->sizeHint().width());
}

// Over an area the pointer is not over the grid: the read-out keeps the last
// cell of the grid until the pointer is back on it.
void TestDesignSurface::okumaAlanUstundeDurur()
{
    Tasarim t(true);
    t.w->model().alanKoy(1, Alan{QRect(4, 2, 2, 2), 0, QStringLiteral("A"), 2});
    QTest::mouseMove(ici(t.w).Image1, hucre(2, 3, true));
    QCOMPARE(ici(t.w).LblSatir->text(), QString("2"));
    QCOMPARE(ici(t.w).LblSutun->text(), QString("3"));

    const QPoint alanda = t.yer(1).topLeft() + QPoint(8, 8);
    QWidget *alici = yuzeydekiAlici(*t.w, alanda);
    QTest::mouseMove(alici, alici->mapFrom(ici(t.w).yuzey, alanda));
    QCOMPARE(ici(t.w).LblSatir->text(), QString("2"));
    QCOMPARE(ici(t.w).LblSutun->text(), QString("3"));

    QTest::mouseMove(ici(t.w).Image1, hucre(7, 9, true));
    QCOMPARE(ici(t.w).LblSatir->text(), QString("7"));
    QCOMPARE(ici(t.w).LblSutun->text(), QString("9"));
}

// ---- The rubber band and a new area ------------------------------------------------

void TestDesignSurface::bant_data()
{
    QTest::addColumn<bool>("solda");
    QTest::addColumn<QPoint>("bas");
    QTest::addColumn<QPoint>("son");
    QTest::addColumn<QRect>("bant");
    QTest::addColumn<QString>("boyut");
    QTest::addColumn<QStringList>("diyalog");

    // Row 3 column 5 to 4 px / 9 px into row 6 column 9: while dragging, the
    // band reaches a cell once the pointer is 9 px into it; the read-out, and
    // the area made at the release, take the cell under the pointer.
    QTest::newRow("sol, 4 px") << true << hucre(3, 5, true) << hucre(6, 9, true, 4, 4) << QRect(85, 34, 68, 51)
                               << "(3 Satır)\n(4 Sütun)" << QStringList{"03", "06", "05", "09"};
    QTest::newRow("sol, 9 px") << true << hucre(3, 5, true) << hucre(6, 9, true, 9, 9) << QRect(85, 34, 85, 68)
                               << "(4 Satır)\n(5 Sütun)" << QStringList{"03", "06", "05", "09"};
    QTest::newRow("sağ, 4 px") << false << hucre(3, 46, false) << hucre(6, 42, false, 4, 4)
                               << QRect(85, 34, 68, 51) << "(3 Satır)\n(4 Sütun)"
                               << QStringList{"03", "06", "42", "46"};
    QTest::newRow("sağ, 9 px") << false << hucre(3, 46, false) << hucre(6, 42, false, 9, 9)
                               << QRect(85, 34, 85, 68) << "(4 Satır)\n(5 Sütun)"
                               << QStringList{"03", "06", "42", "46"};
    // Dragged up and to the left: the same rule seen from the start cell's
    // far edges; the line keeps the order in which it was drawn.
    QTest::newRow("sol, yukarı sola, 9 px") << true << hucre(6, 9, true) << hucre(3, 5, true, 8, 8)
                                            << QRect(85, 34, 85, 68) << "(4 Satır)\n(5 Sütun)"
                                            << QStringList{"06", "03", "09", "05"};
    QTest::newRow("sol, yukarı sola, 5 px") << true << hucre(6, 9, true) << hucre(3, 5, true, 12, 12)
                                            << QRect(102, 51, 68, 51) << "(3 Satır)\n(4 Sütun)"
                                            << QStringList{"06", "03", "09", "05"};
    // Drawn upward from below the form's last row (row 63 of 60): the band
    // is cut back as a whole, the area ends on row 60 and keeps three rows.
    QTest::newRow("sol, son satırın altından yukarı") << true << hucre(63, 10, true) << hucre(58, 10, true)
                                                      << QRect(170, 17 * 57, 17, 102) << "(6 Satır)\n(1 Sütun)"
                                                      << QStringList{"60", "58", "10", "10"};
    // A press and release in one cell, even short of its middle: one cell.
    QTest::newRow("tek hücre") << true << hucre(3, 5, true, 2, 2) << hucre(3, 5, true, 3, 3)
                               << QRect(85, 34, 17, 17) << "(1 Satır)\n(1 Sütun)"
                               << QStringList{"03", "03", "05", "05"};
}

void TestDesignSurface::bant()
{
    QFETCH(bool, solda);
    QFETCH(QPoint, bas);
    QFETCH(QPoint, son);
    QFETCH(QRect, bant);
    QFETCH(QStringList, diyalog);
    Tasarim t(solda);
    // Rows near the bottom of the sheet are scrolled into view, by whole rows.
    if (bas.y() > 17 * 30)
        ici(t.w).kutu->verticalScrollBar()->setValue(17 * 30);

    QTest::mouseMove(ici(t.w).Image1, bas);
    QTest::mousePress(ici(t.w).Image1, Qt::LeftButton, {}, bas);
    QTest::mouseMove(ici(t.w).Image1, son);
    QVERIFY(ici(t.w).bevel1->isVisible());
    QCOMPARE(ici(t.w).bevel1->geometry(), bant);
    QTEST(ici(t.w).Label3->text(), "boyut");
    QVERIFY(ici(t.w).Label3->isVisible());
    QVERIFY(ici(t.w).Label3->width() >= ici(t.w).Label3->sizeHint().width());

    // Vertical data as long as the dialog's rows.
    const int satirlar = qAbs(diyalog[0].toInt() - diyalog[1].toInt()) + 1;
    const QString veri = QStringLiteral("ABCDEFGH").left(satirlar);
    Diyalog d;
    const auto cevap = diyalogCevapla(&d, veri);
    QTest::mouseRelease(ici(t.w).Image1, Qt::LeftButton, {}, son);
    QVERIFY(d.acildi);
    QCOMPARE((QStringList{d.basSat, d.bitSat, d.basSut, d.bitSut}), diyalog);
    QVERIFY(!d.acikKaldi);

    QVERIFY(!ici(t.w).bevel1->isVisible());
    QVERIFY(!ici(t.w).Label3->isVisible());
    const int a = 1;
    QVERIFY(t.alanVar(a));
    // The area covers the cells the dialog named, whatever the band showed
    // while dragging: the saved line and the bubbles agree.
    const int i0 = std::min(diyalog[2].toInt(), diyalog[3].toInt());
    const int i1 = std::max(diyalog[2].toInt(), diyalog[3].toInt());
    const int ilk = solda ? i0 - 1 : 50 - i1;
    const int son0 = solda ? i1 - 1 : 50 - i0;
    QCOMPARE(t.yer(a), geo::alanDikdortgeni(ilk, std::min(diyalog[0].toInt(), diyalog[1].toInt()) - 1, son0,
                                                 std::max(diyalog[0].toInt(), diyalog[1].toInt()) - 1));
    // The area found at its place is number 1.
    QCOMPARE(t.w->alanNoktada(t.yer(a).center()), 1);
    QCOMPARE(t.veri.AlanSayisi, 1);
    QCOMPARE(t.veri.satir(1)[FsBasSatir], diyalog[0]);
    QCOMPARE(t.veri.satir(1)[FsVeri], veri);
    QCOMPARE(t.resim(a).size(), t.yer(a).size());
}

void TestDesignSurface::vazgecBosBirakir()
{
    Tasarim t(true);
    alanCiz(t, hucre(3, 5, true), hucre(3, 5, true), "A");
    alanCiz(t, hucre(8, 5, true), hucre(8, 5, true), "A", false);
    QVERIFY(!t.alanVar(2));
    QVERIFY(t.veri.satir(2)[FsBasSatir].isEmpty());
    alanCiz(t, hucre(12, 10, true), hucre(13, 10, true, 8, 9), "AB");

    QVERIFY(t.alanVar(1));
    QVERIFY(!t.alanVar(2));
    QVERIFY(t.alanVar(3));
    QCOMPARE(t.veri.AlanSayisi, 3);

    // Closing writes back once, the cancelled line left out.
    t.w->close();
    t.w->reject();
    QCOMPARE(t.geriYazimSayisi, 1);
    QCOMPARE(t.geriYazilan,
             (QStringList{"60=48=4=T=", "58=58=05=05=H=D=A=X=[]~11", "49=48=10=10=H=D=AB=X=[]~11"}));
}

// ---- Editing an existing area's line ----------------------------------------------------

void TestDesignSurface::duzenle_data()
{
    QTest::addColumn<bool>("solda");
    QTest::addColumn<QStringList>("diyalog");
    // The area at left 17, top 34, 2 x 3 cells: the numbers the read-out shows.
    QTest::newRow("sol") << true << QStringList{"03", "05", "01", "02"};
    QTest::newRow("sağ") << false << QStringList{"03", "05", "49", "50"};
}

void TestDesignSurface::duzenle()
{
    QFETCH(bool, solda);
    QFETCH(QStringList, diyalog);
    Tasarim t(solda);
    alanCiz(t, QPoint(8, 42), QPoint(26, 77), "ABC");
    alanCiz(t, QPoint(17 * 10 + 8, 42), QPoint(17 * 10 + 8, 42), "A");
    alanCiz(t, QPoint(17 * 20 + 8, 42), QPoint(17 * 20 + 8, 42), "A");
    const int a = 1;
    QCOMPARE(t.yer(a), QRect(17, 34, 34, 51));
    const FmtSatiri ikinci = t.veri.satir(2);
    const QImage ikinciResim = t.resim(2);

    // Area 3 selected, the menu opened on area 1: area 1's line is measured,
    // filled in as horizontal "XY" and its picture painted again.
    t.tikla(3, Qt::LeftButton, QPoint(8, 8));
    t.tikla(a, Qt::RightButton, QPoint(8, 8));
    Diyalog d;
    const auto cevap = diyalogCevapla(&d, "XY", true, 1);
    menudenSec(ici(t.w).FMTSatrOlutur1);
    QVERIFY(d.acildi);
    QVERIFY(!d.acikKaldi);
    QCOMPARE((QStringList{d.basSat, d.bitSat, d.basSut, d.bitSut}), diyalog);
    QCOMPARE(t.veri.satir(1)[FsDuzen], QString("Y"));
    QCOMPARE(t.veri.satir(1)[FsVeri], QString("XY"));
    QVERIFY(t.alanVar(a));
    QCOMPARE(t.yer(a), QRect(17, 34, 34, 51));
    QCOMPARE(t.resim(a), alanResmiCiz(QSize(34, 51), 1, "XY", "11", 3));
    QCOMPARE(t.veri.satir(2), ikinci);
    QCOMPARE(t.resim(2), ikinciResim);

    // Vazgeç on an existing area keeps its line and its picture.
    const QImage once = t.resim(a);
    t.tikla(a, Qt::RightButton, QPoint(8, 8));
    Diyalog vazgec;
    const auto vazgecCevabi = diyalogCevapla(&vazgec, QString(), false);
    menudenSec(ici(t.w).FMTSatrOlutur1);
    QVERIFY(vazgec.acildi);
    QVERIFY(t.veri.canli(1));
    QCOMPARE(t.veri.satir(1)[FsVeri], QString("XY"));
    QVERIFY(t.alanVar(a));
    QCOMPARE(t.resim(a), once);
}

// ---- The dialog's row and column boxes ------------------------------------------------------

// "Yeni Alan Ekle" makes an area of one cell where the menu was asked for, and
// the dialog's row and column boxes, typed over, place and size the area: an
// area made or edited so takes the typed cells in its one step. A box typed
// off the sheet is refused at the box, the dialog staying open.
void TestDesignSurface::konumKutulari_data()
{
    QTest::addColumn<bool>("menudenYeni");   // else the line of an area drawn over rows 3-5, column 5
    QTest::addColumn<bool>("solda");
    QTest::addColumn<QStringList>("gosterilen");
    QTest::addColumn<int>("kutu");           // 0 start row, 1 end row, 2 start column, 3 end column
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<int>("duzen");
    QTest::addColumn<QString>("veri");
    QTest::addColumn<QRect>("hucreler");     // null: refused
    QTest::addColumn<QString>("adim");
    QTest::newRow("new, end row typed") << true << true << QStringList{"10", "10", "05", "05"} << 1 << "12" << 0
                                        << "ABC" << QRect(4, 9, 1, 3) << "Alan ekle";
    QTest::newRow("new, strip right, end column typed")
        << true << false << QStringList{"10", "10", "05", "05"} << 3 << "7" << 1 << "ABC" << QRect(43, 9, 3, 1)
        << "Alan ekle";
    QTest::newRow("edit, Bitiş Satırı typed") << false << true << QStringList{"03", "05", "05", "05"} << 1 << "06"
                                              << 0 << "ABCD" << QRect(4, 2, 1, 4) << "FMT satırı düzenle";
    QTest::newRow("edit, start row typed above") << false << false << QStringList{"03", "05", "05", "05"} << 0
                                                 << "1" << 0 << "ABCDE" << QRect(45, 0, 1, 5)
                                                 << "FMT satırı düzenle";
    QTest::newRow("edit, column off the sheet") << false << true << QStringList{"03", "05", "05", "05"} << 3
                                                << "51" << 0 << "ABC" << QRect() << "";
    QTest::newRow("edit, row not a number") << false << false << QStringList{"03", "05", "05", "05"} << 1 << "x"
                                            << 0 << "ABC" << QRect() << "";
}

void TestDesignSurface::konumKutulari()
{
    QFETCH(bool, menudenYeni);
    QFETCH(bool, solda);
    QFETCH(QStringList, gosterilen);
    QFETCH(int, kutu);
    QFETCH(QString, yazilan);
    QFETCH(int, duzen);
    QFETCH(QString, veri);
    QFETCH(QRect, hucreler);
    QFETCH(QString, adim);
    Tasarim t(solda);
    QUndoStack *yigin = t.w->geriAlYigini();
    if (!menudenYeni) {
        alanCiz(t, hucre(3, 5, solda), hucre(5, 5, solda), "ABC");
        t.tikla(1, Qt::RightButton, QPoint(8, 8));
    } else {
        QTest::mouseClick(ici(t.w).Image1, Qt::RightButton, {}, hucre(10, 5, solda));
        QCOMPARE(QApplication::activePopupWidget(), ici(t.w).Popup1);
    }
    const std::optional<Alan> once = t.belge.alan(1);
    const int adimOnce = yigin->index();

    QStringList goruldu;
    bool acikKaldi = false;
    QString neden;
    auto cevap = bekle<TFrmSatir>([&](TFrmSatir *d) {
        QList<QLineEdit *> kutular{d->edtbassat, d->edtbitsat, d->edtbassutun, d->edtbitsutun};
        for (QLineEdit *e : kutular)
            goruldu << e->text();
        kutular[kutu]->selectAll();
        QTest::keyClicks(kutular[kutu], yazilan);
        d->cmbduzen->setCurrentIndex(duzen);
        d->cmbveriler->lineEdit()->clear();
        QTest::keyClicks(d->cmbveriler->lineEdit(), veri);
        QTest::mouseClick(d->Devam, Qt::LeftButton);
        if (d->isVisible()) {
            acikKaldi = true;
            neden = QToolTip::text();
            QVERIFY(kutular[kutu]->hasFocus());
            QTest::mouseClick(d->Button1, Qt::LeftButton);
        }
    });
    menudenSec(menudenYeni ? ici(t.w).YeniAlanEkle1 : ici(t.w).FMTSatrOlutur1);
    QCOMPARE(goruldu, gosterilen);

    if (hucreler.isNull()) {
        QVERIFY(acikKaldi);
        QCOMPARE(neden, kutu < 2 ? QStringLiteral("Satır 1 ile 60 arasında olmalı")
                                 : QStringLiteral("Sütun 1 ile 50 arasında olmalı"));
        QCOMPARE(t.belge.alan(1), once);
        QCOMPARE(yigin->index(), adimOnce);
        return;
    }
    QVERIFY(!acikKaldi);
    QVERIFY(t.belge.alan(1));
    QCOMPARE(t.belge.alan(1)->hucreler, hucreler);
    QCOMPARE(t.yer(1), geo::hucredenPiksel(hucreler));
    QCOMPARE(yigin->index(), adimOnce + 1);
    QCOMPARE(yigin->undoText(), adim);
    // One step: undone, the area is as it was before the dialog.
    yigin->undo();
    QCOMPARE(t.belge.alan(1), once);
}

// ---- Deleting -------------------------------------------------------------------------

void TestDesignSurface::silme_data()
{
    QTest::addColumn<bool>("menuIle");
    QTest::newRow("menü") << true;
    QTest::newRow("Delete tuşu") << false;
}

void TestDesignSurface::silme()
{
    QFETCH(bool, menuIle);
    Tasarim t(true);
    alanCiz(t, hucre(3, 5, true), hucre(3, 5, true), "A");
    alanCiz(t, hucre(3, 10, true), hucre(3, 10, true), "A");
    alanCiz(t, hucre(3, 15, true), hucre(3, 15, true), "A");

    if (menuIle) {
        // Area 1 selected, the menu opened on area 2: area 2 goes.
        t.tikla(1, Qt::LeftButton, QPoint(8, 8));
        t.tikla(2, Qt::RightButton, QPoint(8, 8));
        QCOMPARE(ici(t.w).Cerceve->Control(), 2);
        menudenSec(ici(t.w).AlanSil1);
    } else {
        t.tikla(2, Qt::LeftButton, QPoint(8, 8));
        QCOMPARE(ici(t.w).Cerceve->Control(), 2);
        QTest::keyClick(t.w.get(), Qt::Key_Delete);
    }
    QVERIFY(!t.alanVar(2));
    QVERIFY(t.alanVar(1) && t.alanVar(3));
    QVERIFY(t.veri.canli(1) && !t.veri.canli(2) && t.veri.canli(3));

    // Pressed again at once: nothing is selected, nothing goes.
    QTest::keyClick(t.w.get(), Qt::Key_Delete);
    QVERIFY(t.alanVar(1) && t.alanVar(3));
    QVERIFY(t.veri.canli(1) && t.veri.canli(3));

    // Numbers are not given again.
    alanCiz(t, hucre(10, 5, true), hucre(10, 5, true), "A");
    QVERIFY(t.alanVar(4));
    QCOMPARE(t.veri.AlanSayisi, 4);
}

void TestDesignSurface::silmeSecimsiz()
{
    Tasarim t(false);
    alanCiz(t, hucre(3, 5, false), hucre(3, 5, false), "A");
    QTest::keyClick(t.w.get(), Qt::Key_Delete);
    QVERIFY(t.alanVar(1));
    QVERIFY(t.veri.canli(1));
}

// ---- Copy and paste --------------------------------------------------------------------

void TestDesignSurface::kopyalaYapistir_data()
{
    QTest::addColumn<bool>("solda");
    QTest::addColumn<QStringList>("diyalog");
    QTest::newRow("sol") << true << QStringList{"10", "11", "20", "22"};
    QTest::newRow("sağ") << false << QStringList{"10", "11", "29", "31"};
}

void TestDesignSurface::kopyalaYapistir()
{
    QFETCH(bool, solda);
    QFETCH(QStringList, diyalog);
    Tasarim t(solda);
    // A 3 x 2 area: rows 3-4, three columns from the left edge's column 5.
    const QPoint bas = QPoint(17 * 4 + 8, 17 * 2 + 8);
    alanCiz(t, bas, bas + QPoint(35, 18), "AB");
    QCOMPARE(t.yer(1).size(), QSize(51, 34));

    // Nothing copied yet: the paste item is there but disabled.
    QTest::mouseClick(ici(t.w).Image1, Qt::RightButton, {}, QPoint(300, 200));
    QCOMPARE(QApplication::activePopupWidget(), ici(t.w).Popup1);
    QVERIFY(!ici(t.w).HafzadanYaptr1->isEnabled());
    menuyuKapat();

    t.tikla(1, Qt::RightButton, QPoint(5, 5));
    QCOMPARE(QApplication::activePopupWidget(), ici(t.w).Menupop);
    menudenSec(ici(t.w).HafzayaKopyala1);

    // Pasted on the cell under the pointer (column index 19, row index 9),
    // with the copied area's own size.
    const QPoint yer(17 * 19 + 12, 17 * 9 + 12);
    QTest::mouseClick(ici(t.w).Image1, Qt::RightButton, {}, yer);
    QCOMPARE(QApplication::activePopupWidget(), ici(t.w).Popup1);
    Diyalog d;
    const auto cevap = diyalogCevapla(&d, "AB");
    menudenSec(ici(t.w).HafzadanYaptr1);
    QVERIFY(d.acildi);
    QCOMPARE((QStringList{d.basSat, d.bitSat, d.basSut, d.bitSut}), diyalog);
    const int yapisan = 2;
    QVERIFY(t.alanVar(yapisan));
    QCOMPARE(t.yer(yapisan), QRect(17 * 20, 17 * 9, 51, 34));
    QVERIFY(t.veri.canli(2));
    QCOMPARE(t.resim(yapisan).size(), QSize(51, 34));

    // Vazgeç on a paste drops the pasted line.
    QTest::mouseClick(ici(t.w).Image1, Qt::RightButton, {}, QPoint(17 * 30 + 3, 17 * 20 + 3));
    Diyalog vazgec;
    const auto vazgecCevabi = diyalogCevapla(&vazgec, QString(), false);
    menudenSec(ici(t.w).HafzadanYaptr1);
    QVERIFY(vazgec.acildi);
    QVERIFY(!t.alanVar(3));
    QVERIFY(!t.veri.canli(3));
    QCOMPARE(t.veri.AlanSayisi, 3);
}

// ---- The area's picture ------------------------------------------------------------------

void TestDesignSurface::karakterYerleri_data()
{
    QTest::addColumn<int>("duzen");
    QTest::addColumn<QString>("veri");
    QTest::addColumn<QString>("yon");
    QTest::addColumn<int>("tekrar");
    QTest::addColumn<QSize>("boyut");
    QTest::addColumn<QString>("beklenen");   // "char@x,y" for every place, in order

    QTest::newRow("dikey 11, üç sütun")
        << 0 << "0123" << "11" << 3 << QSize(51, 68)
        << "0@7,3 1@7,20 2@7,37 3@7,54 0@24,3 1@24,20 2@24,37 3@24,54 0@41,3 1@41,20 2@41,37 3@41,54";
    QTest::newRow("dikey 21, tersten") << 0 << "0123" << "21" << 1 << QSize(17, 68)
                                       << "3@7,3 2@7,20 1@7,37 0@7,54";
    QTest::newRow("dikey 12: ikinci harf dikeyde sayılmaz") << 0 << "01" << "12" << 1 << QSize(17, 34)
                                                            << "0@7,3 1@7,20";
    QTest::newRow("yatay 12, sağdan sola") << 1 << "ABCDE" << "12" << 2 << QSize(85, 34)
                                           << "E@7,3 D@24,3 C@41,3 B@58,3 A@75,3 "
                                              "E@7,20 D@24,20 C@41,20 B@58,20 A@75,20";
    QTest::newRow("yatay, kısa yön") << 1 << "AB" << "2" << 1 << QSize(34, 17) << "A@7,3 B@24,3";
    QTest::newRow("resme sığmayan kesilir") << 0 << "0123456789" << "" << 99999 << QSize(34, 34)
                                            << "0@7,3 1@7,20 0@24,3 1@24,20";
}

void TestDesignSurface::karakterYerleri()
{
    QFETCH(int, duzen);
    QFETCH(QString, veri);
    QFETCH(QString, yon);
    QFETCH(int, tekrar);
    QFETCH(QSize, boyut);
    QStringList yerler;
    for (const KarakterYeri &y : ::karakterYerleri(duzen, veri, yon, tekrar, boyut))
        yerler << QStringLiteral("%1@%2,%3").arg(y.karakter).arg(y.konum.x()).arg(y.konum.y());
    QTEST(yerler.join(u' '), "beklenen");
}

void TestDesignSurface::resimPikselleri()
{
    // Vertical "0123456789" over three columns, read top-down and bottom-up.
    const QImage duz = alanResmiCiz(QSize(51, 170), 0, "0123456789", "11", 3);
    const QImage ters = alanResmiCiz(QSize(51, 170), 0, "0123456789", "21", 3);
    for (int d = 0; d < 3; ++d)
        for (int f = 0; f < 10; ++f) {
            // Each character inside its bubble, starting at (7, 3) of the cell.
            const QRect siyah = siyahKutu(duz, QRect(17 * d, 17 * f, 17, 17));
            QVERIFY2(!siyah.isEmpty(), qPrintable(QStringLiteral("no character in cell %1,%2").arg(d).arg(f)));
            QVERIFY(siyah.left() >= 17 * d + 7 && siyah.top() >= 17 * f + 3);
            QVERIFY(siyah.right() < 17 * d + 16 && siyah.bottom() < 17 * f + 16);
            // Every column shows the same list, the reversed picture the other way.
            QCOMPARE(hucreResmi(duz, d, f), hucreResmi(duz, 0, f));
            QCOMPARE(hucreResmi(ters, d, f), hucreResmi(duz, d, 9 - f));
        }
    QVERIFY(hucreResmi(duz, 0, 0) != hucreResmi(duz, 0, 1));
    // The bubble's outline is red on white, the corners of the cell white.
    QCOMPARE(duz.pixel(2, 8), qRgb(255, 0, 0));
    QCOMPARE(duz.pixel(0, 0), qRgb(255, 255, 255));
}

// ---- Moving and resizing with the frame ---------------------------------------------------

void TestDesignSurface::cerceveResmiYeniler()
{
    Tasarim t(true);
    // One column, rows 3-5, vertical "ABC".
    alanCiz(t, hucre(3, 5, true), hucre(5, 5, true, 8, 9), "ABC");
    const int a = 1;
    QVERIFY(t.alanVar(a));
    QCOMPARE(t.yer(a), QRect(85, 34, 17, 51));
    t.tikla(a, Qt::LeftButton, QPoint(8, 8));
    TControlHandler *c = ici(t.w).Cerceve;
    QCOMPARE(c->Control(), a);
    QVERIFY(c->isVisible());
    QCOMPARE(c->geometry(), QRect(80, 29, 27, 61));

    // The bottom-right handle two cells to the right: three columns, each with
    // the characters, and red bubbles (not the sheet's green) in the new ones.
    const QPoint kose(c->width() - 3, c->height() - 3);
    QTest::mousePress(c, Qt::LeftButton, {}, kose);
    QTest::mouseMove(c, kose + QPoint(34, 0));
    QTest::mouseRelease(c, Qt::LeftButton, {}, kose + QPoint(34, 0));
    QCOMPARE(t.yer(a), QRect(85, 34, 51, 51));
    QCOMPARE(t.resim(a).size(), QSize(51, 51));
    for (int f = 0; f < 3; ++f)
        QCOMPARE(hucreResmi(t.resim(a), 2, f), hucreResmi(t.resim(a), 0, f));
    QCOMPARE(t.resim(a).pixel(17 * 2 + 2, 8), qRgb(255, 0, 0));
    QCOMPARE(ici(t.w).yuzey->grab(t.yer(a)).toImage().pixel(17 * 2 + 2, 8), qRgb(255, 0, 0));

    // A move by the ring keeps the picture and moves the line with the area.
    const QImage once = t.resim(a);
    const QPoint halka(c->width() / 2, 2);
    QTest::mousePress(c, Qt::LeftButton, {}, halka);
    QTest::mouseMove(c, halka + QPoint(0, 17));
    QTest::mouseRelease(c, Qt::LeftButton, {}, halka + QPoint(0, 17));
    QCOMPARE(t.yer(a), QRect(85, 51, 51, 51));
    QCOMPARE(t.resim(a), once);
    QCOMPARE(t.w->alanDikdortgeni(1), QRect(85, 51, 51, 51));

    // The frame scrolls with its area.
    const QPoint ekranda = c->mapTo(t.w.get(), QPoint(0, 0));
    ici(t.w).kutu->verticalScrollBar()->setValue(34);
    QCOMPARE(c->mapTo(t.w.get(), QPoint(0, 0)), ekranda - QPoint(0, 34));
}

// A drag with the right button on the ring moves the area like one with the
// left button: the press must not open the sheet's menu, whose grab would take
// the release and leave the frame hidden and pressed.
void TestDesignSurface::cerceveSagDugmeyleTasir()
{
    Tasarim t(true);
    alanCiz(t, hucre(3, 5, true), hucre(3, 5, true), "A");
    const int a = 1;
    QVERIFY(t.alanVar(a));
    t.tikla(a, Qt::LeftButton, QPoint(8, 8));
    TControlHandler *c = ici(t.w).Cerceve;
    const QRect once = t.yer(a);
    const QPoint halka(c->width() / 2, 2);
    QTest::mousePress(c, Qt::RightButton, {}, halka);
    QVERIFY(!QApplication::activePopupWidget());
    QTest::mouseMove(c, halka + QPoint(25, 8));
    QTest::mouseRelease(c, Qt::RightButton, {}, halka + QPoint(25, 8));
    menuyuKapat();
    QCOMPARE(t.yer(a), once.translated(17, 0));
    QVERIFY(c->isVisible());
    QCOMPARE(c->geometry(), t.yer(a).adjusted(-5, -5, 5, 5));
}

// While the frame drags a corner the area runs ahead of the design: it shows
// at the rectangle the drag has reached, its picture at its place and red
// template bubbles in the cells it has taken; the design and the line change
// only at the release.
void TestDesignSurface::suruklenirkenOndeGider()
{
    Tasarim t(true);
    alanCiz(t, hucre(3, 5, true), hucre(5, 5, true, 8, 9), "ABC");
    const int a = 1;
    const QImage resim = t.resim(a);
    t.tikla(a, Qt::LeftButton, QPoint(8, 8));
    TControlHandler *c = ici(t.w).Cerceve;
    const QPoint kose(c->width() - 3, c->height() - 3);
    QTest::mousePress(c, Qt::LeftButton, {}, kose);
    QTest::mouseMove(c, kose + QPoint(34, 0));

    QCOMPARE(t.yer(a), QRect(85, 34, 51, 51));
    QCOMPARE(t.w->alanDikdortgeni(a), QRect(85, 34, 17, 51));
    // The line has no field name: its red problem outline is taken off for
    // the comparisons (the check runs again only once events are processed).
    t.w->model().setSorunluAlanlar({});
    const QImage ekran = ici(t.w).yuzey->grab(t.yer(a)).toImage();
    const QImage sablon = alanResmiCiz(QSize(17, 17), 0, QString(), QString(), 0);
    for (int f = 0; f < 3; ++f) {
        QCOMPARE(hucreResmi(ekran, 0, f), hucreResmi(resim, 0, f));
        QCOMPARE(hucreResmi(ekran, 1, f), hucreResmi(sablon, 0, 0));
        QCOMPARE(hucreResmi(ekran, 2, f), hucreResmi(sablon, 0, 0));
    }

    QTest::mouseRelease(c, Qt::LeftButton, {}, kose + QPoint(34, 0));
    QCOMPARE(t.w->alanDikdortgeni(a), QRect(85, 34, 51, 51));
    QCOMPARE(t.yer(a), QRect(85, 34, 51, 51));
    t.w->model().setSorunluAlanlar({});
    QCOMPARE(ici(t.w).yuzey->grab(t.yer(a)).toImage().convertToFormat(QImage::Format_RGB32),
             t.resim(a).convertToFormat(QImage::Format_RGB32));
}

// Closing the window while the frame drags: the rectangle the drag has
// reached is committed as the release would commit it, so the file holds the
// area where the user last saw it.
void TestDesignSurface::kapanirkenSurukleme_data()
{
    QTest::addColumn<bool>("kose");   // a corner (resize) or the ring (move)
    QTest::newRow("move") << false;
    QTest::newRow("resize") << true;
}

void TestDesignSurface::kapanirkenSurukleme()
{
    QFETCH(bool, kose);
    const auto surukle = [&](Tasarim &t, bool birak) {
        alanCiz(t, hucre(3, 5, true), hucre(5, 5, true, 8, 9), "ABC");
        t.tikla(1, Qt::LeftButton, QPoint(8, 8));
        TControlHandler *c = ici(t.w).Cerceve;
        const QPoint bas = kose ? QPoint(c->width() - 3, c->height() - 3) : QPoint(c->width() / 2, 2);
        const QPoint son = bas + QPoint(34, 17);
        QTest::mousePress(c, Qt::LeftButton, {}, bas);
        QTest::mouseMove(c, son);
        if (birak)
            QTest::mouseRelease(c, Qt::LeftButton, {}, son);
        return t.yer(1);
    };
    Tasarim birakilan(true);
    const QRect birakilanYer = surukle(birakilan, true);
    birakilan.w->close();

    Tasarim t(true);
    const QRect ekranda = surukle(t, false);
    QCOMPARE(ekranda, birakilanYer);
    t.w->close();
    QCOMPARE(t.geriYazimSayisi, 1);
    QCOMPARE(t.geriYazilan, birakilan.geriYazilan);
    QCOMPARE(t.w->geriAlYigini()->count(), 2);
    QCOMPARE(t.w->geriAlYigini()->text(1), kose ? QStringLiteral("Alan boyutlandır") : QStringLiteral("Alan taşı"));
    QCOMPARE(t.w->alanDikdortgeni(1), ekranda);
}

// Undoing a drawn or pasted area takes the area back but not its number: the
// next area gets a new number, never one handed out before; the lines keep
// their number order.
void TestDesignSurface::geriAlinanNumara_data()
{
    QTest::addColumn<bool>("yapistir");
    QTest::newRow("draw") << false;
    QTest::newRow("paste") << true;
}

void TestDesignSurface::geriAlinanNumara()
{
    QFETCH(bool, yapistir);
    Tasarim t(true);
    alanCiz(t, hucre(3, 5, true), hucre(3, 5, true), "A");
    int geriAlinan = 1;
    if (yapistir) {
        t.tikla(1, Qt::RightButton, QPoint(5, 5));
        menudenSec(ici(t.w).HafzayaKopyala1);
        QTest::mouseClick(ici(t.w).Image1, Qt::RightButton, {}, QPoint(17 * 19 + 12, 17 * 9 + 12));
        Diyalog d;
        const auto cevap = diyalogCevapla(&d, "A");
        menudenSec(ici(t.w).HafzadanYaptr1);
        QVERIFY(d.acildi);
        geriAlinan = 2;
        QVERIFY(t.alanVar(2));
    }
    QCOMPARE(t.veri.AlanSayisi, geriAlinan);
    t.w->geriAlYigini()->undo();
    QVERIFY(!t.alanVar(geriAlinan));
    QCOMPARE(t.veri.AlanSayisi, geriAlinan);

    alanCiz(t, hucre(20, 10, true), hucre(20, 10, true), "B");
    const int yeni = geriAlinan + 1;
    QVERIFY(t.alanVar(yeni));
    QCOMPARE(t.w->model().AlanSayisi(), yeni);
    QVERIFY(!t.veri.canli(geriAlinan));
    t.w->close();
    QCOMPARE(t.geriYazilan.size(), yapistir ? 3 : 2);
    QVERIFY(t.geriYazilan.last().contains(QStringLiteral("=B=X=")));
}

// Two areas over the same cells: the one made later lies on top there, shows
// its own picture and takes the click; elsewhere each area takes its own.
// An area brought back by undo goes back under the areas made after it: the
// screen stacks as the printed page and a reopened design do, by number.
void TestDesignSurface::ustUsteAlanlar()
{
    Tasarim t(true);
    TFrmDesign &w = *t.w;
    // Live lines, so that the page prints them too.
    FmtSatiri canli;
    canli[FsBasSatir] = QStringLiteral("01");
    w.model().degistir(1, {canli, Alan{QRect(4, 2, 3, 3), 0, QStringLiteral("ABC"), 3}}, QString());
    w.model().degistir(2, {canli, Alan{QRect(5, 3, 3, 3), 1, QStringLiteral("XYZ"), 3}}, QString());
    const QPoint ortak = t.yer(2).topLeft() + QPoint(8, 8);
    QVERIFY(t.yer(1).contains(ortak));
    QCOMPARE(w.alanNoktada(ortak), 2);
    QCOMPARE(w.alanNoktada(t.yer(1).topLeft()), 1);
    QCOMPARE(w.alanNoktada(t.yer(1).topLeft() - QPoint(1, 1)), 0);

    // At 100 % each shows its own picture pixel for pixel: the top one whole,
    // the one beneath where it is not covered.
    const auto ekran = [&](const QRect &r) {
        return ici(w).yuzey->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(ekran(t.yer(2)), t.resim(2).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(ekran(QRect(t.yer(1).topLeft(), QSize(51, 17))),
             t.resim(1).copy(0, 0, 51, 17).convertToFormat(QImage::Format_RGB32));

    t.tikla(2, Qt::LeftButton, QPoint(8, 8));
    QCOMPARE(ici(w).Cerceve->Control(), 2);
    QCOMPARE(w.seciliAlan(), 2);
    QCOMPARE(w.AktifAlanNo(), 2);
    t.tikla(1, Qt::LeftButton, QPoint(8, 8));
    QCOMPARE(ici(w).Cerceve->Control(), 1);
    QCOMPARE(w.seciliAlan(), 1);

    QTest::keyClick(&w, Qt::Key_Delete);
    QVERIFY(!t.alanVar(1));
    QCOMPARE(w.alanNoktada(ortak), 2);
    w.geriAlYigini()->undo();
    QVERIFY(t.alanVar(1));
    QCOMPARE(w.alanNoktada(ortak), 2);
    t.tikla(1, Qt::LeftButton, QPoint(8, 8));
    QCOMPARE(ici(w).Cerceve->Control(), 1);
    // Only the pictures: no frame, no problem outlines.
    ici(w).Cerceve->hide();
    w.model().setSorunluAlanlar({});
    QCOMPARE(ekran(t.yer(2)), t.resim(2).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(ekran(QRect(t.yer(1).topLeft(), QSize(51, 17))),
             t.resim(1).copy(0, 0, 51, 17).convertToFormat(QImage::Format_RGB32));
    // The page shows the same over the shared cells.
    QImage kagit(867, 1190, QImage::Format_RGB32);
    kagit.fill(Qt::white);
    {
        QPainter p(&kagit);
        sayfaCizimi::sayfaCiz(p, sayfaCiktisi::tasarimSayfasi(w.model(), w.model().ayar()));
    }
    QCOMPARE(ekran(t.yer(1) & t.yer(2)), kagit.copy(t.yer(1) & t.yer(2)));
}

// At 100 % an area shows its picture pixel for pixel wherever it lies: on the
// sheet, dragged off it to the right or below, or across the sheet's edge.
void TestDesignSurface::alanResmiHerYerde_data()
{
    QTest::addColumn<QRect>("hucreler");
    QTest::newRow("on the sheet") << QRect(4, 2, 3, 2);
    QTest::newRow("across the right edge") << QRect(49, 2, 4, 2);
    QTest::newRow("off to the right") << QRect(60, 2, 2, 3);
    QTest::newRow("below the sheet") << QRect(3, 90, 2, 2);
}

void TestDesignSurface::alanResmiHerYerde()
{
    QFETCH(QRect, hucreler);
    Tasarim t(true);
    TFrmDesign &w = *t.w;
    w.model().alanKoy(1, Alan{hucreler, 0, QStringLiteral("AB"), hucreler.width()});
    QCOMPARE(t.yer(1), geo::hucredenPiksel(hucreler));
    QCOMPARE(ici(w).yuzey->grab(t.yer(1)).toImage().convertToFormat(QImage::Format_RGB32),
             alanResmiCiz(t.yer(1).size(), 0, QStringLiteral("AB"), QString(), hucreler.width())
                 .convertToFormat(QImage::Format_RGB32));
}

// ---- Odd row counts and keys -------------------------------------------------------------------

void TestDesignSurface::uctakiSatirSayisi_data()
{
    QTest::addColumn<int>("tmSayi");
    QTest::addColumn<int>("cizilenSatir");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-5") << -5 << 0;
    QTest::newRow("60") << 60 << 60;
    QTest::newRow("500") << 500 << 70;
    QTest::newRow("INT_MAX") << INT_MAX << 70;
}

void TestDesignSurface::uctakiSatirSayisi()
{
    QFETCH(int, tmSayi);
    QFETCH(int, cizilenSatir);
    TasarimModeli belge;
    belge.ac(FormAyarlari{tmSayi, true}, TasarimVerisi());
    TFrmDesign w(belge);
    // What an opener would pass for such a form, wrapped round and all.
    w.resimYukseklikleri(int(unsigned(tmSayi) * 17u + 2u), int(unsigned(tmSayi) * 17u));
    const QImage izgara = ici(w).Image1->resim();
    QCOMPARE(izgara.size(), QSize(850, 1190));
    // The left edge of the bubble in column 0 of the last row drawn is green;
    // the row below it is empty.
    const auto yesilMi = [&](int j) { return izgara.pixel(2, 17 * j + 8) == qRgb(192, 220, 192); };
    if (cizilenSatir > 0)
        QVERIFY(yesilMi(cizilenSatir - 1));
    if (cizilenSatir < 70)
        QVERIFY(!yesilMi(cizilenSatir));
    QVERIFY(ici(w).Image1->height() >= 0 && ici(w).Image1->height() <= 74 * 17);
}

void TestDesignSurface::escapeKapatmaz()
{
    Tasarim t(true);
    QTest::keyClick(t.w.get(), Qt::Key_Escape);
    QVERIFY(t.w->isVisible());
    QCOMPARE(t.geriYazimSayisi, 0);
}

void TestDesignSurface::pdfKaydet()
{
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    Tasarim t(true);
    t.w->formAdi = QStringLiteral("DENEME");
    alanCiz(t, hucre(3, 5, true), hucre(3, 5, true), "A");
    ici(t.w).kutu->verticalScrollBar()->setValue(51);

    const QString dosya = klasor.filePath(QStringLiteral("cikti.pdf"));
    QString onerilen;
    QTimer::singleShot(0, [&] { onerilen = dosyaAdiGir(dosya); });
    QTest::mouseClick(ici(t.w).BtnPdf, Qt::LeftButton);
    QCOMPARE(onerilen, QString("DENEME.pdf"));
    QCOMPARE(ici(t.w).kutu->verticalScrollBar()->value(), 0);
    QFile f(dosya);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5).startsWith("%PDF"));
}

// Without a default printer "Yazdır" only says so: the view is not scrolled.
void TestDesignSurface::yaziciYoksaYalnizcaMesaj()
{
    // Never reach a real printer from a test.
    qputenv("CUPS_SERVER", "/nonexistent/velmora-test-cups.sock");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");

    Tasarim t(true);
    alanCiz(t, hucre(3, 5, true), hucre(3, 5, true), "A");
    ici(t.w).kutu->verticalScrollBar()->setValue(51);
    QString mesaj;
    QTimer::singleShot(0, [&] {
        if (auto *k = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            mesaj = k->text();
            k->accept();
        }
    });
    QTest::mouseClick(ici(t.w).Button1, Qt::LeftButton);
    QVERIFY(mesaj.startsWith(QStringLiteral("Varsayılan yazıcı bulunamadı")));
    QCOMPARE(ici(t.w).kutu->verticalScrollBar()->value(), 51);
}

// ---- Clicks on a scrolled view ---------------------------------------------------------------

// A click without a move on a view scrolled to a position that is not a
// multiple of 17: the press snaps the view under the resting pointer, and the
// area is the one cell under it, whatever part of its cell was pressed.
void TestDesignSurface::tiklamaKaymisGorunumde_data()
{
    QTest::addColumn<int>("kaydirma");
    QTest::addColumn<int>("oy");   // pixels into the cell pressed
    QTest::newRow("40 (snaps to 34), near the cell's top") << 40 << 2;
    QTest::newRow("40 (snaps to 34), near the cell's bottom") << 40 << 15;
    QTest::newRow("45 (snaps to 51), near the cell's top") << 45 << 2;
    QTest::newRow("45 (snaps to 51), near the cell's bottom") << 45 << 15;
}

void TestDesignSurface::tiklamaKaymisGorunumde()
{
    QFETCH(int, kaydirma);
    QFETCH(int, oy);
    Tasarim t(true);
    ici(t.w).kutu->verticalScrollBar()->setValue(kaydirma);
    QCOMPARE(ici(t.w).kutu->verticalScrollBar()->value(), kaydirma);

    const QPoint bas = hucre(20, 5, true, 8, oy);
    const QPoint ekranda = ici(t.w).Image1->mapToGlobal(bas);
    Diyalog d;
    const auto cevap = diyalogCevapla(&d, "A");
    QTest::mouseMove(ici(t.w).Image1, bas);
    QTest::mousePress(ici(t.w).Image1, Qt::LeftButton, {}, bas);
    // The pointer has not moved on the screen; the sheet under it has.
    QTest::mouseRelease(ici(t.w).Image1, Qt::LeftButton, {}, ici(t.w).Image1->mapFromGlobal(ekranda));
    QVERIFY(d.acildi);
    QVERIFY(!d.acikKaldi);
    QCOMPARE(d.basSat, d.bitSat);
    QCOMPARE(d.basSut, d.bitSut);
    QVERIFY(t.alanVar(1));
    QCOMPARE(t.yer(1).size(), QSize(17, 17));
    QCOMPARE(ici(t.w).kutu->verticalScrollBar()->value() % 17, 0);
}

// ---- Undo and redo ---------------------------------------------------------------------------------

namespace {

// The design as closing the window would write it back.
QStringList geriYazilacak(Tasarim &t)
{
    return t.w->model().geriYaz(t.ayar.TMSayi, t.ayar.TMSolda);
}

// Every area of the model has its picture where the model puts it, and no
// other picture is left on the sheet.
void ekranModeliGosterir(Tasarim &t)
{
    const QList<int> numaralar = t.w->model().alanNumaralari();
    for (int n : numaralar) {
        QVERIFY(t.alanVar(n));
        QCOMPARE(t.yer(n), geo::hucredenPiksel(t.w->model().alan(n)->hucreler));
        QCOMPARE(t.resim(n).size(), t.yer(n).size());
    }
    QCOMPARE(ici(t.w).Alanlar->alanlar(), numaralar);
}

// A key typed into the design window, as a person at the keyboard does: the
// window is the active one.
void tusla(Tasarim &t, QKeyCombination tus)
{
    if (QApplication::activeWindow() != t.w.get()) {
        t.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    }
    QTest::keyClick(t.w.get(), tus.key(), tus.keyboardModifiers());
}

} // namespace

void TestDesignSurface::geriAl_data()
{
    QTest::addColumn<QString>("hareket");
    QTest::addColumn<QString>("adim");
    QTest::newRow("draw") << "çiz" << "Alan çiz";
    QTest::newRow("paste") << "yapıştır" << "Alan yapıştır";
    QTest::newRow("move") << "taşı" << "Alan taşı";
    QTest::newRow("resize") << "boyutlandır" << "Alan boyutlandır";
    QTest::newRow("edit the line") << "düzenle" << "FMT satırı düzenle";
    QTest::newRow("delete") << "sil" << "Alan sil";
}

// One gesture is one step: Ctrl+Z gives back the design before it, byte for
// byte in the written-back text, Ctrl+Y and Ctrl+Shift+Z the design after it,
// and closing the window writes what the sheet shows.
void TestDesignSurface::geriAl()
{
    QFETCH(QString, hareket);
    QFETCH(QString, adim);
    Tasarim t(false);
    alanCiz(t, hucre(3, 5, false), hucre(5, 5, false, 8, 9), "ABC");
    alanCiz(t, hucre(3, 10, false), hucre(3, 11, false), "A");
    QUndoStack *yigin = t.w->geriAlYigini();
    const int adimOnce = yigin->index();
    const QStringList once = geriYazilacak(t);

    const int a = 1;
    t.tikla(a, Qt::LeftButton, QPoint(8, 8));
    TControlHandler *c = ici(t.w).Cerceve;
    QCOMPARE(c->Control(), a);

    if (hareket == "çiz") {
        alanCiz(t, hucre(20, 20, false), hucre(21, 20, false), "AB");
    } else if (hareket == "yapıştır") {
        t.tikla(a, Qt::RightButton, QPoint(5, 5));
        menudenSec(ici(t.w).HafzayaKopyala1);
        QTest::mouseClick(ici(t.w).Image1, Qt::RightButton, {}, QPoint(17 * 19 + 12, 17 * 9 + 12));
        Diyalog d;
        const auto cevap = diyalogCevapla(&d, "ABC");
        menudenSec(ici(t.w).HafzadanYaptr1);
        QVERIFY(d.acildi);
    } else if (hareket == "taşı" || hareket == "boyutlandır") {
        // A drag through several cells, back and forth: still one step.
        const QPoint tut = hareket == "taşı" ? QPoint(c->width() / 2, 2) : QPoint(c->width() - 3, c->height() - 3);
        QTest::mousePress(c, Qt::LeftButton, {}, tut);
        for (const QPoint &p : {QPoint(17, 0), QPoint(51, 34), QPoint(34, 17)})
            QTest::mouseMove(c, tut + p);
        QTest::mouseRelease(c, Qt::LeftButton, {}, tut + QPoint(34, 17));
    } else if (hareket == "düzenle") {
        t.tikla(a, Qt::RightButton, QPoint(8, 8));
        Diyalog d;
        const auto cevap = diyalogCevapla(&d, "XYZ");
        menudenSec(ici(t.w).FMTSatrOlutur1);
        QVERIFY(d.acildi);
    } else if (hareket == "sil") {
        QTest::keyClick(t.w.get(), Qt::Key_Delete);
    }
    const QStringList sonra = geriYazilacak(t);
    QVERIFY(sonra != once);
    QCOMPARE(yigin->index(), adimOnce + 1);
    QCOMPARE(yigin->undoText(), adim);
    ekranModeliGosterir(t);

    tusla(t, Qt::CTRL | Qt::Key_Z);
    QCOMPARE(geriYazilacak(t), once);
    ekranModeliGosterir(t);
    tusla(t, Qt::CTRL | Qt::Key_Y);
    QCOMPARE(geriYazilacak(t), sonra);
    ekranModeliGosterir(t);
    tusla(t, Qt::CTRL | Qt::Key_Z);
    QCOMPARE(geriYazilacak(t), once);
    tusla(t, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QCOMPARE(geriYazilacak(t), sonra);
    ekranModeliGosterir(t);

    t.w->close();
    QCOMPARE(t.geriYazimSayisi, 1);
    QCOMPARE(t.geriYazilan, sonra);
}

// Any number of steps back and forth: three fields drawn, one moved, one
// deleted; undone three times and redone once.
void TestDesignSurface::geriAlCokAdim()
{
    Tasarim t(true);
    QList<QStringList> durumlar{geriYazilacak(t)};
    alanCiz(t, hucre(3, 5, true), hucre(5, 5, true, 8, 9), "ABC");
    durumlar << geriYazilacak(t);
    alanCiz(t, hucre(3, 10, true), hucre(3, 10, true), "A");
    durumlar << geriYazilacak(t);
    alanCiz(t, hucre(10, 20, true), hucre(11, 20, true), "AB");
    durumlar << geriYazilacak(t);

    t.tikla(2, Qt::LeftButton, QPoint(8, 8));
    TControlHandler *c = ici(t.w).Cerceve;
    const QPoint halka(c->width() / 2, 2);
    QTest::mousePress(c, Qt::LeftButton, {}, halka);
    QTest::mouseMove(c, halka + QPoint(0, 34));
    QTest::mouseRelease(c, Qt::LeftButton, {}, halka + QPoint(0, 34));
    durumlar << geriYazilacak(t);
    t.tikla(1, Qt::LeftButton, QPoint(8, 8));
    QTest::keyClick(t.w.get(), Qt::Key_Delete);
    durumlar << geriYazilacak(t);
    QCOMPARE(durumlar.last().size(), 3);

    for (int i = durumlar.size() - 2; i >= 2; --i) {
        tusla(t, Qt::CTRL | Qt::Key_Z);
        QCOMPARE(geriYazilacak(t), durumlar[i]);
        ekranModeliGosterir(t);
    }
    tusla(t, Qt::CTRL | Qt::Key_Y);
    QCOMPARE(geriYazilacak(t), durumlar[3]);
    ekranModeliGosterir(t);
    // Undone to the empty sheet and no further.
    for (int i = 0; i < 6; ++i)
        tusla(t, Qt::CTRL | Qt::Key_Z);
    QCOMPARE(geriYazilacak(t), durumlar[0]);
    QVERIFY(ici(t.w).Alanlar->alanlar().isEmpty());
    t.w->close();
    QCOMPARE(t.geriYazilan, durumlar[0]);
}

// A frame drag that ends where it began, a cancelled dialog and a paste that
// is cancelled add no step.
void TestDesignSurface::hareketsizBirakmaAdimYapmaz()
{
    Tasarim t(true);
    alanCiz(t, hucre(3, 5, true), hucre(5, 5, true, 8, 9), "ABC");
    QUndoStack *yigin = t.w->geriAlYigini();
    const int adim = yigin->index();
    const QStringList once = geriYazilacak(t);

    t.tikla(1, Qt::LeftButton, QPoint(8, 8));
    TControlHandler *c = ici(t.w).Cerceve;
    const QPoint halka(c->width() / 2, 2);
    QTest::mousePress(c, Qt::LeftButton, {}, halka);
    QTest::mouseMove(c, halka + QPoint(30, 0));
    QTest::mouseMove(c, halka + QPoint(5, 3));
    QTest::mouseRelease(c, Qt::LeftButton, {}, halka + QPoint(5, 3));
    QCOMPARE(t.yer(1), geo::hucredenPiksel(t.w->model().alan(1)->hucreler));

    alanCiz(t, hucre(20, 5, true), hucre(20, 5, true), "A", false);
    t.tikla(1, Qt::RightButton, QPoint(8, 8));
    Diyalog d;
    const auto cevap = diyalogCevapla(&d, QString(), false);
    menudenSec(ici(t.w).FMTSatrOlutur1);
    QVERIFY(d.acildi);

    QCOMPARE(yigin->index(), adim);
    QCOMPARE(geriYazilacak(t), once);
}

// ---- Zoom ------------------------------------------------------------------------------

namespace {

// A sheet point of the grid as it lies on screen (Image1's coordinates) at
// the window's zoom.
QPoint ekranda(const TFrmDesign &w, QPoint sayfa)
{
    return QPoint(int(std::lround(sayfa.x() * w.olcek())), int(std::lround(sayfa.y() * w.olcek())));
}

// The ring's top edge, halfway along, and the bottom-right handle.
QPoint halkaNoktasi(const TControlHandler *c) { return QPoint(c->width() / 2, 2); }
QPoint koseNoktasi(const TControlHandler *c) { return QPoint(c->width() - 3, c->height() - 3); }

void cerceveyiSurukle(TControlHandler *c, QPoint bas, QPoint fark)
{
    QTest::mousePress(c, Qt::LeftButton, {}, bas);
    QTest::mouseMove(c, bas + fark / 2);
    QTest::mouseMove(c, bas + fark);
    QTest::mouseRelease(c, Qt::LeftButton, {}, bas + fark);
}

// One design session at a zoom: an area drawn with the rubber band, moved two
// columns right and one row down by the ring, then grown by a column and a row
// at its corner, all with the mouse. Returns the written-back text.
QStringList yakinOturum(int yuzde)
{
    Tasarim t(true);
    t.w->setYakinlastirma(yuzde);
    TFrmDesign &w = *t.w;
    // The cells used lie near the top-left corner: in view at every zoom.
    ici(w).kutu->horizontalScrollBar()->setValue(0);
    ici(w).kutu->verticalScrollBar()->setValue(0);
    const double s = w.olcek();
    alanCiz(t, ekranda(w, hucre(3, 5, true)), ekranda(w, hucre(5, 6, true, 8, 9)), "ABC");
    const int a = 1;
    if (!t.alanVar(a))
        return {};
    t.tikla(a, Qt::LeftButton, QPoint(t.yer(a).width() / 2, t.yer(a).height() / 2));
    TControlHandler *c = ici(w).Cerceve;
    // A little over whole cells on screen: the edges snap back to the cells.
    const int hucre = int(std::lround(geo::Adim * s));
    cerceveyiSurukle(c, halkaNoktasi(c), QPoint(2 * hucre + 2, hucre + 2));
    cerceveyiSurukle(c, koseNoktasi(c), QPoint(hucre + 3, hucre - 2));
    // Every picture where the model has its area, on screen at the zoom.
    for (int n : w.model().alanNumaralari())
        if (t.yer(n) != geo::ekranDikdortgeni(geo::hucredenPiksel(w.model().alan(n)->hucreler), s))
            return {QStringLiteral("area %1 off its cells").arg(n)};
    w.close();
    return t.geriYazilan;
}

} // namespace

// The gestures work in whole cells at every zoom: the text written back after
// the same gestures is the one written at 100 %.
void TestDesignSurface::yakinlastirmadaTamHucreler_data()
{
    QTest::addColumn<int>("yuzde");
    for (int y : {50, 67, 150, 200, 300, 400})
        QTest::addRow("%d %%", y) << y;
}

void TestDesignSurface::yakinlastirmadaTamHucreler()
{
    QFETCH(int, yuzde);
    const QStringList birebir = yakinOturum(100);
    QCOMPARE(birebir.size(), 2);
    // Moved to columns 7-8 and rows 4-6, grown to 7-9 and 4-7 (rows counted
    // from the bottom of the 60 with the strip on the left).
    QCOMPARE(birebir.at(1).left(12), QStringLiteral("57=54=07=09="));
    QCOMPARE(yakinOturum(yuzde), birebir);
}

// Ctrl + wheel zooms step by step, and the sheet point under the pointer stays
// under it (to the pixel the zoom allows).
void TestDesignSurface::tekerlekImlecAltindakiNoktayiTutar()
{
    Tasarim t(true);
    TFrmDesign &w = *t.w;
    QWidget *vp = ici(w).kutu->viewport();
    // Some way down the sheet, so that the zoom has to scroll to keep the point.
    ici(w).kutu->verticalScrollBar()->setValue(170);
    const QPoint imlec(400, 300);
    const auto altindaki = [&] {
        const QPointF p = ici(w).Image1->mapFrom(vp, imlec);
        return QPointF(p.x() / w.olcek(), p.y() / w.olcek());
    };
    const auto tekerlek = [&](int derece) {
        QWheelEvent e(QPointF(imlec), vp->mapToGlobal(imlec), QPoint(), QPoint(0, derece), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp, &e);
    };
    const QPointF once = altindaki();
    const int kaydirma = ici(w).kutu->verticalScrollBar()->value();

    for (int beklenen : {125, 150, 200, 300, 400, 400}) {
        tekerlek(120);
        QCOMPARE(w.yakinlastirma(), beklenen);
        const QPointF simdi = altindaki();
        QVERIFY2(std::abs(simdi.x() - once.x()) <= 1 && std::abs(simdi.y() - once.y()) <= 1,
                 qPrintable(QStringLiteral("%1 %%: %2,%3").arg(beklenen).arg(simdi.x()).arg(simdi.y())));
    }
    // A touchpad's small steps add up to one notch.
    for (int i = 0; i < 4; ++i)
        tekerlek(-30);
    QCOMPARE(w.yakinlastirma(), 300);
    for (int i = 0; i < 5; ++i)
        tekerlek(-120);
    QCOMPARE(w.yakinlastirma(), 75);
    QVERIFY(std::abs(altindaki().y() - once.y()) <= 2);

    // Without Ctrl the wheel scrolls and leaves the zoom alone.
    QWheelEvent e(QPointF(imlec), vp->mapToGlobal(imlec), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    w.setYakinlastirma(100);
    ici(w).kutu->verticalScrollBar()->setValue(kaydirma);
    QApplication::sendEvent(vp, &e);
    QCOMPARE(w.yakinlastirma(), 100);
    QVERIFY(ici(w).kutu->verticalScrollBar()->value() > kaydirma);
}

void TestDesignSurface::yakinlastirmaTuslari()
{
    Tasarim t(true);
    TFrmDesign &w = *t.w;
    const QList<std::pair<QKeyCombination, int>> adimlar = {
        {Qt::CTRL | Qt::Key_Plus, 125}, {Qt::CTRL | Qt::Key_Equal, 150}, {Qt::CTRL | Qt::Key_Minus, 125},
        {Qt::CTRL | Qt::Key_Minus, 100}, {Qt::CTRL | Qt::Key_Minus, 75}, {Qt::CTRL | Qt::Key_Minus, 67},
        {Qt::CTRL | Qt::Key_Minus, 50}, {Qt::CTRL | Qt::Key_Minus, 50}, {Qt::CTRL | Qt::Key_0, 100},
    };
    for (const auto &[tus, beklenen] : adimlar) {
        tusla(t, tus);
        QCOMPARE(w.yakinlastirma(), beklenen);
        // The grid covers its 50 columns at the zoom.
        QCOMPARE(ici(w).Image1->width(), geo::ekrana(geo::IzgaraSol + geo::IzgaraGenislik, w.olcek())
                                         - geo::ekrana(geo::IzgaraSol, w.olcek()));
    }
}

// On a screen of two device pixels per pixel the bubbles of the grid and of an
// area are drawn for the device pixels: their outlines are as thin as a
// device pixel allows and the curve is finer than blown-up 2 x 2 blocks.
void TestDesignSurface::yuksekYogunluktaKeskin_data()
{
    QTest::addColumn<int>("yuzde");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
}

void TestDesignSurface::yuksekYogunluktaKeskin()
{
    QFETCH(int, yuzde);
    Tasarim t(true);
    TFrmDesign &w = *t.w;
    w.model().alanKoy(1, Alan{QRect(4, 2, 3, 2), 0, QString(), 0});
    w.setYakinlastirma(yuzde);
    const int a = 1;
    QVERIFY(t.alanVar(a));
    const qreal k = 2 * w.olcek();   // device pixels per sheet pixel

    QImage resim(t.yer(a).size() * 2, QImage::Format_ARGB32_Premultiplied);
    resim.setDevicePixelRatio(2);
    resim.fill(Qt::green);
    ici(w).yuzey->render(&resim, QPoint(), QRegion(t.yer(a)));
    resim = resim.convertToFormat(QImage::Format_RGB32);

    // Across the middle of the first bubble: white, then its outline in red
    // (the circle's 1 px pen covers whole device pixels there), then white
    // again inside; no smoothed pink between them as a scaled bitmap has.
    const int y = int(8.5 * k);
    int kirmizi = 0;
    for (int x = 0; x < int(9 * k); ++x) {
        const QColor p = resim.pixelColor(x, y);
        const bool beyaz = p.green() >= 240 && p.blue() >= 240;
        const bool kirmiziMi = p.red() >= 240 && p.green() <= 24 && p.blue() <= 24;
        QVERIFY2(beyaz || kirmiziMi, qPrintable(QStringLiteral("x %1: %2").arg(x).arg(p.name())));
        kirmizi += kirmiziMi;
    }
    QCOMPARE(kirmizi, int(k));
    // A blown-up bitmap is made of uniform 2 x 2 blocks; a drawing for the
    // device pixels is not.
    bool ince = false;
    for (int yy = 0; yy + 1 < int(17 * k) && !ince; yy += 2)
        for (int x = 0; x + 1 < int(17 * k) && !ince; x += 2)
            ince = resim.pixel(x, yy) != resim.pixel(x + 1, yy) || resim.pixel(x, yy) != resim.pixel(x, yy + 1);
    QVERIFY(ince);

    // The grid the same way: a green outline with no blocks.
    QImage izgara(QSize(int(17 * w.olcek()), int(17 * w.olcek())) * 2, QImage::Format_ARGB32_Premultiplied);
    izgara.setDevicePixelRatio(2);
    izgara.fill(Qt::white);
    ici(w).Image1->render(&izgara, QPoint(), QRegion(0, 0, izgara.width() / 2, izgara.height() / 2));
    izgara = izgara.convertToFormat(QImage::Format_RGB32);
    int yesil = 0;
    for (int x = 0; x < int(9 * k); ++x) {
        const QColor p = izgara.pixelColor(x, y);
        const bool beyaz = p.red() >= 250 && p.blue() >= 250;
        const bool yesilMi = std::abs(p.red() - 192) <= 4 && std::abs(p.green() - 220) <= 4;
        QVERIFY2(beyaz || yesilMi, qPrintable(QStringLiteral("x %1: %2").arg(x).arg(p.name())));
        yesil += yesilMi;
    }
    QCOMPARE(yesil, int(k));
}

// Areas the model marks as having a problem show a red outline at every zoom,
// and lose it when the mark goes; the printed sheet never shows it.
void TestDesignSurface::sorunCercevesi_data()
{
    QTest::addColumn<int>("yuzde");
    QTest::newRow("100 %") << 100;
    QTest::newRow("50 %") << 50;
    QTest::newRow("300 %") << 300;
}

void TestDesignSurface::sorunCercevesi()
{
    QFETCH(int, yuzde);
    Tasarim t(true);
    TFrmDesign &w = *t.w;
    w.model().alanKoy(1, Alan{QRect(4, 2, 2, 2), 0, QStringLiteral("AB"), 2});
    w.model().alanKoy(2, Alan{QRect(10, 2, 2, 2), 0, QStringLiteral("AB"), 2});
    w.setYakinlastirma(yuzde);
    const QRgb cerceve = qRgb(220, 0, 0);
    // A point on each edge's outer pixels, where an area is otherwise white.
    const auto kenarlar = [&](int n) {
        const QImage r = ici(w).yuzey->grab(t.yer(n)).toImage().convertToFormat(QImage::Format_RGB32);
        const int yari = r.height() / 2 + 1;
        return QList<QRgb>{r.pixel(0, yari), r.pixel(r.width() - 1, yari), r.pixel(r.width() / 2 + 1, 0),
                           r.pixel(r.width() / 2 + 1, r.height() - 1)};
    };
    const QList<QRgb> yok(4, cerceve);
    for (QRgb p : kenarlar(1))
        QVERIFY(p != cerceve);

    w.model().setSorunluAlanlar({1, 7});
    QCOMPARE(kenarlar(1), yok);
    for (QRgb p : kenarlar(2))
        QVERIFY(p != cerceve);
    // The page drawn for printing has no outlines.
    QImage kagit(867, 1190, QImage::Format_RGB32);
    kagit.fill(Qt::white);
    {
        QPainter p(&kagit);
        sayfaCizimi::sayfaCiz(p, sayfaCiktisi::tasarimSayfasi(w.model(), w.model().ayar()));
    }
    QCOMPARE(kagit.pixel(17 * 5, 17 * 3), qRgb(255, 255, 255));

    // A new area with a marked number shows it from the start.
    w.model().alanKoy(7, Alan{QRect(20, 2, 1, 1), 0, QStringLiteral("A"), 1});
    QCOMPARE(kenarlar(7), yok);

    w.model().setSorunluAlanlar({});
    for (int n : {1, 7})
        for (QRgb p : kenarlar(n))
            QVERIFY(p != cerceve);
}


// What the areas showed at a zoom is kept and copied at the next paint: after
// an area's characters change and another area moves, the window shows
// exactly what a window opened on the same areas shows, at every zoom and on
// a high density screen too.
void TestDesignSurface::yakinlastirmadaDegisenAlan_data()
{
    QTest::addColumn<int>("yuzde");
    QTest::addColumn<int>("dpr");
    QTest::newRow("50 %") << 50 << 1;
    QTest::newRow("67 %") << 67 << 1;
    QTest::newRow("100 %") << 100 << 1;
    QTest::newRow("150 %") << 150 << 1;
    QTest::newRow("400 %") << 400 << 1;
    QTest::newRow("100 % at 2x") << 100 << 2;
    QTest::newRow("150 % at 2x") << 150 << 2;
}

void TestDesignSurface::yakinlastirmadaDegisenAlan()
{
    QFETCH(int, yuzde);
    QFETCH(int, dpr);
    const auto alanlariKoy = [](TasarimModeli &m, bool sonra) {
        m.alanKoy(1, Alan{QRect(2, 1, 3, 4), 0, sonra ? QStringLiteral("XYZW") : QStringLiteral("ABCD"), 3});
        m.alanKoy(2, Alan{sonra ? QRect(9, 3, 4, 2) : QRect(7, 2, 4, 2), 1, QStringLiteral("0123"), 2});
        m.alanKoy(3, Alan{QRect(14, 20, 2, 2), 0, QStringLiteral("AB"), 2});
    };
    const auto resim = [dpr](TFrmDesign &w) {
        const QRect bolge(0, 0, int(17 * 18 * w.olcek()), int(17 * 24 * w.olcek()));
        QImage r(bolge.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        r.setDevicePixelRatio(dpr);
        r.fill(Qt::green);
        ici(w).yuzey->render(&r, QPoint(), QRegion(bolge));
        return r;
    };

    Tasarim t(true);
    alanlariKoy(t.w->model(), false);
    t.w->setYakinlastirma(yuzde);
    const QImage once = resim(*t.w);
    alanlariKoy(t.w->model(), true);
    const QImage sonra = resim(*t.w);
    QVERIFY(sonra != once);

    Tasarim yeni(true);
    alanlariKoy(yeni.w->model(), true);
    yeni.w->setYakinlastirma(yuzde);
    QCOMPARE(sonra, resim(*yeni.w));
    // And the same again when asked twice, from what was kept.
    QCOMPARE(resim(*t.w), sonra);
}

// A corner dragged out across tiles of the areas' layer and back, the sheet
// painted after every step, so that each step redraws only a part of the kept
// tiles: at the end the screen is what a window shows that was dragged to the
// same place in one step and painted once.
void TestDesignSurface::suruklemeAdimAdim_data()
{
    QTest::addColumn<int>("yuzde");
    QTest::addColumn<QList<int>>("adimlar");
    // Painted on the window after every step, only where the step changed
    // something, and read back from the screen: the parts a step draws
    // straight onto the screen, past tiles it leaves to be drawn later.
    QTest::addColumn<bool>("ekranda");
    QTest::newRow("100 %, out and back") << 100 << QList<int>{1, 2, 5, 9, 14, 18, 17, 12, 6, 3, 2, 4, 9} << false;
    QTest::newRow("100 %, shrunk past its first cells") << 100 << QList<int>{3, 8, 1, -1, -2, 0} << false;
    QTest::newRow("150 %, out and back") << 150 << QList<int>{2, 7, 12, 6, 3, 5} << false;
    QTest::newRow("100 %, on the screen, out and back")
        << 100 << QList<int>{1, 2, 5, 9, 14, 18, 17, 12, 6, 3, 2, 4, 9} << true;
    QTest::newRow("100 %, on the screen, shrunk past its first cells") << 100 << QList<int>{3, 8, 1, -1, -2, 0} << true;
}

void TestDesignSurface::suruklemeAdimAdim()
{
    QFETCH(int, yuzde);
    QFETCH(QList<int>, adimlar);
    QFETCH(bool, ekranda);
    const auto surukle = [yuzde, ekranda](const QList<int> &k) {
        Tasarim t(true);
        t.w->model().alanKoy(1, Alan{QRect(10, 12, 3, 4), 0, QStringLiteral("ABCD"), 3});
        t.w->model().alanKoy(2, Alan{QRect(20, 25, 2, 2), 1, QStringLiteral("XY"), 2});
        t.w->setYakinlastirma(yuzde);
        t.w->resize(1032, 1300);
        t.tikla(1, Qt::LeftButton, QPoint(8, 8));
        TControlHandler *c = ici(t.w).Cerceve;
        const QPoint kose(c->width() - 3, c->height() - 3);
        QTest::mousePress(c, Qt::LeftButton, {}, kose);
        const int adim = int(std::lround(17 * yuzde / 100.0));
        QImage ekran;
        for (int i : k) {
            QTest::mouseMove(c, kose + QPoint(adim * i, adim * i));
            // No problem outlines: the check would come only with the
            // event loop, at a different step in each window.
            t.w->model().setSorunluAlanlar({});
            QWidget *yuzey = ici(t.w).yuzey;
            if (ekranda) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
                const QRect gorunen = yuzey->visibleRegion().boundingRect();
                const QPoint pencerede = yuzey->mapTo(t.w.get(), gorunen.topLeft());
                ekran = t.w->screen()
                            ->grabWindow(t.w->winId(), pencerede.x(), pencerede.y(), gorunen.width(), gorunen.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
            } else {
                ekran = yuzey->grab().toImage();
            }
        }
        // On the screen: the same part of the surface drawn whole, which
        // the screen after the steps must show.
        QImage tam;
        if (ekranda) {
            QWidget *yuzey = ici(t.w).yuzey;
            tam = yuzey->grab(yuzey->visibleRegion().boundingRect()).toImage().convertToFormat(QImage::Format_RGB32);
        }
        const QRect yer = t.yer(1);
        QTest::mouseRelease(c, Qt::LeftButton, {}, kose + QPoint(adim * k.last(), adim * k.last()));
        return std::tuple{ekran, yer, tam};
    };
    const auto [adimAdim, yer, tam] = surukle(adimlar);
    const auto [birden, yer2, tam2] = surukle({adimlar.last()});
    QCOMPARE(yer, yer2);
    QCOMPARE(adimAdim, birden);
    if (ekranda) {
        QCOMPARE(adimAdim, tam);
        QCOMPARE(birden, tam2);
    }
}

QTEST_MAIN(TestDesignSurface)
#include "test_designsurface.moc"
