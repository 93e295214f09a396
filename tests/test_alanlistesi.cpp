// The field list beside the design window's panel: it follows the design
// document, selects on the sheet, edits as one undo step and shows the
// problems of each field.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/GosterilenTasarim.h"
#include "support/TasarimIci.h"
#include "support/AlanFaresi.h"
#include "design/AlanListesi.h"
#include "design/FrmDesignu.h"
#include "sheet/GeriAlKomutlari.h"
#include "sheet/TasarimYukleyici.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// A 60-row form, strip on the left: file row r is sheet row 61 - r.
const QStringList Form{
    QStringLiteral("60=48=3=T=SINAV"),
    QStringLiteral("58=56=05=05=H=D=ABC=X=[AD]"),          // sheet rows 3-5, column 5
    QStringLiteral("50=41=10=12=H=D=0123456789=X=[NO]"),   // sheet rows 11-20, columns 10-12
};

struct Tasarim
{
    TasarimModeli belge;
    std::unique_ptr<TFrmDesign> w;
    AlanListesi *liste = nullptr;

    explicit Tasarim(const QStringList &satirlar = Form)
    {
        tasarimiYukle(satirlar, belge);
        w = gosterilenTasarim(belge);
        liste = w->findChild<AlanListesi *>(QStringLiteral("AlanListesi"));
        // The test screen is narrower than the sheet: the window is given
        // its own width with the list beside it.
        w->resize(1032 + liste->sizeHint().width(), 746);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Every row as "name|rows|columns|layout|start|length|characters".
    QStringList satirlar() const
    {
        QStringList s;
        const AlanListesiModeli *m = liste->modeli();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList hucreler;
            for (int c = 0; c < AlanListesiModeli::SutunSayisi; ++c)
                hucreler << m->index(r, c).data().toString();
            s << hucreler.join(u'|');
        }
        return s;
    }
};

} // namespace

class TestAlanListesi : public QObject
{
    Q_OBJECT

private slots:
    void satirlarIzler_data();
    void satirlarIzler();
    void satirSecmekAlaniSecer();
    void duzenlemeTekAdim_data();
    void duzenlemeTekAdim();
    void sorunlarSatirda();
    void pencereYanindaBuyur();
};

// The rows follow every change of the document, each as the write-back would
// write it (start and length as the main window's table gives them).
void TestAlanListesi::satirlarIzler_data()
{
    QTest::addColumn<QString>("islem");
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("açılınca") << "" << QStringList{"AD|3–5|5|DİKEY|1|1|ABC", "NO|11–20|10–12|DİKEY|2|3|0123456789"};
    QTest::newRow("ekle") << "ekle"
                          << QStringList{"AD|3–5|5|DİKEY|1|1|ABC", "NO|11–20|10–12|DİKEY|2|3|0123456789",
                                         "YENİ|3–5|25|DİKEY|5|1|ABC"};
    QTest::newRow("taşı") << "taşı" << QStringList{"AD|13–15|5|DİKEY|1|1|ABC", "NO|11–20|10–12|DİKEY|2|3|0123456789"};
    QTest::newRow("sil") << "sil" << QStringList{"NO|11–20|10–12|DİKEY|1|3|0123456789"};
    QTest::newRow("sil, geri al") << "sil geri"
                                  << QStringList{"AD|3–5|5|DİKEY|1|1|ABC", "NO|11–20|10–12|DİKEY|2|3|0123456789"};
    QTest::newRow("taşı, geri al, yinele")
        << "taşı geri yinele" << QStringList{"AD|13–15|5|DİKEY|1|1|ABC", "NO|11–20|10–12|DİKEY|2|3|0123456789"};
}

void TestAlanListesi::satirlarIzler()
{
    QFETCH(QString, islem);
    QFETCH(QStringList, beklenen);
    Tasarim t;
    TasarimModeli &m = t.belge;
    for (const QString &adim : islem.split(u' ', Qt::SkipEmptyParts)) {
        if (adim == "ekle") {
            FmtSatiri s = m.satirKopyasi(1);
            s[FsAd] = QStringLiteral("YENİ");
            Alan a = *m.alan(1);
            a.hucreler.translate(20, 0);
            m.degistir(m.yeniNumara(), AlanDurumu{s, a}, geriAl::ad(geriAl::AlanCiz));
        } else if (adim == "taşı") {
            Alan a = *m.alan(1);
            a.hucreler.translate(0, 10);
            m.alanKoy(1, a, geriAl::ad(geriAl::AlanTasi));
        } else if (adim == "sil") {
            m.degistir(1, AlanDurumu{m.satirKopyasi(1), std::nullopt}, geriAl::ad(geriAl::AlanSil));
        } else if (adim == "geri") {
            m.geriAlYigini()->undo();
        } else if (adim == "yinele") {
            m.geriAlYigini()->redo();
        }
    }
    QTRY_COMPARE(t.satirlar(), beklenen);
}

// A row selected in the list selects its field on the sheet, brought into
// view; a field selected on the sheet is the row selected in the list.
void TestAlanListesi::satirSecmekAlaniSecer()
{
    Tasarim t(QStringList(Form) << QStringLiteral("01=01=20=20=H=D=A=X=[SON]"));   // sheet row 60
    QTableView *tablo = t.liste->tablo();
    QCOMPARE(t.satirlar().size(), 3);
    const QRect hucre = tablo->visualRect(tablo->model()->index(2, AlanListesiModeli::SutAd));
    QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {}, hucre.center());
    QCOMPARE(t.w->seciliAlan(), 3);
    QCOMPARE(ici(t.w).Cerceve->Control(), 3);
    const QRect gorunen(-ici(t.w).yuzey->pos(), ici(t.w).kutu->viewport()->size());
    QVERIFY2(gorunen.contains(t.w->alanYeri(3)), "the selected field is out of view");

    // Selected on the sheet: the list follows.
    ici(t.w).kutu->verticalScrollBar()->setValue(0);
    alanaTikla(*t.w, 1, Qt::LeftButton, QPoint(8, 8));
    QCOMPARE(t.w->seciliAlan(), 1);
    QCOMPARE(tablo->currentIndex().row(), 0);
}

// A name or characters typed into the list is one step of the design's
// history, named for what it changed; undo brings the old text back.
void TestAlanListesi::duzenlemeTekAdim_data()
{
    QTest::addColumn<int>("sutun");
    QTest::addColumn<int>("kayitSutunu");
    QTest::addColumn<QString>("yeni");
    QTest::addColumn<QString>("adimAdi");
    QTest::newRow("ad") << int(AlanListesiModeli::SutAd) << int(FsAd) << "SOYAD" << "Alan adı değiştir";
    QTest::newRow("karakterler") << int(AlanListesiModeli::SutKarakterler) << int(FsVeri) << "XYZ"
                                 << "Alan karakterleri değiştir";
}

void TestAlanListesi::duzenlemeTekAdim()
{
    QFETCH(int, sutun);
    QFETCH(int, kayitSutunu);
    QFETCH(QString, yeni);
    QFETCH(QString, adimAdi);
    Tasarim t;
    QUndoStack *yigin = t.belge.geriAlYigini();
    const int once = yigin->count();
    const QString eski = t.belge.satir(1)[kayitSutunu];

    QTableView *tablo = t.liste->tablo();
    const QModelIndex i = tablo->model()->index(0, sutun);
    tablo->setCurrentIndex(i);
    tablo->edit(i);
    auto *kutu = tablo->viewport()->findChild<QLineEdit *>();
    QVERIFY(kutu);
    kutu->selectAll();
    QTest::keyClicks(kutu, yeni);
    QTest::keyClick(kutu, Qt::Key_Return);   // the view takes it in once back in the event loop

    QTRY_COMPARE(t.belge.satir(1)[kayitSutunu], yeni);
    QCOMPARE(yigin->count(), once + 1);
    QCOMPARE(yigin->undoText(), adimAdi);
    if (kayitSutunu == FsVeri)
        QCOMPARE(t.belge.alan(1)->veri, yeni);   // the area shows them
    QTRY_COMPARE(i.data().toString(), yeni);

    yigin->undo();
    QCOMPARE(t.belge.satir(1)[kayitSutunu], eski);
    QTRY_COMPARE(i.data().toString(), eski);
}

// The rows of fields with problems carry a mark and the problems' texts in
// their tooltip, rows named as the sheet numbers them; the others none.
void TestAlanListesi::sorunlarSatirda()
{
    Tasarim t(QStringList(Form) << QStringLiteral("57=55=04=06=H=Y=ABC=X=[SOYAD]"));
    const AlanListesiModeli *m = t.liste->modeli();
    QTRY_VERIFY(!m->index(0, AlanListesiModeli::SutAd).data(Qt::DecorationRole).isNull());
    QVERIFY(!m->index(2, AlanListesiModeli::SutAd).data(Qt::DecorationRole).isNull());
    QVERIFY(m->index(1, AlanListesiModeli::SutAd).data(Qt::DecorationRole).isNull());
    const QString ipucu = m->index(0, AlanListesiModeli::SutAd).data(Qt::ToolTipRole).toString();
    QVERIFY2(ipucu.contains(QStringLiteral("sayfada satır 4–5, sütun 5; dosyada satır 56–57, sütun 5")),
             qPrintable(ipucu));
    QVERIFY(m->index(1, AlanListesiModeli::SutAd).data(Qt::ToolTipRole).isNull());

    // Moved apart, the marks go.
    Alan a = *t.belge.alan(3);
    a.hucreler.translate(0, 30);
    t.belge.alanKoy(3, a, geriAl::ad(geriAl::AlanTasi));
    QTRY_VERIFY(m->index(0, AlanListesiModeli::SutAd).data(Qt::DecorationRole).isNull());
}

// The list lies to the right of the panel: the sheet and the panel keep the
// places and widths they have without it; where there is no room for it, it
// stays hidden.
void TestAlanListesi::pencereYanindaBuyur()
{
    Tasarim t;
    // The sheet's box right of the row ruler, the panel right of the box.
    const int sol = ici(t.w).kutu->geometry().left();
    const QRect panel = ici(t.w).Panel1->geometry();
    QCOMPARE(ici(t.w).kutu->width(), 908);
    QCOMPARE(panel.left(), sol + 908);
    QVERIFY(panel.width() >= ici(t.w).Panel1->minimumWidth());
    QVERIFY(t.liste->isVisible());
    QVERIFY(t.liste->geometry().left() >= panel.right());
    QCOMPARE(t.liste->geometry().top(), panel.top());

    // A window too narrow for the list beside the sheet and the panel leaves
    // them as they are without it.
    t.w->resize(sol + 1032 + 100, 746);
    QCoreApplication::processEvents();
    QVERIFY(!t.liste->isVisible());
    const QRect sonra = ici(t.w).Panel1->geometry();
    QCOMPARE(sonra.left(), sol + 908);
    QCOMPARE(sonra.top(), panel.top());
    QCOMPARE(sonra.right(), t.w->width() - 1);
}

QTEST_MAIN(TestAlanListesi)
#include "test_alanlistesi.moc"
