#include "document/FmtDocument.h"
#include "document/FmtError.h"
#include "document/Sayi.h"

#include <QtTest>

class TestDocument : public QObject
{
    Q_OBJECT
private slots:
    void ikiHane() { QCOMPARE(IkiHane("5"), QString("05")); }
};

QTEST_GUILESS_MAIN(TestDocument)
#include "test_document.moc"
