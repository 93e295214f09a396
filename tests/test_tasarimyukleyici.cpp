// Loading a design from the lines of an FMT document: the model the loader
// fills, and the design window the "Tasarım" command builds from the same
// document, area for area.

#include "support/TasarimIci.h"
#include "app/MainFrmu.h"
#include "design/AlanKatmani.h"
#include "design/FrmDesignu.h"
#include "document/FmtError.h"
#include "sheet/AlanHesabi.h"
#include "sheet/TasarimYukleyici.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// One expected area: its number, cells (0-based column and row from the
// top-left, size in cells), layout, characters, repeat count and the
// direction its record carries after loading.
struct BeklenenAlan
{
    int no;
    QRect hucreler;
    int duzen;
    QString veri;
    int tekrar;
    QString yon;
};

} // namespace

Q_DECLARE_METATYPE(QList<BeklenenAlan>)

class TestTasarimYukleyici : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_kok = std::make_unique<QTemporaryDir>();
        QVERIFY(m_kok->isValid());
        qputenv("VELMORA_PROG_DIZIN", m_kok->path().toUtf8());
    }

    void cleanup() { m_kok.reset(); }

    void yukle_data()
    {
        QTest::addColumn<QStringList>("belge");
        QTest::addColumn<int>("tmSayi");
        QTest::addColumn<bool>("tmSolda");
        QTest::addColumn<int>("alanSayisi");
        QTest::addColumn<QList<BeklenenAlan>>("alanlar");

        // Rows counted up from the bottom row 60: 58..56 are grid rows 3..5.
        QTest::newRow("strip left")
            << QStringList{"60=50=3=T=AD", "58=56=10=12=H=D=0123456789=X=[NO]~11"} << 60 << true << 1
            << QList<BeklenenAlan>{{1, QRect(9, 2, 3, 3), 0, "0123456789", 3, "11"}};
        // Columns counted from the right: 41..39 are design columns 10..12.
        QTest::newRow("strip right")
            << QStringList{"60=50=3=D=AD", "03=05=41=39=H=D=0123456789=X=[NO]"} << 60 << false << 1
            << QList<BeklenenAlan>{{1, QRect(9, 2, 3, 3), 0, "0123456789", 3, ""}};
        // Read from the bottom and from the right, with and without a suffix:
        // either way the field lies on its own cells.
        QTest::newRow("directions")
            << QStringList{"60=50=3=D=AD", "05=03=41=39=H=Y=ABC=X=[B]", "05=03=39=41=H=Y=ABC=X=[C]~22",
                           "20=22=01=01=H=D=XYX=X=[D]~12"}
            << 60 << false << 3
            << QList<BeklenenAlan>{{1, QRect(9, 2, 3, 3), 1, "ABC", 3, "21"},
                                   {2, QRect(9, 2, 3, 3), 1, "ABC", 3, "22"},
                                   {3, QRect(49, 19, 1, 3), 0, "XYX", 1, "12"}};
        // An empty line keeps its number and makes no area; a field reaching
        // below the form's last row is cut off there.
        QTest::newRow("empty line, a field below the last row")
            << QStringList{"10=50=3=D=AD", "", "01=02=50=49=H=Y=AB=X=[A]~11", "08=12=05=05=H=D=0123=X=[C]~11"}
            << 10 << false << 3
            << QList<BeklenenAlan>{{2, QRect(0, 0, 2, 2), 1, "AB", 2, "11"},
                                   {3, QRect(45, 7, 1, 3), 0, "0123", 1, "11"}};
        QTest::newRow("header only") << QStringList{"40=50=3=T=AD"} << 40 << true << 0 << QList<BeklenenAlan>{};
    }

    // The loader's model, then the design window the "Tasarım" command opens
    // for the same text: the same areas on the same cells, and the pictures
    // on them.
    void yukle()
    {
        QFETCH(QStringList, belge);
        QFETCH(int, tmSayi);
        QFETCH(bool, tmSolda);
        QFETCH(int, alanSayisi);
        QFETCH(QList<BeklenenAlan>, alanlar);

        TasarimModeli model;
        const FormAyarlari ayar = tasarimiYukle(belge, model);
        QCOMPARE(ayar.TMSayi, tmSayi);
        QCOMPARE(ayar.TMSolda, tmSolda);
        QCOMPARE(model.AlanSayisi(), alanSayisi);
        QCOMPARE(model.baslik(), belge.first());

        QList<int> numaralar;
        for (const BeklenenAlan &b : alanlar) {
            numaralar << b.no;
            const std::optional<Alan> a = model.alan(b.no);
            QVERIFY2(a, qPrintable(QString::number(b.no)));
            QCOMPARE(a->hucreler, b.hucreler);
            QCOMPARE(a->duzen, b.duzen);
            QCOMPARE(a->veri, b.veri);
            QCOMPARE(a->tekrar, b.tekrar);
            QCOMPARE(model.satirKopyasi(b.no)[FsYon], b.yon);
        }
        QCOMPARE(model.alanNumaralari(), numaralar);

        TMainFrm m;
        m.belge.Metin = belge;
        QMap<int, Alan> penceredekiler;
        QMap<int, QRect> resimler;
        bool acildi = false;
        QTimer::singleShot(0, &m, [&] {
            auto *w = qobject_cast<TFrmDesign *>(QApplication::activeModalWidget());
            if (!w)
                return;
            acildi = true;
            for (int n : w->model().alanNumaralari())
                penceredekiler.insert(n, *w->model().alan(n));
            for (int n : ici(w).Alanlar->alanlar())
                resimler.insert(n, w->alanYeri(n));
            w->close();
        });
        m.Button1Click();
        QVERIFY(acildi);
        QCOMPARE(m.tasarim.ayar().TMSayi, tmSayi);
        QCOMPARE(m.tasarim.ayar().TMSolda, tmSolda);
        QCOMPARE(penceredekiler.keys(), numaralar);
        QCOMPARE(resimler.keys(), numaralar);
        for (int n : numaralar) {
            QCOMPARE(penceredekiler.value(n), *model.alan(n));
            QCOMPARE(resimler.value(n), geo::hucredenPiksel(model.alan(n)->hucreler));
        }
    }

    // A document the design cannot be built from stops the loader with the
    // message the design command shows; the command then opens no window.
    void okunamaz_data()
    {
        QTest::addColumn<QStringList>("belge");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("bad row") << QStringList{"60=50=3=T=AD", "05=1x=03=10=H=Y=0123=X=[BOZUK]"}
                                 << "'1x' is not a valid integer value";
        QTest::newRow("bad header") << QStringList{"6a=50=3=T=AD", "05=10=03=10=H=Y=0123=X=[A]"}
                                    << "'6a' is not a valid integer value";
        QStringList cok{"60=50=3=T=AD"};
        for (int i = 0; i <= EnFazlaAlanSatiri; ++i)
            cok << "01=01=01=01=H=D=0=X=[A]";
        QTest::newRow("more field lines than the sheet has cells")
            << cok << QStringLiteral("Bu belgede %1 alan satırı var; tasarım en çok %2 alan açabilir")
                          .arg(EnFazlaAlanSatiri + 1)
                          .arg(EnFazlaAlanSatiri);
    }

    void okunamaz()
    {
        QFETCH(QStringList, belge);
        QFETCH(QString, mesaj);

        TasarimModeli model;
        try {
            tasarimiYukle(belge, model);
            QFAIL("loaded");
        } catch (const FmtError &e) {
            QCOMPARE(e.mesaj(), mesaj);
        }

        TMainFrm m;
        m.belge.Metin = belge;
        bool acildi = false;
        QTimer::singleShot(0, &m, [&] {
            if (auto *w = qobject_cast<TFrmDesign *>(QApplication::activeModalWidget())) {
                acildi = true;
                w->close();
            }
        });
        try {
            m.Button1Click();
            QFAIL("the design command went on");
        } catch (const FmtError &e) {
            QCOMPARE(e.mesaj(), mesaj);
        }
        QCoreApplication::processEvents();
        QVERIFY(!acildi);
        QCOMPARE(m.belge.Metin, belge);
    }

private:
    std::unique_ptr<QTemporaryDir> m_kok;
};

QTEST_MAIN(TestTasarimYukleyici)
#include "test_tasarimyukleyici.moc"
