// The main window's history and its unsaved work, through the real windows:
// each gesture undone and redone with the keys, the question before unsaved
// work goes, and the saves that answer it.

#include "support/TasarimIci.h"
#include "support/ModalBekle.h"
#include "app/BelgeKomutlari.h"
#include "app/MainFrmu.h"
#include "app/SatirModeli.h"
#include "app/SatirTablosu.h"
#include "design/FrmDesignu.h"
#include "design/ResimKutusu.h"
#include "dialogs/FrmSatiru.h"
#include "dialogs/FrmilkSatiru.h"
#include "document/FmtDosyasi.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString Veri = QStringLiteral(VM_TEST_DATA);

// Answers the question about unsaved work with the button of that caption,
// and keeps what was asked (window title, text and the buttons' captions).
[[nodiscard]] std::unique_ptr<QTimer> cevapla(const QString &dugme, QString *soru)
{
    return bekle<QMessageBox>([dugme, soru](QMessageBox *k) {
        *soru = k->windowTitle() + u'|' + k->text();
        QStringList dugmeler;
        for (QAbstractButton *b : k->buttons())
            dugmeler << b->text();
        dugmeler.sort();
        *soru += u'|' + dugmeler.join(u',');
        for (QAbstractButton *b : k->buttons())
            if (b->text() == dugme) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        // Not expected: closed, so that the test goes on and fails.
        k->reject();
    });
}

// Answers a file dialog with a name in the folder it shows, or cancels.
[[nodiscard]] std::unique_ptr<QTimer> dosyaSec(const QString &ad, bool *goruldu)
{
    return bekle<QFileDialog>([ad, goruldu](QFileDialog *d) {
        *goruldu = true;
        if (ad.isEmpty()) {
            d->reject();
            return;
        }
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(ad);
        static_cast<QDialog *>(d)->accept();
    });
}

// Types text key by key, Turkish letters included.
void yaz(QWidget *w, const QString &metin)
{
    for (const QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QByteArray dosya(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// What the user has: the document text, the bytes a save would write, the
// header fields on screen and every cell the table shows.
QStringList durum(const TMainFrm &m)
{
    QStringList d = m.belge.Metin;
    FmtDocument kopya = m.belge;
    TablodanMetinOlustur(kopya);
    d << QStringLiteral("kayıt:") + QString::fromLatin1(fmtMetniniKodla(kopya.Metin));
    d << QStringLiteral("başlık:") + m.EdtTMSayi->text() + u'|' + m.EdtSutSayi->text() + u'|'
             + m.EdtTMYer->currentText() + u'|' + m.EdtFormAd->text();
    for (int r = 0; r < m.tabloModeli->rowCount(); ++r) {
        QStringList hucreler;
        for (int s = 0; s < TabloSutunSayisi; ++s)
            hucreler << m.tabloModeli->index(r, s).data().toString();
        d << hucreler.join(u'|');
    }
    return d;
}

// What the user sees: the same without the document text, which saving
// composes anew.
QStringList gorunen(const TMainFrm &m)
{
    return durum(m).mid(m.belge.Metin.size());
}

// The field name column of the table on screen.
QStringList adlar(const TMainFrm &m)
{
    QStringList a;
    for (int r = 0; r < m.tabloModeli->rowCount(); ++r)
        a << m.tabloModeli->index(r, SutAlanAdi).data().toString();
    return a;
}

// Rows named by letters: "ABC" is three rows with those names.
QList<TabloSatiri> satirlar(const QString &adlar)
{
    QList<TabloSatiri> s;
    for (const QChar c : adlar) {
        TabloSatiri h;
        h.setHucre(SutAlanAdi, c);
        s << h;
    }
    return s;
}

// Draws a horizontal field of five columns on the grid, from the second row
// down to row `sonSatir` (counted from 0), and describes it in the field line
// dialog as "CEVAP" with ABCDE. The returned timer answers the dialog.
std::unique_ptr<QTimer> cevapAlaniCiz(TFrmDesign *w, int sonSatir)
{
    auto tanim = bekle<TFrmSatir>([](TFrmSatir *d) {
        d->cmbduzen->setCurrentIndex(1);
        yaz(d->cmbveriler->lineEdit(), QStringLiteral("ABCDE"));
        yaz(d->EdtAlanAd, QStringLiteral("CEVAP"));
        QTest::mouseClick(d->Devam, Qt::LeftButton);
    });
    const QPoint bas(17 * 0 + 8, 17 * 1 + 8);
    const QPoint son(17 * 4 + 10, 17 * sonSatir + 10);
    QTest::mouseMove(ici(w).Image1, bas);
    QTest::mousePress(ici(w).Image1, Qt::LeftButton, {}, bas);
    QTest::mouseMove(ici(w).Image1, son);
    QTest::mouseRelease(ici(w).Image1, Qt::LeftButton, {}, son);
    return tanim;
}

enum Hareket { SatirSil, SatirTasi, SatirEkle, BaslikYaz, TarafSec, Tasarim, YeniForm };
enum Kapi { KapatDugmesi, KapatmaKutusu, YeniFormDugmesi, FmtAcDugmesi };

} // namespace

class TestGeriAl : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_kok;
    std::unique_ptr<TMainFrm> m_w;

    QString fmtKlasoru() const { return m_kok->filePath(QStringLiteral("fmt")); }
    QString formDosyasi() const { return fmtKlasoru() + QStringLiteral("/form.fmt"); }

    // The student form opened through "FMT Aç": nothing unsaved.
    void ac()
    {
        QVERIFY(QFile::copy(Veri + QStringLiteral("/ogrenci.fmt"), formDosyasi()));
        bool goruldu = false;
        auto d = dosyaSec(QStringLiteral("form.fmt"), &goruldu);
        QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
        QVERIFY(goruldu);
        QCOMPARE(m_w->tabloModeli->rowCount(), 3);
    }

    // A closed dialog may leave the window inactive; a person clicks it.
    void odakla(QWidget *w)
    {
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
    }

    // A key pressed as a person does: the window active, w in focus.
    void tus(QWidget *w, int tusKodu, Qt::KeyboardModifiers ek = Qt::ControlModifier)
    {
        odakla(w);
        QTest::keyClick(w, Qt::Key(tusKodu), ek);
    }

    QRect hucre(int satir, int sutun) const
    {
        return m_w->RzStringGrid1->visualRect(m_w->tabloModeli->index(satir, sutun));
    }

    // The first row deleted: a change to be saved.
    void degistir()
    {
        QTest::mouseClick(m_w->RzStringGrid1->viewport(), Qt::LeftButton, {}, hucre(0, 1).center());
        tus(m_w->RzStringGrid1, Qt::Key_Delete);
        QCOMPARE(adlar(*m_w), (QStringList{"ADI SOYADI", "ŞUBE"}));
    }

    // The gesture, done with the mouse and the keys; returns the widget the
    // keys go to afterwards.
    QWidget *yap(Hareket h)
    {
        SatirTablosu *tablo = m_w->RzStringGrid1;
        switch (h) {
        case SatirSil:
            degistir();
            return tablo;
        case SatirTasi: {
            const QPoint bas = hucre(2, 0).center();
            const QPoint son = hucre(0, 0).center();
            QTest::mousePress(tablo->viewport(), Qt::LeftButton, {}, bas);
            QTest::mouseMove(tablo->viewport(), son);
            QTest::mouseRelease(tablo->viewport(), Qt::LeftButton, {}, son);
            return tablo;
        }
        case SatirEkle:
            tus(tablo, Qt::Key_Insert);
            return tablo;
        case BaslikYaz:
            // Five keys, one step.
            odakla(m_w->EdtFormAd);
            yaz(m_w->EdtFormAd, QStringLiteral("SINAV"));
            return m_w->EdtFormAd;
        case TarafSec:
            odakla(m_w->EdtTMYer);
            QTest::keyClick(m_w->EdtTMYer, Qt::Key_Down);
            return m_w->EdtTMYer;
        case Tasarim: {
            // A horizontal field of five columns drawn and described.
            std::unique_ptr<QTimer> tanim;
            auto pencere = bekle<TFrmDesign>([&tanim](TFrmDesign *w) {
                tanim = cevapAlaniCiz(w, 2);
                w->close();
            });
            QTest::mouseClick(m_w->SpeedButton2, Qt::LeftButton);
            return tablo;
        }
        case YeniForm: {
            std::unique_ptr<QTimer> pencere;
            auto ayarlar = bekle<TFrmilkSatir>([&pencere](TFrmilkSatir *d) {
                pencere = bekle<TFrmDesign>([](TFrmDesign *w) { w->close(); });
                // Devam takes a form with a name only.
                d->EdtFormAd->setText(QStringLiteral("Yeni"));
                QTest::mouseClick(d->Button1, Qt::LeftButton);
            });
            QTest::mouseClick(m_w->SpeedButton1, Qt::LeftButton);
            return tablo;
        }
        }
        return tablo;
    }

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

    // Every gesture is one step: Ctrl+Z gives back the state before it, byte
    // for byte, and a second Ctrl+Z has nothing more to take back (the file
    // was just opened); Ctrl+Y and Ctrl+Shift+Z give the state after it.
    // In a header field the keys work the window's history too.
    void adimlar_data()
    {
        QTest::addColumn<int>("hareket");
        QTest::addColumn<QStringList>("sonrakiAdlar");
        const QStringList dosyadaki{"ÖĞRENCİ NO", "ADI SOYADI", "ŞUBE"};
        QTest::newRow("row delete") << int(SatirSil) << QStringList{"ADI SOYADI", "ŞUBE"};
        QTest::newRow("row move") << int(SatirTasi) << QStringList{"ŞUBE", "ÖĞRENCİ NO", "ADI SOYADI"};
        QTest::newRow("row append") << int(SatirEkle) << (dosyadaki + QStringList{""});
        QTest::newRow("form name typed") << int(BaslikYaz) << dosyadaki;
        QTest::newRow("strip side picked") << int(TarafSec) << dosyadaki;
        QTest::newRow("design window") << int(Tasarim) << (dosyadaki + QStringList{"CEVAP"});
        QTest::newRow("new form") << int(YeniForm) << QStringList{};
    }

    void adimlar()
    {
        QFETCH(int, hareket);
        QFETCH(QStringList, sonrakiAdlar);
        ac();
        const QStringList once = durum(*m_w);
        QWidget *odak = yap(Hareket(hareket));
        const QStringList sonra = durum(*m_w);
        QVERIFY(sonra != once);
        QCOMPARE(adlar(*m_w), sonrakiAdlar);

        tus(odak, Qt::Key_Z);
        QCOMPARE(durum(*m_w), once);
        tus(odak, Qt::Key_Z);
        QCOMPARE(durum(*m_w), once);
        tus(odak, Qt::Key_Y);
        QCOMPARE(durum(*m_w), sonra);
        tus(odak, Qt::Key_Z);
        QCOMPARE(durum(*m_w), once);
        tus(odak, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(durum(*m_w), sonra);
    }

    // A step keeps only the rows a gesture changed, and undoing and redoing
    // it gives back every row, wherever the change lies in the table.
    void satirFarki_data()
    {
        QTest::addColumn<QString>("once");
        QTest::addColumn<QString>("sonra");
        QTest::newRow("first deleted") << "ABCDE" << "BCDE";
        QTest::newRow("last deleted") << "ABCDE" << "ABCD";
        QTest::newRow("middle deleted") << "ABCDE" << "ABDE";
        QTest::newRow("the same row twice, one deleted") << "ABBBC" << "ABBC";
        QTest::newRow("appended") << "ABC" << "ABCX";
        QTest::newRow("first to last") << "ABCDE" << "BCDEA";
        QTest::newRow("last to first") << "ABCDE" << "EABCD";
        QTest::newRow("all replaced by fewer") << "ABCDE" << "XY";
        QTest::newRow("middle replaced by fewer") << "ABCDEF" << "AXYF";
        QTest::newRow("from none") << "" << "XYZ";
        QTest::newRow("to none") << "ABC" << "";
        QTest::newRow("header only") << "ABC" << "ABC";
    }

    void satirFarki()
    {
        QFETCH(QString, once);
        QFETCH(QString, sonra);
        FmtDocument belge;
        belge.Metin = QStringList{QStringLiteral("60=48=3=T=A")};
        belge.EdtFormAd = QStringLiteral("A");
        belge.Satirlar = satirlar(once);
        const FmtDocument onceki = belge;
        belge.Metin = QStringList{QStringLiteral("50=48=3=T=B"), QStringLiteral("x")};
        belge.EdtFormAd = QStringLiteral("B");
        belge.Satirlar = satirlar(sonra);
        const FmtDocument sonraki = belge;

        QUndoStack yigin;
        QList<bool> gosterilen;
        yigin.push(new BelgeAdimi(QStringLiteral("adım"), belge, onceki, [&](bool geri) { gosterilen << geri; }));
        QVERIFY(ayniBelge(belge, sonraki));
        for (int i = 0; i < 2; ++i) {
            yigin.undo();
            QVERIFY(ayniBelge(belge, onceki));
            yigin.redo();
            QVERIFY(ayniBelge(belge, sonraki));
        }
        QCOMPARE(gosterilen, (QList<bool>{true, false, true, false}));
    }

    // Typing in one field is one step; leaving it ends the step, so typing
    // there again is the next one.
    void baslikAdimlari()
    {
        ac();
        odakla(m_w->EdtFormAd);
        yaz(m_w->EdtFormAd, QStringLiteral("SIN"));
        odakla(m_w->EdtSutSayi);
        odakla(m_w->EdtFormAd);
        yaz(m_w->EdtFormAd, QStringLiteral("AV"));
        odakla(m_w->EdtTMSayi);
        m_w->EdtTMSayi->selectAll();
        yaz(m_w->EdtTMSayi, QStringLiteral("55"));
        QCOMPARE(m_w->belge.EdtFormAd, QStringLiteral("SINAV"));

        const QStringList beklenen[] = {{"60", "SINAV"}, {"60", "SIN"}, {"60", ""}};
        for (const QStringList &b : beklenen) {
            tus(m_w->EdtTMSayi, Qt::Key_Z);
            QCOMPARE(m_w->EdtTMSayi->text(), b[0]);
            QCOMPARE(m_w->EdtFormAd->text(), b[1]);
            QCOMPARE(m_w->belge.EdtTMSayi, b[0]);
            QCOMPARE(m_w->belge.EdtFormAd, b[1]);
        }
        odakla(m_w->EdtFormAd);
        // Typed and typed away again: nothing is left to save.
        yaz(m_w->EdtFormAd, QStringLiteral("X"));
        QTest::keyClick(m_w->EdtFormAd, Qt::Key_Backspace);
        QString soru;
        auto k = cevapla(QStringLiteral("Vazgeç"), &soru);
        QTest::mouseClick(m_w->BitBtn2, Qt::LeftButton);
        QCOMPARE(soru, QString());
        QVERIFY(!m_w->isVisible());
    }

    // Closing, "Yeni Form" and "FMT Aç" ask before unsaved work goes, and
    // only then. Kaydet saves to the document's file and goes on, Kaydetme
    // goes on and leaves the file alone, Vazgeç stays. Undoing back to what
    // was opened leaves nothing unsaved. The new form dialog and the open
    // dialog are given up here, so the document is as it was whatever the
    // answer.
    void soru_data()
    {
        QTest::addColumn<int>("kapi");
        // 0 none, 1 a deleted row, 2 deleted and undone, 3 the design window
        // opened and closed untouched, 4 an area drawn in the design window
        // and undone there before it closed
        QTest::addColumn<int>("degisiklik");
        QTest::addColumn<QString>("cevap");
        QTest::addColumn<bool>("devam");
        QTest::addColumn<bool>("kaydedildi");
        QTest::newRow("Kapat, nothing changed") << int(KapatDugmesi) << 0 << "" << true << false;
        QTest::newRow("Kapat, undone to the file") << int(KapatDugmesi) << 2 << "" << true << false;
        QTest::newRow("Kapat, design window untouched") << int(KapatDugmesi) << 3 << "" << true << false;
        QTest::newRow("Kapat, area undone in the design") << int(KapatDugmesi) << 4 << "" << true << false;
        QTest::newRow("Kapat, Vazgeç") << int(KapatDugmesi) << 1 << "Vazgeç" << false << false;
        QTest::newRow("Kapat, Kaydetme") << int(KapatDugmesi) << 1 << "Kaydetme" << true << false;
        QTest::newRow("close box, Kaydet") << int(KapatmaKutusu) << 1 << "Kaydet" << true << true;
        QTest::newRow("close box, Vazgeç") << int(KapatmaKutusu) << 1 << "Vazgeç" << false << false;
        QTest::newRow("Yeni Form, nothing changed") << int(YeniFormDugmesi) << 0 << "" << true << false;
        QTest::newRow("Yeni Form, Vazgeç") << int(YeniFormDugmesi) << 1 << "Vazgeç" << false << false;
        QTest::newRow("Yeni Form, Kaydetme") << int(YeniFormDugmesi) << 1 << "Kaydetme" << true << false;
        QTest::newRow("Yeni Form, Kaydet") << int(YeniFormDugmesi) << 1 << "Kaydet" << true << true;
        QTest::newRow("FMT Aç, undone to the file") << int(FmtAcDugmesi) << 2 << "" << true << false;
        QTest::newRow("FMT Aç, Kaydetme") << int(FmtAcDugmesi) << 1 << "Kaydetme" << true << false;
        QTest::newRow("FMT Aç, Kaydet") << int(FmtAcDugmesi) << 1 << "Kaydet" << true << true;
    }

    void soru()
    {
        QFETCH(int, kapi);
        QFETCH(int, degisiklik);
        QFETCH(QString, cevap);
        QFETCH(bool, devam);
        QFETCH(bool, kaydedildi);
        ac();
        const QByteArray dosyadaki = dosya(formDosyasi());
        if (degisiklik == 1 || degisiklik == 2)
            degistir();
        if (degisiklik == 2)
            tus(m_w->RzStringGrid1, Qt::Key_Z);
        if (degisiklik == 3) {
            auto pencere = bekle<TFrmDesign>([](TFrmDesign *w) { w->close(); });
            QTest::mouseClick(m_w->SpeedButton2, Qt::LeftButton);
        }
        if (degisiklik == 4) {
            std::unique_ptr<QTimer> tanim;
            auto pencere = bekle<TFrmDesign>([&tanim](TFrmDesign *w) {
                tanim = bekle<TFrmSatir>([](TFrmSatir *d) {
                    d->cmbduzen->setCurrentIndex(1);
                    yaz(d->cmbveriler->lineEdit(), QStringLiteral("ABCDE"));
                    QTest::mouseClick(d->Devam, Qt::LeftButton);
                });
                const QPoint bas(17 * 0 + 8, 17 * 1 + 8);
                const QPoint son(17 * 4 + 10, 17 * 2 + 10);
                QTest::mouseMove(ici(w).Image1, bas);
                QTest::mousePress(ici(w).Image1, Qt::LeftButton, {}, bas);
                QTest::mouseMove(ici(w).Image1, son);
                QTest::mouseRelease(ici(w).Image1, Qt::LeftButton, {}, son);
                QCOMPARE(w->geriAlYigini()->count(), 1);
                w->geriAlYigini()->undo();
                w->close();
            });
            QTest::mouseClick(m_w->SpeedButton2, Qt::LeftButton);
        }
        const QStringList once = gorunen(*m_w);

        QString soruldu;
        auto k = cevapla(cevap, &soruldu);
        bool dialogGoruldu = false;
        std::unique_ptr<QTimer> d;
        switch (Kapi(kapi)) {
        case KapatDugmesi:
            QTest::mouseClick(m_w->BitBtn2, Qt::LeftButton);
            break;
        case KapatmaKutusu:
            m_w->windowHandle()->close();
            break;
        case YeniFormDugmesi:
            d = bekle<TFrmilkSatir>([&dialogGoruldu](TFrmilkSatir *dlg) {
                dialogGoruldu = true;
                QTest::mouseClick(dlg->Button2, Qt::LeftButton);   // "Vazgeç"
            });
            QTest::mouseClick(m_w->SpeedButton1, Qt::LeftButton);
            break;
        case FmtAcDugmesi:
            d = dosyaSec(QString(), &dialogGoruldu);
            QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
            break;
        }

        QCOMPARE(soruldu, degisiklik == 1 ? QStringLiteral("Velmora FMT|Değişiklikler kaydedilsin mi?|Kaydet,Kaydetme,Vazgeç")
                                          : QString());
        if (kapi == KapatDugmesi || kapi == KapatmaKutusu)
            QCOMPARE(m_w->isVisible(), !devam);
        else
            QCOMPARE(dialogGoruldu, devam);
        QCOMPARE(dosya(formDosyasi()),
                 kaydedildi ? QByteArray("60=48=3=T=\r\n"
                                         "21=40=12=40=H=Y=ABC\xC7" "DEFG\xD0HI\xDDJKLMNO\xD6PRS\xDETU\xDCVYZ=X=[ADI SOYADI]\r\n"
                                         "02=03=45=45=H=D=AB=X=[\xDE" "UBE]\r\n")
                            : dosyadaki);
        if (kapi == YeniFormDugmesi || kapi == FmtAcDugmesi) {
            // Saving composes the text anew; everything else is as it was.
            QCOMPARE(gorunen(*m_w), once);
        }
    }

    // Kaydet under the question goes on only when the file was written: a
    // cancelled save dialog (a document without a file yet) or a failed
    // write keeps the window open with the work in it, still unsaved.
    void kaydedilemedi_data()
    {
        QTest::addColumn<bool>("dosyasiVar");
        QTest::newRow("save dialog cancelled") << false;
        QTest::newRow("write fails") << true;
    }

    void kaydedilemedi()
    {
        QFETCH(bool, dosyasiVar);
        if (dosyasiVar) {
            ac();
            degistir();
            // The folder of the file is gone: nothing can be written there.
            QVERIFY(QDir(fmtKlasoru()).removeRecursively());
        } else {
            odakla(m_w->EdtFormAd);
            yaz(m_w->EdtFormAd, QStringLiteral("YENİ"));
        }
        const QStringList once = gorunen(*m_w);

        // The question is answered with Kaydet; an error box that follows
        // is read and closed.
        QString soruldu, hata;
        QTimer kutular;
        kutular.setInterval(5);
        connect(&kutular, &QTimer::timeout, this, [&] {
            auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!kutu || !kutu->isVisible())
                return;
            if (kutu->text() == QStringLiteral("Değişiklikler kaydedilsin mi?")) {
                soruldu = kutu->text();
                for (QAbstractButton *b : kutu->buttons())
                    if (b->text() == QStringLiteral("Kaydet"))
                        QTest::mouseClick(b, Qt::LeftButton);
            } else if (kutu->objectName() == QStringLiteral("sorunluKayit")) {
                // The form has no TM or column count: saved all the same.
                for (QAbstractButton *b : kutu->buttons())
                    if (b->text() == QStringLiteral("Yine de kaydet"))
                        QTest::mouseClick(b, Qt::LeftButton);
            } else {
                hata = kutu->text();
                kutu->accept();
            }
        });
        kutular.start();
        bool dialogGoruldu = false;
        auto d = dosyaSec(QString(), &dialogGoruldu);
        QTest::mouseClick(m_w->BitBtn2, Qt::LeftButton);
        QVERIFY(!soruldu.isEmpty());
        QCOMPARE(dialogGoruldu, !dosyasiVar);
        if (dosyasiVar)
            QVERIFY2(hata.startsWith(QStringLiteral("Cannot create file \"%1\"").arg(formDosyasi())),
                     qPrintable(hata));
        QVERIFY(m_w->isVisible());
        QCOMPARE(gorunen(*m_w), once);
        kutular.stop();

        // Still unsaved: asked again.
        soruldu.clear();
        auto k2 = cevapla(QStringLiteral("Vazgeç"), &soruldu);
        QTest::mouseClick(m_w->BitBtn2, Qt::LeftButton);
        QVERIFY(!soruldu.isEmpty());
        QVERIFY(m_w->isVisible());
    }

    // Ctrl+S writes to the opened file without a dialog and leaves nothing
    // unsaved; "Kaydet" still offers its dialog, and the file it saves to is
    // the one Ctrl+S writes next. A new form has no file: Ctrl+S asks where.
    void hizliKaydet()
    {
        // Appended empty rows and a new form without counts are problems the
        // save asks about; here they are saved all the same.
        QTimer sorular;
        sorular.setInterval(5);
        connect(&sorular, &QTimer::timeout, this, [] {
            auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!kutu || !kutu->isVisible() || kutu->objectName() != QStringLiteral("sorunluKayit"))
                return;
            for (QAbstractButton *b : kutu->buttons())
                if (b->text() == QStringLiteral("Yine de kaydet"))
                    QTest::mouseClick(b, Qt::LeftButton);
        });
        sorular.start();
        ac();
        degistir();
        bool dialogGoruldu = false;
        {
            auto d = dosyaSec(QString(), &dialogGoruldu);
            tus(m_w->RzStringGrid1, Qt::Key_S);
        }
        QVERIFY(!dialogGoruldu);
        const QByteArray yazilan = dosya(formDosyasi());
        QVERIFY2(yazilan.startsWith("60=48=3=T=\r\n21=40="), yazilan.constData());

        tus(m_w->RzStringGrid1, Qt::Key_Insert);
        {
            auto d = dosyaSec(QStringLiteral("ikinci.fmt"), &dialogGoruldu);
            QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        }
        QVERIFY(dialogGoruldu);
        QCOMPARE(dosya(formDosyasi()), yazilan);
        const QString ikinci = fmtKlasoru() + QStringLiteral("/ikinci.fmt");
        QCOMPARE(dosya(ikinci), yazilan + "====H===X=[]\r\n");
        tus(m_w->RzStringGrid1, Qt::Key_Insert);
        tus(m_w->RzStringGrid1, Qt::Key_S);
        QCOMPARE(dosya(ikinci), yazilan + "====H===X=[]\r\n====H===X=[]\r\n");
        QCOMPARE(dosya(formDosyasi()), yazilan);

        // Saved: closing asks nothing.
        QString soruldu;
        auto k = cevapla(QStringLiteral("Vazgeç"), &soruldu);
        QTest::mouseClick(m_w->BitBtn2, Qt::LeftButton);
        QCOMPARE(soruldu, QString());
        QVERIFY(!m_w->isVisible());
        // Its answer is not for the save's question about problems below.
        k.reset();

        // A new window, a new form: no file yet, so Ctrl+S asks where.
        m_w = std::make_unique<TMainFrm>();
        m_w->show();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        dialogGoruldu = false;
        auto d = dosyaSec(QStringLiteral("yeni.fmt"), &dialogGoruldu);
        tus(m_w->RzStringGrid1, Qt::Key_S);
        QVERIFY(dialogGoruldu);
        QCOMPARE(dosya(fmtKlasoru() + QStringLiteral("/yeni.fmt")), QByteArray("==3=D=\r\n"));
    }

    // Ctrl+S in the design window saves the opened file with the design as
    // it stands, the field just drawn included, without closing the design.
    void tasarimdaKaydet()
    {
        ac();
        const QByteArray once = dosya(formDosyasi());
        QByteArray kaydedilen;
        bool acikti = false;
        std::unique_ptr<QTimer> tanim;
        auto pencere = bekle<TFrmDesign>([&](TFrmDesign *w) {
            tanim = cevapAlaniCiz(w, 1);
            // The dialog closed may leave the window inactive; a person clicks it.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
            kaydedilen = dosya(formDosyasi());
            acikti = w->isVisible();
            w->close();
        });
        QTest::mouseClick(m_w->SpeedButton2, Qt::LeftButton);
        QVERIFY(acikti);
        QVERIFY2(kaydedilen != once && kaydedilen.contains("=X=[CEVAP]"), kaydedilen.constData());
        QVERIFY(kaydedilen.contains("\r\n05=14=03=10=H=D=0123456789=X=["));
        // Closing the design wrote back what was saved: the file and the
        // text a save would write now agree.
        FmtDocument kopya = m_w->belge;
        TablodanMetinOlustur(kopya);
        QCOMPARE(fmtMetniniKodla(kopya.Metin), kaydedilen);
        // ... and nothing is left unsaved: closing the program asks nothing.
        QVERIFY(m_w->adimlar->isClean());
    }
};

QTEST_MAIN(TestGeriAl)
#include "test_geriAl.moc"
