// Mouse events go through the window as the platform's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/GosterilenTasarim.h"
#include "support/AlanFaresi.h"
#include "support/ModalBekle.h"
#include "support/TasarimIci.h"
#include "design/FrmDesignu.h"
#include "design/NotKatmani.h"
#include "dialogs/NotDuzenleyici.h"
#include "sheet/AlanHesabi.h"
#include "sheet/GeriAlKomutlari.h"
#include "sheet/NotCizimi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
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
    void alanNotlari_data();
    void alanNotlari();
    void yeniMetinSigar_data();
    void yeniMetinSigar();
};

namespace {

// A loaded 60-row design with one vertical field NUMARA in column 11, rows
// 6..15 (cells x 10, y 5..14), shown as its opener shows it.
struct Pencere
{
    TasarimModeli belge;
    std::unique_ptr<TFrmDesign> w;

    explicit Pencere(bool dikey = true)
    {
        TasarimVerisi veri;
        veri.baslik() = QStringLiteral("60=48=3=T=DENEME");
        FmtSatiri s;
        s[FsBasSatir] = QStringLiteral("06");
        s[FsHarf] = QStringLiteral("H");
        s[FsDuzen] = dikey ? QStringLiteral("D") : QStringLiteral("Y");
        s[FsVeri] = QStringLiteral("0123456789");
        s[FsAd] = QStringLiteral("NUMARA");
        veri.satir(1) = s;
        veri.AlanSayisi = 1;
        belge.ac(FormAyarlari{60, true}, veri,
                 {{1, Alan{QRect(10, 5, 1, 10), dikey ? 0 : 1, QStringLiteral("0123456789"), 1}}});
        w = gosterilenTasarim(belge, 62, 62);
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
    // A text block added at the cell where the grid's menu was asked for,
    // clicked and framed; its frame moves it and resizes it in whole cells at
    // every zoom, one step each; Delete removes it.
    QFETCH(int, yuzde);
    Pencere t;
    t.w->setYakinlastirma(yuzde);
    ici(*t.w).kutu->verticalScrollBar()->setValue(0);
    ici(*t.w).kutu->horizontalScrollBar()->setValue(0);
    QWidget *yuzey = ici(*t.w).yuzey;

    const QPoint menuYeri = t.katman()->ekranYeri(QRect(14, 2, 1, 1)).center();
    QWidget *izgara = yuzeydekiAlici(*t.w, menuYeri);
    QTest::mouseClick(izgara, Qt::RightButton, {}, izgara->mapFrom(yuzey, menuYeri));
    menuyuKapat();
    QAction *ekle = ici(*t.w).Popup1->findChild<QAction *>(QStringLiteral("MetinEkle1"));
    QVERIFY(ekle);
    auto yanit = bekle<MetinBloguDuzenleyici>([](MetinBloguDuzenleyici *d) {
        d->metinKutusu->setPlainText(QStringLiteral("SINAV"));
        d->punto->setValue(14);
        d->kalin->setChecked(true);
        d->hizaSecimi->setCurrentIndex(1);
        d->accept();
    });
    ekle->trigger();
    QUndoStack *yigin = t.w->geriAlYigini();
    QCOMPARE(yigin->count(), 1);
    QCOMPARE(yigin->undoText(), geriAl::ad(geriAl::MetinEkle));
    QCOMPARE(t.belge.notlar().metinler,
             QList<MetinBlogu>({{QRect(14, 2, 12, 2), QStringLiteral("SINAV"), 14, true, Qt::AlignCenter}}));
    QVERIFY(t.murekkep(QRect(14, 2, 12, 2)) > 0);

    // A press elsewhere lets it go (a right one: a left one on the grid
    // would draw a field); a click on it frames it.
    QVERIFY(t.katman()->secili());
    const QPoint bosYer = t.katman()->ekranYeri(QRect(3, 20, 1, 1)).center();
    QTest::mouseClick(izgara, Qt::RightButton, {}, izgara->mapFrom(yuzey, bosYer));
    menuyuKapat();
    QVERIFY(!t.katman()->secili());
    QCOMPARE(t.murekkep(QRect(14, 4, 13, 1)), 0);
    const QRect yer = t.katman()->ekranYeri(QRect(14, 2, 12, 2));
    QWidget *alici = yuzeydekiAlici(*t.w, yer.center());
    QTest::mouseClick(alici, Qt::LeftButton, {}, alici->mapFrom(yuzey, yer.center()));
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
    QCOMPARE(yigin->count(), 2);
    QCOMPARE(yigin->undoText(), geriAl::ad(geriAl::NotTasi));
    QCOMPARE(t.belge.notlar().metinler.at(0).hucreler, QRect(17, 3, 12, 2));
    QCOMPARE(c->geometry(), t.katman()->ekranYeri(QRect(17, 3, 12, 2)).adjusted(-5, -5, 5, 5));
    // The text has gone down a row with its block.
    QVERIFY(t.murekkep(QRect(14, 4, 13, 1)) > 0);

    const QPoint kose(c->width() - 3, c->height() - 3);
    QTest::mousePress(c, Qt::LeftButton, {}, kose);
    QTest::mouseMove(c, kose + QPoint(-2 * hucre, hucre));
    QTest::mouseRelease(c, Qt::LeftButton, {}, kose + QPoint(-2 * hucre, hucre));
    QCOMPARE(yigin->count(), 3);
    QCOMPARE(yigin->undoText(), geriAl::ad(geriAl::NotBoyutlandir));
    QCOMPARE(t.belge.notlar().metinler.at(0).hucreler, QRect(17, 3, 10, 3));

    QTest::keyClick(t.w.get(), Qt::Key_Delete);
    QCOMPARE(yigin->count(), 4);
    QCOMPARE(yigin->undoText(), geriAl::ad(geriAl::MetinSil));
    QVERIFY(t.belge.notlar().metinler.isEmpty());
    QVERIFY(!c->isVisible());
    // The field is still there: Delete was the note's.
    QVERIFY(t.belge.alanVar(1));

    yigin->undo();
    yigin->undo();
    QCOMPARE(t.belge.notlar().metinler.at(0).hucreler, QRect(17, 3, 12, 2));
}

Q_DECLARE_METATYPE(AlanNotu)

void TestNotKatmani::alanNotlari_data()
{
    // What the field's notes dialog gives back, and the name of the step.
    QTest::addColumn<bool>("dikey");
    QTest::addColumn<AlanNotu>("once");
    QTest::addColumn<QString>("hareket");
    QTest::addColumn<AlanNotu>("sonra");
    QTest::addColumn<QString>("adim");   // empty: no step

    const AlanNotu bos;
    QTest::newRow("nothing changed: no step") << true << bos << "" << bos << "";
    AlanNotu adli;
    adli.baslik = QStringLiteral("ÖĞRENCİ NO");
    QTest::newRow("caption typed") << true << bos << "başlık:ÖĞRENCİ NO" << adli
                                   << geriAl::ad(geriAl::BaslikDuzenle);
    AlanNotu gizli;
    gizli.baslikGoster = false;
    QTest::newRow("caption hidden") << true << bos << "gizle" << gizli << geriAl::ad(geriAl::BaslikDuzenle);

    AlanNotu tasinmis;
    tasinmis.baslikHucreleri = QRect(30, 1, 6, 1);
    AlanNotu solda;
    solda.yer = BaslikYeri::Sol;
    QTest::newRow("another side puts a moved caption back beside the field")
        << true << tasinmis << "sol" << solda << geriAl::ad(geriAl::BaslikDuzenle);

    AlanNotu kutulu;
    kutulu.yazmaKutulari = true;
    QTest::newRow("boxes on a vertical field") << true << bos << "kutular" << kutulu
                                               << geriAl::ad(geriAl::YazmaKutulari);
    QTest::newRow("no numbers on a vertical field") << true << bos << "numaralar:21" << bos << "";

    AlanNotu numarali;
    numarali.soruNumaralari = true;
    numarali.ilkSoru = 21;
    QTest::newRow("numbers from 21 on a horizontal field")
        << false << bos << "numaralar:21" << numarali << geriAl::ad(geriAl::SoruNumaralari);
    QTest::newRow("no boxes on a horizontal field") << false << bos << "kutular" << bos << "";
}

void TestNotKatmani::alanNotlari()
{
    QFETCH(bool, dikey);
    QFETCH(AlanNotu, once);
    QFETCH(QString, hareket);
    QFETCH(AlanNotu, sonra);
    QFETCH(QString, adim);
    Pencere t(dikey);
    SayfaNotlari notlar;
    notlar.alanlar.insert(1, once);
    t.belge.notlariAc(notlar);

    bool acildi = false;
    auto yanit = bekle<AlanNotuDuzenleyici>([&](AlanNotuDuzenleyici *d) {
        acildi = true;
        const QString deger = hareket.section(QLatin1Char(':'), 1);
        if (hareket.startsWith(QStringLiteral("başlık")))
            d->baslikKutusu->setText(deger);
        else if (hareket == QLatin1String("gizle"))
            d->baslikGoster->setChecked(false);
        else if (hareket == QLatin1String("sol"))
            d->yerSecimi->setCurrentIndex(1);
        else if (hareket == QLatin1String("kutular"))
            d->yazmaKutulari->setChecked(true);
        else if (hareket.startsWith(QLatin1String("numaralar"))) {
            d->soruNumaralari->setChecked(true);
            d->ilkSoru->setValue(deger.toInt());
        }
        d->accept();
    });
    t.katman()->alanNotlariniDuzenle(1);
    QVERIFY(acildi);
    QCOMPARE(t.belge.notlar().alan(1), sonra);
    QUndoStack *yigin = t.w->geriAlYigini();
    QCOMPARE(yigin->count(), adim.isEmpty() ? 0 : 1);
    if (!adim.isEmpty()) {
        QCOMPARE(yigin->undoText(), adim);
        yigin->undo();
        QCOMPARE(t.belge.notlar().alan(1), once);
    }
}

// A new text block starts as large as its text: every line inside it,
// none cut by its bottom edge, at the width of the usual new block or of its
// longest line, and no row more than its lines take.
void TestNotKatmani::yeniMetinSigar_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<double>("punto");
    QTest::addColumn<int>("satirlar");   // of text: the last one must show
    QTest::newRow("one line, 10 pt") << "Adı Soyadı" << 10.0 << 1;
    QTest::newRow("two lines, 10 pt") << "Sınav kuralları:\nKurşun kalem kullanın." << 10.0 << 2;
    QTest::newRow("two lines, 14 pt") << "DENEME\nSINAVI" << 14.0 << 2;
    QTest::newRow("three lines, 12 pt") << "Okul:\nTarih:\nSalon:" << 12.0 << 3;
    QTest::newRow("a line wider than twelve cells")
        << "Cevaplarınızı yalnız kurşun kalemle ve yuvarlağı tam doldurarak işaretleyin." << 10.0 << 1;
}

void TestNotKatmani::yeniMetinSigar()
{
    QFETCH(QString, metin);
    QFETCH(double, punto);
    QFETCH(int, satirlar);
    Pencere t;
    QWidget *yuzey = ici(*t.w).yuzey;
    ici(*t.w).kutu->verticalScrollBar()->setValue(0);
    ici(*t.w).kutu->horizontalScrollBar()->setValue(0);
    const QPoint menuYeri = t.katman()->ekranYeri(QRect(0, 20, 1, 1)).center();
    QWidget *izgara = yuzeydekiAlici(*t.w, menuYeri);
    QTest::mouseClick(izgara, Qt::RightButton, {}, izgara->mapFrom(yuzey, menuYeri));
    menuyuKapat();
    auto yanit = bekle<MetinBloguDuzenleyici>([&](MetinBloguDuzenleyici *d) {
        d->metinKutusu->setPlainText(metin);
        d->punto->setValue(punto);
        d->accept();
    });
    ici(*t.w).Popup1->findChild<QAction *>(QStringLiteral("MetinEkle1"))->trigger();
    QCOMPARE(t.belge.notlar().metinler.size(), 1);
    const MetinBlogu b = t.belge.notlar().metinler.first();
    QCOMPARE(b.hucreler.topLeft(), QPoint(0, 20));
    QVERIFY2(b.hucreler.width() >= 12, qPrintable(QString::number(b.hucreler.width())));

    // The lines as the sheet draws them, in its font at the block's width.
    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setPixelSize(notCizimi::puntoPiksel(punto));
    const QFontMetrics fm(yazi);
    const int genislik = b.hucreler.width() * 17 - 4;
    const QRect kapli = fm.boundingRect(QRect(0, 0, genislik, 10000), int(b.hiza | Qt::TextWordWrap), metin);
    QVERIFY2(kapli.height() <= b.hucreler.height() * 17,
             qPrintable(QStringLiteral("%1 > %2 rows").arg(kapli.height()).arg(b.hucreler.height())));
    QVERIFY2(kapli.height() > (b.hucreler.height() - 1) * 17, qPrintable(QString::number(b.hucreler.height())));
    // Not wrapped into more lines than typed: the longest one fits the width.
    QCOMPARE(kapli.height() / fm.lineSpacing(), satirlar);
    // Ink in the block's last row: the last line shows.
    if (satirlar > 1)
        QVERIFY(t.murekkep(QRect(b.hucreler.left(), b.hucreler.bottom(), b.hucreler.width(), 1)) > 0);
}

QTEST_MAIN(TestNotKatmani)
#include "test_notkatmani.moc"
