// The reader's output as a table in the main window's own window: opened
// from the line table's menu, cut by the table's starts and lengths, wrong
// rows marked, exported.

#include "app/MainFrmu.h"
#include "app/OkuyucuCiktisi.h"
#include "document/AlanOzeti.h"
#include "document/FmtDocument.h"
#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "support/DosyaDiyalogu.h"
#include "support/ModalBekle.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void ekranGoruntusu(QWidget *w, const char *ad)
{
    const QString klasor = qEnvironmentVariable("VM_EKRAN_GORUNTUSU");
    if (!klasor.isEmpty())
        w->grab().save(klasor + u'/' + QLatin1String(ad) + QStringLiteral(".png"));
}

} // namespace

class TestOkuyucuCiktisi : public QObject
{
    Q_OBJECT

private slots:
    void tabloVeDisaAktarma();
    void gosterilenVeFormUzerineYazilmaz_data();
    void gosterilenVeFormUzerineYazilmaz();
    void anaPencereninMenusundenAcilir_data();
    void anaPencereninMenusundenAcilir();
    void disaAktarmaDurumCubugundaDogrulanir_data();
    void disaAktarmaDurumCubugundaDogrulanir();

private:
    QTemporaryDir m_klasor;
};

void TestOkuyucuCiktisi::tabloVeDisaAktarma()
{
    const QList<tarama::KayitAlani> alanlar = tarama::kayitAlanlari(
        {QStringLiteral("30=48=3=T="), QStringLiteral("03=12=02=04=H=D=0123456789=X=[NO]"),
         QStringLiteral("20=21=10=14=H=Y=ABÇDE=X=[CEVAP]")});
    const QString girdi = m_klasor.filePath(QStringLiteral("okuyucu.txt"));
    fmtDosyasiYaz(girdi, {QStringLiteral("705ÇA"), QStringLiteral("70"), QStringLiteral("7*5Z ")});
    OkuyucuCiktisiPenceresi w(alanlar);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.dosyaAc(girdi);
    OkuyucuCiktisiModeli *m = w.model();
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(m->columnCount(), 3);
    QCOMPARE(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("NO"));
    QCOMPARE(m->data(m->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("ÇA"));
    QVERIFY(!m->data(m->index(0, 0), Qt::BackgroundRole).isValid());
    // Too short: every cell of the row marked; a letter not of the field:
    // that field's cell only.
    QVERIFY(m->data(m->index(1, 0), Qt::BackgroundRole).isValid());
    QVERIFY(m->data(m->index(1, 1), Qt::BackgroundRole).isValid());
    // Two marks in one place: the field's cell marked and named too, in a
    // colour of its own.
    QVERIFY(m->data(m->index(2, 0), Qt::BackgroundRole).isValid());
    QVERIFY(m->data(m->index(2, 0), Qt::BackgroundRole) != m->data(m->index(2, 1), Qt::BackgroundRole));
    QVERIFY(m->data(m->index(2, 1), Qt::BackgroundRole).isValid());
    QCOMPARE(m->data(m->index(2, 2), Qt::DisplayRole).toString(),
             QStringLiteral("alanın verisinde olmayan karakter: CEVAP; birden çok işaret: NO (2)"));
    ekranGoruntusu(&w, "okuyucu-ciktisi");

    const QString csv = m_klasor.filePath(QStringLiteral("tablo.csv"));
    w.disaAktar(csv);
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("\xEF\xBB\xBF\"NO\";\"CEVAP\";\"Sorun\"\r\n\"705\";\"\xC3\x87" "A\";\"\"\r\n"));
    const QString xlsx = m_klasor.filePath(QStringLiteral("tablo.xlsx"));
    w.disaAktar(xlsx);
    QFile x(xlsx);
    QVERIFY(x.open(QIODevice::ReadOnly));
    QVERIFY(x.read(2) == "PK");
}

// An export never replaces the reader's output it shows, the form or the
// form's notes file: refused with both named (the window's error box shows
// it), the files as they were.
void TestOkuyucuCiktisi::gosterilenVeFormUzerineYazilmaz_data()
{
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<QString>("girdi");
    QTest::newRow("the output shown") << "okuyucu.txt" << "okuyucu.txt";
    QTest::newRow("the form, as a workbook") << "form.xlsx" << "form.xlsx";
    QTest::newRow("the notes file") << "form.vmnot" << "form.vmnot";
}

void TestOkuyucuCiktisi::gosterilenVeFormUzerineYazilmaz()
{
    QFETCH(QString, hedef);
    QFETCH(QString, girdi);
    QTemporaryDir dizin;
    const QStringList form{QStringLiteral("30=48=3=T="), QStringLiteral("03=12=02=04=H=D=0123456789=X=[NO]")};
    // A form saved under a name a workbook could have.
    const QString formDosyasi = dizin.filePath(QStringLiteral("form.xlsx"));
    fmtDosyasiYaz(formDosyasi, form);
    const QString okuyucu = dizin.filePath(QStringLiteral("okuyucu.txt"));
    fmtDosyasiYaz(okuyucu, {QStringLiteral("705")});
    OkuyucuCiktisiPenceresi w(tarama::kayitAlanlari(form), nullptr, formDosyasi);
    w.dosyaAc(okuyucu);
    QString mesaj;
    try {
        w.disaAktar(dizin.filePath(hedef));
    } catch (const FmtError &e) {
        mesaj = e.mesaj();
    }
    const QString onEk = QStringLiteral("Cannot create file \"%1\". ").arg(dizin.filePath(hedef));
    QVERIFY2(mesaj.startsWith(onEk) && mesaj.mid(onEk.size()).contains(girdi + u'"'), qPrintable(mesaj));
    QCOMPARE(fmtDosyasiOku(formDosyasi), form);
    QCOMPARE(fmtDosyasiOku(okuyucu), QStringList{QStringLiteral("705")});
    QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"form.xlsx", "okuyucu.txt"}));
}

// The line table's context menu has the item. It asks for the reader's
// output first, in the form's folder, and opens the window on it over the
// fields of the table as they stand; cancelled, no window opens. The count
// above the table names the records with two marks in one place.
void TestOkuyucuCiktisi::anaPencereninMenusundenAcilir_data()
{
    QTest::addColumn<QStringList>("kayitlar");
    QTest::addColumn<bool>("vazgec");
    QTest::addColumn<QString>("durum");
    QTest::newRow("a file chosen") << QStringList{"70ABCDE", "70ABCDE"} << false << "okuyucu.txt: 2 kayıt, 0 sorunlu";
    QTest::newRow("a double mark counted")
        << QStringList{"7*ABCDE", "70ABCDE", "*0AB*DE"} << false
        << "okuyucu.txt: 3 kayıt, 2 sorunlu, 2 kayıtta birden çok işaret";
    QTest::newRow("cancelled") << QStringList{"70ABCDE"} << true << "";
}

void TestOkuyucuCiktisi::anaPencereninMenusundenAcilir()
{
    QFETCH(QStringList, kayitlar);
    QFETCH(bool, vazgec);
    QFETCH(QString, durum);
    QTemporaryDir dizin;
    const QString okuyucu = dizin.filePath(QStringLiteral("okuyucu.txt"));
    fmtDosyasiYaz(okuyucu, kayitlar);
    TMainFrm w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    fmtBelgesiniAc(w.belge, {QStringLiteral("30=48=3=T="), QStringLiteral("03=12=02=03=H=D=0123456789=X=[NO]"),
                             QStringLiteral("20=24=10=14=H=Y=ABCDE=X=[CEVAP]")});
    QMenu *menu = nullptr;
    QAction *eylem = nullptr;
    for (QMenu *m : w.findChildren<QMenu *>())
        for (QAction *a : m->actions())
            if (a->text() == QStringLiteral("Okuyucu Çıktısını Aç...")) {
                menu = m;
                eylem = a;
            }
    QVERIFY(menu && eylem);
    bool pencereAcildi = false;
    QString sorulan;
    auto d = bekle<QFileDialog>([&](QFileDialog *dlg) {
        // The window is not up yet: the file is asked for first.
        sorulan = dlg->windowTitle();
        if (vazgec)
            dlg->reject();
        else
            dosyaAdiGir(okuyucu);
    });
    int sutunlar = -1, satirlar = -1;
    QString gorulen;
    auto t = bekle<OkuyucuCiktisiPenceresi>([&](OkuyucuCiktisiPenceresi *p) {
        pencereAcildi = true;
        sutunlar = p->model()->columnCount();
        satirlar = p->model()->rowCount();
        for (QLabel *l : p->findChildren<QLabel *>())
            if (l->text().startsWith(QStringLiteral("okuyucu.txt")))
                gorulen = l->text();
        p->reject();
    });
    eylem->trigger();
    QCOMPARE(sorulan, QStringLiteral("Okuyucu Çıktısını Aç"));
    QCOMPARE(pencereAcildi, !vazgec);
    if (vazgec)
        return;
    QCOMPARE(sutunlar, 3);
    QCOMPARE(satirlar, int(kayitlar.size()));
    QCOMPARE(gorulen, durum);
}

// Each export says in the window's status bar that it is saved, and where,
// as the main window does for a save; opening another file takes it away.
void TestOkuyucuCiktisi::disaAktarmaDurumCubugundaDogrulanir_data()
{
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QString>("ad");
    QTest::newRow("CSV") << "CSV Olarak Kaydet..." << "tablo.csv";
    QTest::newRow("Excel") << "Excel Olarak Kaydet..." << "tablo.xlsx";
}

void TestOkuyucuCiktisi::disaAktarmaDurumCubugundaDogrulanir()
{
    QFETCH(QString, dugme);
    QFETCH(QString, ad);
    QTemporaryDir dizin;
    const QString okuyucu = dizin.filePath(QStringLiteral("okuyucu.txt"));
    fmtDosyasiYaz(okuyucu, {QStringLiteral("705")});
    OkuyucuCiktisiPenceresi w(tarama::kayitAlanlari({QStringLiteral("30=48=3=T="),
                                                     QStringLiteral("03=12=02=04=H=D=0123456789=X=[NO]")}));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.dosyaAc(okuyucu);
    QPushButton *b = nullptr;
    for (QPushButton *p : w.findChildren<QPushButton *>())
        if (p->text() == dugme)
            b = p;
    QVERIFY(b);
    const QString hedef = dizin.filePath(ad);
    auto t = bekle<QFileDialog>([&](QFileDialog *) { dosyaAdiGir(hedef); });
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(QFile::exists(hedef));
    QCOMPARE(w.durumCubugu()->currentMessage(), QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(hedef));
    w.dosyaAc(okuyucu);
    QCOMPARE(w.durumCubugu()->currentMessage(), QString());
}

QTEST_MAIN(TestOkuyucuCiktisi)
#include "test_okuyucuciktisi.moc"
