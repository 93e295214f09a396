#include "app/MainFrmu.h"
#include "app/SatirModeli.h"
#include "app/SatirTablosu.h"
#include "document/NotDosyasi.h"
#include "support/ModalBekle.h"

#include <QAction>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

// The notes file as the main window opens and saves it with its form, and
// the notes' keys as the table's rows are deleted and moved.

namespace {

const QString Veri = QStringLiteral(VM_TEST_DATA);

QByteArray dosyaBaytlari(const QString &ad)
{
    QFile f(ad);
    if (!f.open(QIODevice::ReadOnly))
        return "<yok>";
    return f.readAll();
}

// Notes on every field of a form of n fields, told apart by their first
// question number, and a text block.
SayfaNotlari numarali(int n)
{
    SayfaNotlari notlar;
    for (int i = 1; i <= n; ++i) {
        AlanNotu a;
        a.soruNumaralari = true;
        a.ilkSoru = 10 * i;
        notlar.alanlar.insert(i, a);
    }
    notlar.metinler << MetinBlogu{QRect(3, 0, 20, 1), QStringLiteral("Deneme Sınavı")};
    return notlar;
}

// The first question numbers of the notes by line.
QMap<int, int> ilkSorular(const SayfaNotlari &notlar)
{
    QMap<int, int> sonuc;
    for (auto i = notlar.alanlar.cbegin(); i != notlar.alanlar.cend(); ++i)
        sonuc.insert(i.key(), i.value().ilkSoru);
    return sonuc;
}

} // namespace

class TestNotKaydi : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_kok;
    std::unique_ptr<TMainFrm> m_w;
    QList<QTimer *> m_bekleyenler;

    QString fmtKlasoru() const { return m_kok->filePath(QStringLiteral("fmt")); }
    QString yol(const QString &ad) const { return fmtKlasoru() + u'/' + ad; }

    // Runs f on the first modal window of type T that shows up while the
    // command under test runs, as a person would answer it.
    template<typename T>
    void modalBekle(std::function<void(T *)> f)
    {
        m_bekleyenler << bekle<T>(std::move(f)).release();
    }

    // Answers the next file dialog with a name in the folder it shows.
    void dosyaSec(const QString &ad)
    {
        modalBekle<QFileDialog>([ad](QFileDialog *d) {
            auto *kutu = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(kutu);
            kutu->setText(ad);
            static_cast<QDialog *>(d)->accept();
        });
    }

    // Answers every message box with OK (or "Yine de kaydet"), keeping
    // each one's object name and text.
    void kutulariOku(QStringList *metinler)
    {
        auto *t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [metinler] {
            auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!kutu || !kutu->isVisible())
                return;
            *metinler << kutu->objectName() + QStringLiteral(": ") + kutu->text();
            for (QAbstractButton *b : kutu->buttons())
                if (kutu->buttonRole(b) == QMessageBox::AcceptRole) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
        });
        t->start();
        m_bekleyenler << t;
    }

    // Opens a form of the fmt folder through the open dialog.
    void ac(const QString &ad)
    {
        dosyaSec(ad);
        QTest::mouseClick(m_w->SpeedButton3, Qt::LeftButton);
    }

    // Saves through the save dialog ("Kaydet") under the name given.
    void farkliKaydet(const QString &ad)
    {
        dosyaSec(ad);
        QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
    }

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

private slots:
    void init()
    {
        m_kok = std::make_unique<QTemporaryDir>();
        QVERIFY(m_kok->isValid());
        qputenv("VELMORA_PROG_DIZIN", m_kok->path().toUtf8());
        m_w = std::make_unique<TMainFrm>();
        m_w->show();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        QVERIFY(QFile::copy(Veri + QStringLiteral("/ogrenci.fmt"), yol(QStringLiteral("ogrenci.fmt"))));
    }

    void cleanup()
    {
        qDeleteAll(m_bekleyenler);
        m_bekleyenler.clear();
        m_w.reset();
        m_kok.reset();
    }

    // "Farklı Kaydet" writes the form and its notes under the new name (the
    // old form gets none); the form's bytes are those of a save without
    // notes; opened again, the form brings the same notes back, silently.
    void farkliKaydetIkisiniYazar()
    {
        // The save may ask about the header it rewrites: it is told to go on.
        QStringList kutular;
        kutulariOku(&kutular);
        ac(QStringLiteral("ogrenci.fmt"));
        const SayfaNotlari notlar = numarali(3);
        m_w->belge.notlar = notlar;
        farkliKaydet(QStringLiteral("sınav"));
        QVERIFY(QFile::exists(yol(QStringLiteral("sınav.FMT"))));
        QVERIFY(QFile::exists(yol(QStringLiteral("sınav.vmnot"))));
        QVERIFY(!QFile::exists(yol(QStringLiteral("ogrenci.vmnot"))));

        m_w->belge.notlar = {};
        farkliKaydet(QStringLiteral("notsuz"));
        QVERIFY(!QFile::exists(yol(QStringLiteral("notsuz.vmnot"))));
        QCOMPARE(dosyaBaytlari(yol(QStringLiteral("sınav.FMT"))), dosyaBaytlari(yol(QStringLiteral("notsuz.FMT"))));

        ac(QStringLiteral("sınav.FMT"));
        QVERIFY2(!kutular.join(u'\n').contains(QStringLiteral("notDosyasiUyarisi")), qPrintable(kutular.join(u'\n')));
        QVERIFY(m_w->belge.notlar == notlar);
        QCOMPARE(m_w->tabloModeli->rowCount(), 3);

        // Another form without notes: the notes of the one before are gone.
        ac(QStringLiteral("notsuz.FMT"));
        QVERIFY(m_w->belge.notlar.varsayilan());
    }

    // A notes file that cannot be read: the form opens all the same, and a
    // warning names the notes file and what was ignored.
    void bozukNotDosyasi_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("neden");
        QTest::newRow("bozuk") << QByteArray("{\"surum\": 1, \"alanlar\": [{") << "JSON olarak okunamadı";
        QTest::newRow("başka sürüm") << QByteArray("{\"surum\": 3}") << "3. sürüm";
        QTest::newRow("eski") << QByteArray("{\"surum\": 1, \"fmtSha256\": \"ab\"}") << "başka bir hâli";
    }

    void bozukNotDosyasi()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, neden);
        {
            QFile f(yol(QStringLiteral("ogrenci.vmnot")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(json);
        }
        QStringList kutular;
        kutulariOku(&kutular);
        ac(QStringLiteral("ogrenci.fmt"));
        QCOMPARE(kutular.size(), 1);
        QVERIFY2(kutular[0].startsWith(QStringLiteral("notDosyasiUyarisi: ")), qPrintable(kutular[0]));
        QVERIFY2(kutular[0].contains(yol(QStringLiteral("ogrenci.vmnot"))), qPrintable(kutular[0]));
        QVERIFY2(kutular[0].contains(neden), qPrintable(kutular[0]));
        QCOMPARE(m_w->tabloModeli->rowCount(), 3);
        QCOMPARE(m_w->tabloModeli->index(2, SutAlanAdi).data().toString(), QStringLiteral("ŞUBE"));
        QVERIFY(m_w->belge.notlar.varsayilan());
        QVERIFY(m_w->adimlar->isClean());
    }

    // A notes file read in part: the warning names what was left out and
    // the .bak that keeps it; a save writes back what was read and keeps the
    // file as it was in the .bak; opened again, the form is silent and has
    // the notes that were read.
    void kismenOkunanNotDosyasi_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("adi");
        const QByteArray iyi = "\"metinler\": [{\"hucreler\": [0, 0, 9, 1], \"metin\": \"Sınav\"}";
        QTest::newRow("satır numarası metin")
            << "{\"surum\": 1, \"fmtSha256\": \"@SHA@\", \"alanlar\": [{\"satir\": \"1\", \"ad\": \"ÖĞRENCİ "
               "NO\", \"baslik\": \"No\"}], "
                   + iyi + "]}"
            << "alanlar[1]: \"satir\" yok sayıldı";
        QTest::newRow("beş hücreli metin")
            << "{\"surum\": 1, \"fmtSha256\": \"@SHA@\", " + iyi
                   + ", {\"hucreler\": [1, 1, 3, 1, 9], \"metin\": \"Başlık\"}]}"
            << "metinler[2]: \"hucreler\" yok sayıldı";
    }

    void kismenOkunanNotDosyasi()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, adi);
        const QString notDosyasi = yol(QStringLiteral("ogrenci.vmnot"));
        json.replace("@SHA@",
                     QCryptographicHash::hash(dosyaBaytlari(yol(QStringLiteral("ogrenci.fmt"))),
                                              QCryptographicHash::Sha256)
                         .toHex());
        {
            QFile f(notDosyasi);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(json);
        }
        QStringList kutular;
        kutulariOku(&kutular);
        ac(QStringLiteral("ogrenci.fmt"));
        QCOMPARE(kutular.size(), 1);
        QVERIFY2(kutular[0].startsWith(QStringLiteral("notDosyasiUyarisi: ")), qPrintable(kutular[0]));
        QVERIFY2(kutular[0].contains(adi), qPrintable(kutular[0]));
        QVERIFY2(kutular[0].contains(QStringLiteral("\"ogrenci.vmnot.bak\"")), qPrintable(kutular[0]));
        const SayfaNotlari okunan = m_w->belge.notlar;
        QCOMPARE(okunan.metinler.size(), 1);

        kutular.clear();
        m_w->hizliKaydet();
        QCOMPARE(dosyaBaytlari(notDosyasi + QStringLiteral(".bak")), json);
        QVERIFY2(!kutular.join(u'\n').contains(QStringLiteral("Cannot")), qPrintable(kutular.join(u'\n')));

        kutular.clear();
        ac(QStringLiteral("ogrenci.fmt"));
        QVERIFY2(kutular.isEmpty(), qPrintable(kutular.join(u'\n')));
        QVERIFY(m_w->belge.notlar == okunan);
    }

    // Deleting a row takes the notes of its field with it and moves the
    // notes of the fields below up with their rows; undo and redo carry the
    // notes with the rows.
    void satirSilme()
    {
        QStringList metin{QStringLiteral("60=48=3=T=")};
        for (int i = 0; i < 4; ++i)
            metin << QStringLiteral("01=01=01=%1=H=D=X=X=[%2]").arg(i + 2, 2, 10, QLatin1Char('0')).arg(QChar('A' + i));
        belgeKur(metin);
        m_w->belge.notlar = numarali(4);
        const QMap<int, int> once{{1, 10}, {2, 20}, {3, 30}, {4, 40}};

        QTest::mouseClick(m_w->RzStringGrid1->viewport(), Qt::LeftButton, {}, hucre(1, 1).center());
        m_w->SatrSil1->trigger();
        const QMap<int, int> sonra{{1, 10}, {2, 30}, {3, 40}};
        QCOMPARE(ilkSorular(m_w->belge.notlar), sonra);
        QCOMPARE(m_w->belge.notlar.metinler.size(), 1);

        m_w->geriAlEylemi->trigger();
        QCOMPARE(ilkSorular(m_w->belge.notlar), once);
        QCOMPARE(m_w->belge.Satirlar.size(), 4);
        m_w->yineleEylemi->trigger();
        QCOMPARE(ilkSorular(m_w->belge.notlar), sonra);
    }

    // A row dragged to another place keeps its notes, and so do the rows it
    // passes; undone, every note is back on its line.
    void satirTasima()
    {
        QStringList metin{QStringLiteral("60=48=3=T=")};
        for (int i = 0; i < 4; ++i)
            metin << QStringLiteral("01=01=01=%1=H=D=X=X=[%2]").arg(i + 2, 2, 10, QLatin1Char('0')).arg(QChar('A' + i));
        belgeKur(metin);
        m_w->belge.notlar = numarali(4);

        QWidget *alan = m_w->RzStringGrid1->viewport();
        const QPoint bas = hucre(3, 0).center();
        const QPoint son = hucre(0, 3).center();
        QTest::mousePress(alan, Qt::LeftButton, {}, bas);
        QTest::mouseMove(alan, (bas + son) / 2);
        QTest::mouseMove(alan, son);
        QTest::mouseRelease(alan, Qt::LeftButton, {}, son);
        QCOMPARE(m_w->belge.Satirlar.first()[SutAlanAdi], QStringLiteral("D"));
        QCOMPARE(ilkSorular(m_w->belge.notlar), (QMap<int, int>{{1, 40}, {2, 10}, {3, 20}, {4, 30}}));

        m_w->geriAlEylemi->trigger();
        QCOMPARE(m_w->belge.Satirlar.first()[SutAlanAdi], QStringLiteral("A"));
        QCOMPARE(ilkSorular(m_w->belge.notlar), (QMap<int, int>{{1, 10}, {2, 20}, {3, 30}, {4, 40}}));
    }

    // Notes back to the defaults: saving removes the old notes file beside
    // the form, so it cannot bring them back.
    void varsayilanaDonus()
    {
        QStringList kutular;
        kutulariOku(&kutular);
        ac(QStringLiteral("ogrenci.fmt"));
        m_w->belge.notlar = numarali(1);
        m_w->hizliKaydet();
        QVERIFY(QFile::exists(yol(QStringLiteral("ogrenci.vmnot"))));
        m_w->belge.notlar = {};
        m_w->hizliKaydet();
        QVERIFY(!QFile::exists(yol(QStringLiteral("ogrenci.vmnot"))));
    }

    // Saving takes the logo along: a picture outside the form's folder is
    // copied beside the form (saved under a new name in another folder
    // too), and the window goes on with the copy. One that cannot be copied
    // is named in a warning, and the form is saved all the same.
    void resimKayitlaGider_data()
    {
        QTest::addColumn<bool>("resimVar");
        QTest::addColumn<QString>("klasor");   // where it is saved, under the root; "" the form's folder
        QTest::newRow("aynı klasöre") << true << "";
        QTest::newRow("başka klasöre") << true << "başka";
        QTest::newRow("resim yok") << false << "";
    }

    void resimKayitlaGider()
    {
        QFETCH(bool, resimVar);
        QFETCH(QString, klasor);
        QStringList kutular;
        kutulariOku(&kutular);
        ac(QStringLiteral("ogrenci.fmt"));
        const QString logo = m_kok->filePath(QStringLiteral("logo.png"));
        if (resimVar) {
            QImage resim(8, 8, QImage::Format_RGB32);
            resim.fill(Qt::red);
            QVERIFY(resim.save(logo));
        }
        m_w->belge.notlar.resimler << ResimBlogu{QRect(0, 0, 6, 4), logo};
        const QString hedef = klasor.isEmpty() ? fmtKlasoru() : m_kok->filePath(klasor);
        QVERIFY(QDir().mkpath(hedef));

        farkliKaydet(hedef + QStringLiteral("/sınav"));
        QVERIFY(QFile::exists(hedef + QStringLiteral("/sınav.FMT")));
        QVERIFY(QFile::exists(hedef + QStringLiteral("/sınav.vmnot")));
        QVERIFY(m_w->adimlar->isClean());
        const QString hepsi = kutular.join(u'\n');
        const QString resim = m_w->belge.notlar.resimler.value(0).dosya;
        if (resimVar) {
            QVERIFY2(!hepsi.contains(QStringLiteral("notDosyasiUyarisi")), qPrintable(hepsi));
            QCOMPARE(resim, hedef + QStringLiteral("/logo.png"));
            QCOMPARE(dosyaBaytlari(resim), dosyaBaytlari(logo));
        } else {
            QVERIFY2(hepsi.contains(QStringLiteral("notDosyasiUyarisi: ")) && hepsi.contains(logo),
                     qPrintable(hepsi));
            QCOMPARE(resim, logo);
        }
    }

    // A notes file that cannot be written fails the save visibly: the error
    // box names it, and the work stays unsaved.
    void notDosyasiYazilamaz()
    {
        ac(QStringLiteral("ogrenci.fmt"));
        m_w->belge.notlar = numarali(3);
        QVERIFY(QDir(fmtKlasoru()).mkdir(QStringLiteral("ogrenci.vmnot")));
        QTest::mouseClick(m_w->RzStringGrid1->viewport(), Qt::LeftButton, {}, hucre(0, 1).center());
        m_w->SatrSil1->trigger();
        QVERIFY(!m_w->adimlar->isClean());

        QStringList kutular;
        kutulariOku(&kutular);
        m_w->hizliKaydet();
        const QString hepsi = kutular.join(u'\n');
        QVERIFY2(hepsi.contains(QStringLiteral("Cannot create file \"%1\"").arg(yol(QStringLiteral("ogrenci.vmnot")))),
                 qPrintable(hepsi));
        QVERIFY(!m_w->adimlar->isClean());
    }
};

QTEST_MAIN(TestNotKaydi)
#include "test_notkaydi.moc"
