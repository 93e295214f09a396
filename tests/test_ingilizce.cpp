// The interface in English: who gets it, and that every caption of the main
// window, the dialogs, the design window's panel and the About window is
// whole in English; the file's words shown in English and written in
// Turkish; names capitalised by the form's language; Qt's own dialogs in
// the interface's language.
#include "support/TasarimIci.h"
#include "app/MainFrmu.h"
#include "app/SatirModeli.h"
#include "app/SatirTablosu.h"
#include "common/Dil.h"
#include "design/AlanListesi.h"
#include "design/FrmDesignu.h"
#include "dialogs/Hakkinda.h"
#include "dialogs/FrmSatiru.h"
#include "dialogs/FrmilkSatiru.h"
#include "dialogs/SinavSablonuDiyalogu.h"
#include "dialogs/SoruBloguDiyalogu.h"
#include "document/FmtDocument.h"
#include "sheet/GeriAlKomutlari.h"
#include "sheet/SinavSablonu.h"
#include "sheet/TasarimYukleyici.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QRegularExpression>
#include <QSettings>
#include <QToolButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Each line of every label and button is no wider than its widget (a button
// keeps room for its frame), the widget lies inside its parent, and no label
// runs into a box or a button beside it.
void metinlerSigar(QWidget *pencere)
{
    // Counts the captions measured, so that a window with no visible caption fails at the end
    // instead of passing unchecked. A failed check returns from this helper alone:
    // metinlerSigiyor() goes on to its next step, though the row is already marked failed.
    int bakilan = 0;
    for (QWidget *w : pencere->findChildren<QWidget *>()) {
        // Visibility is asked relative to the window, so a widget hidden on purpose, or lying in a
        // hidden container, is not measured.
        if (!w->isVisibleTo(pencere))
            continue;
        QString metin;
        // Extra pixels wanted beside the text: 0 for a label, 6 for a button. A button caption 50
        // pixels wide so needs a button of at least 56. An "&" in the caption is measured along
        // with the rest.
        int pay = 0;
        if (auto *l = qobject_cast<QLabel *>(w))
            metin = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            metin = b->text(), pay = 6;
        if (metin.isEmpty())
            continue;
        ++bakilan;
        const QFontMetrics fm = w->fontMetrics();
        // horizontalAdvance() measures one line of text, so a caption of several lines is cut
        // first; otherwise its lines would add up to one long line.
        for (const QString &satir : metin.split(u'\n'))
            QVERIFY2(fm.horizontalAdvance(satir) + pay <= w->width(), qPrintable(satir));
        // geometry() is in the parent's coordinates, hence the parent's rectangle is taken from
        // 0,0 and not from where the parent itself lies.
        QVERIFY2(QRect(QPoint(), w->parentWidget()->size()).contains(w->geometry()), qPrintable(metin));
        if (!qobject_cast<QLabel *>(w))
            continue;
        // Only siblings are compared, since their geometries share one coordinate system. Touching
        // is allowed: a label at x 10 of width 40 covers 10 to 49 and does not meet a box that
        // starts at 50.
        for (QWidget *k : w->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const bool denetim = qobject_cast<QLineEdit *>(k) || qobject_cast<QComboBox *>(k)
                                 || qobject_cast<QAbstractButton *>(k);
            if (denetim && k->isVisibleTo(pencere))
                QVERIFY2(!w->geometry().intersects(k->geometry()), qPrintable(metin));
        }
    }
    QVERIFY(bakilan > 0);
}

enum Pencere { AnaPencere, YeniForm, AlanSatiri, TasarimPaneli, HakkindaPenceresi, Sablon, SoruBloguPenceresi };

} // namespace

class TestIngilizce : public QObject
{
    Q_OBJECT

private slots:
    void dilSecimi_data();
    void dilSecimi();
    void secenek_data();
    void secenek();

    void initTestCase();
    void metinlerSigiyor_data();
    void metinlerSigiyor();
    void geriAlAdlari_data();
    void geriAlAdlari();
    void menulerVeIpuclari();
    void dosyaSozcukleri_data();
    void dosyaSozcukleri();
    void yanVeDizilimGosterilir();
    void buyukHarfKurallari_data();
    void buyukHarfKurallari();
    void sablonAlanAdlari_data();
    void sablonAlanAdlari();
    void veriUzunluguMesaji();
    void qtPencereleri();
};

void TestIngilizce::dilSecimi_data()
{
    QTest::addColumn<QString>("secenek");
    // Every row must give all four entries in this order, because dilSecimi() pairs them by index
    // with its own list of names.
    QTest::addColumn<QStringList>("ortam");   // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    QTest::addColumn<bool>("ingilizce");

    QTest::newRow("build machine") << QString() << QStringList{"", "C.UTF-8", "", ""} << false;
    QTest::newRow("POSIX") << QString() << QStringList{"", "", "", "POSIX"} << false;
    QTest::newRow("nothing set") << QString() << QStringList{"", "", "", ""} << false;
    QTest::newRow("Turkish") << QString() << QStringList{"", "", "", "tr_TR.UTF-8"} << false;
    QTest::newRow("German") << QString() << QStringList{"", "", "", "de_DE.UTF-8"} << false;
    QTest::newRow("English LANG") << QString() << QStringList{"", "", "", "en_GB.UTF-8"} << true;
    // From here on the rows set variables against each other: LC_MESSAGES wins over LANG, and
    // LC_ALL over both, even when it is just "C".
    QTest::newRow("English messages") << QString() << QStringList{"", "", "en_US.UTF-8", "tr_TR.UTF-8"} << true;
    QTest::newRow("LC_ALL before LANG") << QString() << QStringList{"", "tr_TR.UTF-8", "", "en_US.UTF-8"} << false;
    QTest::newRow("LC_ALL=C before LANG") << QString() << QStringList{"", "C", "en_US.UTF-8", "en_US.UTF-8"}
                                          << false;
    // LANGUAGE is a list whose first entry decides: "en:tr" gives English although LC_ALL is
    // Turkish.
    QTest::newRow("LANGUAGE first") << QString() << QStringList{"en:tr", "tr_TR.UTF-8", "", ""} << true;
    QTest::newRow("LANGUAGE Turkish") << QString() << QStringList{"tr", "en_US.UTF-8", "", ""} << false;
    // The option beats the environment in both directions: "en" under a C locale, "tr" where every
    // variable that is filled asks for English.
    QTest::newRow("--lang en") << QStringLiteral("en") << QStringList{"", "C.UTF-8", "", ""} << true;
    QTest::newRow("--lang tr") << QStringLiteral("tr") << QStringList{"en_US", "en_US.UTF-8", "", ""} << false;
}

void TestIngilizce::dilSecimi()
{
    QFETCH(QString, secenek);
    QFETCH(QStringList, ortam);
    QFETCH(bool, ingilizce);
    const char *adlar[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // The test process's own values, kept while the row's values stand in for them during the call
    // to dilSec().
    QByteArray onceki[4];
    for (int i = 0; i < 4; ++i) {
        onceki[i] = qgetenv(adlar[i]);
        qputenv(adlar[i], ortam.at(i).toUtf8());
    }
    const Dil dil = dilSec(secenek);
    // Put back before the comparison: a failing QCOMPARE returns at once and would leave this
    // row's environment to the tests after it.
    for (int i = 0; i < 4; ++i)
        qputenv(adlar[i], onceki[i]);
    QCOMPARE(dil == Dil::Ingilizce, ingilizce);
}

void TestIngilizce::secenek_data()
{
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<QString>("deger");
    // The arguments left once the option and its value are taken out. In the two rows with an
    // error the column is filled but not compared.
    QTest::addColumn<QStringList>("kalan");
    QTest::addColumn<bool>("hatali");

    const QString p = QStringLiteral("velmora-fmt");
    QTest::newRow("none") << QStringList{p, "a.fmt"} << QString() << QStringList{p, "a.fmt"} << false;
    QTest::newRow("separate") << QStringList{p, "--lang", "en", "a.fmt"} << QStringLiteral("en")
                              << QStringList{p, "a.fmt"} << false;
    QTest::newRow("joined") << QStringList{p, "check", "--lang=tr", "a.fmt"} << QStringLiteral("tr")
                            << QStringList{p, "check", "a.fmt"} << false;
    QTest::newRow("single dash") << QStringList{p, "a.fmt", "-lang", "en"} << QStringLiteral("en")
                                 << QStringList{p, "a.fmt"} << false;
    // After "--" the words are plain arguments, so "--lang" stays in the list and no language is
    // reported.
    QTest::newRow("after --") << QStringList{p, "--", "--lang", "en"} << QString()
                              << QStringList{p, "--", "--lang", "en"} << false;
    QTest::newRow("unknown language") << QStringList{p, "--lang", "de"} << QString() << QStringList{p} << true;
    QTest::newRow("no value") << QStringList{p, "--lang"} << QString() << QStringList{p} << true;
}

void TestIngilizce::secenek()
{
    QFETCH(QStringList, argumanlar);
    QFETCH(QString, deger);
    QFETCH(QStringList, kalan);
    QFETCH(bool, hatali);
    QString hata;
    // The call takes the option out of the list it is given, here the row's own copy, so the list
    // can be compared with "kalan" afterwards. Of the message only its presence is checked, not
    // its wording.
    QCOMPARE(dilSeceneginiAyir(argumanlar, &hata), deger);
    QCOMPARE(!hata.isEmpty(), hatali);
    if (!hatali)
        QCOMPARE(argumanlar, kalan);
}

void TestIngilizce::initTestCase()
{
    diliKur(Dil::Ingilizce);
    // The translation is built into the program, not looked for on disk.
    QCOMPARE(QCoreApplication::translate("TMainFrm", "Kaydet"), QStringLiteral("Save"));
}

void TestIngilizce::metinlerSigiyor_data()
{
    QTest::addColumn<int>("pencere");
    QTest::addColumn<QString>("baslik");
    QTest::newRow("main window") << int(AnaPencere) << QStringLiteral("Velmora FMT Designer");
    QTest::newRow("new form") << int(YeniForm) << QStringLiteral("FMT First Line Settings");
    QTest::newRow("field line") << int(AlanSatiri) << QStringLiteral("Edit FMT Line");
    QTest::newRow("design window") << int(TasarimPaneli) << QStringLiteral("FMT Design");
    QTest::newRow("about") << int(HakkindaPenceresi) << QStringLiteral("About");
    QTest::newRow("template") << int(Sablon) << QStringLiteral("Exam Template");
    QTest::newRow("question block") << int(SoruBloguPenceresi) << QStringLiteral("Add Question Block");
}

void TestIngilizce::metinlerSigiyor()
{
    QFETCH(int, pencere);
    QFETCH(QString, baslik);

    QTemporaryDir kok;
    QVERIFY(kok.isValid());
    qputenv("VELMORA_PROG_DIZIN", kok.path().toUtf8());
    TasarimModeli belge;
    TasarimVerisi veri;
    veri.baslik() = QStringLiteral("60=48=4=T=");
    FmtSatiri satir;
    satir = {QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
             QStringLiteral("H"), QStringLiteral("D"), QStringLiteral("AB"), QStringLiteral("X7"),
             QStringLiteral("11"), QStringLiteral("Ad")};

    std::unique_ptr<QWidget> w;
    QWidget *bakilacak = nullptr;
    switch (pencere) {
    case AnaPencere: {
        auto *m = new TMainFrm;
        w.reset(m);
        bakilacak = m;
        break;
    }
    case YeniForm:
        w = std::make_unique<TFrmilkSatir>();
        bakilacak = w.get();
        break;
    case AlanSatiri:
        w = std::make_unique<TFrmSatir>(60, satir);
        bakilacak = w.get();
        break;
    case TasarimPaneli: {
        belge.ac(FormAyarlari{60, false}, veri);
        auto *d = new TFrmDesign(belge);
        w.reset(d);
        d->resimYukseklikleri(64 * 17, 60 * 17);
        d->setWindowState(Qt::WindowNoState);
        bakilacak = ici(d).Panel1;
        break;
    }
    case HakkindaPenceresi:
        w = std::make_unique<Hakkinda>();
        bakilacak = w.get();
        break;
    case Sablon:
        w = std::make_unique<SinavSablonuDiyalogu>();
        bakilacak = w.get();
        break;
    case SoruBloguPenceresi:
        w = std::make_unique<SoruBloguDiyalogu>();
        bakilacak = w.get();
        break;
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(w->windowTitle(), baslik);
    metinlerSigar(bakilacak);

    if (auto *m = qobject_cast<TMainFrm *>(w.get())) {
        QHeaderView *basliklar = m->RzStringGrid1->horizontalHeader();
        for (int s = 0; s < m->tabloModeli->columnCount(); ++s) {
            const QString metin = m->tabloModeli->headerData(s, Qt::Horizontal).toString();
            QVERIFY2(basliklar->fontMetrics().horizontalAdvance(metin) + 3 <= basliklar->sectionSize(s),
                     qPrintable(metin));
        }
    }
    if (qEnvironmentVariableIsSet("VM_EKRAN_GORUNTUSU"))
        w->grab().save(qEnvironmentVariable("VM_EKRAN_GORUNTUSU") + QStringLiteral("/%1.png").arg(pencere));
}

// The design's undo steps are named in English in the stack the Undo menu
// shows: a delete undone and redone keeps its English name.
void TestIngilizce::geriAlAdlari_data()
{
    // Holds the step's untranslated source text, the key by which geriAl::ad() finds the English
    // name. A new kind of step needs a row of its own here.
    QTest::addColumn<QString>("kaynak");
    QTest::addColumn<QString>("ingilizce");
    QTest::newRow("draw") << QString(geriAl::AlanCiz) << QStringLiteral("Draw field");
    QTest::newRow("paste") << QString(geriAl::AlanYapistir) << QStringLiteral("Paste field");
    QTest::newRow("move") << QString(geriAl::AlanTasi) << QStringLiteral("Move field");
    QTest::newRow("resize") << QString(geriAl::AlanBoyutlandir) << QStringLiteral("Resize field");
    QTest::newRow("edit") << QString(geriAl::SatirDuzenle) << QStringLiteral("Edit FMT line");
    QTest::newRow("delete") << QString(geriAl::AlanSil) << QStringLiteral("Delete field");
}

void TestIngilizce::geriAlAdlari()
{
    QFETCH(QString, kaynak);
    QFETCH(QString, ingilizce);
    TasarimModeli belge;
    FmtSatiri satir;
    satir[FsBasSatir] = QStringLiteral("01");
    // The name is fixed when the change is made, so English must be installed by then. The
    // temporary from toUtf8() lives until the whole call is over, which keeps the pointer to its
    // bytes valid.
    belge.degistir(belge.yeniNumara(), {satir, Alan{QRect(1, 1, 1, 1), 0, QStringLiteral("A"), 1}},
                   geriAl::ad(kaynak.toUtf8().constData()));
    QCOMPARE(belge.geriAlYigini()->undoText(), ingilizce);
}

// The main window's menus and status bar, the new form dialog's messages at
// its boxes and the reading directions' tooltips speak English.
void TestIngilizce::menulerVeIpuclari()
{
    QTemporaryDir kok, ayarlar;
    QVERIFY(kok.isValid() && ayarlar.isValid());
    qputenv("VELMORA_PROG_DIZIN", kok.path().toUtf8());
    // Must come before the main window is built, as it affects only settings objects created
    // later. On Unix it keeps the user's own settings out of the test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ayarlar.path());
    TMainFrm m;

    QStringList metinler;
    // A std::function and not a plain lambda, because the walk calls itself for submenus of any
    // depth.
    const std::function<void(QMenu *)> gez = [&](QMenu *menu) {
        // Menus built as they open ("Recent Files") are built first.
        emit menu->aboutToShow();
        for (QAction *a : menu->actions()) {
            // A separator has no text and would fail the check for empty captions below.
            if (a->isSeparator())
                continue;
            metinler << a->text();
            if (QMenu *alt = QMenu::menuInAction(a))
                gez(alt);
        }
    };
    for (QAction *a : m.menuCubugu->actions()) {
        metinler << a->text();
        if (QMenu *menu = QMenu::menuInAction(a))
            gez(menu);
    }
    metinler << m.dosyaEtiketi->text();

    TFrmilkSatir yeni;
    // Each box wrong: an empty name, counts that are not numbers.
    for (QLineEdit *k : {yeni.EdtFormAd, yeni.edttmsay, yeni.edtsutunsay}) {
        // An empty answer from kutuHatasi() would mean that the wrong entry went unnoticed; the
        // check for empty texts below catches that.
        k->setText(k == yeni.EdtFormAd ? QString() : QStringLiteral("xx"));
        metinler << yeni.kutuHatasi(k);
    }
    FmtSatiri satir;
    TFrmSatir dlg(60, satir);
    for (QToolButton *b : {dlg.TopToBottom, dlg.BottomToTop, dlg.LeftToRight, dlg.RightToLeft})
        metinler << b->toolTip();

    // This finds Turkish by its letters alone. "Kaydet" has none of them and would pass, which is
    // why some captions are also looked up by their exact English text below.
    static const QRegularExpression turkce(QStringLiteral("[çğıöşüÇĞİÖŞÜ]"));
    for (const QString &t : metinler) {
        // An empty text says nothing about where it came from, so the message lists everything
        // collected, in order.
        QVERIFY2(!t.isEmpty(), qPrintable(metinler.join(u'|')));
        QVERIFY2(!t.contains(turkce), qPrintable(t));
    }
    // Whole texts are compared, with their "&" and dots, so moving a shortcut letter in the
    // translation means changing it here as well.
    for (const char *beklenen : {"&File", "&Edit", "&View", "&Help", "&Recent Files", "Save &As...", "&Save",
                                 "&Undo", "&About", "The form needs a name", "Rows are read from top to bottom"})
        QVERIFY2(metinler.contains(QString::fromUtf8(beklenen)), beklenen);
}

// The side and layout words: shown in English, the file's Turkish word
// given back; anything else passes as it stands, either way.
void TestIngilizce::dosyaSozcukleri_data()
{
    QTest::addColumn<QString>("dosyada");
    QTest::addColumn<QString>("gosterilen");
    QTest::newRow("left") << QStringLiteral("SOLDA") << QStringLiteral("LEFT");
    QTest::newRow("right") << QStringLiteral("SAĞDA") << QStringLiteral("RIGHT");
    QTest::newRow("vertical") << QStringLiteral("DİKEY") << QStringLiteral("VERTICAL");
    QTest::newRow("horizontal") << QStringLiteral("YATAY") << QStringLiteral("HORIZONTAL");
    QTest::newRow("typed otherwise") << QStringLiteral("solda") << QStringLiteral("solda");
    QTest::newRow("empty") << QString() << QString();
}

void TestIngilizce::dosyaSozcukleri()
{
    QFETCH(QString, dosyada);
    QFETCH(QString, gosterilen);
    QCOMPARE(dosyaSozcugunuGoster(dosyada), gosterilen);
    QCOMPARE(dosyaSozcugune(gosterilen), dosyada);
}

// Every widget that shows a side or a layout shows it in English, and what
// it gives the form is the file's: the header's side letter, the document's
// Turkish word, the layout's index. The file's word typed still counts.
void TestIngilizce::yanVeDizilimGosterilir()
{
    QTemporaryDir kok, ayarlar;
    QVERIFY(kok.isValid() && ayarlar.isValid());
    qputenv("VELMORA_PROG_DIZIN", kok.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ayarlar.path());

    // Each word whole in its box (the arrow beside it takes about 20 pixels).
    const auto sigar = [](const QComboBox *k) {
        for (int i = 0; i < k->count(); ++i)
            QVERIFY2(k->fontMetrics().horizontalAdvance(k->itemText(i)) + 20 <= k->width(), qPrintable(k->itemText(i)));
    };
    TFrmilkSatir yeni;
    sigar(yeni.ComboBox1);
    QCOMPARE(yeni.ComboBox1->itemText(0), QStringLiteral("RIGHT"));
    QCOMPARE(yeni.ComboBox1->itemText(1), QStringLiteral("LEFT"));
    QString baslik;
    yeni.devam = [&baslik](const YeniFormDegerleri &f) { baslik = f.baslik; };
    yeni.EdtFormAd->setText(QStringLiteral("Quiz"));
    for (const auto &[yazilan, taraf] : {std::pair{"LEFT", "T"}, {"RIGHT", "D"}, {"SOLDA", "T"}}) {
        yeni.ComboBox1->setEditText(QString::fromUtf8(yazilan));
        QCOMPARE(yeni.kutuHatasi(yeni.ComboBox1->lineEdit()), QString());
        yeni.Button1->click();
        QVERIFY2(baslik.startsWith(QStringLiteral("60=48=4=%1=").arg(QString::fromUtf8(taraf))), qPrintable(baslik));
    }

    SinavSablonuDiyalogu sablon;
    QCOMPARE(sablon.taraf->itemText(0), QStringLiteral("RIGHT"));
    QCOMPARE(sablon.taraf->itemText(1), QStringLiteral("LEFT"));

    FmtSatiri satir;
    TFrmSatir dlg(60, satir);
    sigar(dlg.cmbduzen);
    QCOMPARE(dlg.cmbduzen->itemText(0), QStringLiteral("VERTICAL"));
    QCOMPARE(dlg.cmbduzen->itemText(1), QStringLiteral("HORIZONTAL"));
    for (const auto &[yazilan, indeks] : {std::pair{"HORIZONTAL", 1}, {"YATAY", 1}, {"VERTICAL", 0}, {"DİKEY", 0}}) {
        dlg.cmbduzen->setEditText(QString::fromUtf8(yazilan));
        QCOMPARE(dlg.duzenIndeksi(), indeks);
    }

    TasarimModeli belge;
    tasarimiYukle({QStringLiteral("60=48=3=T=SINAV"), QStringLiteral("58=56=05=05=H=D=ABC=X=[AD]"),
                   QStringLiteral("57=55=04=06=H=Y=ABC=X=[SOYAD]")},
                  belge);
    AlanListesiModeli liste(belge);
    QCOMPARE(liste.rowCount(), 2);
    QCOMPARE(liste.index(0, AlanListesiModeli::SutDizilim).data().toString(), QStringLiteral("VERTICAL"));
    QCOMPARE(liste.index(1, AlanListesiModeli::SutDizilim).data().toString(), QStringLiteral("HORIZONTAL"));
    QVERIFY(liste.index(1, AlanListesiModeli::SutDizilim).data(Qt::ToolTipRole).toString().startsWith(
        QStringLiteral("HORIZONTAL:")));

    // The main window: the file's side shown in English, the English item
    // or word gives the document the file's word, and the saved header keeps
    // its side letter.
    TMainFrm m;
    m.belge.EdtFormAd = QStringLiteral("Quiz");
    m.belge.EdtTMSayi = QStringLiteral("60");
    m.belge.EdtSutSayi = QStringLiteral("48");
    m.belge.EdtTMYer = QStringLiteral("SOLDA");
    m.belgeyiGoster();
    sigar(m.EdtTMYer);
    QCOMPARE(m.EdtTMYer->currentText(), QStringLiteral("LEFT"));
    QCOMPARE(m.EdtTMYer->itemText(2), QStringLiteral("RIGHT"));
    m.EdtTMYer->setCurrentIndex(2);
    QCOMPARE(m.belge.EdtTMYer, QStringLiteral("SAĞDA"));
    m.EdtTMYer->setEditText(QStringLiteral("LEFT"));
    QCOMPARE(m.belge.EdtTMYer, QStringLiteral("SOLDA"));
    m.EdtTMYer->setEditText(QStringLiteral("RIGHT"));
    FmtDocument yazilacak = m.belge;
    TablodanMetinOlustur(yazilacak);
    QVERIFY2(yazilacak.Metin.value(0).startsWith(QStringLiteral("60=48=")), qPrintable(yazilacak.Metin.value(0)));
    QCOMPARE(yazilacak.Metin.value(0).section(u'=', 3, 3), QStringLiteral("D"));
}

// A subject's field name in capitals by the form's language's rules:
// Turkish ones only for a Turkish form or a name Turkish letters show to
// be Turkish.
void TestIngilizce::buyukHarfKurallari_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("ingilizce");
    QTest::addColumn<QString>("buyuk");
    QTest::newRow("Turkish on an English form") << QStringLiteral("Turkish") << true << QStringLiteral("TURKISH");
    QTest::newRow("Mathematics") << QStringLiteral("Mathematics") << true << QStringLiteral("MATHEMATICS");
    QTest::newRow("Science") << QStringLiteral("Science") << true << QStringLiteral("SCIENCE");
    QTest::newRow("a Turkish name on an English form") << QStringLiteral("Bilişim") << true
                                                         << QStringLiteral("BİLİŞİM");
    QTest::newRow("dotless i on an English form") << QStringLiteral("Işık") << true << QStringLiteral("IŞIK");
    QTest::newRow("Turkish form") << QStringLiteral("Fizik") << false << QStringLiteral("FİZİK");
    QTest::newRow("Turkish form, English word") << QStringLiteral("Science") << false << QStringLiteral("SCİENCE");
    QTest::newRow("Turkish form, dotless i") << QStringLiteral("Tarih ışık") << false << QStringLiteral("TARİH IŞIK");
}

void TestIngilizce::buyukHarfKurallari()
{
    QFETCH(QString, ad);
    QFETCH(bool, ingilizce);
    QFETCH(QString, buyuk);
    QCOMPARE(alanAdiBuyuk(ad, ingilizce ? QLocale::English : QLocale::Turkish), buyuk);
}

// A new form from the template dialog: in English its fields are named in
// English, the subjects in capitals by English rules; those names are what
// the field list, the scan window and the reader's headings show. In
// Turkish nothing changes.
void TestIngilizce::sablonAlanAdlari_data()
{
    QTest::addColumn<bool>("ingilizce");
    QTest::addColumn<QStringList>("adlar");
    QTest::addColumn<QString>("harfler");   // of the name's field
    QTest::newRow("English") << true
                             << QStringList{"NUMBER", "NAME", "CLASS", "BRANCH", "BOOKLET", "TURKISH", "MATHEMATICS",
                                            "SCIENCE"}
                             << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QTest::newRow("Turkish") << false
                             << QStringList{"NUMARA", "AD", "SINIF", "ŞUBE", "KİTAPÇIK", "TÜRKÇE", "MATEMATİK",
                                            "FEN BİLİMLERİ"}
                             << QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ");
}

void TestIngilizce::sablonAlanAdlari()
{
    QFETCH(bool, ingilizce);
    QFETCH(QStringList, adlar);
    QFETCH(QString, harfler);
    SinavSablonu g;
    if (ingilizce) {
        // What the dialog fills in: its subjects' names and the form's language.
        SinavSablonuDiyalogu dlg;
        g = dlg.girdi();
    } else {
        g.dersler = {{QStringLiteral("Türkçe"), 20, 5}, {QStringLiteral("Matematik"), 20, 5},
                     {QStringLiteral("Fen Bilimleri"), 20, 5}};
    }
    QCOMPARE(g.dil, ingilizce ? QLocale::English : QLocale::Turkish);
    const SinavFormu f = sinavFormu(g);
    QStringList bulunan;
    for (const SablonAlani &a : f.alanlar)
        bulunan << a.ad.section(u'_', 0, 0);
    bulunan.removeDuplicates();
    QCOMPARE(bulunan, adlar);
    QCOMPARE(f.alanlar.at(1).alan.veri, harfler);
}

// The field line dialog's message on data of the wrong length reads as
// English does, a space after each colon.
void TestIngilizce::veriUzunluguMesaji()
{
    FmtSatiri satir;
    TFrmSatir dlg(60, satir);
    dlg.show();
    // Four rows of a vertical field, two characters.
    dlg.edtbassat->setText(QStringLiteral("2"));
    dlg.edtbitsat->setText(QStringLiteral("5"));
    dlg.edtbassutun->setText(QStringLiteral("4"));
    dlg.edtbitsutun->setText(QStringLiteral("4"));
    dlg.cmbduzen->setCurrentIndex(0);
    dlg.cmbveriler->setEditText(QStringLiteral("AB"));
    QString metin;
    QTimer::singleShot(0, &dlg, [&metin] {
        if (auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            metin = kutu->text();
            kutu->button(QMessageBox::Ok)->click();
        }
    });
    dlg.Devam->click();
    QCOMPARE(metin, QStringLiteral("The chosen data does not fit the field\nData length needed: 4\nData length given: 2"));
}

// Qt's own dialogs speak the interface's language: their buttons and the
// file dialog's words come from Qt's translations, which Debian installs
// beside Qt; dates follow the default locale. A machine without Qt's
// translations keeps Qt's English and starts all the same.
void TestIngilizce::qtPencereleri()
{
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    diliKur(Dil::Turkce);
    QCOMPARE(arayuzDili(), Dil::Turkce);
    QCOMPARE(QLocale().language(), QLocale::Turkish);
    const bool qtCevirisi = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                          + QStringLiteral("/qtbase_tr.qm"));
    const QString vazgec = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // The file dialog's words: its labels and buttons, a folder's and a
    // picture's type (the latter from the MIME database, by the default
    // locale).
    QStringList soylenen;
    {
        QTemporaryDir d;
        QVERIFY(d.isValid() && QDir(d.path()).mkdir(QStringLiteral("alt")));
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(d.filePath(QStringLiteral("r.png"))));
        QFileDialog dlg(nullptr, QString(), d.path());
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.show();
        auto *model = dlg.findChild<QFileSystemModel *>();
        QVERIFY(model);
        for (const QString &ad : {QStringLiteral("alt"), QStringLiteral("r.png")}) {
            QModelIndex i = model->index(d.filePath(ad));
            i = i.sibling(i.row(), 2);
            QTRY_VERIFY(!i.data().toString().isEmpty());
            soylenen << i.data().toString();
        }
        for (QLabel *l : dlg.findChildren<QLabel *>())
            soylenen << l->text();
        for (QAbstractButton *b : dlg.findChildren<QAbstractButton *>())
            soylenen << b->text() << b->toolTip();
    }
    diliKur(Dil::Ingilizce);
    QCOMPARE(arayuzDili(), Dil::Ingilizce);
    if (!qtCevirisi)
        QSKIP("Qt's Turkish translations are not installed (qt6-translations-l10n)");
    QCOMPARE(vazgec, QStringLiteral("İptal"));
    for (const char *beklenen : {"Klasör", "PNG görüntüsü", "Arama konumu:", "İptal", "Yeni Klasör Oluştur"})
        QVERIFY2(soylenen.contains(QString::fromUtf8(beklenen)), qPrintable(soylenen.join(u'|')));
}

// Creates the QApplication that the widgets need before the tests run.
QTEST_MAIN(TestIngilizce)
#include "test_ingilizce.moc"
