// The interface in English: who gets it, and that every caption of the main
// window, both dialogs, the design window's panel and the About window is
// whole in English.
#include "support/TasarimIci.h"
#include "app/MainFrmu.h"
#include "app/SatirModeli.h"
#include "app/SatirTablosu.h"
#include "common/Dil.h"
#include "design/FrmDesignu.h"
#include "dialogs/Hakkinda.h"
#include "dialogs/FrmSatiru.h"
#include "dialogs/FrmilkSatiru.h"
#include "sheet/GeriAlKomutlari.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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

// The value travels through the test table as an int and is also the screenshot's file name, 0 for
// the main window up to 4 for the About window. Reordering the entries renames the pictures.
enum Pencere { AnaPencere, YeniForm, AlanSatiri, TasarimPaneli, HakkindaPenceresi };

} // namespace

// The first two tests ask only about the choice of language, through the environment and the
// command line. The later ones build real windows and rely on the English that initTestCase()
// installs.
class TestIngilizce : public QObject
{
    Q_OBJECT

private slots:
    void dilSecimi_data();
    void dilSecimi();
    void secenek_data();
    void secenek();

    // Qt Test runs this before the first test wherever it is declared, so English is already
    // installed during dilSecimi() and secenek() too.
    void initTestCase();
    void metinlerSigiyor_data();
    void metinlerSigiyor();
    void geriAlAdlari_data();
    void geriAlAdlari();
    void menulerVeIpuclari();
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
}

void TestIngilizce::metinlerSigiyor()
{
    QFETCH(int, pencere);
    QFETCH(QString, baslik);

    QTemporaryDir kok;
    QVERIFY(kok.isValid());
    // Each row gets a new empty folder, named before any window is built. kok deletes it when the
    // row ends.
    qputenv("VELMORA_PROG_DIZIN", kok.path().toUtf8());
    TasarimModeli belge;
    TasarimVerisi veri;
    veri.baslik() = QStringLiteral("60=48=4=T=");
    FmtSatiri satir;
    satir = {QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
             QStringLiteral("H"), QStringLiteral("D"), QStringLiteral("AB"), QStringLiteral("X7"),
             QStringLiteral("11"), QStringLiteral("Ad")};

    // Declared after the folder and the model, so it is destroyed first: the window is gone before
    // the model it was built on.
    std::unique_ptr<QWidget> w;
    // The widget whose captions are measured. It is the window itself except in the design
    // window's row, where only the panel is looked at; showing and the title check still go
    // through w.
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
        // The model is filled before the design window is built on it.
        belge.ac(FormAyarlari{60, false}, veri);
        auto *d = new TFrmDesign(belge);
        w.reset(d);
        d->resimYukseklikleri(64 * 17, 60 * 17);
        // Clears a maximized or full-screen state, so that the window is shown at its normal size.
        d->setWindowState(Qt::WindowNoState);
        bakilacak = ici(d).Panel1;
        break;
    }
    case HakkindaPenceresi:
        w = std::make_unique<Hakkinda>();
        bakilacak = w.get();
        break;
    }
    w->show();
    // Sizes are read only after the window is on the screen, when its layout has been carried out.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(w->windowTitle(), baslik);
    metinlerSigar(bakilacak);

    // Null for the other windows, which skip this part. Table headings are painted by the header
    // and are no labels, so metinlerSigar() does not see them. Each wants 3 pixels to spare: a
    // heading of 40 needs a column of 43.
    if (auto *m = qobject_cast<TMainFrm *>(w.get())) {
        QHeaderView *basliklar = m->RzStringGrid1->horizontalHeader();
        for (int s = 0; s < m->tabloModeli->columnCount(); ++s) {
            const QString metin = m->tabloModeli->headerData(s, Qt::Horizontal).toString();
            QVERIFY2(basliklar->fontMetrics().horizontalAdvance(metin) + 3 <= basliklar->sectionSize(s),
                     qPrintable(metin));
        }
    }
    // Pictures are written only on request, into the folder the variable names. A heading that is
    // too wide ends the row before its picture is taken.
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

// Creates the QApplication that the widgets need before the tests run.
QTEST_MAIN(TestIngilizce)
#include "test_ingilizce.moc"
