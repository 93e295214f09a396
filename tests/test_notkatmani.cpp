// Mouse events go through the window as the platform's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/AlanFaresi.h"
#include "support/ModalBekle.h"
#include "support/TasarimIci.h"
#include "design/FrmDesignu.h"
#include "design/NotKatmani.h"
#include "dialogs/NotDuzenleyici.h"
#include "sheet/AlanHesabi.h"
#include "sheet/GeriAlKomutlari.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The sheet's notes in the design window: shown over the sheet at the zoom,
// edited through the menus and the note's own frame, each edit one step.
class TestNotKatmani : public QObject
{
    Q_OBJECT
private slots:
    void basligiDuzenle();
    void blokTasi_data();
    void blokTasi();
};

namespace {

// A loaded 60-row design with one vertical field NUMARA in column 11, rows
// 6..15 (cells x 10, y 5..14), shown as its opener shows it.
struct Pencere
{
    TasarimModeli belge;
    std::unique_ptr<TFrmDesign> w;

    Pencere()
    {
        TasarimVerisi veri;
        veri.baslik() = QStringLiteral("60=48=3=T=DENEME");
        FmtSatiri s;
        s[FsBasSatir] = QStringLiteral("06");
        s[FsHarf] = QStringLiteral("H");
        s[FsDuzen] = QStringLiteral("D");
        s[FsVeri] = QStringLiteral("0123456789");
        s[FsAd] = QStringLiteral("NUMARA");
        veri.satir(1) = s;
        veri.AlanSayisi = 1;
        belge.ac(FormAyarlari{60, true}, veri, {{1, Alan{QRect(10, 5, 1, 10), 0, QStringLiteral("0123456789"), 1}}});
        w = std::make_unique<TFrmDesign>(belge);
        w->resimYukseklikleri(62 * 17, 62 * 17);
        w->setWindowState(Qt::WindowNoState);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("design window not exposed");
    }

    NotKatmani *katman() const { return w->findChild<NotKatmani *>(QStringLiteral("NotKatmani")); }
    TControlHandler *cerceve() const { return w->findChild<TControlHandler *>(QStringLiteral("NotCercevesi")); }

    // Dark pixels the surface shows over the cells.
    int murekkep(QRect hucreler) const
    {
        const QRect yer = katman()->ekranYeri(hucreler);
        const QImage resim = ici(*w).yuzey->grab(yer).toImage();
        int koyu = 0;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x)
                koyu += qGray(resim.pixel(x, y)) < 128;
        return koyu;
    }
};

void menuyuKapat()
{
    if (QWidget *m = QApplication::activePopupWidget())
        m->close();
}

} // namespace

void TestNotKatmani::basligiDuzenle()
{
    // The field menu's "Başlık ve Numaralar", the caption typed in its
    // dialog: one step, and the caption shows above the field at once, at
    // 100 % and zoomed.
    Pencere t;
    QVERIFY(t.katman());
    const QRect ustu(10, 4, 1, 1);
    QCOMPARE(t.murekkep(ustu), 0);   // no notes: the sheet as it always was

    alanaTikla(*t.w, 1, Qt::RightButton, QPoint(8, 8));
    menuyuKapat();
    // The field's frame, now around it, reaches into the cell above.
    const int cerceve = t.murekkep(ustu);
    QAction *duzenle = ici(*t.w).Menupop->findChild<QAction *>(QStringLiteral("NotDuzenle1"));
    QVERIFY(duzenle);
    bool acildi = false;
    auto yanit = bekle<AlanNotuDuzenleyici>([&](AlanNotuDuzenleyici *d) {
        acildi = true;
        QCOMPARE(d->baslikKutusu->text(), QStringLiteral("NUMARA"));
        QVERIFY(d->yazmaKutulari->isVisibleTo(d));
        QVERIFY(!d->soruNumaralari->isVisibleTo(d));
        d->baslikKutusu->setText(QStringLiteral("ÖĞRENCİ NO"));
        d->accept();
    });
    duzenle->trigger();
    QVERIFY(acildi);

    QUndoStack *yigin = t.w->geriAlYigini();
    QCOMPARE(yigin->count(), 1);
    QCOMPARE(yigin->undoText(), geriAl::ad(geriAl::BaslikDuzenle));
    QCOMPARE(t.belge.notlar().alan(1).baslik, std::optional<QString>(QStringLiteral("ÖĞRENCİ NO")));
    QVERIFY(t.murekkep(ustu) > cerceve + 20);
    // Nothing of it on the field itself.
    const QImage alan = ici(*t.w).yuzey->grab(t.w->alanYeri(1)).toImage();
    t.w->setYakinlastirma(200);
    QVERIFY(t.murekkep(ustu) > 0);
    t.w->setYakinlastirma(100);
    QCOMPARE(ici(*t.w).yuzey->grab(t.w->alanYeri(1)).toImage(), alan);

    // Undone, the sheet is as before; redone, the caption is back.
    yigin->undo();
    QCOMPARE(t.belge.notlar(), SayfaNotlari{});
    QCOMPARE(t.murekkep(ustu), cerceve);
    yigin->redo();
    QVERIFY(t.murekkep(ustu) > cerceve + 20);
}

void TestNotKatmani::blokTasi_data()
{
    QTest::addColumn<int>("yuzde");
    QTest::newRow("100 %") << 100;
    QTest::newRow("150 %") << 150;
    QTest::newRow("67 %") << 67;
}

void TestNotKatmani::blokTasi()
{
    // A text block clicked is framed; its frame moves it and resizes it in
    // whole cells at every zoom, one step each; Delete removes it.
    QFETCH(int, yuzde);
    Pencere t;
    SayfaNotlari notlar;
    notlar.metinler.append({QRect(20, 2, 10, 2), QStringLiteral("SINAV"), 14, true, Qt::AlignCenter});
    t.belge.notlariAc(notlar);
    t.w->setYakinlastirma(yuzde);
    ici(*t.w).kutu->verticalScrollBar()->setValue(0);
    ici(*t.w).kutu->horizontalScrollBar()->setValue(0);
    QVERIFY(t.murekkep(QRect(20, 2, 10, 2)) > 0);
    QCOMPARE(t.murekkep(QRect(20, 4, 13, 1)), 0);

    const QRect yer = t.katman()->ekranYeri(QRect(20, 2, 10, 2));
    QWidget *alici = yuzeydekiAlici(*t.w, yer.center());
    QTest::mouseClick(alici, Qt::LeftButton, {}, alici->mapFrom(ici(*t.w).yuzey, yer.center()));
    QVERIFY(t.katman()->secili());
    TControlHandler *c = t.cerceve();
    QVERIFY(c->isVisible());
    QCOMPARE(c->geometry(), yer.adjusted(-5, -5, 5, 5));
    // The field's frame is not taken by the click.
    QCOMPARE(ici(*t.w).Cerceve->Control(), 0);

    const double olcek = yuzde / 100.0;
    const int hucre = int(std::lround(17 * olcek));
    const QPoint halka(c->width() / 2, 2);
    QTest::mousePress(c, Qt::LeftButton, {}, halka);
    QTest::mouseMove(c, halka + QPoint(3 * hucre, hucre));
    QTest::mouseRelease(c, Qt::LeftButton, {}, halka + QPoint(3 * hucre, hucre));
    QUndoStack *yigin = t.w->geriAlYigini();
    QCOMPARE(yigin->count(), 1);
    QCOMPARE(yigin->undoText(), geriAl::ad(geriAl::NotTasi));
    QCOMPARE(t.belge.notlar().metinler.at(0).hucreler, QRect(23, 3, 10, 2));
    QCOMPARE(c->geometry(), t.katman()->ekranYeri(QRect(23, 3, 10, 2)).adjusted(-5, -5, 5, 5));
    // The text has gone down a row with its block.
    QVERIFY(t.murekkep(QRect(20, 4, 13, 1)) > 0);

    const QPoint kose(c->width() - 3, c->height() - 3);
    QTest::mousePress(c, Qt::LeftButton, {}, kose);
    QTest::mouseMove(c, kose + QPoint(-2 * hucre, hucre));
    QTest::mouseRelease(c, Qt::LeftButton, {}, kose + QPoint(-2 * hucre, hucre));
    QCOMPARE(yigin->count(), 2);
    QCOMPARE(yigin->undoText(), geriAl::ad(geriAl::NotBoyutlandir));
    QCOMPARE(t.belge.notlar().metinler.at(0).hucreler, QRect(23, 3, 8, 3));

    QTest::keyClick(t.w.get(), Qt::Key_Delete);
    QCOMPARE(yigin->count(), 3);
    QCOMPARE(yigin->undoText(), geriAl::ad(geriAl::MetinSil));
    QVERIFY(t.belge.notlar().metinler.isEmpty());
    QVERIFY(!c->isVisible());
    // The field is still there: Delete was the note's.
    QVERIFY(t.belge.alanVar(1));

    yigin->undo();
    yigin->undo();
    QCOMPARE(t.belge.notlar().metinler.at(0).hucreler, QRect(23, 3, 10, 2));
}

QTEST_MAIN(TestNotKatmani)
#include "test_notkatmani.moc"
