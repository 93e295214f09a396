// The whole road through the real windows: a new form designed with the mouse,
// written back, saved, opened again, designed again and saved again; the
// command-line start; the design command's failure.

#include "support/TasarimIci.h"
#include "support/ModalBekle.h"
#include "app/MainFrmu.h"
#include "support/AlanFaresi.h"
#include "design/AlanKatmani.h"
#include "design/ControlHandler.h"
#include "design/FrmDesignu.h"
#include "design/ResimKutusu.h"
#include "dialogs/FrmSatiru.h"
#include "dialogs/FrmilkSatiru.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The sheet point inside the cell of screen row `satir`, grid column `sutun`
// (counted from the left), `ox`/`oy` pixels into the cell.
QPoint hucre(int satir, int sutun, int ox = 8, int oy = 8)
{
    return QPoint(17 * (sutun - 1) + ox, 17 * (satir - 1) + oy);
}

// Types text key by key, Turkish letters included.
void yaz(QWidget *w, const QString &metin)
{
    for (const QChar c : metin) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void ciz(TFrmDesign *w, QPoint bas, QPoint son)
{
    QTest::mouseMove(ici(w).Image1, bas);
    QTest::mousePress(ici(w).Image1, Qt::LeftButton, {}, bas);
    QTest::mouseMove(ici(w).Image1, son);
    QTest::mouseRelease(ici(w).Image1, Qt::LeftButton, {}, son);
}

// Describes the field in the dialog the drawing opens and confirms it.
[[nodiscard]] std::unique_ptr<QTimer> alanTanimla(int duzen, const QString &veri, const QString &ad,
                                                  bool alttanUste = false)
{
    return bekle<TFrmSatir>([=](TFrmSatir *d) {
        d->cmbduzen->setCurrentIndex(duzen);
        yaz(d->cmbveriler->lineEdit(), veri);
        yaz(d->EdtAlanAd, ad);
        if (alttanUste)
            QTest::mouseClick(d->BottomToTop, Qt::LeftButton);
        QTest::mouseClick(d->Devam, Qt::LeftButton);
    });
}

// Answers the open or save dialog with the given file.
[[nodiscard]] std::unique_ptr<QTimer> dosyaSec(const QString &yol)
{
    return bekle<QFileDialog>([yol](QFileDialog *d) {
        d->selectFile(yol);
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
    });
}

QByteArray dosya(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QStringList sutun(const TMainFrm &m, int s)
{
    QStringList c;
    for (const TabloSatiri &h : m.belge.Satirlar)
        c << h[s];
    return c;
}

// Area number to rectangle.
using Alanlar = QMap<int, QRect>;

} // namespace

class TestRoad : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (qEnvironmentVariableIsSet("ROAD_DEBUG")) {
            auto *t = new QTimer(this);
            connect(t, &QTimer::timeout, [] {
                QWidget *w = QApplication::activeModalWidget();
                qDebug() << "modal:" << (w ? w->metaObject()->className() : "none") << (w ? w->windowTitle() : QString())
                         << (qobject_cast<QMessageBox *>(w) ? qobject_cast<QMessageBox *>(w)->text() : QString());
            });
            t->start(1000);
        }
        QVERIFY(m_dir.isValid());
        qputenv("VELMORA_PROG_DIZIN", m_dir.path().toUtf8());
    }

    void yeniFormdanDosyayaVeGeri()
    {
        TMainFrm m;
        m.show();
        const QString yol = m_dir.filePath(QStringLiteral("sınav.fmt"));

        // "Yeni Form": settings, then two fields drawn and described, then close.
        std::unique_ptr<QTimer> tasarim, alan1, alan2;
        auto ayarlar = bekle<TFrmilkSatir>([&](TFrmilkSatir *d) {
            yaz(d->EdtFormAd, QStringLiteral("SINAV-İŞ"));
            QCOMPARE(d->ComboBox1->currentText(), QStringLiteral("SOLDA"));
            tasarim = bekle<TFrmDesign>([&](TFrmDesign *w) {
                alan1 = alanTanimla(0, QStringLiteral("0123456789"), QStringLiteral("ÖĞRENCİ"));
                ciz(w, hucre(3, 5), hucre(12, 5, 8, 10));
                // Read from the bottom row upwards.
                alan2 = alanTanimla(1, QStringLiteral("ABCDE"), QStringLiteral("CEVAP"), true);
                ciz(w, hucre(20, 10), hucre(21, 14, 10, 10));
                w->close();
            });
            QTest::mouseClick(d->Button1, Qt::LeftButton);
        });
        QTest::mouseClick(m.SpeedButton1, Qt::LeftButton);

        QCOMPARE(m.belge.Metin, QStringList({QStringLiteral("60=48=4=T="),
                                             QStringLiteral("58=49=05=05=H=D=0123456789=X=[ÖĞRENCİ]~11"),
                                             QStringLiteral("40=41=10=14=H=Y=ABCDE=X=[CEVAP]~21")}));
        QCOMPARE(sutun(m, SutAlanAdi), QStringList({QStringLiteral("ÖĞRENCİ"), QStringLiteral("CEVAP")}));
        QCOMPARE(sutun(m, SutBaslangic), QStringList({"1", "2"}));
        QCOMPARE(sutun(m, SutUzunluk), QStringList({"1", "2"}));
        QCOMPARE(m.EdtFormAd->text(), QStringLiteral("SINAV-İŞ"));
        QCOMPARE(m.EdtTMSayi->text(), QStringLiteral("60"));

        // "Kaydet": the composed text, byte for byte in Windows-1254 with CR LF.
        {
            auto kayit = dosyaSec(yol);
            QTest::mouseClick(m.BitBtn1, Qt::LeftButton);
        }
        QCOMPARE(dosya(yol), QByteArray("60=48=3=T=SINAV-\xDD\xDE\r\n"
                                        "58=49=05=05=H=D=0123456789=X=[\xD6\xD0RENC\xDD]\r\n"
                                        "40=41=10=14=H=Y=ABCDE=X=[CEVAP]\r\n"));

        // "FMT Aç" on the saved file, then "Tasarım": the field read from the
        // bottom comes back on its own cells although the file carries no
        // direction; the first field is moved one column to the right.
        {
            auto ac = dosyaSec(yol);
            QTest::mouseClick(m.SpeedButton3, Qt::LeftButton);
        }
        QCOMPARE(m.belge.Satirlar.size(), 2);
        std::unique_ptr<QTimer> tasarim2 = bekle<TFrmDesign>([&](TFrmDesign *w) {
            QCOMPARE(ici(w).Alanlar->alanlar(), (QList<int>{1, 2}));
            QCOMPARE(w->alanYeri(1), QRect(17 * 5, 17 * 2, 17, 170));
            QCOMPARE(w->alanYeri(2), QRect(17 * 10, 17 * 19, 85, 34));
            alanaTikla(*w, 1, Qt::LeftButton, QPoint(8, 8));
            QCOMPARE(ici(w).Cerceve->Control(), 1);
            const QPoint halka(2, 40);
            QTest::mousePress(ici(w).Cerceve, Qt::LeftButton, {}, halka);
            QTest::mouseMove(ici(w).Cerceve, halka + QPoint(20, 3));
            QTest::mouseRelease(ici(w).Cerceve, Qt::LeftButton, {}, halka + QPoint(20, 3));
            QCOMPARE(w->alanYeri(1), QRect(17 * 6, 17 * 2, 17, 170));
            w->close();
        });
        QTest::mouseClick(m.SpeedButton2, Qt::LeftButton);
        QCOMPARE(m.belge.Metin, QStringList({QStringLiteral("60=48=3=T=SINAV-İŞ"),
                                             QStringLiteral("58=49=06=06=H=D=0123456789=X=[ÖĞRENCİ]~"),
                                             QStringLiteral("40=41=10=14=H=Y=ABCDE=X=[CEVAP]~21")}));

        {
            // The save dialog asks before replacing the file saved above.
            auto kayit = dosyaSec(yol);
            auto evet = bekle<QMessageBox>([](QMessageBox *k) {
                QTest::mouseClick(k->button(QMessageBox::Yes), Qt::LeftButton);
            });
            QTest::mouseClick(m.BitBtn1, Qt::LeftButton);
        }
        QCOMPARE(dosya(yol), QByteArray("60=48=3=T=SINAV-\xDD\xDE\r\n"
                                        "58=49=06=06=H=D=0123456789=X=[\xD6\xD0RENC\xDD]\r\n"
                                        "40=41=10=14=H=Y=ABCDE=X=[CEVAP]\r\n"));
    }

    // A file named on the command line opens straight into its design; the
    // main window then shows the written-back text, and the name is used up.
    void komutSatirindanAcilis()
    {
        const QString yol = m_dir.filePath(QStringLiteral("baslangic.fmt"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A vertical field read from the bottom, with the strip on the right.
        f.write("60=48=3=D=DENEME\r\n05=03=41=39=H=D=ABC=X=[NO]~21\r\n");
        f.close();

        TMainFrm m;
        m.Edit1 = yol;
        bool tasarimAcildi = false;
        bool anaPencereGorunurdu = true;
        auto tasarim = bekle<TFrmDesign>([&](TFrmDesign *w) {
            tasarimAcildi = true;
            anaPencereGorunurdu = m.isVisible();
            QCOMPARE(w->windowTitle(), QStringLiteral("FMT Dizayn"));
            QVERIFY(ici(w).Alanlar->alanVar(1));
            QCOMPARE(w->alanYeri(1), QRect(17 * 10, 17 * 2, 51, 51));
            w->close();
        });
        m.show();
        QTRY_VERIFY(tasarimAcildi);
        QVERIFY(!anaPencereGorunurdu);
        QVERIFY(m.Edit1.isEmpty());
        QCOMPARE(m.belge.Metin,
                 QStringList({QStringLiteral("60=48=3=D=DENEME"), QStringLiteral("05=03=41=39=H=D=ABC=X=[NO]~21")}));
        QCOMPARE(m.EdtFormAd->text(), QStringLiteral("DENEME"));
        QCOMPARE(m.EdtTMYer->currentText(), QStringLiteral("SAĞDA"));
        QCOMPARE(sutun(m, SutBaslangic), QStringList({"1"}));
    }

    // The design command places one area per field line where its rows and
    // columns put it, and closing at once writes every line back with its "~".
    void tasarimYerlesimi_data()
    {
        QTest::addColumn<QStringList>("metin");
        QTest::addColumn<Alanlar>("alanlar");
        QTest::addColumn<QStringList>("geriYazilan");
        QTest::addColumn<int>("kaydirma");   // scrolled down this far before closing

        const QString son = QStringLiteral("=H=D=0123456789=X=[NO]");
        const QRect ornek(170, 34, 51, 51);
        QTest::newRow("strip left")
            << QStringList{"60=48=3=T=A", "58=56=10=12" + son} << Alanlar{{1, ornek}}
            << QStringList{"60=48=3=T=A", "58=56=10=12" + son + "~"} << 0;
        QTest::newRow("strip right")
            << QStringList{"60=48=3=D=A", "03=05=41=39" + son} << Alanlar{{1, ornek}}
            << QStringList{"60=48=3=D=A", "03=05=41=39" + son + "~"} << 0;
        // Read from the bottom without a suffix: it keeps its place and order.
        QTest::newRow("strip right, bottom to top without suffix")
            << QStringList{"60=48=3=D=A", "05=03=41=39" + son} << Alanlar{{1, ornek}}
            << QStringList{"60=48=3=D=A", "05=03=41=39" + son + "~21"} << 0;
        QTest::newRow("strip left, right to left with suffix")
            << QStringList{"60=48=3=T=A", "58=56=12=10" + son + "~12"} << Alanlar{{1, ornek}}
            << QStringList{"60=48=3=T=A", "58=56=12=10" + son + "~12"} << 0;
        // The rows come from where the areas lie on the sheet, not on the screen.
        QTest::newRow("strip left, view scrolled down")
            << QStringList{"60=48=3=T=A", "58=56=10=12" + son} << Alanlar{{1, ornek}}
            << QStringList{"60=48=3=T=A", "58=56=10=12" + son + "~"} << 85;
        QTest::newRow("header only") << QStringList{"60=48=3=T=A"} << Alanlar{}
                                     << QStringList{"60=48=3=T=A"} << 0;
        QTest::newRow("empty line between fields")
            << QStringList{"60=48=3=D=A", "03=05=41=39" + son, "", "01=01=50=50" + son}
            << Alanlar{{1, ornek}, {3, QRect(17, 0, 17, 17)}}
            << QStringList{"60=48=3=D=A", "03=05=41=39" + son + "~", "01=01=50=50" + son + "~"} << 0;
        // Rows 8 to 15 of a ten-row form: cut back at row 10.
        QTest::newRow("reaching below the form")
            << QStringList{"10=48=3=D=A", "08=15=01=01" + son} << Alanlar{{1, QRect(850, 119, 17, 51)}}
            << QStringList{"10=48=3=D=A", "08=10=01=01" + son + "~"} << 0;
    }

    void tasarimYerlesimi()
    {
        QFETCH(QStringList, metin);
        QFETCH(Alanlar, alanlar);
        QFETCH(QStringList, geriYazilan);
        QFETCH(int, kaydirma);

        TMainFrm m;
        m.show();
        m.belge.Metin = metin;
        m.belge.EdtTMSayi.clear();
        Alanlar bulunan;
        int kaydirildi = -1;
        bool tasarimAcildi = false;
        auto tasarim = bekle<TFrmDesign>([&](TFrmDesign *w) {
            tasarimAcildi = true;
            for (int n : ici(w).Alanlar->alanlar())
                bulunan.insert(n, w->alanYeri(n));
            ici(w).kutu->verticalScrollBar()->setValue(kaydirma);
            kaydirildi = ici(w).kutu->verticalScrollBar()->value();
            w->close();
        });
        QString mesaj;
        auto kutu = bekle<QMessageBox>([&](QMessageBox *k) {
            mesaj = k->text();
            k->accept();
        });
        QTest::mouseClick(m.SpeedButton2, Qt::LeftButton);
        QVERIFY(tasarimAcildi);
        QCOMPARE(kaydirildi, kaydirma);
        QCOMPARE(mesaj, QString());
        QCOMPARE(bulunan, alanlar);
        QCOMPARE(m.belge.Metin, geriYazilan);
        // The table holds the written-back lines; none for a header alone.
        QCOMPARE(m.belge.Satirlar.size(), geriYazilan.size() - 1);
    }

    // A row count or a field line that is not a number stops the design
    // command with the conversion error: no design window, the text and the
    // table as they were.
    void tasarimHatasi_data()
    {
        QTest::addColumn<QStringList>("metin");
        QTest::addColumn<QString>("beklenen");

        QTest::newRow("header") << QStringList{"6x=48=3=T=A", "01=01=01=01=H=D=A=X=[A]"}
                                << "'6x' is not a valid integer value.";
        QTest::newRow("second field line")
            << QStringList{"60=48=3=T=A", "01=01=01=01=H=D=A=X=[A]", "01=01=0B=01=H=D=A=X=[B]~11"}
            << "'0B' is not a valid integer value.";
    }

    void tasarimHatasi()
    {
        QFETCH(QStringList, metin);
        QFETCH(QString, beklenen);

        TMainFrm m;
        m.show();
        m.belge.Metin = metin;
        m.belge.EdtTMSayi.clear();
        const QList<TabloSatiri> onceki = m.belge.Satirlar;
        QString mesaj;
        bool tasarimAcildi = false;
        auto tasarim = bekle<TFrmDesign>([&](TFrmDesign *w) {
            tasarimAcildi = true;
            w->close();
        });
        auto kutu = bekle<QMessageBox>([&](QMessageBox *k) {
            mesaj = k->text();
            k->accept();
        });
        QTest::mouseClick(m.SpeedButton2, Qt::LeftButton);
        QCOMPARE(mesaj, beklenen);
        QVERIFY(!tasarimAcildi);
        QCOMPARE(m.belge.Metin, metin);
        QCOMPARE(m.belge.Satirlar, onceki);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestRoad)
#include "test_road.moc"
