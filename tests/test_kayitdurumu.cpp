// What is on disk and what the windows say about it, at the seam between the
// main window and the design window, driven as a person does it: a save in
// the design window writes only to a file chosen for this form, and once the
// design is closed the unsaved mark, the question on "Kapat" and the next
// Ctrl+S agree with the disk.

#include "support/AlanFaresi.h"
#include "support/ModalBekle.h"
#include "support/TasarimIci.h"
#include "app/MainFrmu.h"
#include "app/SatirModeli.h"
#include "app/SatirTablosu.h"
#include "design/FrmDesignu.h"
#include "dialogs/FrmilkSatiru.h"
#include "dialogs/SinavSablonuDiyalogu.h"
#include "document/FmtDosyasi.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// A header and one field, as a save of this program writes them: opened and
// saved again unchanged, the bytes stay the same.
const QByteArray AFmt = QByteArrayLiteral("60=48=3=T=A\r\n58=49=10=12=H=D=0123456789=X=[NO]\r\n");

QByteArray dosya(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

enum Senaryo { YeniFormAcikDosyaUstunde, KayittanSonraGeriAl, SablonTasarimdaKaydedildi };

// Answers the file dialogs and message boxes as they come up, and writes down
// each one: "aç", "kaydet:<proposed name>", "soru", "sorunlu", or the text of
// any other box. File dialogs take the next name of the list (none left:
// cancelled); the question about unsaved work gets `cevap`.
struct Pencereler
{
    QStringList goruldu;
    QStringList adlar;
    QString cevap = QStringLiteral("Vazgeç");
    QTimer zaman;

    Pencereler()
    {
        zaman.setInterval(5);
        QObject::connect(&zaman, &QTimer::timeout, [this] { bak(); });
        zaman.start();
    }

    void bak()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (auto *d = qobject_cast<QFileDialog *>(w)) {
            auto *kutu = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            goruldu << (d->acceptMode() == QFileDialog::AcceptOpen ? QStringLiteral("aç")
                                                                   : QStringLiteral("kaydet:") + kutu->text());
            if (adlar.isEmpty()) {
                d->reject();
                return;
            }
            kutu->setText(adlar.takeFirst());
            static_cast<QDialog *>(d)->accept();
            return;
        }
        auto *k = qobject_cast<QMessageBox *>(w);
        if (!k)
            return;
        QString dugme;
        if (k->objectName() == QStringLiteral("sorunluKayit")) {
            dugme = QStringLiteral("Yine de kaydet");
        } else if (k->text() == QStringLiteral("Değişiklikler kaydedilsin mi?")) {
            goruldu << QStringLiteral("soru");
            dugme = cevap;
        } else {
            goruldu << k->text();
        }
        for (QAbstractButton *b : k->buttons())
            if (b->text() == dugme) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        k->reject();
    }
};

} // namespace

class TestKayitDurumu : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_kok;
    std::unique_ptr<TMainFrm> m_w;

    QString klasor() const { return m_kok->filePath(QStringLiteral("fmt")); }
    QString yol(const QString &ad) const { return klasor() + u'/' + ad; }
    QStringList dosyalar() const { return QDir(klasor()).entryList(QDir::Files, QDir::Name); }

    void etkinlestir(QWidget *w)
    {
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
    }

    // "FMT Aç" a.fmt.
    void ac(Pencereler &p)
    {
        QFile f(yol(QStringLiteral("a.fmt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(AFmt);
        f.close();
        p.adlar << QStringLiteral("a.fmt");
        QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
        QCOMPARE(m_w->tabloModeli->rowCount(), 1);
    }

    // "Yeni Form", the name typed, then "Devam" or "Şablon..." and its
    // "Oluştur"; the design window that opens gets `tasarimda`.
    void yeniForm(const QString &ad, bool sablonla, std::function<void(TFrmDesign *)> tasarimda)
    {
        std::unique_ptr<QTimer> pencere, sablon;
        auto ayarlar = bekle<TFrmilkSatir>([&](TFrmilkSatir *d) {
            pencere = bekle<TFrmDesign>(tasarimda);
            d->EdtFormAd->setText(ad);
            if (sablonla) {
                sablon = bekle<SinavSablonuDiyalogu>(
                    [](SinavSablonuDiyalogu *s) { QTest::mouseClick(s->olustur, Qt::LeftButton); });
                QTest::mouseClick(d->BtnSablon, Qt::LeftButton);
            } else {
                QTest::mouseClick(d->Button1, Qt::LeftButton);
            }
        });
        QTest::mouseClick(m_w->SpeedButton1, Qt::LeftButton);
    }

    // The unsaved mark as the status bar shows it.
    bool kaydedilmemis() const { return m_w->kayitEtiketi->isVisibleTo(m_w.get()); }

private slots:
    void init()
    {
        m_kok = std::make_unique<QTemporaryDir>();
        QVERIFY(m_kok->isValid());
        qputenv("VELMORA_PROG_DIZIN", m_kok->path().toUtf8());
        m_w = std::make_unique<TMainFrm>();
        m_w->show();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    }

    void cleanup()
    {
        m_w.reset();
        m_kok.reset();
    }

    // Each row: a Ctrl+S inside the design window, then the design closed.
    // What the save asked and wrote, what is on disk once the design is
    // closed, the unsaved mark and the file the status bar names, whether
    // "Kapat" asks; then Ctrl+S in the main window, which saves to the
    // form's file without a dialog and leaves nothing unsaved.
    void tasarimdaKaydet_data()
    {
        QTest::addColumn<int>("senaryo");
        // The dialogs of the whole row up to the design's close.
        QTest::addColumn<QStringList>("pencereler");
        QTest::addColumn<QString>("formDosyasi");
        // The form's file right after the design's Ctrl+S (empty: as the
        // main window's Ctrl+S writes it at the end).
        QTest::addColumn<QByteArray>("tasarimdaYazilan");
        QTest::addColumn<QStringList>("klasorde");
        QTest::addColumn<bool>("kirli");
        // The form's file after the main window's Ctrl+S at the end.
        QTest::addColumn<QByteArray>("sonra");

        // Open a.fmt, "Yeni Form" YENI, Devam, Ctrl+S in the design: the new
        // form asks where it goes; a.fmt is left whole.
        QTest::newRow("new form over an opened file")
            << int(YeniFormAcikDosyaUstunde) << QStringList{"aç", "kaydet:YENI"} << "yeni.fmt"
            << QByteArray("60=48=3=T=YENI\r\n") << QStringList{"a.fmt", "yeni.fmt"} << false
            << QByteArray("60=48=3=T=YENI\r\n");
        // Open a.fmt, Tasarım, the field selected and deleted, Ctrl+S (the
        // file loses the field), Ctrl+Z (the field is back), the design
        // closed: the file has no field, so the form is unsaved and Kapat
        // asks; the main window's Ctrl+S writes the field back.
        QTest::newRow("undone after a save in the design")
            << int(KayittanSonraGeriAl) << QStringList{"aç"} << "a.fmt" << QByteArray("60=48=3=T=A\r\n")
            << QStringList{"a.fmt"} << true << AFmt;
        // "Yeni Form" TEST2, Şablon..., Oluştur, Ctrl+S saved as TEST2.fmt,
        // the design closed: saved, with its file, and its notes beside it.
        QTest::newRow("template saved in the design")
            << int(SablonTasarimdaKaydedildi) << QStringList{"kaydet:TEST2"} << "TEST2.fmt" << QByteArray()
            << QStringList{"TEST2.fmt", "TEST2.vmnot"} << false << QByteArray();
    }

    void tasarimdaKaydet()
    {
        QFETCH(int, senaryo);
        QFETCH(QStringList, pencereler);
        QFETCH(QString, formDosyasi);
        QFETCH(QByteArray, tasarimdaYazilan);
        QFETCH(QStringList, klasorde);
        QFETCH(bool, kirli);
        QFETCH(QByteArray, sonra);

        Pencereler p;
        QByteArray yazilan;
        bool tasarimAcildi = false;
        // Ctrl+S in the design window, as the user presses it.
        const auto kaydet = [&](TFrmDesign *w) {
            etkinlestir(w);
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
            yazilan = dosya(yol(formDosyasi));
        };
        switch (Senaryo(senaryo)) {
        case YeniFormAcikDosyaUstunde:
            ac(p);
            p.adlar << formDosyasi;
            yeniForm(QStringLiteral("YENI"), false, [&](TFrmDesign *w) {
                tasarimAcildi = true;
                kaydet(w);
                w->close();
            });
            QCOMPARE(dosya(yol(QStringLiteral("a.fmt"))), AFmt);
            break;
        case KayittanSonraGeriAl: {
            ac(p);
            auto t = bekle<TFrmDesign>([&](TFrmDesign *w) {
                tasarimAcildi = true;
                alanaTikla(*w, 1, Qt::LeftButton, QPoint(8, 8));
                QCOMPARE(ici(*w).Cerceve->Control(), 1);
                etkinlestir(w);
                QTest::keyClick(w, Qt::Key_Delete);
                QVERIFY(!w->model().alan(1));
                kaydet(w);
                QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
                QVERIFY(w->model().alan(1));
                w->close();
            });
            QTest::mouseClick(m_w->SpeedButton2, Qt::LeftButton);
            // The table shows the field that came back.
            QCOMPARE(m_w->tabloModeli->rowCount(), 1);
            break;
        }
        case SablonTasarimdaKaydedildi:
            p.adlar << formDosyasi;
            yeniForm(QStringLiteral("TEST2"), true, [&](TFrmDesign *w) {
                tasarimAcildi = true;
                kaydet(w);
                w->close();
            });
            break;
        }
        QVERIFY(tasarimAcildi);
        QCOMPARE(p.goruldu, pencereler);
        if (!tasarimdaYazilan.isEmpty())
            QCOMPARE(yazilan, tasarimdaYazilan);
        QCOMPARE(dosyalar(), klasorde);
        QCOMPARE(dosya(yol(formDosyasi)), yazilan);
        QCOMPARE(kaydedilmemis(), kirli);
        QCOMPARE(m_w->adimlar->isClean(), !kirli);
        QCOMPARE(m_w->dosyaEtiketi->text(), formDosyasi);

        // "Kapat": asked exactly when unsaved; "Vazgeç" keeps the window.
        p.goruldu.clear();
        QTest::mouseClick(m_w->BitBtn2, Qt::LeftButton);
        QCOMPARE(p.goruldu, kirli ? QStringList{"soru"} : QStringList{});
        QCOMPARE(m_w->isVisible(), kirli);
        if (!m_w->isVisible()) {
            m_w->show();
            QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        }

        // Ctrl+S in the main window: to the form's file, nothing asked.
        p.goruldu.clear();
        etkinlestir(m_w.get());
        m_w->RzStringGrid1->setFocus();
        QTest::keyClick(m_w->RzStringGrid1, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(p.goruldu, QStringList{});
        QCOMPARE(dosya(yol(formDosyasi)), sonra.isEmpty() ? yazilan : sonra);
        QCOMPARE(dosyalar(), klasorde);
        if (senaryo == YeniFormAcikDosyaUstunde)
            QCOMPARE(dosya(yol(QStringLiteral("a.fmt"))), AFmt);
        QVERIFY(!kaydedilmemis());
        QTest::mouseClick(m_w->BitBtn2, Qt::LeftButton);
        QCOMPARE(p.goruldu, QStringList{});
        QVERIFY(!m_w->isVisible());
    }
    // Ctrl+S in the design among other keys there (D: the selected field
    // deleted, S: Ctrl+S, Z: Ctrl+Z, Y: Ctrl+Y), then the design closed and
    // Ctrl+Z in the main window: the unsaved mark is on exactly when the
    // table differs from the file.
    void tasarimdaGecmis_data()
    {
        QTest::addColumn<QString>("tuslar");
        QTest::addColumn<QByteArray>("dosyada");
        QTest::addColumn<bool>("kirli");
        // After Ctrl+Z in the main window (with no step to take back, the
        // same as before it).
        QTest::addColumn<bool>("geriAlincaKirli");
        const QByteArray bos("60=48=3=T=A\r\n");
        QTest::newRow("deleted, saved") << "DS" << bos << false << true;
        QTest::newRow("deleted, saved, undone") << "DSZ" << bos << true << true;
        QTest::newRow("deleted, saved, undone, redone") << "DSZY" << bos << false << true;
        QTest::newRow("deleted, saved, undone, saved") << "DSZS" << AFmt << false << false;
        QTest::newRow("saved, then deleted") << "SD" << AFmt << true << false;
    }

    void tasarimdaGecmis()
    {
        QFETCH(QString, tuslar);
        QFETCH(QByteArray, dosyada);
        QFETCH(bool, kirli);
        QFETCH(bool, geriAlincaKirli);
        Pencereler p;
        ac(p);
        auto t = bekle<TFrmDesign>([&](TFrmDesign *w) {
            alanaTikla(*w, 1, Qt::LeftButton, QPoint(8, 8));
            etkinlestir(w);
            for (const QChar c : tuslar) {
                if (c == u'D')
                    QTest::keyClick(w, Qt::Key_Delete);
                else
                    QTest::keyClick(w, c == u'S' ? Qt::Key_S : c == u'Z' ? Qt::Key_Z : Qt::Key_Y,
                                    Qt::ControlModifier);
            }
            w->close();
        });
        QTest::mouseClick(m_w->SpeedButton2, Qt::LeftButton);
        QCOMPARE(p.goruldu, QStringList{"aç"});
        QCOMPARE(dosya(yol(QStringLiteral("a.fmt"))), dosyada);
        QCOMPARE(kaydedilmemis(), kirli);
        QCOMPARE(m_w->adimlar->isClean(), !kirli);

        etkinlestir(m_w.get());
        m_w->RzStringGrid1->setFocus();
        QTest::keyClick(m_w->RzStringGrid1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(kaydedilmemis(), geriAlincaKirli);
        QCOMPARE(m_w->adimlar->isClean(), !geriAlincaKirli);
        QCOMPARE(dosyalar(), QStringList{"a.fmt"});
    }

    // A new form given up in its dialog leaves the form and its file as
    // they were; a new form saved in its design and then undone in the main
    // window is the opened form again, saved to its own file, and Redo
    // brings back the new one with the file chosen for it.
    void yeniFormGeriAlindi()
    {
        Pencereler p;
        ac(p);
        auto vazgec = bekle<TFrmilkSatir>([](TFrmilkSatir *d) { QTest::mouseClick(d->Button2, Qt::LeftButton); });
        QTest::mouseClick(m_w->SpeedButton1, Qt::LeftButton);
        QCOMPARE(m_w->dosyaEtiketi->text(), QStringLiteral("a.fmt"));
        QVERIFY(!kaydedilmemis());

        p.adlar << QStringLiteral("yeni.fmt");
        yeniForm(QStringLiteral("YENI"), false, [this](TFrmDesign *w) {
            etkinlestir(w);
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
            w->close();
        });
        QCOMPARE(p.goruldu, (QStringList{"aç", "kaydet:YENI"}));
        const QByteArray yeni("60=48=3=T=YENI\r\n");
        QCOMPARE(dosya(yol(QStringLiteral("yeni.fmt"))), yeni);

        etkinlestir(m_w.get());
        m_w->RzStringGrid1->setFocus();
        QTest::keyClick(m_w->RzStringGrid1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_w->dosyaEtiketi->text(), QStringLiteral("a.fmt"));
        QCOMPARE(m_w->tabloModeli->rowCount(), 1);
        QTest::keyClick(m_w->RzStringGrid1, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(p.goruldu, (QStringList{"aç", "kaydet:YENI"}));
        QCOMPARE(dosya(yol(QStringLiteral("a.fmt"))), AFmt);
        QCOMPARE(dosya(yol(QStringLiteral("yeni.fmt"))), yeni);

        QTest::keyClick(m_w->RzStringGrid1, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m_w->dosyaEtiketi->text(), QStringLiteral("yeni.fmt"));
        QCOMPARE(m_w->belge.EdtFormAd, QStringLiteral("YENI"));
        QCOMPARE(dosyalar(), (QStringList{"a.fmt", "yeni.fmt"}));
    }
};

QTEST_MAIN(TestKayitDurumu)
#include "test_kayitdurumu.moc"
