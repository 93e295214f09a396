#include "app/MainFrmu.h"
#include "app/SatirModeli.h"
#include "app/SatirTablosu.h"
#include "design/FrmDesignu.h"
#include "dialogs/FrmilkSatiru.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <memory>

namespace {

const QString Veri = QStringLiteral(VM_TEST_DATA);

// How a file dialog was set up when it showed.
struct DosyaDialogu
{
    bool goruldu = false;
    QString klasor;
    QString onerilenAd;
    QString filtre;
};

QByteArray dosyaBaytlari(const QString &ad)
{
    QFile f(ad);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// Puts `baytlar` into the file `ad` whole; false when it could not.
bool dosyayaYaz(const QString &ad, const QByteArray &baytlar)
{
    QFile f(ad);
    return f.open(QIODevice::WriteOnly) && f.write(baytlar) == baytlar.size();
}

// Types text key by key, Turkish letters included (QTest::keyClicks takes
// Latin-1 only).
void yaz(QWidget *w, const QString &metin)
{
    for (const QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QStringList sutun(const FmtDocument &belge, int s)
{
    QStringList sonuc;
    for (const TabloSatiri &h : belge.Satirlar)
        sonuc << h[s];
    return sonuc;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_kok;
    // The program's settings (the files opened last), a folder per test.
    std::unique_ptr<QTemporaryDir> m_ayarlar;
    std::unique_ptr<TMainFrm> m_w;
    QList<QTimer *> m_bekleyenler;

    QString fmtKlasoru() const { return m_kok->filePath(QStringLiteral("fmt")); }

    // Runs f on the first modal window of type T that shows up while the
    // command under test runs, as a person would answer it.
    template<typename T>
    void modalBekle(std::function<void(T *)> f)
    {
        auto *t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [t, f] {
            auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!w || !w->isVisible())
                return;
            t->stop();
            f(w);
        });
        t->start();
        m_bekleyenler << t;
    }

    // Answers the next file dialog: puts ad (a name in the folder it shows)
    // into its file name box and accepts, or cancels when ad is empty.
    void dosyaSec(DosyaDialogu *kayit, const QString &ad, const QString &filtre = {})
    {
        modalBekle<QFileDialog>([kayit, ad, filtre](QFileDialog *d) {
            auto *kutu = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(kutu);
            kayit->goruldu = true;
            kayit->klasor = d->directory().absolutePath();
            kayit->onerilenAd = kutu->text();
            kayit->filtre = d->selectedNameFilter();
            if (ad.isEmpty()) {
                d->reject();
                return;
            }
            if (!filtre.isEmpty())
                d->selectNameFilter(filtre);
            // Set as a whole: typing would open the box's completion list.
            kutu->setText(ad);
            static_cast<QDialog *>(d)->accept();   // what the Open/Save button does
        });
    }

    // Answers the next error box with its OK button and keeps its text.
    void mesajiOku(QString *metin)
    {
        modalBekle<QMessageBox>([metin](QMessageBox *kutu) {
            *metin = kutu->text();
            QTest::mouseClick(kutu->button(QMessageBox::Ok), Qt::LeftButton);
        });
    }

    void fiksturKopyala(const QString &kaynak, const QString &hedefAd)
    {
        QVERIFY(QFile::copy(Veri + u'/' + kaynak, fmtKlasoru() + u'/' + hedefAd));
    }

    // Opens a fixture through the open dialog, as "FMT Aç" does.
    void ac(const QString &kaynak)
    {
        fiksturKopyala(kaynak, kaynak);
        DosyaDialogu d;
        dosyaSec(&d, kaynak);
        QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
        QVERIFY(d.goruldu);
    }

    // The document text as given, shown in the table.
    void belgeKur(const QStringList &metin)
    {
        m_w->belge.Metin = metin;
        MetniTabloyaAktar(m_w->belge);
        BaslangiclariHesapla(m_w->belge);
        m_w->belgeyiGoster();
    }

    QRect hucre(int satir, int sutunNo) const
    {
        return m_w->RzStringGrid1->visualRect(m_w->tabloModeli->index(satir, sutunNo));
    }

    void tabloyaTikla(int satir)
    {
        QTest::mouseClick(m_w->RzStringGrid1->viewport(), Qt::LeftButton, {}, hucre(satir, 1).center());
        QCOMPARE(m_w->RzStringGrid1->currentIndex().row(), satir);
    }

    // A shortcut of the popup menu, pressed while the table has the focus.
    void kisayol(Qt::Key tus)
    {
        // A closed dialog may leave the window inactive; a person clicks it.
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        m_w->RzStringGrid1->setFocus();
        QTRY_VERIFY(m_w->RzStringGrid1->hasFocus());
        QTest::keyClick(m_w->RzStringGrid1, tus, Qt::ControlModifier);
    }

    // Answers every question a save asks about problems, "Yine de kaydet"
    // or "Vazgeç", keeping the list each one showed; "Değişiklikler
    // kaydedilsin mi?" is answered with "Kaydet".
    void sorunluKayitCevapla(QStringList *listeler, bool yineDe)
    {
        auto *t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [listeler, yineDe] {
            auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!kutu || !kutu->isVisible())
                return;
            const bool sorun = kutu->objectName() == QStringLiteral("sorunluKayit");
            if (sorun)
                *listeler << kutu->informativeText();
            const QString dugme = !sorun ? QStringLiteral("Kaydet")
                                  : yineDe ? QStringLiteral("Yine de kaydet")
                                           : QStringLiteral("Vazgeç");
            for (QAbstractButton *b : kutu->buttons())
                if (b->text() == dugme) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
        });
        t->start();
        m_bekleyenler << t;
    }

    // The export a row names: "pdf" is "PDF Kaydet", anything else "Bilgileri Kaydet".
    QAction *disaAktarmaEylemi(const QString &eylem) const
    {
        return eylem == QLatin1String("pdf") ? m_w->pdfEylemi : m_w->BilgileriKaydet1;
    }

private slots:
    void init()
    {
        m_kok = std::make_unique<QTemporaryDir>();
        QVERIFY(m_kok->isValid());
        qputenv("VELMORA_PROG_DIZIN", m_kok->path().toUtf8());
        m_ayarlar = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ayarlar->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_ayarlar->path());
        m_w = std::make_unique<TMainFrm>();
        m_w->show();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    }

    void cleanup()
    {
        qDeleteAll(m_bekleyenler);
        m_bekleyenler.clear();
        m_w.reset();
        m_kok.reset();
        m_ayarlar.reset();
    }

    // The window is created with its "fmt" folder, and no caption, label or
    // heading is cut off in the font the system substitutes.
    void pencere()
    {
        QVERIFY(QFileInfo(fmtKlasoru()).isDir());
        QCOMPARE(m_w->ProgDizin, m_kok->path() + u'/');
        QCOMPARE(m_w->windowTitle(), QStringLiteral("Velmora FMT Hazırlama Programı"));
        // The fixed client area lies whole below the menu bar, the
        // status bar below it: the window grows by the two bars.
        QCOMPARE(m_w->govde->size(), QSize(679, 397));
        QCOMPARE(m_w->govde->pos(), QPoint(0, m_w->menuCubugu->height()));
        QVERIFY(m_w->menuCubugu->height() > 0);
        QCOMPARE(m_w->durumCubugu->y(), m_w->menuCubugu->height() + 397);
        QCOMPARE(m_w->size(), QSize(679, m_w->menuCubugu->height() + 397 + m_w->durumCubugu->height()));
        QCOMPARE(m_w->windowTitle(), QStringLiteral("Velmora FMT Hazırlama Programı"));

        const std::pair<QLabel *, QWidget *> etiketler[] = {{m_w->Label1, m_w->EdtFormAd},
                                                              {m_w->Label2, m_w->EdtTMYer},
                                                              {m_w->Label3, m_w->EdtTMSayi},
                                                              {m_w->Label4, m_w->EdtSutSayi}};
        for (const auto &[etiket, alan] : etiketler) {
            QVERIFY2(etiket->width() >= etiket->fontMetrics().horizontalAdvance(etiket->text()),
                     qPrintable(etiket->text()));
            QVERIFY2(etiket->geometry().right() < alan->x(), qPrintable(etiket->text()));
            QVERIFY(etiket->x() >= 0);
        }
        // Caption under the 32-pixel picture, inside the button's frame.
        for (QToolButton *d : {m_w->SpeedButton1, m_w->SpeedButton2, m_w->SpeedButton3, m_w->BitBtn1, m_w->BitBtn2}) {
            QVERIFY(d->font().bold());
            const QFontMetrics fm = d->fontMetrics();
            QVERIFY2(fm.horizontalAdvance(d->text()) + 6 <= d->width(), qPrintable(d->text()));
            QVERIFY2(32 + 4 + fm.height() + 6 <= d->height(), qPrintable(d->text()));
        }
        QHeaderView *basliklar = m_w->RzStringGrid1->horizontalHeader();
        for (int s = 0; s < TabloSutunSayisi; ++s) {
            const QString metin = m_w->tabloModeli->headerData(s, Qt::Horizontal).toString();
            QVERIFY(!metin.isEmpty());
            QVERIFY2(basliklar->fontMetrics().horizontalAdvance(metin) + 3 <= basliklar->sectionSize(s),
                     qPrintable(metin));
        }
    }

    // When the "fmt" folder cannot be made, the error box says so and the
    // table still gets its columns and headings.
    void fmtKlasoruYapilamaz()
    {
        cleanup();
        m_kok = std::make_unique<QTemporaryDir>();
        QFile engel(m_kok->filePath(QStringLiteral("fmt")));
        QVERIFY(engel.open(QIODevice::WriteOnly));
        engel.close();
        qputenv("VELMORA_PROG_DIZIN", m_kok->path().toUtf8());
        QString mesaj;
        mesajiOku(&mesaj);
        m_w = std::make_unique<TMainFrm>();
        QCOMPARE(mesaj, QStringLiteral("I/O error %1.").arg(EEXIST));
        QCOMPARE(m_w->tabloModeli->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Alan Adı"));
        QCOMPARE(m_w->RzStringGrid1->columnWidth(7), 120);
    }

    // A program folder that cannot be written to (here: one that is not
    // there) gives way to an "fmt" folder in the user's documents, made
    // without a word.
    void belgelerKlasoru()
    {
        cleanup();
        m_kok = std::make_unique<QTemporaryDir>();
        const QByteArray eskiEv = qgetenv("HOME");
        const QByteArray eskiAyar = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", m_kok->path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_kok->filePath(QStringLiteral("ayar")).toUtf8());
        qputenv("VELMORA_PROG_DIZIN", m_kok->filePath(QStringLiteral("yok")).toUtf8());
        QString mesaj;
        mesajiOku(&mesaj);
        m_w = std::make_unique<TMainFrm>();
        qputenv("HOME", eskiEv);
        if (eskiAyar.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", eskiAyar);
        QCOMPARE(mesaj, QString());
        QCOMPARE(m_w->ProgDizin, m_kok->filePath(QStringLiteral("Documents")) + u'/');
        QVERIFY(QFileInfo(m_kok->filePath(QStringLiteral("Documents/fmt"))).isDir());
    }

    // The focus order of the visible controls; Tab never leaves the table.
    void klavyeOdagi()
    {
        QCOMPARE(QApplication::focusWidget(), m_w->BitBtn1);
        QTest::keyClick(m_w->BitBtn1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_w->BitBtn2);
        QTest::keyClick(m_w->BitBtn2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_w->RzStringGrid1);
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(m_w->RzStringGrid1, i % 3 ? Qt::Key_Tab : Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), m_w->RzStringGrid1);

        m_w->EdtTMSayi->setFocus();
        QTest::keyClick(m_w->EdtTMSayi, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_w->EdtSutSayi);
        QTest::keyClick(m_w->EdtSutSayi, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_w->EdtFormAd);
        QTest::keyClick(m_w->EdtFormAd, Qt::Key_Tab);
        QVERIFY(m_w->EdtTMYer->isAncestorOf(QApplication::focusWidget())
                || QApplication::focusWidget() == m_w->EdtTMYer);
    }

    // Opening fills the header fields and the table,
    // start positions laid end to end; the dialog starts in the "fmt" folder
    // with the FMT entry, and remembers an entry the user picked.
    void acma()
    {
        yaz(m_w->EdtFormAd, QStringLiteral("ESKİ AD"));
        fiksturKopyala(QStringLiteral("ogrenci.fmt"), QStringLiteral("öğrenci.fmt"));
        // The typed name is unsaved work: it is given up when asked.
        QString soru;
        modalBekle<QMessageBox>([&soru](QMessageBox *kutu) {
            soru = kutu->text();
            for (QAbstractButton *b : kutu->buttons())
                if (b->text() == QStringLiteral("Kaydetme"))
                    QTest::mouseClick(b, Qt::LeftButton);
        });
        DosyaDialogu d;
        dosyaSec(&d, QStringLiteral("öğrenci.fmt"));
        QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);

        QCOMPARE(soru, QStringLiteral("Değişiklikler kaydedilsin mi?"));
        QVERIFY(d.goruldu);
        QCOMPARE(d.klasor, fmtKlasoru());
        QCOMPARE(d.filtre, QStringLiteral("FMT Dosyaları"));
        QCOMPARE(m_w->EdtTMSayi->text(), QStringLiteral("60"));
        QCOMPARE(m_w->EdtSutSayi->text(), QStringLiteral("48"));
        QCOMPARE(m_w->EdtTMYer->currentText(), QStringLiteral("SOLDA"));
        // The form name is the opened file's own (this header has none), not
        // the one typed before: saving must not give the file another name.
        QCOMPARE(m_w->EdtFormAd->text(), QString());
        QCOMPARE(m_w->belge.EdtFormAd, QString());
        QCOMPARE(m_w->belge.Metin.size(), 4);
        QVERIFY(m_w->belge.Metin[1].endsWith(QStringLiteral("~11")));
        QCOMPARE(m_w->tabloModeli->rowCount(), 3);
        const auto metin = [this](int r, int s) { return m_w->tabloModeli->index(r, s).data().toString(); };
        QCOMPARE(metin(0, SutAlanAdi), QStringLiteral("ÖĞRENCİ NO"));
        QCOMPARE(metin(2, SutAlanAdi), QStringLiteral("ŞUBE"));
        QCOMPARE(metin(1, SutVeri), QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"));
        QCOMPARE(sutun(m_w->belge, SutBaslangic), (QStringList{"1", "9", "29"}));

        // The text files entry, once picked, is offered next time.
        QFile::copy(Veri + QStringLiteral("/ogrenci.fmt"), fmtKlasoru() + QStringLiteral("/liste.txt"));
        DosyaDialogu d2;
        dosyaSec(&d2, QStringLiteral("liste.txt"), QStringLiteral("TXT Dosyaları (*.txt)"));
        m_w->Button2Click();
        DosyaDialogu d3;
        dosyaSec(&d3, QString());
        m_w->Button2Click();
        QCOMPARE(d3.filtre, QStringLiteral("TXT Dosyaları"));
    }

    void acmaIptal()
    {
        ac(QStringLiteral("ogrenci.fmt"));
        const QStringList metin = m_w->belge.Metin;
        const QList<TabloSatiri> satirlar = m_w->belge.Satirlar;
        DosyaDialogu d;
        dosyaSec(&d, QString());
        QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
        QVERIFY(d.goruldu);
        QCOMPARE(m_w->belge.Metin, metin);
        QVERIFY(m_w->belge.Satirlar == satirlar);
        QCOMPARE(m_w->EdtTMSayi->text(), QStringLiteral("60"));
        QCOMPARE(m_w->tabloModeli->rowCount(), 3);
    }

    // Saving composes the text from the fields and the table (direction
    // suffixes dropped, an appended row as an empty line, the side as typed)
    // and writes it byte for byte in Windows-1254 with CR LF.
    void kaydetme_data()
    {
        QTest::addColumn<QString>("taraf");
        QTest::addColumn<QByteArray>("baslik");
        QTest::newRow("side from the file") << QString() << QByteArray("60=48=3=T=SINAV\r\n");
        QTest::newRow("side typed in lower case") << "solda" << QByteArray("60=48=3=D=SINAV\r\n");
    }

    void kaydetme()
    {
        QFETCH(QString, taraf);
        QFETCH(QByteArray, baslik);
        ac(QStringLiteral("ogrenci.fmt"));
        yaz(m_w->EdtFormAd, QStringLiteral("SINAV"));
        if (!taraf.isEmpty()) {
            m_w->EdtTMYer->lineEdit()->selectAll();
            yaz(m_w->EdtTMYer->lineEdit(), taraf);
        }
        kisayol(Qt::Key_Insert);   // "Satır Ekle"
        QCOMPARE(m_w->tabloModeli->rowCount(), 4);

        // The appended row composes a line the reader cannot read: the save
        // asks first, and is told to go on.
        QStringList sorulan;
        sorunluKayitCevapla(&sorulan, true);
        DosyaDialogu d;
        dosyaSec(&d, QStringLiteral("kayıt"));
        QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        QCOMPARE(sorulan.size(), 1);
        QVERIFY(d.goruldu);
        QCOMPARE(d.klasor, fmtKlasoru());
        QCOMPARE(d.onerilenAd, QStringLiteral("SINAV"));
        QCOMPARE(d.filtre, QStringLiteral("FMT dosyaları"));
        QCOMPARE(dosyaBaytlari(fmtKlasoru() + QStringLiteral("/kayıt.FMT")),
                 baslik
                     + QByteArray("05=14=03=10=H=D=0123456789=X=[\xD6\xD0RENC\xDD NO]\r\n"
                                  "21=40=12=40=H=Y=ABC\xC7" "DEFG\xD0HI\xDDJKLMNO\xD6PRS\xDETU\xDCVYZ=X=[ADI SOYADI]\r\n"
                                  "02=03=45=45=H=D=AB=X=[\xDE" "UBE]\r\n"
                                  "====H===X=[]\r\n"));
    }

    // Cancelling the save dialog still leaves the text composed from the
    // table; no file is written.
    void kaydetmeIptal()
    {
        ac(QStringLiteral("ogrenci.fmt"));
        tabloyaTikla(0);
        kisayol(Qt::Key_Delete);   // "Satır Sil"
        DosyaDialogu d;
        dosyaSec(&d, QString());
        QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        QVERIFY(d.goruldu);
        QCOMPARE(d.onerilenAd, QString());
        QCOMPARE(m_w->belge.Metin, (QStringList{"60=48=3=T=", "21=40=12=40=H=Y=ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ=X=[ADI SOYADI]",
                                                "02=03=45=45=H=D=AB=X=[ŞUBE]"}));
        QCOMPARE(QDir(fmtKlasoru()).entryList(QDir::Files), QStringList{"ogrenci.fmt"});
    }

    // The field summary: the form name, then name:start-length per row, cells
    // as they stand (an appended row gives ":-"); proposed as <name>_sbl with
    // the text files entry.
    void ozet_data()
    {
        QTest::addColumn<QString>("formAdi");
        QTest::addColumn<QString>("onerilen");
        QTest::addColumn<QByteArray>("beklenen");
        QTest::newRow("named form") << QStringLiteral("ŞUBE LİSTESİ") << QStringLiteral("ŞUBE LİSTESİ_sbl")
                                    << QByteArray("\xDEUBE L\xDDSTES\xDD\r\n\xD6\xD0RENC\xDD NO:1-8\r\n"
                                                  "ADI SOYADI:9-20\r\n\xDE" "UBE:29-1\r\n:-\r\n");
        QTest::newRow("no form name") << QString() << QStringLiteral("_sbl")
                                      << QByteArray("\r\n\xD6\xD0RENC\xDD NO:1-8\r\n"
                                                    "ADI SOYADI:9-20\r\n\xDE" "UBE:29-1\r\n:-\r\n");
    }

    void ozet()
    {
        QFETCH(QString, formAdi);
        QFETCH(QString, onerilen);
        QFETCH(QByteArray, beklenen);
        ac(QStringLiteral("ogrenci.fmt"));
        yaz(m_w->EdtFormAd, formAdi);
        kisayol(Qt::Key_Insert);
        DosyaDialogu d;
        dosyaSec(&d, QStringLiteral("özet"));
        kisayol(Qt::Key_B);   // "Bilgileri Kaydet"
        QVERIFY(d.goruldu);
        QCOMPARE(d.klasor, fmtKlasoru());
        QCOMPARE(d.onerilenAd, onerilen);
        QCOMPARE(d.filtre, QStringLiteral("TXT Dosyaları"));
        QCOMPARE(dosyaBaytlari(fmtKlasoru() + QStringLiteral("/özet.txt")), beklenen);
    }

    // Every export says in the status bar where it went, as a save does.
    void disaAktarmaDurumCubugunda_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("durum");
        QTest::newRow("field summary") << "bilgiler" << "özet.txt" << "Kaydedildi: %1";
        QTest::newRow("PDF") << "pdf" << "sayfa.pdf" << "PDF kaydedildi: %1";
    }

    void disaAktarmaDurumCubugunda()
    {
        QFETCH(QString, eylem);
        QFETCH(QString, ad);
        QFETCH(QString, durum);
        ac(QStringLiteral("ogrenci.fmt"));
        DosyaDialogu d;
        dosyaSec(&d, ad);
        disaAktarmaEylemi(eylem)->trigger();
        QVERIFY(d.goruldu);
        const QString dosya = QFileInfo(fmtKlasoru() + u'/' + ad).absoluteFilePath();
        QVERIFY(QFile::exists(dosya));
        QCOMPARE(m_w->durumCubugu->currentMessage(), durum.arg(QDir::toNativeSeparators(dosya)));
    }

    // One rule names the design window, whatever opens it: a new form being
    // laid out is "VELMORA FORM TANIM  -  " and its name, the design of the
    // form the main window holds (a file, or a new form once designed) is
    // "FMT Dizayn" -- from the Tasarım button, its menu item or the hidden
    // "Form Tasarla" alike (the command line: test_road).
    void tasarimPenceresininBasligi_data()
    {
        QTest::addColumn<QStringList>("adimlar");
        QTest::addColumn<QStringList>("basliklar");
        QTest::newRow("a file, Tasarım") << QStringList{"open", "button"} << QStringList{"FMT Dizayn"};
        QTest::newRow("a file, the menu item") << QStringList{"open", "menu"} << QStringList{"FMT Dizayn"};
        QTest::newRow("a file, Form Tasarla") << QStringList{"open", "hidden"} << QStringList{"FMT Dizayn"};
        QTest::newRow("Yeni Form, then its design again")
            << QStringList{"new", "menu"} << QStringList{"VELMORA FORM TANIM  -  DENEME", "FMT Dizayn"};
    }

    void tasarimPenceresininBasligi()
    {
        QFETCH(QStringList, adimlar);
        QFETCH(QStringList, basliklar);
        QStringList gorulen;
        const auto tasarimiKapat = [&] {
            modalBekle<TFrmDesign>([&](TFrmDesign *w) {
                gorulen << w->windowTitle();
                w->close();
            });
        };
        for (const QString &adim : adimlar) {
            if (adim == QLatin1String("open")) {
                ac(QStringLiteral("ogrenci.fmt"));
                continue;
            }
            tasarimiKapat();
            if (adim == QLatin1String("new")) {
                modalBekle<TFrmilkSatir>([](TFrmilkSatir *d) {
                    d->EdtFormAd->setText(QStringLiteral("DENEME"));
                    d->edttmsay->setText(QStringLiteral("30"));
                    QTest::mouseClick(d->Button1, Qt::LeftButton);
                });
                m_w->yeniEylemi->trigger();
            } else if (adim == QLatin1String("button")) {
                QTest::mouseClick(m_w->SpeedButton2, Qt::LeftButton);
            } else if (adim == QLatin1String("menu")) {
                m_w->tasarimEylemi->trigger();
            } else if (adim == QLatin1String("hidden")) {
                m_w->Button1->click();
            }
        }
        QCOMPARE(gorulen, basliklar);
    }

    // "Bilgileri Kaydet" and "PDF Kaydet" never write over the open form or
    // its notes file: the error box names both, and the form is as it was.
    void ozetFormunUstuneYazmaz_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("girdi");
        QTest::newRow("summary over the form") << "bilgiler" << "ogrenci.fmt" << "ogrenci.fmt";
        QTest::newRow("summary over the notes file") << "bilgiler" << "ogrenci.vmnot" << "ogrenci.vmnot";
        QTest::newRow("PDF over the form") << "pdf" << "ogrenci.fmt" << "ogrenci.fmt";
    }

    void ozetFormunUstuneYazmaz()
    {
        QFETCH(QString, eylem);
        QFETCH(QString, ad);
        QFETCH(QString, girdi);
        ac(QStringLiteral("ogrenci.fmt"));
        const QByteArray once = dosyaBaytlari(fmtKlasoru() + QStringLiteral("/ogrenci.fmt"));
        DosyaDialogu d;
        dosyaSec(&d, ad);
        // The dialog asks first whether to replace the file; a person says
        // yes, and the error box follows.
        QString metin;
        auto *t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [&metin] {
            auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!kutu || !kutu->isVisible())
                return;
            if (QAbstractButton *evet = kutu->button(QMessageBox::Yes)) {
                QTest::mouseClick(evet, Qt::LeftButton);
            } else if (QAbstractButton *tamam = kutu->button(QMessageBox::Ok)) {
                metin = kutu->text();
                QTest::mouseClick(tamam, Qt::LeftButton);
            }
        });
        t->start();
        m_bekleyenler << t;
        disaAktarmaEylemi(eylem)->trigger();
        QVERIFY(d.goruldu);
        QTRY_VERIFY(!metin.isEmpty());
        const QString onEk = QStringLiteral("Cannot create file \"%1\". ").arg(fmtKlasoru() + u'/' + ad);
        QVERIFY2(metin.startsWith(onEk) && metin.mid(onEk.size()).contains(girdi + u'"'), qPrintable(metin));
        QCOMPARE(dosyaBaytlari(fmtKlasoru() + QStringLiteral("/ogrenci.fmt")), once);
        QCOMPARE(QDir(fmtKlasoru()).entryList(QDir::Files | QDir::Hidden), QStringList{"ogrenci.fmt"});
    }

    // "Satır Sil" removes the current row (rows below move up, keeping their
    // old start positions); the only data row is emptied and kept.
    void satirSil_data()
    {
        QTest::addColumn<int>("satirSayisi");
        QTest::addColumn<int>("gecerli");
        QTest::addColumn<QStringList>("adlar");
        QTest::addColumn<QStringList>("baslangiclar");
        // The current row afterwards: the same place, now holding the row
        // that moved up, or the new last row; a second deletion takes it.
        QTest::addColumn<int>("sonraki");
        QTest::addColumn<QStringList>("ikinciden");
        QTest::newRow("middle of five") << 5 << 2 << QStringList{"A", "B", "D", "E"}
                                        << QStringList{"1", "3", "10", "15"} << 2 << QStringList{"A", "B", "E"};
        QTest::newRow("last of three") << 3 << 2 << QStringList{"A", "B"} << QStringList{"1", "3"} << 1
                                       << QStringList{"A"};
        QTest::newRow("the only row") << 1 << 0 << QStringList{""} << QStringList{""} << 0 << QStringList{""};
    }

    void satirSil()
    {
        QFETCH(int, satirSayisi);
        QFETCH(int, gecerli);
        QFETCH(QStringList, adlar);
        QFETCH(QStringList, baslangiclar);
        QFETCH(int, sonraki);
        QFETCH(QStringList, ikinciden);
        // Lengths 2, 3, 4, 5, 6: start positions 1, 3, 6, 10, 15.
        QStringList metin{QStringLiteral("60=48=3=T=")};
        for (int i = 0; i < satirSayisi; ++i)
            metin << QStringLiteral("01=01=01=%1=H=D=X=X=[%2]").arg(i + 2, 2, 10, QLatin1Char('0')).arg(QChar('A' + i));
        belgeKur(metin);
        tabloyaTikla(gecerli);
        kisayol(Qt::Key_Delete);
        QCOMPARE(sutun(m_w->belge, SutAlanAdi), adlar);
        QCOMPARE(sutun(m_w->belge, SutBaslangic), baslangiclar);
        QCOMPARE(m_w->tabloModeli->rowCount(), adlar.size());
        QCOMPARE(m_w->belge.Metin, metin);   // the text is not touched
        QCOMPARE(m_w->RzStringGrid1->currentIndex().row(), sonraki);
        QVERIFY(m_w->RzStringGrid1->selectionModel()->isRowSelected(sonraki));
        kisayol(Qt::Key_Delete);
        QCOMPARE(sutun(m_w->belge, SutAlanAdi), ikinciden);
    }

    // "Satır Ekle" appends an empty row and the current row stays the one the
    // user chose, through undo too: a "Satır Sil" after it takes that row,
    // never the appended one. Each row command is one step.
    void satirEkleGecerliSatir_data()
    {
        QTest::addColumn<int>("gecerli");
        QTest::addColumn<QStringList>("hareketler");   // "ekle", "sil", "geri", "yinele"
        QTest::addColumn<QStringList>("adlar");
        QTest::addColumn<int>("sonGecerli");
        QTest::newRow("Ctrl+Insert, Ctrl+Delete: the chosen row goes")
            << 0 << QStringList{"ekle", "sil"} << QStringList{"B", "C", ""} << 0;
        QTest::newRow("Ctrl+Insert, then undo") << 0 << QStringList{"ekle", "geri"} << QStringList{"A", "B", "C"} << 0;
        QTest::newRow("Ctrl+Insert, undo, Ctrl+Delete")
            << 1 << QStringList{"ekle", "geri", "sil"} << QStringList{"A", "C"} << 1;
        QTest::newRow("the last row current, Ctrl+Insert twice, Ctrl+Delete")
            << 2 << QStringList{"ekle", "ekle", "sil"} << QStringList{"A", "B", "", ""} << 2;
        QTest::newRow("Ctrl+Insert, undo, redo, Ctrl+Delete")
            << 0 << QStringList{"ekle", "geri", "yinele", "sil"} << QStringList{"B", "C", ""} << 0;
    }

    void satirEkleGecerliSatir()
    {
        QFETCH(int, gecerli);
        QFETCH(QStringList, hareketler);
        QFETCH(QStringList, adlar);
        QFETCH(int, sonGecerli);
        const QStringList metin{QStringLiteral("60=48=3=T="), QStringLiteral("01=01=01=02=H=D=X=X=[A]"),
                                QStringLiteral("01=01=01=03=H=D=X=X=[B]"), QStringLiteral("01=01=01=04=H=D=X=X=[C]")};
        belgeKur(metin);
        tabloyaTikla(gecerli);
        const int basAdim = m_w->adimlar->index();
        int adimlar = 0;
        for (const QString &h : hareketler) {
            const int once = m_w->tabloModeli->rowCount();
            if (h == QStringLiteral("ekle")) {
                kisayol(Qt::Key_Insert);
                ++adimlar;
                QCOMPARE(m_w->tabloModeli->rowCount(), once + 1);
                // The appended row is empty, and the text is not touched.
                for (int s = 0; s < TabloSutunSayisi; ++s)
                    QCOMPARE(m_w->belge.Satirlar.last()[s], QString());
                QCOMPARE(m_w->belge.Metin, metin);
            } else if (h == QStringLiteral("sil")) {
                kisayol(Qt::Key_Delete);
                ++adimlar;
            } else if (h == QStringLiteral("geri")) {
                m_w->geriAlEylemi->trigger();
                --adimlar;
            } else {
                m_w->yineleEylemi->trigger();
                ++adimlar;
            }
            QCOMPARE(m_w->adimlar->index(), basAdim + adimlar);
            if (h != QStringLiteral("sil"))
                QCOMPARE(m_w->RzStringGrid1->currentIndex().row(), gecerli);
        }
        QCOMPARE(sutun(m_w->belge, SutAlanAdi), adlar);
        QCOMPARE(m_w->RzStringGrid1->currentIndex().row(), sonGecerli);
    }

    // A text pasted into a header field may carry line breaks (a copied
    // spreadsheet cell ends with one); they are dropped, so the saved header
    // stays one line and the file opens again as it was.
    void yapistirma()
    {
        ac(QStringLiteral("ogrenci.fmt"));
        const std::pair<QLineEdit *, QString> alanlar[] = {{m_w->EdtFormAd, QStringLiteral("ŞUBE\r\nLİSTESİ\n")},
                                                          {m_w->EdtTMSayi, QStringLiteral("\n55\r")},
                                                          {m_w->EdtTMYer->lineEdit(), QStringLiteral("SOLDA\n")}};
        for (const auto &[alan, metin] : alanlar) {
            QApplication::clipboard()->setText(metin);
            alan->setFocus();
            alan->selectAll();
            QTest::keyClick(alan, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(m_w->EdtFormAd->text(), QStringLiteral("ŞUBELİSTESİ"));
        QCOMPARE(m_w->belge.EdtTMSayi, QStringLiteral("55"));
        QCOMPARE(m_w->belge.EdtTMYer, QStringLiteral("SOLDA"));
        DosyaDialogu d;
        dosyaSec(&d, QStringLiteral("liste.fmt"));
        QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        QVERIFY(d.goruldu);
        const QByteArray yazilan = dosyaBaytlari(fmtKlasoru() + QStringLiteral("/liste.fmt"));
        QVERIFY2(yazilan.startsWith("55=48=3=T=\xDEUBEL\xDDSTES\xDD\r\n05=14="), yazilan.left(40).constData());
        QCOMPARE(yazilan.count('\n'), 4);

        // A name with a break that another window (the new form dialog) hands
        // over is shown and kept without it too.
        m_w->belge.EdtFormAd = QStringLiteral("YENİ\r\n");
        m_w->belgeyiGoster();
        QCOMPARE(m_w->EdtFormAd->text(), QStringLiteral("YENİ"));
        QCOMPARE(m_w->belge.EdtFormAd, QStringLiteral("YENİ"));
    }

    // A strange file with a line of megabytes (one field's data here) is
    // shown without stalling the window on every repaint.
    void uzunSatir()
    {
        belgeKur({QStringLiteral("60=48=3=T=UZUN"),
                  QStringLiteral("05=14=03=10=H=D=") + QString(5'000'000, u'B') + QStringLiteral("=X=[AD]")});
        QCOMPARE(m_w->belge.Satirlar[0][SutVeri].size(), 5'000'000);
        // What a cell shows is cut to far less than the line: laying out
        // megabytes on every repaint is what would stall the window.
        const QString gosterilen =
            m_w->tabloModeli->data(m_w->tabloModeli->index(0, SutVeri), Qt::DisplayRole).toString();
        QVERIFY(!gosterilen.isEmpty());
        QVERIFY(gosterilen.size() <= 1000);
        QVERIFY(gosterilen.startsWith(QStringLiteral("BBB")));
        m_w->RzStringGrid1->grab();
        QCOMPARE(m_w->belge.Satirlar[0][SutVeri].size(), 5'000'000);   // the document keeps it whole
    }

    // A row dragged by its handle cell lands on the row it is dropped on, a
    // line marks the place while dragging, and the start positions follow.
    // Dragging from any other cell selects rows and moves nothing.
    void satirTasima_data()
    {
        QTest::addColumn<int>("kaynak");
        QTest::addColumn<int>("hedef");
        QTest::addColumn<int>("sutunNo");
        QTest::addColumn<QStringList>("adlar");
        QTest::addColumn<QStringList>("baslangiclar");
        QTest::newRow("last to top") << 3 << 0 << 0 << QStringList{"D", "A", "B", "C"}
                                     << QStringList{"1", "6", "8", "11"};
        QTest::newRow("top to bottom") << 0 << 3 << 0 << QStringList{"B", "C", "D", "A"}
                                       << QStringList{"1", "4", "8", "13"};
        QTest::newRow("one down") << 1 << 2 << 0 << QStringList{"A", "C", "B", "D"}
                                  << QStringList{"1", "3", "7", "10"};
        QTest::newRow("not from the handle") << 3 << 0 << 1 << QStringList{"A", "B", "C", "D"}
                                             << QStringList{"1", "3", "6", "10"};
    }

    void satirTasima()
    {
        QFETCH(int, kaynak);
        QFETCH(int, hedef);
        QFETCH(int, sutunNo);
        QFETCH(QStringList, adlar);
        QFETCH(QStringList, baslangiclar);
        QStringList metin{QStringLiteral("60=48=3=T=")};
        for (int i = 0; i < 4; ++i)
            metin << QStringLiteral("01=01=01=%1=H=D=X=X=[%2]").arg(i + 2, 2, 10, QLatin1Char('0')).arg(QChar('A' + i));
        belgeKur(metin);

        SatirTablosu *tablo = m_w->RzStringGrid1;
        QWidget *alan = tablo->viewport();
        const QPoint bas = hucre(kaynak, sutunNo).center();
        const QPoint son = hucre(hedef, 3).center();
        QTest::mousePress(alan, Qt::LeftButton, {}, bas);
        QTest::mouseMove(alan, (bas + son) / 2);
        QTest::mouseMove(alan, son);
        if (sutunNo == 0)
            QCOMPARE(tablo->hedefSatir(), hedef);   // the drop line is shown there
        QTest::mouseRelease(alan, Qt::LeftButton, {}, son);
        QCOMPARE(tablo->tasinanSatir(), -1);

        QCOMPARE(sutun(m_w->belge, SutAlanAdi), adlar);
        QCOMPARE(sutun(m_w->belge, SutBaslangic), baslangiclar);
        for (int r = 0; r < adlar.size(); ++r)
            QCOMPARE(m_w->tabloModeli->index(r, SutAlanAdi).data().toString(), adlar[r]);
        if (sutunNo == 0)
            QCOMPARE(tablo->currentIndex().row(), hedef);
    }

    // A start cell that is not a number when a row is moved: the error box,
    // and the rows above the failing one keep their new start positions.
    void tasimaHatasi()
    {
        belgeKur({QStringLiteral("60=48=3=T="), QStringLiteral("01=01=01=02=H=D=X=X=[A]"),
                  QStringLiteral("01=01=01=03=H=D=X=X=[B]"), QStringLiteral("01=01=01=04=H=D=X=X=[C]")});
        m_w->belge.Satirlar[1].setHucre(SutUzunluk, QStringLiteral("x"));
        QString mesaj;
        mesajiOku(&mesaj);
        QWidget *alan = m_w->RzStringGrid1->viewport();
        QTest::mousePress(alan, Qt::LeftButton, {}, hucre(0, 0).center());
        QTest::mouseMove(alan, hucre(1, 0).center());
        QTest::mouseRelease(alan, Qt::LeftButton, {}, hucre(1, 0).center());
        QCOMPARE(mesaj, QStringLiteral("'x' is not a valid integer value."));
        QCOMPARE(sutun(m_w->belge, SutAlanAdi), (QStringList{"B", "A", "C"}));
        QCOMPARE(sutun(m_w->belge, SutBaslangic), (QStringList{"1", "1", "6"}));
    }

    // "Yeni Form" leaves the heading row only, empties the TM count and the
    // text, then runs the design command. Its dialog given up, the document
    // is back as it was.
    void yeniForm()
    {
        ac(QStringLiteral("ogrenci.fmt"));
        const QStringList metin = m_w->belge.Metin;
        const QList<TabloSatiri> satirlar = m_w->belge.Satirlar;
        bool tasarimAcildi = false;
        modalBekle<QDialog>([&](QDialog *d) {
            tasarimAcildi = true;
            QCOMPARE(m_w->tabloModeli->rowCount(), 0);
            QCOMPARE(m_w->EdtTMSayi->text(), QString());
            QVERIFY(m_w->belge.Metin.isEmpty());
            d->reject();
        });
        QTest::mouseClick(m_w->SpeedButton1, Qt::LeftButton);
        QVERIFY(tasarimAcildi);
        QCOMPARE(m_w->tabloModeli->rowCount(), 3);
        QCOMPARE(m_w->EdtTMSayi->text(), QStringLiteral("60"));
        QCOMPARE(m_w->belge.Metin, metin);
        QVERIFY(m_w->belge.Satirlar == satirlar);
    }

    // A file whose field line cannot be read: the error box names the file
    // and the line, the rows before it are filled, the failing row has no
    // length, and the line after it has its row too. The start positions go
    // as far as the lengths allow.
    void donusumHatasi()
    {
        QString mesaj;
        mesajiOku(&mesaj);
        ac(QStringLiteral("hatali.fmt"));
        QCOMPARE(mesaj, QStringLiteral("\"%1\" dosyasının 3. satırı okunamadı: '1x' is not a valid integer value.")
                            .arg(fmtKlasoru() + QStringLiteral("/hatali.fmt")));
        QCOMPARE(m_w->tabloModeli->rowCount(), 3);
        QCOMPARE(sutun(m_w->belge, SutAlanAdi), (QStringList{"NUMARA", "BOZUK", "SONRAKİ"}));
        QCOMPARE(sutun(m_w->belge, SutUzunluk), (QStringList{"8", "", "5"}));
        QCOMPARE(sutun(m_w->belge, SutBaslangic), (QStringList{"1", "9", ""}));
        QCOMPARE(m_w->EdtTMYer->currentText(), QStringLiteral("SAĞDA"));
    }

    // The file named on the command line is read before the window shows;
    // a missing or unreadable one is reported and the window opens all the
    // same, without the design window: with an empty document, or with the
    // rows read up to a line that is not readable.
    void baslangicDosyasi_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("satirSayisi");
        QTest::addColumn<QString>("formAdi");
        const QString yok = QStringLiteral("/yok/klasör/form.fmt");
        QTest::newRow("missing file") << yok
                                      << QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(yok)
                                      << 1 << "";
        QTest::newRow("conversion error")
            << Veri + QStringLiteral("/hatali.fmt")
            << QStringLiteral("\"%1/hatali.fmt\" dosyasının 3. satırı okunamadı: '1x' is not a valid integer value.")
                   .arg(Veri)
            << 3 << "DENEME";
    }

    void baslangicDosyasi()
    {
        QFETCH(QString, dosya);
        QFETCH(QString, mesaj);
        QFETCH(int, satirSayisi);
        QFETCH(QString, formAdi);
        m_w = std::make_unique<TMainFrm>();
        m_w->Edit1 = dosya;
        QString gorulen;
        bool pencereGorunuyordu = true;
        modalBekle<QMessageBox>([&](QMessageBox *kutu) {
            gorulen = kutu->text();
            pencereGorunuyordu = m_w->isVisible();
            QTest::mouseClick(kutu->button(QMessageBox::Ok), Qt::LeftButton);
        });
        m_w->show();
        QCOMPARE(gorulen, mesaj);
        QVERIFY(!pencereGorunuyordu);
        QVERIFY(m_w->isVisible());
        QCOMPARE(m_w->tabloModeli->rowCount(), satirSayisi);
        // The form name comes from the file's header into the empty field.
        QCOMPARE(m_w->EdtFormAd->text(), formAdi);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The box of a failed opening names the file and the line with the
    // conversion's own message; the row of the line that stopped it is
    // marked, and its tooltip names the number that could not be read.
    void donusumHatasiSatiri()
    {
        m_w = std::make_unique<TMainFrm>();
        m_w->Edit1 = Veri + QStringLiteral("/hatali.fmt");
        QString gorulen;
        modalBekle<QMessageBox>([&](QMessageBox *kutu) {
            gorulen = kutu->text();
            QTest::mouseClick(kutu->button(QMessageBox::Ok), Qt::LeftButton);
        });
        m_w->show();
        QCOMPARE(gorulen, QStringLiteral("\"%1/hatali.fmt\" dosyasının 3. satırı okunamadı: '1x' is not a valid integer "
                                         "value.")
                              .arg(Veri));
        QTRY_VERIFY(!m_w->tabloModeli->denetleniyor());
        const QString ipucu = m_w->tabloModeli->index(1, SutVeri).data(Qt::ToolTipRole).toString();
        QVERIFY(m_w->tabloModeli->index(1, SutAlanAdi).data(Qt::BackgroundRole).isValid());
        QVERIFY2(ipucu.contains(QStringLiteral("\"BOZUK\" alanı")) && ipucu.contains(QStringLiteral("\"1x\"")),
                 qPrintable(ipucu));
    }

    // A row moved below a row just added (no cell filled yet) raises no
    // error box: the empty row has no characters, the rows after it go on
    // from its start.
    void bosSatirinYanindaTasima()
    {
        belgeKur({QStringLiteral("60=48=3=T=SINAV"), QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]"),
                  QStringLiteral("21=23=12=14=H=D=ABC=X=[AD]")});
        m_w->SatrEkle1Click();
        bool kutuAcildi = false;
        QTimer::singleShot(0, m_w.get(), [&] {
            if (auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                kutuAcildi = true;
                kutu->accept();
            }
        });
        // The first row dragged by its handle to the end, below the empty one.
        QWidget *alan = m_w->RzStringGrid1->viewport();
        const QPoint bas = hucre(0, 0).center();
        const QPoint son = hucre(2, 3).center();
        QTest::mousePress(alan, Qt::LeftButton, {}, bas);
        QTest::mouseMove(alan, (bas + son) / 2);
        QTest::mouseMove(alan, son);
        QTest::mouseRelease(alan, Qt::LeftButton, {}, son);
        QVERIFY(!kutuAcildi);
        QCOMPARE(sutun(m_w->belge, SutAlanAdi), (QStringList{"AD", "", "NUMARA"}));
        QStringList baslangiclar;
        for (const TabloSatiri &h : m_w->belge.Satirlar)
            baslangiclar << h[SutBaslangic];
        QCOMPARE(baslangiclar, (QStringList{"1", "4", "4"}));
    }

    // Rows with problems stand out and carry the problems' texts as their
    // tooltip, both rows of a clash; the marks follow the table through row
    // commands, undo and the header fields.
    void sorunluSatirlar()
    {
        belgeKur({QStringLiteral("60=48=3=T=SINAV"), QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]"),
                  QStringLiteral("10=19=05=06=H=D=0123456789=X=[KİTAPÇIK]"),
                  QStringLiteral("21=23=12=14=H=D=ABC=X=[AD]")});
        const auto isaretli = [this](int r) {
            return m_w->tabloModeli->index(r, SutAlanAdi).data(Qt::BackgroundRole).isValid();
        };
        const auto ipucu = [this](int r) {
            return m_w->tabloModeli->index(r, SutVeri).data(Qt::ToolTipRole).toString();
        };
        // The checks run beside the window; the marks come when they are done.
        QTRY_VERIFY(!m_w->tabloModeli->denetleniyor());
        QVERIFY(isaretli(0));
        QVERIFY(isaretli(1));
        QVERIFY(!isaretli(2));
        QVERIFY2(ipucu(1).contains(QStringLiteral("\"KİTAPÇIK\" alanı, 2. satırdaki \"NUMARA\" alanıyla aynı "
                                                  "kabarcıkları kullanıyor")),
                 qPrintable(ipucu(1)));
        QCOMPARE(ipucu(0), ipucu(1));
        QCOMPARE(ipucu(2), QString());
        // Painted as the model says: the marked row's cell differs from the
        // same column of an unmarked row.
        const QImage resim = m_w->RzStringGrid1->viewport()->grab().toImage();
        const QPoint p1 = hucre(1, SutAlanAdi).topLeft() + QPoint(2, 2);
        const QPoint p2 = hucre(2, SutAlanAdi).topLeft() + QPoint(2, 2);
        QVERIFY(resim.pixel(p1 * resim.devicePixelRatio()) != resim.pixel(p2 * resim.devicePixelRatio()));

        tabloyaTikla(1);
        kisayol(Qt::Key_Delete);   // "Satır Sil"
        QTRY_VERIFY(!m_w->tabloModeli->denetleniyor());
        QVERIFY(!isaretli(0));
        QVERIFY(!isaretli(1));
        kisayol(Qt::Key_Z);        // undone
        QTRY_VERIFY(!m_w->tabloModeli->denetleniyor());
        QVERIFY(isaretli(1));
        QVERIFY(!isaretli(2));

        // Fewer timing-mark rows typed into the header: the last field now
        // reaches past them.
        m_w->EdtTMSayi->selectAll();
        yaz(m_w->EdtTMSayi, QStringLiteral("22"));
        QTRY_VERIFY(!m_w->tabloModeli->denetleniyor());
        QVERIFY(isaretli(2));
        QVERIFY2(ipucu(2).contains(QStringLiteral("\"AD\" alanı formun 22 TM satırının dışına taşıyor")),
                 qPrintable(ipucu(2)));
    }

    // The marks are those of the table shown: a check still running on a
    // table that has since been replaced is not shown, and closing the window
    // while one runs is safe.
    void isaretlerGuncel()
    {
        // A table the checks take a while over: every field clashes with the
        // one before it.
        QStringList buyuk{QStringLiteral("60=48=3=T=BUYUK")};
        for (int i = 0; i < 20000; ++i)
            buyuk << QStringLiteral("05=14=03=10=H=D=0123456789=X=[ALAN%1]").arg(i);
        QSignalSpy basladi(m_w->tabloModeli, &SatirModeli::denetimBasladi);
        belgeKur(buyuk);
        QVERIFY(basladi.wait());   // the check of the big table runs
        belgeKur({QStringLiteral("60=48=3=T=SINAV"), QStringLiteral("21=23=12=14=H=D=ABC=X=[AD]"),
                  QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]"),
                  QStringLiteral("10=19=05=06=H=D=0123456789=X=[KİTAPÇIK]")});
        QTRY_VERIFY(!m_w->tabloModeli->denetleniyor());
        const SatirModeli *model = m_w->tabloModeli;
        QCOMPARE(model->sorunlar().size(), 2);
        QVERIFY(!model->index(0, SutAlanAdi).data(Qt::BackgroundRole).isValid());
        QVERIFY(model->index(1, SutAlanAdi).data(Qt::BackgroundRole).isValid());
        QVERIFY(model->index(2, SutAlanAdi).data(Qt::BackgroundRole).isValid());
        QVERIFY2(model->index(2, SutVeri).data(Qt::ToolTipRole).toString().contains(
                     QStringLiteral("\"KİTAPÇIK\" alanı, 3. satırdaki \"NUMARA\" alanıyla")),
                 qPrintable(model->index(2, SutVeri).data(Qt::ToolTipRole).toString()));

        belgeKur(buyuk);
        QVERIFY(basladi.wait());
        m_w.reset();   // the check runs on over its own copy
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();   // its end reaches nothing that is gone
    }

    // A row many others clash with shows a screenful of them in its tooltip,
    // in line order, and counts the rest; a row with warnings only is
    // yellow, one with an error red.
    void cokSorunluSatir()
    {
        QStringList satirlar{QStringLiteral("60=48=3=T=SINAV"),
                             QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]")};
        for (int i = 0; i < 12; ++i)
            satirlar << QStringLiteral("05=14=03=10=H=D=0123456789=X=[ALAN%1]").arg(i);
        satirlar << QStringLiteral("30=30=20=22=H=Y=ABC=X=[ALAN0]");   // only its name again
        belgeKur(satirlar);
        QTRY_VERIFY(!m_w->tabloModeli->denetleniyor());
        const auto ipucu = [this](int r) {
            return m_w->tabloModeli->index(r, SutVeri).data(Qt::ToolTipRole).toString().split(u'\n');
        };
        const auto renk = [this](int r) {
            return m_w->tabloModeli->index(r, SutAlanAdi).data(Qt::BackgroundRole).value<QBrush>().color();
        };

        const QStringList ilk = ipucu(0);
        QCOMPARE(ilk.size(), 11);
        for (int i = 0; i < 10; ++i)
            QVERIFY2(ilk[i].startsWith(QStringLiteral("\"ALAN%1\" alanı, 2. satırdaki \"NUMARA\" alanıyla").arg(i)),
                     qPrintable(ilk[i]));
        QCOMPARE(ilk.last(), QStringLiteral("… ve 2 sorun daha"));
        QCOMPARE(renk(0), QColor(255, 205, 205));

        // The name's first field has its clash and the warning of the later one.
        const QStringList ikinci = ipucu(1);
        QCOMPARE(ikinci.size(), 2);
        QCOMPARE(renk(1), QColor(255, 205, 205));
        QCOMPARE(ipucu(13).size(), 1);
        QCOMPARE(renk(13), QColor(255, 243, 196));
        QCOMPARE(m_w->tabloModeli->sorunlar().size(), 14);
    }

    // A save of a document with problems asks once, before anything is
    // written, with the list: "Vazgeç" writes nothing (the file on disk and
    // the work stay as they were), "Yine de kaydet" writes what an ordinary
    // save writes. A header whose numbers spill out of their places is named
    // with what the save would turn it into.
    void sorunluKayit_data()
    {
        QTest::addColumn<QByteArray>("dosya");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<bool>("yineDe");
        QTest::addColumn<QString>("anilan");
        QTest::addColumn<QByteArray>("yazilan");
        const QByteArray cakisan("60=48=3=T=SINAV\r\n05=14=03=10=H=D=0123456789=X=[NUMARA]\r\n"
                                 "10=19=05=06=H=D=0123456789=X=[KITAPCIK]\r\n");
        const QString cakisma = QStringLiteral("\"KITAPCIK\" alanı, 2. satırdaki \"NUMARA\" alanıyla");
        const QByteArray tasan("9999=9999=3=T=X\r\n");
        const QString baslik =
            QStringLiteral("Başlık kaydedildiğinde değişir: \"9999=9999=3=T=X\" yerine \"99=9==3=D=3=T=X\" yazılır");
        QTest::newRow("Kaydet, Vazgeç") << cakisan << "Kaydet" << false << cakisma << QByteArray();
        QTest::newRow("Kaydet, Yine de kaydet") << cakisan << "Kaydet" << true << cakisma << cakisan;
        QTest::newRow("Ctrl+S, Vazgeç") << cakisan << "Ctrl+S" << false << cakisma << QByteArray();
        QTest::newRow("closing, Kaydet, Vazgeç") << cakisan << "kapat" << false << cakisma << QByteArray();
        QTest::newRow("header, Ctrl+S, Vazgeç") << tasan << "Ctrl+S" << false << baslik << QByteArray();
        QTest::newRow("header, Ctrl+S, Yine de kaydet")
            << tasan << "Ctrl+S" << true << baslik << QByteArray("99=9==3=D=3=T=X\r\n");
    }

    void sorunluKayit()
    {
        QFETCH(QByteArray, dosya);
        QFETCH(QString, yol);
        QFETCH(bool, yineDe);
        QFETCH(QString, anilan);
        QFETCH(QByteArray, yazilan);
        const QString ad = fmtKlasoru() + QStringLiteral("/form.fmt");
        QVERIFY(dosyayaYaz(ad, dosya));
        DosyaDialogu acma;
        dosyaSec(&acma, QStringLiteral("form.fmt"));
        QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
        QVERIFY(acma.goruldu);
        // What is on disk from now on tells whether the save wrote.
        const QByteArray eski("ESKİ");
        QVERIFY(dosyayaYaz(ad, eski));

        QStringList sorulan;
        sorunluKayitCevapla(&sorulan, yineDe);
        DosyaDialogu kayit;
        // "Kaydet" writes where its dialog says: a new file.
        const QString hedef = yol == "Kaydet" ? fmtKlasoru() + QStringLiteral("/yeni.FMT") : ad;
        if (yol == "Kaydet") {
            dosyaSec(&kayit, QStringLiteral("yeni"));
            QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        } else if (yol == "Ctrl+S") {
            m_w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
            QTest::keyClick(m_w.get(), Qt::Key_S, Qt::ControlModifier);
        } else {
            kisayol(Qt::Key_Insert);   // unsaved work: a row appended
            m_w->close();
            QVERIFY(m_w->isVisible());
        }
        QCOMPARE(sorulan.size(), 1);
        QVERIFY2(sorulan.first().contains(anilan), qPrintable(sorulan.first()));
        // Asked before the save dialog: given up, there is none.
        QCOMPARE(kayit.goruldu, yineDe && yol == "Kaydet");
        QCOMPARE(dosyaBaytlari(hedef), yineDe ? yazilan : hedef == ad ? eski : QByteArray("<missing>"));
        if (hedef != ad)
            QCOMPARE(dosyaBaytlari(ad), eski);
    }

    // A file with an empty line, or a line of spaces, among its field lines:
    // the open names the file and the line, every line is in the table and
    // the row of the stopping line is marked. Every way of saving asks before
    // it writes the file without lines it had or with them changed: "Vazgeç"
    // leaves the file byte for byte as it was and says nothing was saved,
    // "Yine de kaydet" writes what the table composes. A well-formed file is
    // saved without a question.
    void bosSatirliDosya_data()
    {
        QTest::addColumn<QByteArray>("dosya");
        QTest::addColumn<int>("hataSatiri");
        QTest::addColumn<QString>("hucre");
        QTest::addColumn<QStringList>("adlar");
        QTest::addColumn<int>("isaretli");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<bool>("yineDe");
        QTest::addColumn<QString>("anilan");
        QTest::addColumn<QByteArray>("yazilan");
        const QByteArray h("60=48=3=T=SINAV\r\n");
        const QByteArray a("05=14=03=10=H=D=0123456789=X=[NUMARA]\r\n");
        const QByteArray b("21=23=12=14=H=D=ABC=X=[AD]\r\n");
        const QByteArray bos("\r\n");
        const QByteArray bosSatirMetni("====H===X=[]\r\n");
        const QByteArray bosluklar = QByteArray(20, ' ') + "\r\n";
        const QString hepsi = QStringLiteral("Kaydedildiğinde 3 alan satırının hepsi kaybolur");
        const QString okunamaz = QStringLiteral("Bu satır açılırken okunamıyor");
        const QStringList ilkBos{"", "NUMARA", "AD"};
        QTest::newRow("empty line first, Ctrl+S, Vazgeç")
            << h + bos + a + b << 2 << "" << ilkBos << 0 << "Ctrl+S" << false << hepsi << QByteArray();
        QTest::newRow("empty line first, Kaydet, Yine de kaydet")
            << h + bos + a + b << 2 << "" << ilkBos << 0 << "Kaydet" << true << hepsi << h;
        QTest::newRow("empty line first, closing, Vazgeç")
            << h + bos + a + b << 2 << "" << ilkBos << 0 << "kapat" << false << hepsi << QByteArray();
        QTest::newRow("empty line in the middle, Ctrl+S, Vazgeç")
            << h + a + bos + b << 3 << "" << QStringList{"NUMARA", "", "AD"} << 1 << "Ctrl+S" << false << okunamaz
            << QByteArray();
        QTest::newRow("empty line in the middle, Farklı Kaydet, Yine de kaydet")
            << h + a + bos + b << 3 << "" << QStringList{"NUMARA", "", "AD"} << 1 << "Farklı Kaydet" << true
            << okunamaz << h + a + bosSatirMetni + b;
        QTest::newRow("empty line last, Farklı Kaydet, Vazgeç")
            << h + a + b + bos << 4 << "" << QStringList{"NUMARA", "AD", ""} << 2 << "Farklı Kaydet" << false
            << okunamaz << QByteArray();
        QTest::newRow("empty line last, Ctrl+S, Yine de kaydet")
            << h + a + b + bos << 4 << "" << QStringList{"NUMARA", "AD", ""} << 2 << "Ctrl+S" << true << okunamaz
            << h + a + b + bosSatirMetni;
        QTest::newRow("line of spaces first, Ctrl+S, Vazgeç")
            << h + bosluklar + a + b << 2 << "  " << ilkBos << 0 << "Ctrl+S" << false << okunamaz << QByteArray();
        QTest::newRow("line of spaces first, Kaydet, Yine de kaydet")
            << h + bosluklar + a + b << 2 << "  " << ilkBos << 0 << "Kaydet" << true << okunamaz
            << h + "  =  =  =  =H= ==X=[]\r\n" + a + b;
        QTest::newRow("only an empty line, Ctrl+S, Vazgeç")
            << h + bos << 2 << "" << QStringList{""} << -1 << "Ctrl+S" << false
            << QStringLiteral("Açılan dosyada 1 alan satırı vardı; kaydedilirse 0 alan satırı yazılır") << QByteArray();
        QTest::newRow("only an empty line, Ctrl+S, Yine de kaydet")
            << h + bos << 2 << "" << QStringList{""} << -1 << "Ctrl+S" << true
            << QStringLiteral("Açılan dosyada 1 alan satırı vardı") << h;
        QTest::newRow("well-formed, Ctrl+S") << h + a + b << 0 << "" << QStringList{"NUMARA", "AD"} << -1 << "Ctrl+S"
                                             << false << "" << h + a + b;
        QTest::newRow("well-formed, Kaydet") << h + a + b << 0 << "" << QStringList{"NUMARA", "AD"} << -1 << "Kaydet"
                                             << false << "" << h + a + b;
    }

    void bosSatirliDosya()
    {
        QFETCH(QByteArray, dosya);
        QFETCH(int, hataSatiri);
        QFETCH(QString, hucre);
        QFETCH(QStringList, adlar);
        QFETCH(int, isaretli);
        QFETCH(QString, yol);
        QFETCH(bool, yineDe);
        QFETCH(QString, anilan);
        QFETCH(QByteArray, yazilan);
        const QString ad = fmtKlasoru() + QStringLiteral("/form.fmt");
        QVERIFY(dosyayaYaz(ad, dosya));
        QString mesaj;
        if (hataSatiri > 0)
            mesajiOku(&mesaj);
        DosyaDialogu acma;
        dosyaSec(&acma, QStringLiteral("form.fmt"));
        QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
        QVERIFY(acma.goruldu);
        if (hataSatiri > 0)
            QCOMPARE(mesaj, QStringLiteral("\"%1\" dosyasının %2. satırı okunamadı: '%3' is not a valid integer value.")
                                .arg(ad)
                                .arg(hataSatiri)
                                .arg(hucre));
        QCOMPARE(sutun(m_w->belge, SutAlanAdi), adlar);
        QCOMPARE(m_w->tabloModeli->rowCount(), adlar.size());
        QTRY_VERIFY(!m_w->tabloModeli->denetleniyor());
        if (isaretli >= 0)
            QVERIFY(m_w->tabloModeli->index(isaretli, SutAlanAdi).data(Qt::BackgroundRole).isValid());
        else
            QCOMPARE(m_w->tabloModeli->sorunlar().size(), 0);

        QStringList sorulan;
        sorunluKayitCevapla(&sorulan, yineDe);
        DosyaDialogu kayit;
        // "Kaydet" and "Farklı Kaydet" write where their dialog says: a new file.
        const bool yeniDosya = yol == "Kaydet" || yol == "Farklı Kaydet";
        const QString hedef = yeniDosya ? fmtKlasoru() + QStringLiteral("/yeni.FMT") : ad;
        if (yeniDosya)
            dosyaSec(&kayit, QStringLiteral("yeni"));
        if (yol == "Kaydet") {
            QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        } else if (yol == "Farklı Kaydet") {
            m_w->farkliKaydetEylemi->trigger();
        } else if (yol == "Ctrl+S") {
            m_w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
            QTest::keyClick(m_w.get(), Qt::Key_S, Qt::ControlModifier);
        } else {
            // The window closes without a word while nothing is unsaved;
            // the name typed makes work to save.
            yaz(m_w->EdtFormAd, QStringLiteral("SINAV"));
            m_w->close();
            QCOMPARE(m_w->isVisible(), !yineDe);
        }
        QCOMPARE(sorulan.size(), anilan.isEmpty() ? 0 : 1);
        if (!anilan.isEmpty())
            QVERIFY2(sorulan.first().contains(anilan), qPrintable(sorulan.first()));
        const bool yazildi = anilan.isEmpty() || yineDe;
        // Asked before the save dialog: given up, there is none.
        QCOMPARE(kayit.goruldu, yeniDosya && yazildi);
        QCOMPARE(dosyaBaytlari(hedef), yazildi ? yazilan : hedef == ad ? dosya : QByteArray("<missing>"));
        if (hedef != ad)
            QCOMPARE(dosyaBaytlari(ad), dosya);
        const QString durum = m_w->durumCubugu->currentMessage();
        if (yazildi)
            QCOMPARE(durum, QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(QFileInfo(hedef).absoluteFilePath()));
        else
            QVERIFY2(!durum.startsWith(QStringLiteral("Kaydedildi")), qPrintable(durum));
        // Given up, the name typed is still unsaved work.
        if (yol == "kapat")
            QCOMPARE(m_w->adimlar->isClean(), yazildi);
    }

    // A design opened over a table whose first row is an empty line has no
    // field to show, and its write-back leaves the table empty: the save
    // after it still asks, counting against the file as it was opened, and
    // "Vazgeç" keeps the file as it is.
    void tasarimdanSonraKayit()
    {
        const QByteArray dosya("60=48=3=T=SINAV\r\n\r\n05=14=03=10=H=D=0123456789=X=[NUMARA]\r\n"
                               "21=23=12=14=H=D=ABC=X=[AD]\r\n");
        const QString ad = fmtKlasoru() + QStringLiteral("/form.fmt");
        QVERIFY(dosyayaYaz(ad, dosya));
        QString mesaj;
        mesajiOku(&mesaj);
        DosyaDialogu acma;
        dosyaSec(&acma, QStringLiteral("form.fmt"));
        QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
        QVERIFY(mesaj.contains(QStringLiteral("2. satırı okunamadı")));
        QCOMPARE(m_w->tabloModeli->rowCount(), 3);

        bool tasarimAcildi = false;
        modalBekle<QDialog>([&tasarimAcildi](QDialog *d) {
            tasarimAcildi = true;
            d->close();
        });
        QTest::mouseClick(m_w->SpeedButton2, Qt::LeftButton);
        QVERIFY(tasarimAcildi);
        QCOMPARE(m_w->tabloModeli->rowCount(), 0);

        QStringList sorulan;
        sorunluKayitCevapla(&sorulan, false);
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        QTest::keyClick(m_w.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(sorulan.size(), 1);
        QVERIFY2(sorulan.first().contains(
                     QStringLiteral("Açılan dosyada 3 alan satırı vardı; kaydedilirse 0 alan satırı yazılır")),
                 qPrintable(sorulan.first()));
        QCOMPARE(dosyaBaytlari(ad), dosya);
        QVERIFY(!m_w->adimlar->isClean());
    }

    // A row just appended and dragged on top of a well-formed form leaves
    // the first row without a start row, and a save would write no field
    // line at all: the row is marked with that, and the save asks before it
    // writes the header alone.
    void bosSatirUsteTasininca()
    {
        const QByteArray dosya("60=48=3=T=SINAV\r\n05=14=03=10=H=D=0123456789=X=[NUMARA]\r\n"
                               "21=23=12=14=H=D=ABC=X=[AD]\r\n");
        const QString ad = fmtKlasoru() + QStringLiteral("/form.fmt");
        QVERIFY(dosyayaYaz(ad, dosya));
        DosyaDialogu acma;
        dosyaSec(&acma, QStringLiteral("form.fmt"));
        QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
        kisayol(Qt::Key_Insert);   // "Satır Ekle"
        QWidget *alan = m_w->RzStringGrid1->viewport();
        const QPoint bas = hucre(2, 0).center();
        const QPoint son = hucre(0, 3).center();
        QTest::mousePress(alan, Qt::LeftButton, {}, bas);
        QTest::mouseMove(alan, (bas + son) / 2);
        QTest::mouseMove(alan, son);
        QTest::mouseRelease(alan, Qt::LeftButton, {}, son);
        QCOMPARE(sutun(m_w->belge, SutAlanAdi), (QStringList{"", "NUMARA", "AD"}));
        QTRY_VERIFY(!m_w->tabloModeli->denetleniyor());
        const QString ipucu = m_w->tabloModeli->index(0, SutVeri).data(Qt::ToolTipRole).toString();
        QVERIFY2(ipucu.contains(QStringLiteral("Kaydedildiğinde 3 alan satırının hepsi kaybolur")), qPrintable(ipucu));

        QStringList sorulan;
        sorunluKayitCevapla(&sorulan, false);
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        QTest::keyClick(m_w.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(sorulan.size(), 1);
        QVERIFY2(sorulan.first().contains(QStringLiteral("Kaydedildiğinde 3 alan satırının hepsi kaybolur")),
                 qPrintable(sorulan.first()));
        QCOMPARE(dosyaBaytlari(ad), dosya);
        QVERIFY(!m_w->adimlar->isClean());
    }

    // A table of 100 000 rows can be shown, dragged in and deleted from, with
    // the start positions right afterwards (its speed is a benchmark figure).
    void buyukTablo()
    {
        QStringList metin{QStringLiteral("60=48=3=T=BÜYÜK")};
        for (int i = 0; i < 100000; ++i)
            metin << QStringLiteral("05=14=03=10=H=D=0123456789=X=[ALAN%1]").arg(i);
        belgeKur(metin);
        SatirTablosu *tablo = m_w->RzStringGrid1;
        tablo->scrollToBottom();
        QCoreApplication::processEvents();
        const int son = m_w->tabloModeli->rowCount() - 1;
        QWidget *alan = tablo->viewport();
        QTest::mousePress(alan, Qt::LeftButton, {}, hucre(son, 0).center());
        QTest::mouseMove(alan, hucre(son - 3, 0).center());
        QTest::mouseRelease(alan, Qt::LeftButton, {}, hucre(son - 3, 0).center());
        tabloyaTikla(son);
        kisayol(Qt::Key_Delete);
        QCOMPARE(m_w->tabloModeli->rowCount(), 99999);
        QCOMPARE(m_w->belge.Satirlar[son - 3][SutAlanAdi], QStringLiteral("ALAN99999"));
        QCOMPARE(m_w->belge.Satirlar[son - 3][SutBaslangic], QString::number(1 + 8 * (son - 3)));
    }

    // ---- Menus, status bar, recent files, editing in place -------------

    // Every widget of the fixed window keeps its place on the panel
    // below the menu bar.
    void belirtilenYerler_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QRect>("yer");
        QTest::newRow("Yeni Form") << "SpeedButton1" << QRect(612, 6, 66, 66);
        QTest::newRow("Tasarım") << "SpeedButton2" << QRect(612, 85, 66, 66);
        QTest::newRow("FMT Aç") << "SpeedButton3" << QRect(612, 164, 66, 66);
        QTest::newRow("Kaydet") << "BitBtn1" << QRect(612, 243, 66, 66);
        QTest::newRow("Kapat") << "BitBtn2" << QRect(612, 322, 66, 66);
        QTest::newRow("panel") << "Panel1" << QRect(2, 1, 607, 27);
        QTest::newRow("tablo") << "RzStringGrid1" << QRect(0, 28, 609, 368);
    }

    void belirtilenYerler()
    {
        QFETCH(QString, ad);
        QFETCH(QRect, yer);
        const std::pair<QString, QWidget *> bilesenler[] = {
            {QStringLiteral("SpeedButton1"), m_w->SpeedButton1}, {QStringLiteral("SpeedButton2"), m_w->SpeedButton2},
            {QStringLiteral("SpeedButton3"), m_w->SpeedButton3}, {QStringLiteral("BitBtn1"), m_w->BitBtn1},
            {QStringLiteral("BitBtn2"), m_w->BitBtn2},           {QStringLiteral("Panel1"), m_w->Panel1},
            {QStringLiteral("RzStringGrid1"), m_w->RzStringGrid1}};
        QWidget *w = nullptr;
        for (const auto &[isim, bilesen] : bilesenler)
            if (isim == ad)
                w = bilesen;
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), m_w->govde);
        QCOMPARE(w->geometry(), yer);
        // On screen, below the menu bar by its height and nothing else.
        QCOMPARE(w->mapTo(m_w.get(), QPoint()), yer.topLeft() + QPoint(0, m_w->menuCubugu->height()));
    }

    // Each command sits in its menu with its key: the desktop's standard
    // keys where the window has none of its own, its own ones kept.
    static QKeySequence standart(QKeySequence::StandardKey anahtar, const QKeySequence &yedek)
    {
        const QKeySequence tus(anahtar);
        return tus.isEmpty() ? yedek : tus;
    }

    void menuKisayollari_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QKeySequence>("tus");
        QTest::newRow("Yeni Form") << "yeni" << "&Dosya" << standart(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
        QTest::newRow("Aç") << "ac" << "&Dosya" << standart(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
        QTest::newRow("Kaydet") << "kaydet" << "&Dosya" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("Farklı Kaydet") << "farkli" << "&Dosya" << standart(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QTest::newRow("Bilgileri Kaydet") << "bilgiler" << "&Dosya" << QKeySequence(Qt::CTRL | Qt::Key_B);
        QTest::newRow("PDF") << "pdf" << "&Dosya" << QKeySequence();
        QTest::newRow("Yazdır") << "yazdir" << "&Dosya" << standart(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
        QTest::newRow("Çıkış") << "cikis" << "&Dosya" << standart(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
        QTest::newRow("Geri Al") << "geriAl" << "D&üzen" << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::newRow("Yinele") << "yinele" << "D&üzen" << QKeySequence(Qt::CTRL | Qt::Key_Y);
        QTest::newRow("Satır Ekle") << "satirEkle" << "D&üzen" << QKeySequence(Qt::CTRL | Qt::Key_Insert);
        QTest::newRow("Satır Sil") << "satirSil" << "D&üzen" << QKeySequence(Qt::CTRL | Qt::Key_Delete);
        QTest::newRow("Tasarım") << "tasarim" << "&Görünüm" << QKeySequence(Qt::CTRL | Qt::Key_T);
        QTest::newRow("Okuyucu Çıktısı") << "okuyucu" << "&Görünüm" << QKeySequence();
        QTest::newRow("Yardım") << "yardim" << "&Yardım" << QKeySequence();
        QTest::newRow("Hakkında") << "hakkinda" << "&Yardım" << QKeySequence();
    }

    void menuKisayollari()
    {
        QFETCH(QString, eylem);
        QFETCH(QString, menu);
        QFETCH(QKeySequence, tus);
        const QHash<QString, QAction *> eylemler = {
            {QStringLiteral("yeni"), m_w->yeniEylemi},          {QStringLiteral("ac"), m_w->acEylemi},
            {QStringLiteral("kaydet"), m_w->hizliKaydetEylemi}, {QStringLiteral("farkli"), m_w->farkliKaydetEylemi},
            {QStringLiteral("bilgiler"), m_w->BilgileriKaydet1}, {QStringLiteral("pdf"), m_w->pdfEylemi},
            {QStringLiteral("yazdir"), m_w->yazdirEylemi},      {QStringLiteral("cikis"), m_w->cikisEylemi},
            {QStringLiteral("geriAl"), m_w->geriAlEylemi},      {QStringLiteral("yinele"), m_w->yineleEylemi},
            {QStringLiteral("satirEkle"), m_w->SatrEkle1},      {QStringLiteral("satirSil"), m_w->SatrSil1},
            {QStringLiteral("tasarim"), m_w->tasarimEylemi},    {QStringLiteral("okuyucu"), m_w->okuyucuEylemi},
            {QStringLiteral("yardim"), m_w->yardimEylemi},      {QStringLiteral("hakkinda"), m_w->hakkindaEylemi}};
        QAction *a = eylemler.value(eylem);
        QVERIFY(a);
        QMenu *bulunan = nullptr;
        for (QAction *ust : m_w->menuCubugu->actions())
            if (QMenu *m = QMenu::menuInAction(ust); m && ust->text() == menu)
                bulunan = m;
        QVERIFY2(bulunan, qPrintable(menu));
        QVERIFY(bulunan->actions().contains(a));
        QCOMPARE(a->shortcut(), tus);
        QVERIFY(!a->text().isEmpty());

        // No key is claimed twice: an ambiguous key runs nothing.
        QHash<QKeySequence, QAction *> kimde;
        for (QAction *b : m_w->findChildren<QAction *>())
            for (const QKeySequence &k : b->shortcuts()) {
                QVERIFY2(!kimde.contains(k) || kimde.value(k) == b, qPrintable(k.toString()));
                kimde.insert(k, b);
            }
    }

    // The keys run their commands from anywhere in the window.
    void menuKomutlari_data()
    {
        QTest::addColumn<QKeySequence>("tus");
        QTest::addColumn<QString>("gorulen");   // the window the command opened, or "kapandı"
        QTest::newRow("Ctrl+N") << standart(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)) << "TFrmilkSatir";
        QTest::newRow("Ctrl+T") << QKeySequence(Qt::CTRL | Qt::Key_T) << "TFrmDesign";
        QTest::newRow("Ctrl+O") << standart(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)) << "QFileDialog açma";
        QTest::newRow("Ctrl+Shift+S") << standart(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)) << "QFileDialog kayıt";
        QTest::newRow("Ctrl+Q") << standart(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)) << "kapandı";
    }

    void menuKomutlari()
    {
        QFETCH(QKeySequence, tus);
        QFETCH(QString, gorulen);
        ac(QStringLiteral("ogrenci.fmt"));
        QString acilan;
        auto *t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [&acilan] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            auto *kutu = qobject_cast<QMessageBox *>(d);
            if (kutu && kutu->objectName() == QStringLiteral("sorunluKayit")) {
                for (QAbstractButton *b : kutu->buttons())
                    if (b->text() == QStringLiteral("Yine de kaydet"))
                        b->click();
                return;
            }
            acilan = QString::fromLatin1(d->metaObject()->className());
            if (auto *f = qobject_cast<QFileDialog *>(d))
                acilan += f->acceptMode() == QFileDialog::AcceptOpen ? QStringLiteral(" açma") : QStringLiteral(" kayıt");
            d->reject();
        });
        t->start();
        m_bekleyenler << t;
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        QTest::keySequence(m_w.get(), tus);
        if (gorulen == QStringLiteral("kapandı"))
            QVERIFY(!m_w->isVisible());
        else
            QCOMPARE(acilan, gorulen);
    }

    // Undo and redo name the step; the status bar says what was done or
    // taken back.
    void geriAlAdlari()
    {
        QVERIFY(!m_w->geriAlEylemi->isEnabled());
        kisayol(Qt::Key_Insert);
        QCOMPARE(m_w->geriAlEylemi->text(), QStringLiteral("&Geri Al: Satır ekle"));
        QVERIFY(m_w->geriAlEylemi->isEnabled());
        QVERIFY(!m_w->yineleEylemi->isEnabled());
        QCOMPARE(m_w->durumCubugu->currentMessage(), QStringLiteral("Satır ekle"));
        m_w->geriAlEylemi->trigger();
        QCOMPARE(m_w->tabloModeli->rowCount(), 1);
        QCOMPARE(m_w->yineleEylemi->text(), QStringLiteral("&Yinele: Satır ekle"));
        QVERIFY(!m_w->geriAlEylemi->isEnabled());
        QCOMPARE(m_w->durumCubugu->currentMessage(), QStringLiteral("Geri alındı: Satır ekle"));
    }

    // The files opened and saved last, the latest first, eight at most,
    // each once; kept for the next run; the menu lists and opens them.
    void sonAcilanlar()
    {
        const auto yol = [this](int i) {
            return QFileInfo(fmtKlasoru() + QStringLiteral("/f%1.fmt").arg(i)).absoluteFilePath();
        };
        for (int i = 0; i < 10; ++i)
            fiksturKopyala(QStringLiteral("ogrenci.fmt"), QStringLiteral("f%1.fmt").arg(i));
        QVERIFY(m_w->sonAcilanlar().isEmpty());
        DosyaDialogu d;
        dosyaSec(&d, QStringLiteral("f0.fmt"));
        QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
        QCOMPARE(m_w->sonAcilanlar(), QStringList{yol(0)});
        for (int i = 1; i < 10; ++i)
            m_w->sonAcilaniAc(yol(i));
        QStringList beklenen;
        for (int i = 9; i >= 2; --i)
            beklenen << yol(i);
        QCOMPARE(m_w->sonAcilanlar(), beklenen);

        // Opened again: to the top, not twice.
        m_w->sonAcilaniAc(yol(5));
        beklenen.removeAll(yol(5));
        beklenen.prepend(yol(5));
        QCOMPARE(m_w->sonAcilanlar(), beklenen);
        QCOMPARE(m_w->dosyaEtiketi->text(), QStringLiteral("f5.fmt"));

        // The menu, built as it opens: numbered names; an entry opens its file.
        emit m_w->sonAcilanlarMenusu->aboutToShow();
        const QList<QAction *> girdiler = m_w->sonAcilanlarMenusu->actions();
        QVERIFY(girdiler.size() >= 8);
        QCOMPARE(girdiler[0]->text(), QStringLiteral("&1 f5.fmt"));
        QCOMPARE(girdiler[1]->text(), QStringLiteral("&2 f9.fmt"));
        girdiler[1]->trigger();
        QCOMPARE(m_w->dosyaEtiketi->text(), QStringLiteral("f9.fmt"));
        QCOMPARE(m_w->sonAcilanlar().first(), yol(9));

        // A file saved under a new name goes on top as well.
        QStringList sorulan;
        sorunluKayitCevapla(&sorulan, true);
        DosyaDialogu k;
        dosyaSec(&k, QStringLiteral("yeni.fmt"));
        m_w->farkliKaydetEylemi->trigger();
        QVERIFY(k.goruldu);
        QCOMPARE(m_w->sonAcilanlar().first(), QFileInfo(fmtKlasoru() + QStringLiteral("/yeni.fmt")).absoluteFilePath());
        QCOMPARE(m_w->sonAcilanlar().size(), TMainFrm::EnFazlaSonAcilan);

        // The next run finds the same list.
        TMainFrm sonraki;
        QCOMPARE(sonraki.sonAcilanlar(), m_w->sonAcilanlar());
    }

    // A file of the list that is gone is said so and leaves the list; the
    // document open stays as it is.
    void sonAcilanYok()
    {
        fiksturKopyala(QStringLiteral("ogrenci.fmt"), QStringLiteral("gidecek.fmt"));
        fiksturKopyala(QStringLiteral("ogrenci.fmt"), QStringLiteral("kalan.fmt"));
        const QString gidecek = QFileInfo(fmtKlasoru() + QStringLiteral("/gidecek.fmt")).absoluteFilePath();
        const QString kalan = QFileInfo(fmtKlasoru() + QStringLiteral("/kalan.fmt")).absoluteFilePath();
        m_w->sonAcilaniAc(gidecek);
        m_w->sonAcilaniAc(kalan);
        QCOMPARE(m_w->sonAcilanlar(), (QStringList{kalan, gidecek}));
        yaz(m_w->EdtFormAd, QStringLiteral("YAZILAN"));
        QVERIFY(QFile::remove(gidecek));

        QString mesaj;
        mesajiOku(&mesaj);
        m_w->sonAcilaniAc(gidecek);
        QVERIFY2(mesaj.contains(QStringLiteral("gidecek.fmt")), qPrintable(mesaj));
        QCOMPARE(m_w->sonAcilanlar(), QStringList{kalan});
        QCOMPARE(m_w->dosyaEtiketi->text(), QStringLiteral("kalan.fmt"));
        QCOMPARE(m_w->EdtFormAd->text(), QStringLiteral("YAZILAN"));
    }

    // The status bar names the file and marks unsaved work as the history's
    // clean state says; a save is confirmed; the caption never changes.
    void durumCubugu()
    {
        const QString baslik = m_w->windowTitle();
        QCOMPARE(m_w->dosyaEtiketi->text(), QStringLiteral("Kaydedilmemiş form"));
        QVERIFY(!m_w->kayitEtiketi->isVisible());
        ac(QStringLiteral("ogrenci.fmt"));
        QCOMPARE(m_w->dosyaEtiketi->text(), QStringLiteral("ogrenci.fmt"));
        QVERIFY(!m_w->kayitEtiketi->isVisible());

        yaz(m_w->EdtFormAd, QStringLiteral("SINAV"));
        QVERIFY(m_w->kayitEtiketi->isVisible());
        QVERIFY(!m_w->kayitEtiketi->text().isEmpty());
        // Taken back to where the file was: nothing unsaved.
        m_w->geriAlEylemi->trigger();
        QVERIFY(!m_w->kayitEtiketi->isVisible());
        m_w->yineleEylemi->trigger();
        QVERIFY(m_w->kayitEtiketi->isVisible());

        QStringList sorulan;
        sorunluKayitCevapla(&sorulan, true);
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        QTest::keySequence(m_w.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
        const QString dosya = QFileInfo(fmtKlasoru() + QStringLiteral("/ogrenci.fmt")).absoluteFilePath();
        QCOMPARE(m_w->durumCubugu->currentMessage(),
                 QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(dosya));
        QVERIFY(!m_w->kayitEtiketi->isVisible());
        QCOMPARE(m_w->windowTitle(), baslik);
    }

    // A new row is filled in where it is: Ctrl+Insert appends it (the
    // current row stays), a click on its name and typing fill it; a double
    // click edits any cell a field is typed into. Each edit is one step, and
    // the length and the starts follow the numbers.
    void satirYerindeDuzenleme()
    {
        ac(QStringLiteral("ogrenci.fmt"));
        SatirTablosu *tablo = m_w->RzStringGrid1;
        kisayol(Qt::Key_Insert);
        QCOMPARE(m_w->tabloModeli->rowCount(), 4);
        QCOMPARE(tablo->currentIndex().row(), 0);
        QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {}, hucre(3, SutAlanAdi).center());
        QCOMPARE(tablo->currentIndex(), m_w->tabloModeli->index(3, SutAlanAdi));

        QTest::keyClick(tablo, Qt::Key_Y);
        auto *duzenleyici = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(duzenleyici);
        QTest::keyClicks(duzenleyici, QStringLiteral("ENI"));
        QTest::keyClick(duzenleyici, Qt::Key_Return);
        // The editor hands its text over once the key is done with.
        QTRY_COMPARE(m_w->belge.Satirlar[3][SutAlanAdi], QStringLiteral("yENI"));
        QCOMPARE(m_w->adimlar->undoText(), QStringLiteral("Hücre düzenle"));

        // The first field's end column from 10 to 12: its length 8 becomes 10.
        // A double click is a press and release, then the second press.
        QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {}, hucre(0, SutSonSutun).center());
        QTest::mouseDClick(tablo->viewport(), Qt::LeftButton, {}, hucre(0, SutSonSutun).center());
        duzenleyici = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(duzenleyici);
        QCOMPARE(duzenleyici->text(), QStringLiteral("10"));
        duzenleyici->selectAll();
        QTest::keyClicks(duzenleyici, QStringLiteral("12"));
        QTest::keyClick(duzenleyici, Qt::Key_Return);
        QTRY_COMPARE(m_w->belge.Satirlar[0][SutSonSutun], QStringLiteral("12"));
        QCOMPARE(m_w->belge.Satirlar[0][SutUzunluk], QStringLiteral("10"));
        QCOMPARE(sutun(m_w->belge, SutBaslangic).mid(0, 3), (QStringList{"1", "11", "31"}));
        QVERIFY(m_w->kayitEtiketi->isVisible());

        // One undo takes the one edit back, with its length and starts.
        m_w->geriAlEylemi->trigger();
        QCOMPARE(m_w->belge.Satirlar[0][SutSonSutun], QStringLiteral("10"));
        QCOMPARE(sutun(m_w->belge, SutBaslangic).mid(0, 3), (QStringList{"1", "9", "29"}));
        QCOMPARE(m_w->belge.Satirlar[3][SutAlanAdi], QStringLiteral("yENI"));

        // The handle, the start and the length are never typed.
        for (int s : {int(SutTutamac), int(SutBaslangic), int(SutUzunluk)})
            QVERIFY(!(m_w->tabloModeli->flags(m_w->tabloModeli->index(0, s)) & Qt::ItemIsEditable));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
