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
#include "dialogs/FrmSatiru.h"
#include "dialogs/FrmilkSatiru.h"
#include "dialogs/SinavSablonuDiyalogu.h"
#include "document/FmtDosyasi.h"

#include <QComboBox>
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

#include <QRandomGenerator>
#include <QScopeGuard>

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

// The bytes a save would write now: the table composed and encoded.
QByteArray kayitBaytlari(const TMainFrm &m)
{
    FmtDocument kopya = m.belge;
    TablodanMetinOlustur(kopya);
    return fmtMetniniKodla(kopya.Metin);
}

// The forms in the folder and their bytes (the notes files beside them are
// the notes' tests' business).
QMap<QString, QByteArray> formlar(const QString &klasor)
{
    QMap<QString, QByteArray> sonuc;
    for (const QString &ad : QDir(klasor).entryList({QStringLiteral("*.fmt")}, QDir::Files))
        sonuc[ad] = dosya(klasor + u'/' + ad);
    return sonuc;
}

const QByteArray BFmt = QByteArrayLiteral("60=48=3=T=B\r\n58=49=10=12=H=D=0123456789=X=[NO]\r\n"
                                          "58=49=20=21=H=D=0123456789=X=[SIRA]\r\n");

enum Senaryo { YeniFormAcikDosyaUstunde, KayittanSonraGeriAl, SablonTasarimdaKaydedildi };

// Answers the file dialogs and message boxes as they come up, and writes down
// each one: "aç", "kaydet:<proposed name>", "soru", "sorunlu", or the text of
// any other box. File dialogs take the next name of the list (none left:
// cancelled, and so is an empty name); the question about unsaved work gets
// `cevap`.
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
            const QString ad = adlar.isEmpty() ? QString() : adlar.takeFirst();
            if (ad.isEmpty()) {
                d->reject();
                return;
            }
            kutu->setText(ad);
            // Later, from the dialog's own loop: a file of that name asks
            // whether to replace it, and that box is answered here too.
            QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
            return;
        }
        auto *k = qobject_cast<QMessageBox *>(w);
        if (!k)
            return;
        QString dugme;
        if (qobject_cast<QFileDialog *>(k->parentWidget())) {
            // "... already exists. Do you want to replace it?": the user
            // picked that name, so yes.
            QTest::mouseClick(k->button(QMessageBox::Yes), Qt::LeftButton);
            return;
        }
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
                const auto kapat = qScopeGuard([w] { w->close(); });
                tasarimAcildi = true;
                alanaTikla(*w, 1, Qt::LeftButton, QPoint(8, 8));
                QCOMPARE(ici(*w).Cerceve->Control(), 1);
                etkinlestir(w);
                QTest::keyClick(w, Qt::Key_Delete);
                QVERIFY(!w->model().alan(1));
                kaydet(w);
                QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
                QVERIFY(w->model().alan(1));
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
        // Opened with "FMT Aç" and "Tasarım", or named on the command line,
        // whose design opens before the main window is seen.
        QTest::addColumn<bool>("komutSatirindan");
        const QByteArray bos("60=48=3=T=A\r\n");
        for (const bool komutSatirindan : {false, true}) {
            const char *nereden = komutSatirindan ? ", command line" : "";
            QTest::addRow("deleted, saved%s", nereden) << "DS" << bos << false << true << komutSatirindan;
            QTest::addRow("deleted, saved, undone%s", nereden) << "DSZ" << bos << true << true << komutSatirindan;
            QTest::addRow("deleted, saved, undone, redone%s", nereden)
                << "DSZY" << bos << false << true << komutSatirindan;
            QTest::addRow("deleted, saved, undone, saved%s", nereden)
                << "DSZS" << AFmt << false << false << komutSatirindan;
            QTest::addRow("saved, then deleted%s", nereden) << "SD" << AFmt << true << false << komutSatirindan;
        }
    }

    void tasarimdaGecmis()
    {
        QFETCH(QString, tuslar);
        QFETCH(QByteArray, dosyada);
        QFETCH(bool, kirli);
        QFETCH(bool, geriAlincaKirli);
        QFETCH(bool, komutSatirindan);
        Pencereler p;
        if (!komutSatirindan)
            ac(p);
        auto t = bekle<TFrmDesign>([&](TFrmDesign *w) {
            const auto kapat = qScopeGuard([w] { w->close(); });
            alanaTikla(*w, 1, Qt::LeftButton, QPoint(8, 8));
            etkinlestir(w);
            for (const QChar c : tuslar) {
                if (c == u'D')
                    QTest::keyClick(w, Qt::Key_Delete);
                else
                    QTest::keyClick(w, c == u'S' ? Qt::Key_S : c == u'Z' ? Qt::Key_Z : Qt::Key_Y,
                                    Qt::ControlModifier);
            }
        });
        if (komutSatirindan) {
            QFile f(yol(QStringLiteral("a.fmt")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(AFmt);
            f.close();
            m_w = std::make_unique<TMainFrm>();
            m_w->Edit1 = yol(QStringLiteral("a.fmt"));
            m_w->show();
            QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        } else {
            QTest::mouseClick(m_w->SpeedButton2, Qt::LeftButton);
        }
        QCOMPARE(p.goruldu, komutSatirindan ? QStringList{} : QStringList{"aç"});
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
    // A walk of the user's gestures in both windows, drawn from a fixed seed:
    // FMT Aç, Yeni Form (or given up), Tasarım with drawing, selecting,
    // deleting, nudging, Ctrl+S, Ctrl+Z and Ctrl+Y inside, Ctrl+S, "Kaydet" and the
    // header typed in the main window, Undo and Redo there, Kapat with each
    // answer. Beside it a model of the disk: which file is this form's, and
    // what every save wrote. After every gesture the folder holds exactly
    // what the model says (nothing written elsewhere, nothing else written);
    // the form is never called saved while what a save would write differs
    // from its file; a gesture that ends with a save leaves nothing unsaved;
    // a dialog asks where only when the form has no file or "Kaydet" was
    // used; the question comes exactly when the mark was on.
    void yuruyus_data()
    {
        QTest::addColumn<quint32>("tohum");
        QTest::addColumn<int>("adimSayisi");
        for (quint32 tohum : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(tohum))) << tohum << 200;
    }

    void yuruyus()
    {
        QFETCH(quint32, tohum);
        QFETCH(int, adimSayisi);
        QRandomGenerator r(tohum);
        const QStringList adlar{QStringLiteral("a.fmt"), QStringLiteral("b.fmt"), QStringLiteral("c.fmt")};
        QMap<QString, QByteArray> disk{{adlar[0], AFmt}, {adlar[1], BFmt}};
        for (auto i = disk.cbegin(); i != disk.cend(); ++i) {
            QFile f(yol(i.key()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(i.value());
        }
        QString formunDosyasi;  // this form's file; empty: none yet
        int taban = 0;          // the history's first step of this form
        int yeniSayac = 0;
        Pencereler p;

        // A save about to be made: where it will go (a name, or empty when
        // the dialog is to be cancelled), the dialog answered accordingly.
        const auto kayitHazirla = [&](bool diyalogla) {
            if (!diyalogla && !formunDosyasi.isEmpty())
                return formunDosyasi;
            const QString ad = r.bounded(5) == 0 ? QString() : adlar[r.bounded(3)];
            p.adlar << ad;
            return ad;
        };
        const auto kayitSayisi = [&p] {
            int n = 0;
            for (const QString &g : p.goruldu)
                n += g.startsWith(QStringLiteral("kaydet:"));
            return n;
        };
        // After a save: what the model expects of it.
        const auto kaydedildi = [&](const QString &ad) {
            if (ad.isEmpty())
                return;
            disk[ad] = kayitBaytlari(*m_w);
            formunDosyasi = ad;
        };
        // The question about unsaved work, when it comes: the answer drawn,
        // the save it may make prepared.
        QString kayitYeri;
        QByteArray soruBaytlari;
        const auto soruHazirla = [&] {
            kayitYeri.clear();
            // The question's save comes before anything else the gesture does.
            soruBaytlari = kayitBaytlari(*m_w);
            if (m_w->adimlar->isClean())
                return;
            const int cevap = int(r.bounded(3));
            p.cevap = QStringList{"Kaydet", "Kaydetme", "Vazgeç"}[cevap];
            if (cevap == 0)
                kayitYeri = kayitHazirla(false);
        };
        // Checks the question against the mark before the gesture; true when
        // the gesture went on past it. formKalir: the gesture leaves the
        // form in the window (Kapat), so a save under the question gives it
        // its file. yazildi: that save is in the model already.
        const auto soruSonucu = [&](bool kirliydi, bool formKalir, bool yazildi = false) {
            const bool soruldu = p.goruldu.contains(QStringLiteral("soru"));
            if (soruldu != kirliydi)
                return false;
            if (!kirliydi || p.cevap == QStringLiteral("Kaydetme"))
                return true;
            if (p.cevap == QStringLiteral("Kaydet") && !kayitYeri.isEmpty()) {
                if (!yazildi)
                    disk[kayitYeri] = soruBaytlari;
                if (formKalir)
                    formunDosyasi = kayitYeri;
                return true;
            }
            return false;
        };

        // The keys inside one design window, as a user presses them.
        bool sonuKayit = false;
        const auto tasarimda = [&](TFrmDesign *w) {
            // Closed also when a check inside fails, so that the walk stops.
            const auto kapat = qScopeGuard([w] { w->close(); });
            const int adet = 1 + int(r.bounded(6));
            sonuKayit = false;
            for (int k = 0; k < adet; ++k) {
                etkinlestir(w);
                const QList<int> alanlar = w->model().alanNumaralari();
                const int hangi = int(r.bounded(7));
                sonuKayit = false;
                if (hangi == 6) {
                    // A field of one row and five columns drawn somewhere
                    // and described in the field line dialog.
                    auto tanim = bekle<TFrmSatir>([](TFrmSatir *d) {
                        d->cmbduzen->setCurrentIndex(1);
                        d->cmbveriler->lineEdit()->setText(QStringLiteral("ABCDE"));
                        d->EdtAlanAd->setText(QStringLiteral("CEVAP"));
                        QTest::mouseClick(d->Devam, Qt::LeftButton);
                    });
                    const int satir = 1 + int(r.bounded(50));
                    const int sutun = 1 + int(r.bounded(40));
                    const QPoint bas(17 * sutun + 8, 17 * satir + 8);
                    const QPoint son(17 * (sutun + 4) + 10, 17 * satir + 10);
                    QTest::mouseMove(ici(*w).Image1, bas);
                    QTest::mousePress(ici(*w).Image1, Qt::LeftButton, {}, bas);
                    QTest::mouseMove(ici(*w).Image1, son);
                    QTest::mouseRelease(ici(*w).Image1, Qt::LeftButton, {}, son);
                } else if ((hangi == 0 || hangi == 1) && !alanlar.isEmpty()) {
                    alanaTikla(*w, alanlar[int(r.bounded(alanlar.size()))], Qt::LeftButton, QPoint(8, 8));
                    etkinlestir(w);
                    if (hangi == 0)
                        QTest::keyClick(w, Qt::Key_Delete);
                    else if (QWidget *odak = QApplication::focusWidget())
                        QTest::keyClick(odak, r.bounded(2) ? Qt::Key_Right : Qt::Key_Down);
                } else if (hangi == 2 || hangi == 3) {
                    const int once = kayitSayisi();
                    const QString ad = kayitHazirla(false);
                    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
                    QCOMPARE(kayitSayisi() - once, formunDosyasi.isEmpty() ? 1 : 0);
                    kaydedildi(ad);
                    sonuKayit = !ad.isEmpty();
                    QCOMPARE(formlar(klasor()), disk);
                } else {
                    QTest::keyClick(w, hangi == 4 ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                }
                p.adlar.clear();
            }
        };

        // FMT Aç a.fmt to begin with.
        p.adlar << adlar[0];
        QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
        formunDosyasi = adlar[0];
        taban = m_w->adimlar->index();

        QStringList yapilan;
        for (int adim = 0; adim < adimSayisi; ++adim) {
            p.goruldu.clear();
            p.adlar.clear();
            const bool kirliydi = !m_w->adimlar->isClean();
            bool kayitla = false;
            const int hareket = int(r.bounded(10));
            std::unique_ptr<QTimer> pencere, ayarlar;
            switch (hareket) {
            case 0: {   // FMT Aç
                yapilan << QStringLiteral("aç");
                soruHazirla();
                const QString ad = adlar[r.bounded(2)];
                p.adlar << ad;
                QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
                if (soruSonucu(kirliydi, false)) {
                    formunDosyasi = ad;
                    taban = m_w->adimlar->index();
                    QVERIFY(m_w->adimlar->isClean());
                }
                break;
            }
            case 1: {   // Yeni Form, Devam or Vazgeç
                yapilan << QStringLiteral("yeni");
                soruHazirla();
                const bool vazgec = r.bounded(5) == 0;
                bool acildi = false;
                const QString onceki = formunDosyasi;
                ayarlar = bekle<TFrmilkSatir>([&](TFrmilkSatir *d) {
                    // Past the question: a save it made is on disk already,
                    // before the design's saves.
                    if (p.goruldu.contains(QStringLiteral("soru")) && p.cevap == QStringLiteral("Kaydet")
                        && !kayitYeri.isEmpty())
                        disk[kayitYeri] = soruBaytlari;
                    // From here on the form is a new one, without a file.
                    formunDosyasi.clear();
                    acildi = true;
                    if (vazgec) {
                        QTest::mouseClick(d->Button2, Qt::LeftButton);
                        return;
                    }
                    pencere = bekle<TFrmDesign>(tasarimda);
                    d->EdtFormAd->setText(QStringLiteral("YENI%1").arg(++yeniSayac));
                    QTest::mouseClick(d->Button1, Qt::LeftButton);
                });
                QTest::mouseClick(m_w->SpeedButton1, Qt::LeftButton);
                QCOMPARE(acildi, soruSonucu(kirliydi, false, acildi));
                if (acildi && vazgec)
                    formunDosyasi = onceki;
                else if (acildi)
                    kayitla = sonuKayit;
                if (acildi && !vazgec)
                    taban = m_w->adimlar->index();
                break;
            }
            case 2:
            case 3: {   // Tasarım
                yapilan << QStringLiteral("tasarım");
                pencere = bekle<TFrmDesign>(tasarimda);
                QTest::mouseClick(m_w->SpeedButton2, Qt::LeftButton);
                kayitla = sonuKayit;
                break;
            }
            case 4: {   // Ctrl+S in the main window
                yapilan << QStringLiteral("ctrl+s");
                const QString ad = kayitHazirla(false);
                const bool diyalog = formunDosyasi.isEmpty();
                etkinlestir(m_w.get());
                m_w->RzStringGrid1->setFocus();
                QTest::keyClick(m_w->RzStringGrid1, Qt::Key_S, Qt::ControlModifier);
                QCOMPARE(kayitSayisi(), diyalog ? 1 : 0);
                kaydedildi(ad);
                kayitla = !ad.isEmpty();
                break;
            }
            case 5: {   // "Kaydet": always the dialog
                yapilan << QStringLiteral("kaydet");
                const QString ad = kayitHazirla(true);
                QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
                QCOMPARE(kayitSayisi(), 1);
                kaydedildi(ad);
                kayitla = !ad.isEmpty();
                break;
            }
            case 6: {   // a letter typed into the form name
                yapilan << QStringLiteral("başlık");
                etkinlestir(m_w.get());
                m_w->EdtFormAd->setFocus();
                QTest::keyClick(m_w->EdtFormAd, Qt::Key_X, Qt::NoModifier);
                break;
            }
            case 7:
            case 8: {   // Undo or Redo in the main window, within this form
                const bool geri = hareket == 7;
                yapilan << (geri ? QStringLiteral("geri") : QStringLiteral("yinele"));
                if (geri && m_w->adimlar->index() <= taban)
                    break;
                etkinlestir(m_w.get());
                m_w->RzStringGrid1->setFocus();
                QTest::keyClick(m_w->RzStringGrid1, geri ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                break;
            }
            case 9: {   // Kapat
                yapilan << QStringLiteral("kapat");
                soruHazirla();
                QTest::mouseClick(m_w->BitBtn2, Qt::LeftButton);
                QCOMPARE(!m_w->isVisible(), soruSonucu(kirliydi, true));
                if (!m_w->isVisible()) {
                    m_w->show();
                    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
                }
                break;
            }
            }
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(yapilan.join(u' ')));
            const QString nerede = yapilan.join(u' ');
            // Nothing written but what the saves wrote, where they wrote it.
            QVERIFY2(formlar(klasor()) == disk, qPrintable(nerede));
            const bool kirli = m_w->kayitEtiketi->isVisibleTo(m_w.get());
            QVERIFY2(kirli == !m_w->adimlar->isClean(), qPrintable(nerede));
            QVERIFY2(m_w->dosyaEtiketi->text()
                         == (formunDosyasi.isEmpty() ? QStringLiteral("Kaydedilmemiş form") : formunDosyasi),
                     qPrintable(nerede));
            // Never called saved while a save would write something else.
            if (!kirli)
                QVERIFY2(!formunDosyasi.isEmpty() && disk.value(formunDosyasi) == kayitBaytlari(*m_w),
                         qPrintable(nerede));
            // Ended with a save: nothing unsaved.
            if (kayitla)
                QVERIFY2(!kirli, qPrintable(nerede));
        }
    }
};

QTEST_MAIN(TestKayitDurumu)
#include "test_kayitdurumu.moc"
