// The notes' problems in the design window's panel: a note over a field's
// bubbles is listed as soon as the window shows it, and goes and comes back
// with the note edits that move it away and undo that.

#include "support/TasarimIci.h"
#include "support/ZararliResimler.h"
#include "design/FrmDesignu.h"
#include "design/SorunPaneli.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

QStringList panelMetinleri(const TFrmDesign &w)
{
    QStringList s;
    for (const QLabel *l : ici(w).sorunPaneli->maddeler())
        s << l->property("metin").toString();
    return s;
}

bool notSorunuVar(const TFrmDesign &w)
{
    for (const QString &s : panelMetinleri(w))
        if (s.contains(QStringLiteral("\"Sınav\" metni \"NO\" alanının kabarcıklarını örtüyor")))
            return true;
    return false;
}

} // namespace

class TestNotSorunlari : public QObject
{
    Q_OBJECT

    QTemporaryDir m_resimler;

private slots:
    void panelde()
    {
        TasarimModeli model;
        tasarimiYukle({QStringLiteral("60=48=3=T=SINAV"), QStringLiteral("05=14=03=10=H=D=0123456789=X=[NO]"),
                       QStringLiteral("02=03=45=45=H=D=AB=X=[ŞUBE]")},
                      model);
        SayfaNotlari notlar;
        // Over NO's bubbles (columns 3-10, rows 5-14 from the bottom).
        notlar.metinler << MetinBlogu{QRect(4, 50, 6, 1), QStringLiteral("Sınav")};
        model.notlariAc(notlar);

        TFrmDesign w(model);
        w.resimYukseklikleri(62 * 17, 62 * 17);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY2(notSorunuVar(w), qPrintable(panelMetinleri(w).join(u'\n')));

        // Moved clear of the bubbles: the problem goes; undone, it is back.
        SayfaNotlari tasinmis = notlar;
        tasinmis.metinler[0].hucreler = QRect(20, 0, 6, 1);
        model.notlariDegistir(tasinmis, QStringLiteral("Metni taşı"));
        QTRY_VERIFY2(!notSorunuVar(w), qPrintable(panelMetinleri(w).join(u'\n')));
        model.geriAlYigini()->undo();
        QTRY_VERIFY(notSorunuVar(w));
    }

    // A picture the sheet cannot draw is listed, with why; replaced by one
    // it can, the problem goes.
    void resimPanelde_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("neden");
        QVERIFY(m_resimler.isValid());
        for (const ZararliResim &z : zararliResimler(m_resimler.path()))
            if (QByteArrayList{"yok", "FIFO", "30000 x 30000 PNG", ".svgz bombası"}.contains(z.ad))
                QTest::newRow(z.ad) << z.yol << z.neden;
    }

    void resimPanelde()
    {
        QFETCH(QString, yol);
        QFETCH(QString, neden);
        TasarimModeli model;
        tasarimiYukle({QStringLiteral("60=48=3=T=SINAV"), QStringLiteral("05=14=03=10=H=D=0123456789=X=[NO]")},
                      model);
        SayfaNotlari notlar;
        notlar.resimler << ResimBlogu{QRect(20, 0, 4, 2), yol};
        model.notlariAc(notlar);

        TFrmDesign w(model);
        w.resimYukseklikleri(62 * 17, 62 * 17);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto listede = [&] {
            for (const QString &s : panelMetinleri(w))
                if (s.contains(QFileInfo(yol).fileName()) && s.contains(neden))
                    return true;
            return false;
        };
        QTRY_VERIFY2(listede(), qPrintable(panelMetinleri(w).join(u'\n')));

        SayfaNotlari iyi = notlar;
        iyi.resimler[0].dosya = iyiResimler(m_resimler.path()).first();
        model.notlariDegistir(iyi, QStringLiteral("Resmi değiştir"));
        QTRY_VERIFY2(!listede(), qPrintable(panelMetinleri(w).join(u'\n')));
    }
};

QTEST_MAIN(TestNotSorunlari)
#include "test_notsorunlari.moc"
