// The notes' problems in the design window's panel: a note over a field's
// bubbles is listed as soon as the window shows it, and goes and comes back
// with the note edits that move it away and undo that.

#include "support/TasarimIci.h"
#include "design/FrmDesignu.h"
#include "design/SorunPaneli.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <QLabel>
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
};

QTEST_MAIN(TestNotSorunlari)
#include "test_notsorunlari.moc"
