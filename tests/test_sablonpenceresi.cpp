// Mouse events go through the window as the platform's would: a right press
// on the grid asks for its context menu.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/GosterilenTasarim.h"
#include "app/MainFrmu.h"
#include "dialogs/FrmilkSatiru.h"
#include "dialogs/SinavSablonuDiyalogu.h"
#include "dialogs/SoruBloguDiyalogu.h"
#include "document/Denetim.h"
#include "sheet/SablonKomutu.h"
#include "support/DosyaDiyalogu.h"
#include "support/ModalBekle.h"
#include "support/TasarimIci.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QImage>
#include <QMessageBox>
#include <QPdfDocument>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

// The exam template reached from the new form dialog and the question block
// of the design window's menu, driven as a user does: each makes its fields
// and notes in one undo step.
class TestSablonPenceresi : public QObject
{
    Q_OBJECT
private slots:
    void soruBloguMenuden();
    void soruBloguSigmaz();
    void sablondanYeniForm();
    void pdfIkiBicim_data();
    void pdfIkiBicim();
};

namespace {

struct Tasarim
{
    TasarimModeli belge;
    std::unique_ptr<TFrmDesign> w;

    Tasarim()
    {
        TasarimVerisi yeni;
        yeni.baslik() = QStringLiteral("60=48=4=T=");
        belge.ac(FormAyarlari{60, true}, yeni);
        w = gosterilenTasarim(belge);
    }
};

void menudenSec(QAction *a)
{
    auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(m);
    QVERIFY(m->actions().contains(a));
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
}

QAction *soruBloguEylemi(const Tasarim &t)
{
    return t.w->findChild<QAction *>(QStringLiteral("SoruBloguEkle1"));
}

} // namespace

void TestSablonPenceresi::soruBloguMenuden()
{
    Tasarim t;
    QUndoStack *yigin = t.w->geriAlYigini();
    const QStringList once = t.belge.geriYaz();

    // Right-click the cell of column 3, row 10 (0-based 2, 9).
    QTest::mouseClick(ici(t.w).Image1, Qt::RightButton, {}, QPoint(17 * 2 + 8, 17 * 9 + 8));
    QCOMPARE(QApplication::activePopupWidget(), ici(t.w).Popup1);
    auto cevap = bekle<SoruBloguDiyalogu>([](SoruBloguDiyalogu *d) {
        d->ad->setText(QStringLiteral("Tarih"));
        d->soruSayisi->setValue(30);
        d->secenekler->setCurrentIndex(1);   // ABCD
        d->enFazlaSatir->setValue(12);
        d->ilkSoru->setValue(41);
        QTest::mouseClick(d->tamam, Qt::LeftButton);
    });
    menudenSec(soruBloguEylemi(t));

    // Three columns of 12, 12 and 6 rows from the clicked cell, a free
    // column between one's bubbles and the next one's numbers, one step.
    QCOMPARE(yigin->count(), 1);
    QCOMPARE(t.belge.alanNumaralari(), (QList<int>{1, 2, 3}));
    QCOMPARE(t.belge.alan(1)->hucreler, QRect(4, 10, 4, 12));
    QCOMPARE(t.belge.alan(2)->hucreler, QRect(11, 10, 4, 12));
    QCOMPARE(t.belge.alan(3)->hucreler, QRect(18, 10, 4, 6));
    QCOMPARE(t.belge.satir(2)[FsAd], QStringLiteral("TARİH_2"));
    QCOMPARE(t.belge.notlar().alan(3).ilkSoru, 41 + 24);
    QCOMPARE(t.belge.notlar().alan(1).baslik, std::optional<QString>(QStringLiteral("Tarih")));
    QVERIFY(ici(t.w).Alanlar->alanVar(3));
    const QStringList sonra = t.belge.geriYaz();
    QVERIFY(formuDenetle(sonra).isEmpty());

    yigin->undo();
    QCOMPARE(t.belge.geriYaz(), once);
    QVERIFY(t.belge.notlar().varsayilan());
    QVERIFY(!ici(t.w).Alanlar->alanVar(1));
    yigin->redo();
    QCOMPARE(t.belge.geriYaz(), sonra);
}

void TestSablonPenceresi::soruBloguSigmaz()
{
    // A block that runs past the form's columns is refused with the error
    // box saying by how much; the design stays as it was.
    Tasarim t;
    QTest::mouseClick(ici(t.w).Image1, Qt::RightButton, {}, QPoint(17 * 40 + 8, 17 * 5 + 8));
    auto cevap = bekle<SoruBloguDiyalogu>([](SoruBloguDiyalogu *d) {
        d->soruSayisi->setValue(40);
        d->enFazlaSatir->setValue(20);
        QTest::mouseClick(d->tamam, Qt::LeftButton);
    });
    QString ileti;
    auto kutu = bekle<QMessageBox>([&](QMessageBox *m) {
        ileti = m->text();
        m->accept();
    });
    menudenSec(soruBloguEylemi(t));
    QTRY_VERIFY(!ileti.isEmpty());
    QVERIFY2(ileti.contains(QStringLiteral("sığmıyor: 7 sütun fazla")), qPrintable(ileti));
    QCOMPARE(t.w->geriAlYigini()->count(), 0);
    QVERIFY(t.belge.alanNumaralari().isEmpty());
}

void TestSablonPenceresi::sablondanYeniForm()
{
    QTemporaryDir kok;
    QVERIFY(kok.isValid());
    qputenv("VELMORA_PROG_DIZIN", kok.path().toUtf8());
    TMainFrm ana;
    TFrmilkSatir dlg;
    ana.yeniFormaBagla(dlg);
    dlg.EdtFormAd->setText(QStringLiteral("DENEME SINAVI"));

    int adimlar = -1;
    int alanlar = -1;
    QString baslik;
    auto sablon = bekle<SinavSablonuDiyalogu>([](SinavSablonuDiyalogu *d) {
        // The new form dialog's name and settings are where it starts.
        QCOMPARE(d->formAdi->text(), QStringLiteral("DENEME SINAVI"));
        QCOMPARE(d->tmSayi->value(), 60);
        QTest::mouseClick(d->olustur, Qt::LeftButton);
    });
    auto tasarim = bekle<TFrmDesign>([&](TFrmDesign *w) {
        adimlar = w->geriAlYigini()->count();
        alanlar = int(w->model().alanNumaralari().size());
        baslik = w->windowTitle();
        w->close();
    });
    QTimer::singleShot(0, &dlg, [&] { QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("BtnSablon")), Qt::LeftButton); });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));

    // Number, name, class, branch, booklet and three subjects of 20.
    QCOMPARE(alanlar, 8);
    QCOMPARE(adimlar, 1);
    QCOMPARE(baslik, QStringLiteral("VELMORA FORM TANIM  -  DENEME SINAVI"));
    QCOMPARE(ana.belge.Metin.size(), 9);
    QCOMPARE(ana.belge.Metin.first(), QStringLiteral("60=48=4=T="));
    QVERIFY(formuDenetle(ana.belge.Metin).isEmpty());
}

void TestSablonPenceresi::pdfIkiBicim_data()
{
    QTest::addColumn<bool>("cevapKagidi");
    QTest::newRow("prova (öntanımlı)") << false;
    QTest::newRow("cevap kâğıdı") << true;
}

void TestSablonPenceresi::pdfIkiBicim()
{
    // "PDF Kaydet" writes the proof unless "Cevap kâğıdı" is ticked: the
    // proof's green grid is on its page, the answer sheet has none, both
    // have the field's red bubbles.
    QFETCH(bool, cevapKagidi);
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    Tasarim t;
    SablonAlani a;
    a.ad = QStringLiteral("CEVAP");
    a.alan = {QRect(5, 5, 5, 10), 1, QStringLiteral("ABCDE"), 10};
    parcayiKoy(t.belge, SablonParcasi{{a}, {}, {}}, QStringLiteral("ekle"));
    auto *secim = t.w->findChild<QCheckBox *>(QStringLiteral("CevapKagidi"));
    QVERIFY(secim);
    QVERIFY(!secim->isChecked());
    if (cevapKagidi)
        QTest::mouseClick(secim, Qt::LeftButton);
    QCOMPARE(secim->isChecked(), cevapKagidi);

    const QString dosya = klasor.filePath(QStringLiteral("sayfa.pdf"));
    QTimer::singleShot(0, [&] { dosyaAdiGir(dosya); });
    QTest::mouseClick(ici(t.w).BtnPdf, Qt::LeftButton);
    QPdfDocument pdf;
    QCOMPARE(pdf.load(dosya), QPdfDocument::Error::None);
    const QImage sayfa = pdf.render(0, QSize(827, 1169)).convertToFormat(QImage::Format_RGB32);
    bool yesil = false, kirmizi = false;
    for (int y = 0; y < sayfa.height(); ++y)
        for (int x = 0; x < sayfa.width(); ++x) {
            const QColor c(sayfa.pixel(x, y));
            yesil |= c.green() > c.red() + 15 && c.green() > c.blue() + 15;
            kirmizi |= c.red() > 200 && c.green() < 120 && c.blue() < 120;
        }
    QCOMPARE(yesil, !cevapKagidi);
    QVERIFY(kirmizi);
}

QTEST_MAIN(TestSablonPenceresi)
#include "test_sablonpenceresi.moc"
