// F1 opens "Hakkında" over whichever window has the keyboard.
#include "app/MainFrmu.h"
#include "dialogs/HakkindaTusu.h"
#include "dialogs/FrmilkSatiru.h"
#include "dialogs/Hakkinda.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestHakkinda : public QObject
{
    Q_OBJECT

    QTemporaryDir m_kok;

    static QList<Hakkinda *> acikPencereler()
    {
        QList<Hakkinda *> l;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *h = qobject_cast<Hakkinda *>(w); h && h->isVisible())
                l << h;
        return l;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_kok.isValid());
        qputenv("VELMORA_PROG_DIZIN", m_kok.path().toUtf8());
        hakkindaTusunuKur(qApp);
    }

    void f1_data()
    {
        QTest::addColumn<bool>("diyalogdan");
        QTest::newRow("ana pencere") << false;
        QTest::newRow("yeni form diyaloğu") << true;
    }

    // F1 opens one "Hakkında" over the window it was pressed in, whatever
    // control has the focus there; a second F1 opens no second one, Escape
    // closes it and leaves that window as it was.
    void f1()
    {
        QFETCH(bool, diyalogdan);
        TMainFrm ana;
        ana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ana));

        std::unique_ptr<TFrmilkSatir> diyalog;
        QWidget *pencere = &ana;
        QWidget *odak = ana.EdtFormAd;
        if (diyalogdan) {
            diyalog = std::make_unique<TFrmilkSatir>(&ana);
            diyalog->open();
            QVERIFY(QTest::qWaitForWindowActive(diyalog.get()));
            pencere = diyalog.get();
            odak = diyalog->EdtFormAd;
        }
        odak->setFocus();
        QTRY_VERIFY(odak->hasFocus());
        QTest::keyClicks(odak, QStringLiteral("ab"));

        QTest::keyClick(odak, Qt::Key_F1);
        QTRY_COMPARE(acikPencereler().size(), 1);
        Hakkinda *h = acikPencereler().first();
        QTRY_COMPARE(QApplication::activeModalWidget(), h);
        QCOMPARE(h->parentWidget(), pencere);
        QCOMPARE(h->windowTitle(), QStringLiteral("Hakkında"));
        QCOMPARE(h->adEtiketi->text(), QStringLiteral("Velmora FMT"));
        QCOMPARE(h->surumEtiketi->text(), QStringLiteral("Sürüm " VM_SURUM));
        QVERIFY(h->lisansEtiketi->text().contains(QStringLiteral("GPL-3.0-or-later")));
        // Every text whole: no label is narrower than what it says.
        for (QLabel *l : h->findChildren<QLabel *>())
            for (const QString &satir : l->text().split(u'\n'))
                QVERIFY2(l->fontMetrics().horizontalAdvance(satir) <= l->width(), qPrintable(satir));
        QVERIFY(h->tamamDugmesi->isVisible());

        QTest::keyClick(h, Qt::Key_F1);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(acikPencereler().size(), 1);

        QTest::keyClick(h, Qt::Key_Escape);
        QTRY_VERIFY(acikPencereler().isEmpty());
        QTRY_COMPARE(QApplication::activeModalWidget(), diyalogdan ? pencere : nullptr);
        // The key reached no control: the text typed before it is all there.
        QCOMPARE(qobject_cast<QLineEdit *>(odak)->text(), QStringLiteral("ab"));
        if (diyalog)
            QVERIFY(diyalog->isVisible());

        // And it opens again, closed with its button this time.
        QTest::keyClick(odak, Qt::Key_F1);
        QTRY_COMPARE(acikPencereler().size(), 1);
        QTest::mouseClick(acikPencereler().first()->tamamDugmesi, Qt::LeftButton);
        QTRY_VERIFY(acikPencereler().isEmpty());
    }
};

QTEST_MAIN(TestHakkinda)
#include "test_hakkinda.moc"
