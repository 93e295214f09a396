// "Tarama ile Dene" in the design window: scans of filled sheets read with
// the design as it stands, shown sheet by sheet.

#include "design/FrmDesignu.h"
#include "design/TaramaDenemesi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"
#include "support/ModalBekle.h"
#include "support/TasarimIci.h"
#include "support/TaramaUretici.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>
#include <QTemporaryDir>
#include <QtTest>

using namespace taramaUretici;

namespace {

const QStringList Satirlar = {
    QStringLiteral("30=48=3=T="),
    QStringLiteral("03=12=02=04=H=D=0123456789=X=[NO]"),
    QStringLiteral("20=21=10=14=H=Y=ABCDE=X=[CEVAP]"),
};

// A window of ours on the screen, for a person to look at (only when asked).
void ekranGoruntusu(QWidget *w, const char *ad)
{
    const QString klasor = qEnvironmentVariable("VM_EKRAN_GORUNTUSU");
    if (!klasor.isEmpty())
        w->grab().save(klasor + u'/' + QLatin1String(ad) + QStringLiteral(".png"));
}

} // namespace

class TestTaramaDenemesi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sayfaSayfaOkur();
    void tasarimPenceresindenAcilirVeTasarimiDegistirmez();
    void kayitSatiriButunDegerleriGosterir_data();
    void kayitSatiriButunDegerleriGosterir();

private:
    QTemporaryDir m_klasor;
    QString m_iyi, m_bos;
};

void TestTaramaDenemesi::initTestCase()
{
    const Form f = formKur(Satirlar);
    m_iyi = m_klasor.filePath(QStringLiteral("iyi.png"));
    // NO 7, 2 and 5 and 6 in the third place; CEVAP C, then a doubtful B.
    QVERIFY(boz(doluSayfa(f, {isaret(10, 2), isaret(5, 3), isaret(8, 4), isaret(9, 4), isaret(20, 12),
                              isaret(21, 11, 0.45)},
                          150),
                {1.5, 1.0, QPointF(2, 2), false, 4, 0.5, 0, 5}, 1)
                .save(m_iyi));
    m_bos = m_klasor.filePath(QStringLiteral("bos.png"));
    QImage bos(1240, 1754, QImage::Format_RGB32);
    bos.fill(Qt::white);
    QVERIFY(bos.save(m_bos));
}

void TestTaramaDenemesi::sayfaSayfaOkur()
{
    TaramaDenemesi d(Satirlar);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.taramalariAc({m_iyi, m_bos});
    QCOMPARE(d.sayfaSayisi(), 2);
    QCOMPARE(d.gecerliSayfa(), 0);
    QCOMPARE(d.okuma().kayit.left(4), QStringLiteral("72*C"));
    QCOMPARE(d.okuma().ikiliIsaretler, QStringList{QStringLiteral("NO 3. konum: birden çok işaret (56)")});
    QCOMPARE(d.okuma().supheliIsaretler.size(), 1);
    // The record split by field name under the sheet.
    auto *kayit = d.findChild<QTableWidget *>();
    QCOMPARE(kayit->horizontalHeaderItem(0)->text(), QStringLiteral("NO"));
    QCOMPARE(kayit->item(0, 0)->text(), QStringLiteral("72*"));
    QCOMPARE(kayit->item(0, 1)->text().left(1), QStringLiteral("C"));
    // The field with two marks in one place is marked and says where.
    QVERIFY(kayit->item(0, 0)->background().style() != Qt::NoBrush);
    QVERIFY2(kayit->item(0, 0)->toolTip().endsWith(QStringLiteral("birden çok işaret: 3")),
             qPrintable(kayit->item(0, 0)->toolTip()));
    QCOMPARE(kayit->item(0, 1)->background().style(), Qt::NoBrush);
    ekranGoruntusu(&d, "tarama-ile-dene");

    // Zoomed, the sheet grows with it.
    const QSize once = d.gorunum()->size();
    auto *olcek = d.findChild<QComboBox *>();
    olcek->setCurrentIndex(olcek->findData(200));
    QCOMPARE(d.gorunum()->size(), once * 2);
    ekranGoruntusu(&d, "tarama-ile-dene-200");

    // The next sheet cannot be aligned: it says why and shows no record.
    QPushButton *sonraki = nullptr;
    for (QPushButton *b : d.findChildren<QPushButton *>())
        if (b->text().startsWith(QStringLiteral("Sonraki")))
            sonraki = b;
    QVERIFY(sonraki && sonraki->isEnabled());
    QTest::mouseClick(sonraki, Qt::LeftButton);
    QCOMPARE(d.gecerliSayfa(), 1);
    QVERIFY(!d.okuma().okundu());
    QVERIFY(!sonraki->isEnabled());
    bool nedenGorunuyor = false;
    for (QLabel *l : d.findChildren<QLabel *>())
        nedenGorunuyor = nedenGorunuyor || (l->text().contains(QStringLiteral("okunamadı")) && l->text().contains(QStringLiteral("boş")));
    QVERIFY(nedenGorunuyor);
    QCOMPARE(kayit->item(0, 0)->text(), QString());
    ekranGoruntusu(&d, "tarama-ile-dene-okunamadi");
}

// The button sits under "Önizleme" without moving anything, opens the
// dialog over the design as it stands, and closing it leaves the design as
// it was.
void TestTaramaDenemesi::tasarimPenceresindenAcilirVeTasarimiDegistirmez()
{
    TasarimModeli belge;
    tasarimiYukle(Satirlar, belge);
    TFrmDesign w(belge);
    const QList<FmtSatiri> once = belge.veri().FmtSatirlari;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *dugme = w.findChild<QPushButton *>(QStringLiteral("BtnTarama"));
    QVERIFY(dugme);
    QCOMPARE(dugme->text(), QStringLiteral("Tarama ile Dene"));
    QCOMPARE(dugme->geometry().topLeft(), ici(w).BtnOnizleme->geometry().topLeft() + QPoint(0, 30));
    QCOMPARE(ici(w).BtnOnizleme->geometry(), ici(w).BtnPdf->geometry().translated(0, 30));

    int alanlar = -1;
    auto t = bekle<TaramaDenemesi>([&](TaramaDenemesi *d) {
        d->taramalariAc({m_iyi});
        alanlar = d->findChild<QTableWidget *>()->columnCount();
        ekranGoruntusu(&w, "tasarim-penceresi");
        d->reject();
    });
    QTest::mouseClick(dugme, Qt::LeftButton);
    QCOMPARE(alanlar, 2);
    QCOMPARE(belge.veri().FmtSatirlari, once);
    QCOMPARE(belge.geriAlYigini()->count(), 0);
}

// The record under the sheet shows each field's whole string, however long
// (a row of 40 answers), in a column as wide as it, the row never under the
// scroll bar; each cell's tooltip gives the field and the whole value.
void TestTaramaDenemesi::kayitSatiriButunDegerleriGosterir_data()
{
    QTest::addColumn<QStringList>("satirlar");
    QTest::addColumn<int>("sonUzunluk");
    QTest::newRow("short fields") << Satirlar << 2;
    QTest::newRow("a row of 40 answers") << QStringList{QStringLiteral("30=48=3=T="),
                                                        QStringLiteral("03=12=02=04=H=D=0123456789=X=[NO]"),
                                                        QStringLiteral("20=24=06=45=H=D=ABCDE=X=[MATEMATİK]")}
                                          << 40;
}

void TestTaramaDenemesi::kayitSatiriButunDegerleriGosterir()
{
    QFETCH(QStringList, satirlar);
    QFETCH(int, sonUzunluk);
    const Form f = formKur(satirlar);
    QTemporaryDir dizin;
    const QString tarama = dizin.filePath(QStringLiteral("dolu.png"));
    QVERIFY(doluSayfa(f, {isaret(10, 2), isaret(22, 6), isaret(20, 45)}, 150).save(tarama));
    TaramaDenemesi d(satirlar);
    d.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.taramalariAc({tarama});
    QVERIFY(d.okuma().okundu());
    auto *kayit = d.findChild<QTableWidget *>();
    const QFontMetrics fm(kayit->font());
    for (int c = 0; c < kayit->columnCount(); ++c) {
        QTableWidgetItem *h = kayit->item(0, c);
        const QString ad = kayit->horizontalHeaderItem(c)->text();
        QVERIFY(h && !h->text().isEmpty());
        QVERIFY2(kayit->columnWidth(c) >= fm.horizontalAdvance(h->text()), qPrintable(ad));
        QVERIFY2(h->toolTip().contains(h->text()) && h->toolTip().startsWith(ad), qPrintable(h->toolTip()));
    }
    QCOMPARE(kayit->item(0, kayit->columnCount() - 1)->text().size(), sonUzunluk);
    // The row lies whole inside the part of the table that is not the bar.
    const QRect yer = kayit->visualItemRect(kayit->item(0, 0));
    QVERIFY2(yer.bottom() < kayit->viewport()->height(),
             qPrintable(QStringLiteral("%1 %2").arg(yer.bottom()).arg(kayit->viewport()->height())));
    ekranGoruntusu(&d, "tarama-ile-dene-kayit");
}

QTEST_MAIN(TestTaramaDenemesi)
#include "test_taramadenemesi.moc"
