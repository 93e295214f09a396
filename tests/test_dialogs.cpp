// The new form dialog and the field line dialog, driven as a person drives
// them: each dialog runs modally, the steps are typed and clicked from inside
// its modal loop, and the test looks at what the command left behind.
#include "support/TasarimIci.h"
#include "design/FrmDesignu.h"
#include "design/ResimKutusu.h"
#include "dialogs/FrmSatiru.h"
#include "dialogs/FrmilkSatiru.h"
#include "app/MainFrmu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <functional>

namespace {

const QString kTurkAlfabesi = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ");

// Runs dlg modally with the steps inside its loop. Whatever the steps leave
// open is closed with kapat, so a failed check cannot hang the run.
int calistir(QDialog &dlg, const std::function<void()> &adimlar, QAbstractButton *kapat)
{
    QTimer::singleShot(0, &dlg, [&] {
        // Keys go to the focused box, so wait until the window has the focus.
        if (QApplication::activeModalWidget() != &dlg || !QTest::qWaitForWindowActive(&dlg))
            QTest::qFail("the dialog did not come up modal and active", __FILE__, __LINE__);
        else
            adimlar();
        if (dlg.isVisible())
            QTest::mouseClick(kapat, Qt::LeftButton);
    });
    return dlg.exec();
}

// Replaces the text of a box by typing, as a person does: select all, delete, type.
void yaz(QWidget *kutu, const QString &metin)
{
    if (auto *c = qobject_cast<QComboBox *>(kutu))
        c->lineEdit()->selectAll();
    else
        qobject_cast<QLineEdit *>(kutu)->selectAll();
    QTest::keyClick(kutu, Qt::Key_Backspace);
    for (const QChar c : metin) {
        // QTest spells only ASCII keys; a Turkish letter goes as the text of a key.
        if (c.unicode() < 128)
            QTest::keyClick(kutu, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, kutu, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// What a message box showed before its OK was pressed.
struct Mesaj
{
    bool goruldu = false;
    QString metin, baslik;
    QMessageBox::Icon ikon = QMessageBox::NoIcon;
    qsizetype dugmeSayisi = 0;
};

// Presses the button with the mouse; a message box it opens is read and
// closed with its OK.
Mesaj tikla(QAbstractButton *dugme)
{
    Mesaj m;
    QObject baglam;
    QTimer::singleShot(0, &baglam, [&] {
        auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!kutu)
            return;
        m.goruldu = true;
        m.metin = kutu->text();
        m.baslik = kutu->windowTitle();
        m.ikon = kutu->icon();
        m.dugmeSayisi = kutu->buttons().size();
        kutu->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(dugme, Qt::LeftButton);
    return m;
}

FmtSatiri ornekSatir()
{
    FmtSatiri s;
    s = {QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("H"),
         QStringLiteral("D"), QStringLiteral("AB"), QStringLiteral("X7"), QStringLiteral("11"), QStringLiteral("Eski")};
    return s;
}

QString hataMetni(int n, int m)
{
    return QStringLiteral("Hatalı Veri Seçimi Yaptınız\nGirilecek Veri Uzunluğu:%1\nGirilen Veri Uzunluğu:%2").arg(n).arg(m);
}

// No label may be cut off or hidden under a control, whatever font stands in
// for the one asked for.
void etiketleriDenetle(QDialog &dlg)
{
    const QRect ic = dlg.rect();
    const auto etiketler = dlg.findChildren<QLabel *>();
    QVERIFY(!etiketler.isEmpty());
    for (QLabel *l : etiketler) {
        QVERIFY2(ic.contains(l->geometry()), qPrintable(l->text()));
        QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        for (QWidget *w : dlg.findChildren<QWidget *>()) {
            if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w)) {
                if (w->parentWidget() == &dlg)
                    QVERIFY2(!l->geometry().intersects(w->geometry()), qPrintable(l->text()));
            }
        }
    }
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    // ---- Field line dialog --------------------------------------------
    void satirAcilis();
    void satirDevamDenetimi_data();
    void satirDevamDenetimi();
    void satirKesme_data();
    void satirKesme();
    void satirBastakiSifir();
    void satirYonOnAyari_data();
    void satirYonOnAyari();
    void satirDevamYazar();
    void satirAdiniBozanKarakter_data();
    void satirAdiniBozanKarakter();
    void satirDuzenOnAyari_data();
    void satirDuzenOnAyari();
    void satirVazgec();
    void satirEscapeVeKapatma();
    void satirEnterDevam();
    void satirEtiketler();
    void satirSonSecimiHatirlar_data();
    void satirSonSecimiHatirlar();
    void satirYonDugmeleri();
    void satirAlaninYaninda_data();
    void satirAlaninYaninda();

    // ---- New form dialog -----------------------------------------------
    void yeniFormVarsayilanlar();
    void yeniFormDevam_data();
    void yeniFormDevam();
    void yeniFormVazgec();
    void yeniFormEnterVeEscape();
    void yeniFormEtiketler();
    void yeniFormDenetimi_data();
    void yeniFormDenetimi();

    // Every test starts as a new run does: the field line dialog remembers
    // nothing yet.
    void init() { TFrmSatir::sonSecimiUnut(); }
};

void TestDialogs::satirAcilis()
{
    FmtSatiri satir = ornekSatir();
    TFrmSatir dlg(60, satir);
    dlg.doldur();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("FMT Satırı Düzenleme"));

    const QStringList hazirlar = {kTurkAlfabesi, QStringLiteral("ZYVÜUTŞSRPÖONMLKJİIHĞGFEDÇCBA"),
                                  QStringLiteral("0123456789"), QStringLiteral("9876543210"),
                                  QStringLiteral("ABCD"), QStringLiteral("ABCDE")};
    QStringList ogeler;
    for (int i = 0; i < dlg.cmbveriler->count(); ++i)
        ogeler << dlg.cmbveriler->itemText(i);
    QCOMPARE(ogeler, hazirlar);

    QList<QWidget *> sira;
    calistir(dlg, [&] {
        // Tab walks the boxes in the order of the form; the data box comes first.
        for (int i = 0; i < 10; ++i) {
            sira << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }, dlg.Button1);
    const QList<QWidget *> beklenen = {dlg.cmbveriler, dlg.edtbassat, dlg.edtbitsat, dlg.edtbassutun,
                                       dlg.edtbitsutun, dlg.cmbduzen, dlg.Devam, dlg.Button1, dlg.EdtAlanAd,
                                       dlg.cmbveriler};
    QCOMPARE(sira, beklenen);
}

void TestDialogs::satirDevamDenetimi_data()
{
    QTest::addColumn<QString>("duzen");        // column 5 of the line
    QTest::addColumn<QString>("yazilanDuzen"); // typed into cmbduzen, when not empty
    QTest::addColumn<QStringList>("konum");    // start row, end row, start column, end column
    QTest::addColumn<int>("hazir");            // presses of Down in the data box (0: type veri)
    QTest::addColumn<QString>("veri");
    QTest::addColumn<bool>("gecer");
    QTest::addColumn<QString>("mesaj");        // empty: no message box

    const QString rakam = QStringLiteral("0123456789");
    QTest::newRow("dikey 05-14 on rakam") << "D" << "" << QStringList{"05", "14", "01", "01"} << 0 << rakam << true << "";
    QTest::newRow("dikey 05-13 bir eksik") << "D" << "" << QStringList{"05", "13", "01", "01"} << 0 << rakam << false
                                           << hataMetni(9, 10);
    QTest::newRow("ters yazilmis 14-05") << "D" << "" << QStringList{"14", "05", "01", "01"} << 0 << rakam << true << "";
    QTest::newRow("yatay sutunlari sayar") << "Y" << "" << QStringList{"01", "30", "01", "05"} << 0 << "ABCDE" << true << "";
    QTest::newRow("yatay satirlara bakmaz") << "Y" << "" << QStringList{"05", "14", "01", "05"} << 0 << rakam << false
                                            << hataMetni(5, 10);
    QTest::newRow("bos veri tek satir") << "D" << "" << QStringList{"03", "03", "01", "01"} << 0 << "" << false
                                        << hataMetni(1, 0);
    QTest::newRow("turk alfabesi 29 harf") << "D" << "" << QStringList{"01", "29", "01", "01"} << 1 << "" << true << "";
    QTest::newRow("turk alfabesi 28 satira sigmaz") << "D" << "" << QStringList{"01", "28", "01", "01"} << 1 << ""
                                                    << false << hataMetni(28, 29);
    QTest::newRow("abc sifir sayilir") << "D" << "" << QStringList{"abc", "09", "01", "01"} << 0 << rakam << true << "";
    QTest::newRow("duzen secilmemis") << "D" << "XYZ" << QStringList{"05", "14", "01", "01"} << 0 << rakam << false << "";
    QTest::newRow("duzen kucuk harfle") << "D" << "dikey" << QStringList{"05", "14", "01", "01"} << 0 << rakam << false
                                        << "";
}

void TestDialogs::satirDevamDenetimi()
{
    QFETCH(QString, duzen);
    QFETCH(QString, yazilanDuzen);
    QFETCH(QStringList, konum);
    QFETCH(int, hazir);
    QFETCH(QString, veri);
    QFETCH(bool, gecer);
    QFETCH(QString, mesaj);

    FmtSatiri satir = ornekSatir();
    satir[FsDuzen] = duzen;
    const FmtSatiri once = satir;
    TFrmSatir dlg(60, satir);
    dlg.doldur();

    Mesaj m;
    bool acikKaldi = false;
    const int sonuc = calistir(dlg, [&] {
        yaz(dlg.edtbassat, konum[0]);
        yaz(dlg.edtbitsat, konum[1]);
        yaz(dlg.edtbassutun, konum[2]);
        yaz(dlg.edtbitsutun, konum[3]);
        if (!yazilanDuzen.isEmpty())
            yaz(dlg.cmbduzen, yazilanDuzen);
        if (hazir > 0) {
            dlg.cmbveriler->setFocus();
            for (int i = 0; i < hazir; ++i)
                QTest::keyClick(dlg.cmbveriler, Qt::Key_Down);
        } else {
            yaz(dlg.cmbveriler, veri);
        }
        m = tikla(dlg.Devam);
        acikKaldi = dlg.isVisible();
    }, dlg.Button1);

    QCOMPARE(m.goruldu, !mesaj.isEmpty());
    if (m.goruldu) {
        QCOMPARE(m.metin, mesaj);
        QCOMPARE(m.baslik, QStringLiteral("Velmora FMT"));
        QCOMPARE(m.ikon, QMessageBox::NoIcon);
        QCOMPARE(m.dugmeSayisi, qsizetype(1));
    }
    QCOMPARE(acikKaldi, !gecer);
    if (gecer) {
        QCOMPARE(sonuc, int(QDialog::Accepted));
        QVERIFY(!dlg.iptalEdildi());
        QCOMPARE(satir[FsVeri], hazir > 0 ? kTurkAlfabesi : veri);
    } else {
        // A refused Devam writes nothing; the test then left with Vazgeç.
        QCOMPARE(satir, once);
    }
}

void TestDialogs::satirKesme_data()
{
    QTest::addColumn<QString>("bas");       // columns 0 and 1 as filled in
    QTest::addColumn<QString>("bit");
    QTest::addColumn<QString>("yazBas");    // typed afterwards, when not empty
    QTest::addColumn<QString>("yazBit");
    QTest::addColumn<QString>("sonBas");
    QTest::addColumn<QString>("sonBit");
    QTest::addColumn<QList<int>>("bevel");  // heights handed to the rubber band

    QTest::newRow("bitis 65 yazilir") << "05" << "10" << "" << "65" << "05" << "60" << QList<int>{(60 - 5 + 1) * 17};
    QTest::newRow("baslangic 65 yazilir") << "05" << "10" << "65" << "" << "60" << "10" << QList<int>{};
    QTest::newRow("dolarken kesilir") << "65" << "70" << "" << "" << "60" << "60" << QList<int>{17};
    QTest::newRow("sinirdaki kalir") << "05" << "60" << "" << "" << "05" << "60" << QList<int>{};
    QTest::newRow("sayi olmayan kalir") << "05" << "10" << "" << "9x" << "05" << "9x" << QList<int>{};
}

void TestDialogs::satirKesme()
{
    QFETCH(QString, bas);
    QFETCH(QString, bit);
    QFETCH(QString, yazBas);
    QFETCH(QString, yazBit);
    QFETCH(QString, sonBas);
    QFETCH(QString, sonBit);
    QFETCH(QList<int>, bevel);

    FmtSatiri satir = ornekSatir();
    satir[FsBasSatir] = bas;
    satir[FsSonSatir] = bit;
    TFrmSatir dlg(60, satir);
    QList<int> yukseklikler;
    dlg.bevelYuksekligi = [&](int h) { yukseklikler << h; };
    dlg.doldur();

    QString gorulenBas, gorulenBit;
    calistir(dlg, [&] {
        if (!yazBas.isEmpty())
            yaz(dlg.edtbassat, yazBas);
        if (!yazBit.isEmpty())
            yaz(dlg.edtbitsat, yazBit);
        gorulenBas = dlg.edtbassat->text();
        gorulenBit = dlg.edtbitsat->text();
    }, dlg.Button1);

    QCOMPARE(gorulenBas, sonBas);
    QCOMPARE(gorulenBit, sonBit);
    QCOMPARE(yukseklikler, bevel);
}

void TestDialogs::satirBastakiSifir()
{
    // Horizontal: only the columns are counted, so the rows may be anything.
    // Columns 123..12 span 112 bubbles.
    FmtSatiri satir = ornekSatir();
    satir[FsDuzen] = QStringLiteral("Y");
    TFrmSatir dlg(60, satir);
    dlg.doldur();
    const QString veri(112, u'A');
    const int sonuc = calistir(dlg, [&] {
        yaz(dlg.edtbassat, QStringLiteral("7"));
        yaz(dlg.edtbitsat, QString());
        yaz(dlg.edtbassutun, QStringLiteral("123"));
        yaz(dlg.edtbitsutun, QStringLiteral("12"));
        yaz(dlg.cmbveriler, veri);
        QVERIFY(!tikla(dlg.Devam).goruldu);
    }, dlg.Button1);

    QCOMPARE(sonuc, int(QDialog::Accepted));
    QCOMPARE(satir[FsBasSatir], QStringLiteral("07"));
    QCOMPARE(satir[FsSonSatir], QStringLiteral("0"));
    QCOMPARE(satir[FsBasSutun], QStringLiteral("0123"));
    QCOMPARE(satir[FsSonSutun], QStringLiteral("12"));
    QCOMPARE(dlg.degerler().basSat, QStringLiteral("07"));
}

void TestDialogs::satirYonOnAyari_data()
{
    QTest::addColumn<QString>("yon");
    QTest::addColumn<bool>("yukaridan");
    QTest::addColumn<bool>("soldan");

    QTest::newRow("21") << "21" << false << true;
    QTest::newRow("bos") << "" << true << true;
    QTest::newRow("12") << "12" << true << false;
    QTest::newRow("22") << "22" << false << false;
    QTest::newRow("tek karakter 2") << "2" << false << true;
    QTest::newRow("x2") << "x2" << true << false;
}

void TestDialogs::satirYonOnAyari()
{
    QFETCH(QString, yon);
    QFETCH(bool, yukaridan);
    QFETCH(bool, soldan);

    FmtSatiri satir = ornekSatir();
    satir[FsYon] = yon;
    TFrmSatir dlg(60, satir);
    QCOMPARE(dlg.TopToBottom->isChecked(), yukaridan);
    QCOMPARE(dlg.BottomToTop->isChecked(), !yukaridan);
    QCOMPARE(dlg.LeftToRight->isChecked(), soldan);
    QCOMPARE(dlg.RightToLeft->isChecked(), !soldan);
}

void TestDialogs::satirDevamYazar()
{
    FmtSatiri satir = ornekSatir();
    satir[FsYon] = QStringLiteral("21");
    TFrmSatir dlg(60, satir);
    dlg.doldur();
    bool tekBasili = false;
    const int sonuc = calistir(dlg, [&] {
        QTest::mouseClick(dlg.TopToBottom, Qt::LeftButton);
        QTest::mouseClick(dlg.RightToLeft, Qt::LeftButton);
        // Each group keeps exactly one button down.
        tekBasili = !dlg.BottomToTop->isChecked() && !dlg.LeftToRight->isChecked();
        yaz(dlg.edtbassat, QStringLiteral("10"));
        yaz(dlg.edtbitsat, QStringLiteral("13"));
        yaz(dlg.cmbveriler, QStringLiteral(" ÇĞ "));
        yaz(dlg.EdtAlanAd, QStringLiteral("Öğrenci No"));
        tikla(dlg.Devam);
    }, dlg.Button1);

    QVERIFY(tekBasili);
    QCOMPARE(sonuc, int(QDialog::Accepted));
    const FmtSatiri beklenen = {QStringLiteral("10"), QStringLiteral("13"), QStringLiteral("04"), QStringLiteral("05"),
                                QStringLiteral("H"), QStringLiteral("D"), QStringLiteral(" ÇĞ "), QStringLiteral("X7"),
                                QStringLiteral("12"), QStringLiteral("Öğrenci No")};
    QCOMPARE(satir, beklenen);

    const AlanDegerleri d = dlg.degerler();
    QCOMPARE(d.duzen, 0);
    QCOMPARE(d.basSat, QStringLiteral("10"));
    QCOMPARE(d.bitSat, QStringLiteral("13"));
    QCOMPARE(d.basSut, QStringLiteral("04"));
    QCOMPARE(d.bitSut, QStringLiteral("05"));
    QCOMPARE(d.veri, QStringLiteral(" ÇĞ "));
}

// A name that would not come back from the file as typed is refused at its
// box, with the reason there; the dialog stays open and writes nothing.
void TestDialogs::satirAdiniBozanKarakter_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("neden");
    QTest::newRow("tilde") << "AD~12" << "\"~\"";
    QTest::newRow("closing bracket") << "A]B" << "\"]\"";
    QTest::newRow("opening bracket") << "A[B" << "\"[\"";
}

void TestDialogs::satirAdiniBozanKarakter()
{
    QFETCH(QString, ad);
    QFETCH(QString, neden);
    FmtSatiri satir = ornekSatir();
    const FmtSatiri once = satir;
    TFrmSatir dlg(60, satir);
    dlg.doldur();
    Mesaj m;
    bool acik = false;
    QString ipucu;
    QWidget *odak = nullptr;
    const int sonuc = calistir(dlg, [&] {
        yaz(dlg.EdtAlanAd, ad);
        m = tikla(dlg.Devam);
        acik = dlg.isVisible();
        ipucu = QToolTip::isVisible() ? QToolTip::text() : QString();
        odak = QApplication::focusWidget();
    }, dlg.Button1);
    QVERIFY(!m.goruldu);   // no box: the reason is at the name's box
    QVERIFY(acik);
    QVERIFY2(ipucu.contains(neden), qPrintable(ipucu));
    QCOMPARE(odak, dlg.EdtAlanAd);
    QCOMPARE(sonuc, int(QDialog::Rejected));
    QCOMPARE(satir, once);
}

void TestDialogs::satirDuzenOnAyari_data()
{
    QTest::addColumn<QString>("sutun5");
    QTest::addColumn<QString>("gorunen");
    QTest::addColumn<int>("duzen");

    QTest::newRow("D") << "D" << "DİKEY" << 0;
    QTest::newRow("Y") << "Y" << "YATAY" << 1;
    QTest::newRow("kucuk d") << "d" << "YATAY" << 1;
    QTest::newRow("bos") << "" << "YATAY" << 1;
}

void TestDialogs::satirDuzenOnAyari()
{
    QFETCH(QString, sutun5);
    QFETCH(QString, gorunen);
    QFETCH(int, duzen);

    FmtSatiri satir = ornekSatir();
    satir[FsDuzen] = sutun5;
    TFrmSatir dlg(60, satir);
    dlg.doldur();
    QCOMPARE(dlg.cmbduzen->currentText(), gorunen);
    QCOMPARE(dlg.degerler().duzen, duzen);
}

void TestDialogs::satirVazgec()
{
    FmtSatiri satir = ornekSatir();
    const FmtSatiri once = satir;
    TFrmSatir dlg(60, satir);
    dlg.doldur();
    const int sonuc = calistir(dlg, [&] {
        yaz(dlg.edtbassat, QStringLiteral("20"));
        yaz(dlg.edtbitsat, QStringLiteral("21"));
        yaz(dlg.cmbveriler, QStringLiteral("AB"));
        yaz(dlg.EdtAlanAd, QStringLiteral("Yeni"));
        QTest::mouseClick(dlg.BottomToTop, Qt::LeftButton);
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
    }, dlg.Button1);

    QCOMPARE(sonuc, int(QDialog::Rejected));
    QVERIFY(dlg.iptalEdildi());
    QCOMPARE(satir, once);
}

void TestDialogs::satirEscapeVeKapatma()
{
    FmtSatiri satir = ornekSatir();
    TFrmSatir dlg(60, satir);
    dlg.doldur();
    bool escapeSonrasiAcik = false, kapatmaSonrasiAcik = false;
    calistir(dlg, [&] {
        QTest::keyClick(dlg.cmbveriler, Qt::Key_Escape);
        QTest::keyClick(dlg.edtbassat, Qt::Key_Escape);
        escapeSonrasiAcik = dlg.isVisible();
        dlg.close();
        kapatmaSonrasiAcik = dlg.isVisible();
    }, dlg.Button1);
    QVERIFY(escapeSonrasiAcik);
    QVERIFY(kapatmaSonrasiAcik);
    // Only Vazgeç ended it.
    QVERIFY(dlg.iptalEdildi());
}

void TestDialogs::satirEnterDevam()
{
    FmtSatiri satir = ornekSatir();
    TFrmSatir dlg(60, satir);
    dlg.doldur();
    const int sonuc = calistir(dlg, [&] {
        yaz(dlg.edtbassat, QStringLiteral("01"));
        yaz(dlg.edtbitsat, QStringLiteral("04"));
        // Typed data stays as typed, even where a preset differs only in case.
        yaz(dlg.cmbveriler, QStringLiteral("abcd"));
        QTest::keyClick(dlg.cmbveriler, Qt::Key_Return);
    }, dlg.Button1);

    QCOMPARE(sonuc, int(QDialog::Accepted));
    QCOMPARE(satir[FsVeri], QStringLiteral("abcd"));
    QCOMPARE(dlg.cmbveriler->count(), 6);
}

void TestDialogs::satirEtiketler()
{
    FmtSatiri satir = ornekSatir();
    TFrmSatir dlg(60, satir);
    etiketleriDenetle(dlg);
}

// The layout and the characters of the last Devam are where the next new
// area's dialog starts; a line that has been written keeps its own, and a
// dialog given up remembers nothing.
void TestDialogs::satirSonSecimiHatirlar_data()
{
    QTest::addColumn<bool>("ilkiDevam");   // the first dialog ends with Devam, else Vazgeç
    QTest::addColumn<bool>("ikinciYeni");  // the second dialog is for a new area
    QTest::addColumn<int>("duzen");
    QTest::addColumn<QString>("veri");

    QTest::newRow("yeni alan hatirlar") << true << true << 0 << "0123456789";
    QTest::newRow("var olan alan kendi") << true << false << 0 << "AB";
    QTest::newRow("vazgec hatirlatmaz") << false << true << 1 << "";
}

void TestDialogs::satirSonSecimiHatirlar()
{
    QFETCH(bool, ilkiDevam);
    QFETCH(bool, ikinciYeni);
    QFETCH(int, duzen);
    QFETCH(QString, veri);

    // A new area's line: measured rows and columns, nothing else.
    const auto yeniSatir = [] {
        FmtSatiri s;
        s[FsBasSatir] = QStringLiteral("05");
        s[FsSonSatir] = QStringLiteral("14");
        s[FsBasSutun] = QStringLiteral("03");
        s[FsSonSutun] = QStringLiteral("03");
        return s;
    };
    FmtSatiri ilk = yeniSatir();
    {
        TFrmSatir dlg(60, ilk);
        dlg.doldur();
        QCOMPARE(dlg.cmbveriler->currentText(), QString());
        calistir(dlg, [&] {
            dlg.cmbduzen->setCurrentIndex(0);
            yaz(dlg.cmbveriler, QStringLiteral("0123456789"));
            QTest::mouseClick(ilkiDevam ? dlg.Devam : dlg.Button1, Qt::LeftButton);
        }, dlg.Button1);
        QCOMPARE(dlg.iptalEdildi(), !ilkiDevam);
    }

    FmtSatiri ikinci = ikinciYeni ? yeniSatir() : ornekSatir();
    TFrmSatir dlg(60, ikinci);
    dlg.doldur();
    QCOMPARE(dlg.cmbduzen->currentIndex(), duzen);
    QCOMPARE(dlg.cmbveriler->currentText(), veri);
}

// The chosen direction is seen at a glance (the checked button looks other
// than its unchecked partner around the arrow too) and each button says what
// it does.
void TestDialogs::satirYonDugmeleri()
{
    FmtSatiri satir = ornekSatir();
    satir[FsYon] = QStringLiteral("12");
    TFrmSatir dlg(60, satir);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    const std::pair<QToolButton *, QString> ipuclari[] = {
        {dlg.TopToBottom, QStringLiteral("Satırlar yukarıdan aşağıya okunur")},
        {dlg.BottomToTop, QStringLiteral("Satırlar aşağıdan yukarıya okunur")},
        {dlg.LeftToRight, QStringLiteral("Sütunlar soldan sağa okunur")},
        {dlg.RightToLeft, QStringLiteral("Sütunlar sağdan sola okunur")},
    };
    for (const auto &[dugme, ipucu] : ipuclari)
        QCOMPARE(dugme->toolTip(), ipucu);

    // The ground beside the arrow, checked against unchecked, in each group.
    const auto zemin = [](QToolButton *b) { return b->grab().toImage().pixelColor(5, b->height() / 2); };
    const std::pair<QToolButton *, QToolButton *> gruplar[] = {{dlg.TopToBottom, dlg.BottomToTop},
                                                                {dlg.RightToLeft, dlg.LeftToRight}};
    for (const auto &[secili, diger] : gruplar) {
        QVERIFY(secili->isChecked());
        QVERIFY(!diger->isChecked());
        const QColor a = zemin(secili), b = zemin(diger);
        const int fark = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        QVERIFY2(fark >= 60, qPrintable(QStringLiteral("%1 vs %2").arg(a.name(), b.name())));
    }
}

// The dialog opens beside the area it describes: to its right, else to its
// left, else below or above, and always on the screen.
void TestDialogs::satirAlaninYaninda_data()
{
    QTest::addColumn<QRect>("alan");
    QTest::addColumn<QPoint>("yer");

    // On a screen of 1920 x 1080 the window is 400 x 300 with its frame; 12 pixels between.
    QTest::newRow("sagda yer var") << QRect(100, 200, 170, 51) << QPoint(282, 200);
    QTest::newRow("sag kenarda") << QRect(1700, 200, 170, 51) << QPoint(1288, 200);
    QTest::newRow("asagida biten alan") << QRect(100, 1000, 34, 51) << QPoint(146, 780);
    QTest::newRow("genis alan altina") << QRect(300, 100, 1400, 100) << QPoint(300, 212);
    QTest::newRow("genis alan ustune") << QRect(300, 700, 1400, 300) << QPoint(300, 388);
    QTest::newRow("ekran kadar") << QRect(0, 0, 1920, 1080) << QPoint(0, 0);
    QTest::newRow("ekranin solunda tasan") << QRect(-50, -40, 1990, 1100) << QPoint(0, 0);
}

void TestDialogs::satirAlaninYaninda()
{
    QFETCH(QRect, alan);
    QFETCH(QPoint, yer);

    const QRect ekran(0, 0, 1920, 1080);
    const QSize boyut(400, 300);
    const QPoint p = TFrmSatir::yanYeri(alan, boyut, ekran);
    QCOMPARE(p, yer);
    QVERIFY(ekran.contains(QRect(p, boyut)));
    if (alan.width() < ekran.width() - boyut.width() || alan.height() < ekran.height() - boyut.height())
        QVERIFY(!QRect(p, boyut).intersects(alan));

    // The dialog itself goes there, on the screen the area is on.
    FmtSatiri satir = ornekSatir();
    TFrmSatir dlg(60, satir);
    const QRect ekrandaki = dlg.screen()->availableGeometry();
    const QRect kucukAlan(ekrandaki.topLeft() + QPoint(20, 20), QSize(34, 51));
    dlg.alaninYanina(kucukAlan);
    QVERIFY(!dlg.frameGeometry().intersects(kucukAlan));
    QVERIFY(ekrandaki.contains(dlg.geometry().topLeft()));
}

// ---- New form dialog ----------------------------------------------------

void TestDialogs::yeniFormVarsayilanlar()
{
    TFrmilkSatir dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("FMT İlk Satır Ayarları"));
    QCOMPARE(dlg.EdtFormAd->text(), QString());
    QCOMPARE(dlg.edttmsay->text(), QStringLiteral("60"));
    QCOMPARE(dlg.edtsutunsay->text(), QStringLiteral("48"));
    QCOMPARE(dlg.ComboBox1->count(), 2);
    QCOMPARE(dlg.ComboBox1->itemText(0), QStringLiteral("SAĞDA"));
    QCOMPARE(dlg.ComboBox1->itemText(1), QStringLiteral("SOLDA"));
    QCOMPARE(dlg.ComboBox1->currentIndex(), 1);

    QList<QWidget *> sira;
    calistir(dlg, [&] {
        for (int i = 0; i < 7; ++i) {
            sira << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }, dlg.Button2);
    const QList<QWidget *> beklenen = {dlg.edttmsay, dlg.edtsutunsay, dlg.ComboBox1, dlg.Button1,
                                       dlg.Button2, dlg.EdtFormAd, dlg.edttmsay};
    QCOMPARE(sira, beklenen);
}

void TestDialogs::yeniFormDevam_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("tmSay");    // typed when not empty
    QTest::addColumn<int>("yukari");       // presses of Up in the strip side box
    QTest::addColumn<QString>("yan");      // typed into the strip side box when not empty
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<int>("tmSayi");
    QTest::addColumn<bool>("tmSolda");

    QTest::newRow("varsayilanlar") << "Deneme" << "" << 0 << "" << "60=48=4=T=" << 60 << true;
    QTest::newRow("SAĞDA") << "Deneme" << "" << 1 << "" << "60=48=4=D=" << 60 << false;
    QTest::newRow("7x sayi degil") << "Deneme" << "7x" << 0 << "" << "7x=48=4=T=" << 0 << true;
    QTest::newRow("yazilan yan oge degil") << "Deneme" << "" << 0 << "ORTA" << "60=48=4=D=" << 60 << false;
    QTest::newRow("adda esittir") << "A=B" << "" << 0 << "" << "60=48=4=T=" << 60 << true;
    QTest::newRow("bos ad") << "" << "" << 0 << "" << "60=48=4=T=" << 60 << true;
    QTest::newRow("en az satir") << "Deneme" << "01" << 0 << "" << "01=48=4=T=" << 1 << true;
    QTest::newRow("en cok satir") << "Deneme" << "70" << 1 << "" << "70=48=4=D=" << 70 << false;
}

void TestDialogs::yeniFormDevam()
{
    QFETCH(QString, ad);
    QFETCH(QString, tmSay);
    QFETCH(int, yukari);
    QFETCH(QString, yan);
    QFETCH(QString, baslik);
    QFETCH(int, tmSayi);
    QFETCH(bool, tmSolda);

    // The dialog as the design command opens it: Devam opens the design.
    QTemporaryDir kok;
    QVERIFY(kok.isValid());
    qputenv("VELMORA_PROG_DIZIN", kok.path().toUtf8());
    TMainFrm ana;
    TFrmilkSatir dlg;
    ana.yeniFormaBagla(dlg);
    const FormAyarlari &ayar = ana.tasarim.ayar();

    QString tasarimBasligi, tasarimFormAdi, verilenAd;
    bool tasarimAcildi = false, formAcikKaldi = false;
    int ayarTmSayi = -1, izgara = -1, sagSerit = -1, solSerit = -1;
    const int sonuc = calistir(dlg, [&] {
        yaz(dlg.EdtFormAd, ad);
        if (!tmSay.isEmpty())
            yaz(dlg.edttmsay, tmSay);
        for (int i = 0; i < yukari; ++i)
            QTest::keyClick(dlg.ComboBox1, Qt::Key_Up);
        if (!yan.isEmpty())
            yaz(dlg.ComboBox1, yan);

        // The design window opens inside Devam; close it at once.
        QObject baglam;
        QTimer::singleShot(0, &baglam, [&] {
            auto *w = qobject_cast<TFrmDesign *>(QApplication::activeModalWidget());
            if (!w)
                return;
            tasarimAcildi = true;
            verilenAd = ana.belge.EdtFormAd;
            tasarimBasligi = w->windowTitle();
            tasarimFormAdi = w->formAdi;
            formAcikKaldi = dlg.isVisible();
            ayarTmSayi = ayar.TMSayi;
            izgara = ici(w).Image1->height();
            sagSerit = ici(w).Image3->height();
            solSerit = ici(w).Image5->height();
            w->close();
        });
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
    }, dlg.Button2);

    QVERIFY(tasarimAcildi);
    QCOMPARE(tasarimBasligi, QStringLiteral("VELMORA FORM TANIM  -  ") + ad);
    QCOMPARE(tasarimFormAdi, ad);
    // The form waits under the design window and closes only after it.
    QVERIFY(formAcikKaldi);
    QCOMPARE(ayarTmSayi, tmSayi);
    QCOMPARE(izgara, (tmSayi + 4) * 17);
    QCOMPARE(sagSerit, tmSayi * 17);
    QCOMPARE(solSerit, tmSayi * 17);
    // Closing the design at once writes back the header alone.
    QCOMPARE(ana.belge.Metin, QStringList{baslik});
    QCOMPARE(sonuc, int(QDialog::Accepted));
    QCOMPARE(verilenAd, ad);
    QCOMPARE(ana.tasarim.baslik(), baslik);
    QCOMPARE(ayar.TMSayi, tmSayi);
    QCOMPARE(ayar.TMSolda, tmSolda);
}

void TestDialogs::yeniFormVazgec()
{
    bool adVerildi = false;
    TFrmilkSatir dlg;
    dlg.devam = [&](const YeniFormDegerleri &) { adVerildi = true; };
    const int sonuc = calistir(dlg, [&] {
        yaz(dlg.EdtFormAd, QStringLiteral("Deneme"));
        yaz(dlg.edttmsay, QStringLiteral("40"));
        QTest::mouseClick(dlg.Button2, Qt::LeftButton);
    }, dlg.Button2);

    // Nothing comes back: no name, no settings, no header, no design.
    QCOMPARE(sonuc, int(QDialog::Rejected));
    QVERIFY(!adVerildi);
}

void TestDialogs::yeniFormEnterVeEscape()
{
    TFrmilkSatir dlg;
    bool tasarimAcildi = false, acikKaldi = false, devamEdildi = false;
    dlg.devam = [&](const YeniFormDegerleri &) { devamEdildi = true; };
    calistir(dlg, [&] {
        // Should Enter start a design after all, close it again so the run goes on.
        QObject baglam;
        QTimer::singleShot(0, &baglam, [&] {
            if (auto *w = qobject_cast<TFrmDesign *>(QApplication::activeModalWidget())) {
                tasarimAcildi = true;
                w->close();
            }
        });
        QTest::keyClick(dlg.edttmsay, Qt::Key_Return);
        QTest::keyClick(dlg.EdtFormAd, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(dlg.edttmsay, Qt::Key_Escape);
        QCoreApplication::processEvents();
        acikKaldi = dlg.isVisible();
    }, dlg.Button2);
    QVERIFY(!tasarimAcildi);
    QVERIFY(acikKaldi);
    QVERIFY(!devamEdildi);
}

// A name, a count or a side the sheet cannot take is marked at its box as it
// is typed, with the reason as its tooltip. Devam still starts the form with
// what was typed (its header is written as typed). The counts stand in the
// header where each value has two places: 01 to 70 rows, 01 to 50 columns.
void TestDialogs::yeniFormDenetimi_data()
{
    QTest::addColumn<int>("kutu");   // 0 name, 1 rows, 2 columns, 3 side
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("kabul");

    QTest::newRow("bos ad") << 0 << "" << false;
    QTest::newRow("bosluktan ad") << 0 << "   " << false;
    QTest::newRow("ad") << 0 << "Deneme" << true;
    QTest::newRow("7x") << 1 << "7x" << false;
    QTest::newRow("99 satir") << 1 << "99" << false;
    QTest::newRow("71 satir") << 1 << "71" << false;
    QTest::newRow("00 satir") << 1 << "00" << false;
    QTest::newRow("tek basamak") << 1 << "7" << false;
    QTest::newRow("bos satir") << 1 << "" << false;
    QTest::newRow("70 satir") << 1 << "70" << true;
    QTest::newRow("51 sutun") << 2 << "51" << false;
    QTest::newRow("4x sutun") << 2 << "4x" << false;
    QTest::newRow("50 sutun") << 2 << "50" << true;
    QTest::newRow("yan ORTA") << 3 << "ORTA" << false;
    QTest::newRow("yan SAĞDA") << 3 << "SAĞDA" << true;
}

void TestDialogs::yeniFormDenetimi()
{
    QFETCH(int, kutu);
    QFETCH(QString, metin);
    QFETCH(bool, kabul);

    TFrmilkSatir dlg;
    QLineEdit *const kutular[] = {dlg.EdtFormAd, dlg.edttmsay, dlg.edtsutunsay, dlg.ComboBox1->lineEdit()};
    QLineEdit *hedef = kutular[kutu];
    bool devamEdildi = false, isaretli = false;
    QString ipucu;
    dlg.devam = [&](const YeniFormDegerleri &) { devamEdildi = true; };
    const int sonuc = calistir(dlg, [&] {
        // The other boxes are right.
        if (kutu != 0)
            yaz(dlg.EdtFormAd, QStringLiteral("Deneme"));
        // Typed over something else first, so that an empty text is typed too.
        yaz(hedef, QStringLiteral("x"));
        yaz(hedef, metin);
        // Marked before Devam, as it is typed.
        isaretli = hedef->property("hatali").toBool();
        ipucu = hedef->toolTip();
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
    }, dlg.Button2);

    QCOMPARE(isaretli, !kabul);
    QCOMPARE(ipucu.isEmpty(), kabul);
    if (!kabul)
        QCOMPARE(ipucu, dlg.kutuHatasi(hedef));
    // Devam goes on either way.
    QVERIFY(devamEdildi);
    QCOMPARE(sonuc, int(QDialog::Accepted));
}

void TestDialogs::yeniFormEtiketler()
{
    TFrmilkSatir dlg;
    etiketleriDenetle(dlg);
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
