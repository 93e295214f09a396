// In English, nothing the user reads in a window is left in Turkish: every
// label, button, menu item, tooltip, heading and problem text of the main
// window, the design window (with its panel and field list) and the dialogs.
// Only what the form itself holds stays as it is written: the fields' names
// and characters. The layout words ("DİKEY", "YATAY") and the strip's sides
// ("SOLDA", "SAĞDA") are the file's too, but shown in English.
#include "support/TasarimIci.h"
#include "app/MainFrmu.h"
#include "common/Dil.h"
#include "design/AlanListesi.h"
#include "design/FrmDesignu.h"
#include "dialogs/FrmSatiru.h"
#include "dialogs/FrmilkSatiru.h"
#include "dialogs/Hakkinda.h"
#include "dialogs/SinavSablonuDiyalogu.h"
#include "dialogs/SoruBloguDiyalogu.h"
#include "sheet/TasarimYukleyici.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Turkish by its letters, or by a few words of the program's own that have
// none of them.
bool turkce(const QString &metin)
{
    static const QRegularExpression harfler(QStringLiteral("[çğıöşüÇĞİÖŞÜ]"));
    static const QRegularExpression sozcukler(
        QStringLiteral("\\b(Alan|Alanlar|Veri|Devam|Yeni|Dizilim|Uzunluk|Geri Al|Yinele|Sil|Kapat|Tamam|Tasarim|Satir|Sutun|Sorun|Sorunlar)\\b"));
    return metin.contains(harfler) || metin.contains(sozcukler);
}

// What the file holds, shown as it stands.
QString dosyaninSozcukleriSiz(QString metin, const QStringList &dosyadan)
{
    for (const QString &s : dosyadan)
        metin.replace(s, QString());
    return metin;
}

struct Bulgu
{
    QStringList turkceler;
    int bakilan = 0;

    void bak(const QString &nerede, const QString &metin, const QStringList &dosyadan)
    {
        if (metin.isEmpty())
            return;
        ++bakilan;
        if (turkce(dosyaninSozcukleriSiz(metin, dosyadan)))
            turkceler << QStringLiteral("%1: %2").arg(nerede, metin);
    }
};

void eylemlereBak(const QList<QAction *> &eylemler, const QString &nerede, Bulgu &b, const QStringList &dosyadan)
{
    for (QAction *a : eylemler) {
        b.bak(nerede + QStringLiteral(" action"), a->text(), dosyadan);
        if (a->toolTip() != a->text())
            b.bak(nerede + QStringLiteral(" action tooltip"), a->toolTip(), dosyadan);
        if (a->menu())
            eylemlereBak(a->menu()->actions(), nerede, b, dosyadan);
    }
}

// Every text a user can see in the window: its title, the visible widgets'
// captions and tooltips, the actions and menus (the context menus too),
// the headings and tooltips of tables and the texts of combo boxes.
void pencereyeBak(QWidget *pencere, Bulgu &b, const QStringList &dosyadan)
{
    b.bak(QStringLiteral("title"), pencere->windowTitle(), dosyadan);
    eylemlereBak(pencere->actions(), QStringLiteral("window"), b, dosyadan);
    for (QMenu *m : pencere->findChildren<QMenu *>()) {
        b.bak(QStringLiteral("menu"), m->title(), dosyadan);
        eylemlereBak(m->actions(), m->objectName(), b, dosyadan);
    }
    for (QWidget *w : pencere->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(pencere))
            continue;
        const QString ad = QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
        b.bak(ad + QStringLiteral(" tooltip"), w->toolTip(), dosyadan);
        eylemlereBak(w->actions(), ad, b, dosyadan);
        if (auto *l = qobject_cast<QLabel *>(w))
            b.bak(ad, l->text(), dosyadan);
        else if (auto *d = qobject_cast<QAbstractButton *>(w))
            b.bak(ad, d->text(), dosyadan);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            b.bak(ad, g->title(), dosyadan);
        if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i) {
                b.bak(ad + QStringLiteral(" item"), c->itemText(i), dosyadan);
                b.bak(ad + QStringLiteral(" item tooltip"), c->itemData(i, Qt::ToolTipRole).toString(), dosyadan);
            }
        if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model()) {
            const QAbstractItemModel *m = v->model();
            for (int s = 0; s < m->columnCount(); ++s) {
                b.bak(ad + QStringLiteral(" heading"), m->headerData(s, Qt::Horizontal).toString(), dosyadan);
                b.bak(ad + QStringLiteral(" heading tooltip"), m->headerData(s, Qt::Horizontal, Qt::ToolTipRole).toString(),
                      dosyadan);
            }
            // The cells hold the file's values; their tooltips are ours, and
            // so is the field list's word for a field's layout.
            for (int r = 0; r < m->rowCount(); ++r) {
                for (int s = 0; s < m->columnCount(); ++s)
                    b.bak(ad + QStringLiteral(" cell tooltip"), m->index(r, s).data(Qt::ToolTipRole).toString(), dosyadan);
                if (qobject_cast<const AlanListesiModeli *>(m))
                    b.bak(ad + QStringLiteral(" layout"), m->index(r, AlanListesiModeli::SutDizilim).data().toString(),
                          dosyadan);
            }
        }
    }
}

enum Pencere { AnaPencere, YeniForm, AlanSatiri, TasarimPenceresi, HakkindaPenceresi, Sablon, SoruBloguPenceresi };

// A form with two fields on the same bubbles: the panel, the list and the
// marks all have something to say.
const QStringList Form{
    QStringLiteral("60=48=3=T=SINAV"),
    QStringLiteral("58=56=05=05=H=D=ABC=X=[AD]"),
    QStringLiteral("57=55=04=06=H=Y=ABC=X=[SOYAD]"),
};
const QStringList DosyaninSozcukleri{QStringLiteral("SOYAD"), QStringLiteral("SINAV"),
                                     // the field line dialog's ready sets of characters
                                     QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"),
                                     QStringLiteral("ZYVÜUTŞSRPÖONMLKJİIHĞGFEDÇCBA")};

} // namespace

class TestIngilizceMetinler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void turkceKalmaz_data();
    void turkceKalmaz();
};

void TestIngilizceMetinler::initTestCase()
{
    diliKur(Dil::Ingilizce);
}

void TestIngilizceMetinler::turkceKalmaz_data()
{
    QTest::addColumn<int>("pencere");
    QTest::newRow("main window") << int(AnaPencere);
    QTest::newRow("new form") << int(YeniForm);
    QTest::newRow("field line") << int(AlanSatiri);
    QTest::newRow("design window") << int(TasarimPenceresi);
    QTest::newRow("about") << int(HakkindaPenceresi);
    QTest::newRow("template") << int(Sablon);
    QTest::newRow("question block") << int(SoruBloguPenceresi);
}

void TestIngilizceMetinler::turkceKalmaz()
{
    QFETCH(int, pencere);
    QTemporaryDir kok;
    QVERIFY(kok.isValid());
    qputenv("VELMORA_PROG_DIZIN", kok.path().toUtf8());

    TasarimModeli belge;
    std::unique_ptr<QWidget> w;
    switch (pencere) {
    case AnaPencere: {
        auto *m = new TMainFrm;
        w.reset(m);
        break;
    }
    case YeniForm:
        w = std::make_unique<TFrmilkSatir>();
        break;
    case AlanSatiri: {
        FmtSatiri satir{QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
                        QStringLiteral("H"), QStringLiteral("D"), QStringLiteral("AB"), QString(),
                        QStringLiteral("11"), QStringLiteral("SOYAD")};
        w = std::make_unique<TFrmSatir>(60, satir);
        break;
    }
    case TasarimPenceresi: {
        tasarimiYukle(Form, belge);
        auto *d = new TFrmDesign(belge);
        w.reset(d);
        d->resimYukseklikleri(64 * 17, 60 * 17);
        d->setWindowState(Qt::WindowNoState);
        break;
    }
    case HakkindaPenceresi:
        w = std::make_unique<Hakkinda>();
        break;
    case Sablon:
        w = std::make_unique<SinavSablonuDiyalogu>();
        break;
    case SoruBloguPenceresi:
        w = std::make_unique<SoruBloguDiyalogu>();
        break;
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The design window as wide as it is with its field list (the test
    // screen is narrower than the sheet).
    if (auto *d = qobject_cast<TFrmDesign *>(w.get())) {
        d->resize(1500, 746);
        QVERIFY(d->findChild<AlanListesi *>()->isVisible());
    }
    // The problems are checked once the window is up.
    QTest::qWait(50);
    QCoreApplication::processEvents();

    Bulgu b;
    pencereyeBak(w.get(), b, DosyaninSozcukleri);
    QVERIFY(b.bakilan > 0);
    QVERIFY2(b.turkceler.isEmpty(), qPrintable(b.turkceler.join(u'\n')));
}

QTEST_MAIN(TestIngilizceMetinler)
#include "test_ingilizcemetinler.moc"
