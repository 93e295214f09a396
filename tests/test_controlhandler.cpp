// Mouse input goes through the window, as a person's would: the widget under
// the pointer is picked with the frame's mask, and a press grabs the mouse.
#define QTEST_QPA_MOUSE_HANDLING

#include "design/ControlHandler.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// A widget that counts the presses it receives.
class Hedef : public QWidget
{
public:
    using QWidget::QWidget;
    int basilma = 0;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        ++basilma;
        e->accept();
    }
};

class TestControlHandler : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cerceveninYeri();
    void handleAt_data();
    void handleAt();
    void tiklamaKimeGider_data();
    void tiklamaKimeGider();
    void surukleme_data();
    void surukleme();
    void hareketsizBasBirak();
    void imlecTutamacaGore_data();
    void imlecTutamacaGore();
    void bosKontrolYokSayilir();
    void gizliKontrolCercevesizKalir();
    void silinenKontrolGuvenli();
    void halkaCizimi();

private:
    std::unique_ptr<QWidget> ebeveyn;
    Hedef *kontrol = nullptr;
    TControlHandler *cerceve = nullptr;
};

void TestControlHandler::init()
{
    ebeveyn = std::make_unique<QWidget>();
    ebeveyn->resize(400, 300);
    ebeveyn->setAutoFillBackground(true);
    QPalette pal = ebeveyn->palette();
    pal.setColor(QPalette::Window, Qt::white);
    ebeveyn->setPalette(pal);

    // A 3 x 2 cell area at surface (17, 34).
    kontrol = new Hedef(ebeveyn.get());
    kontrol->setGeometry(17, 34, 51, 34);
    kontrol->setAutoFillBackground(true);
    pal.setColor(QPalette::Window, QColor(255, 0, 0));
    kontrol->setPalette(pal);

    cerceve = new TControlHandler(ebeveyn.get());
    // The framed area is shown where the drag takes it, as the sheet does.
    connect(cerceve, &TControlHandler::dikdortgenDegisiyor, kontrol, [this](int n, const QRect &yer) {
        QCOMPARE(n, 1);
        kontrol->setGeometry(yer);
    });
    ebeveyn->show();
    QVERIFY(QTest::qWaitForWindowExposed(ebeveyn.get()));
    cerceve->setControl(1, kontrol->geometry());
}

void TestControlHandler::cleanup()
{
    ebeveyn.reset();
    kontrol = nullptr;
    cerceve = nullptr;
}

void TestControlHandler::cerceveninYeri()
{
    QCOMPARE(cerceve->Control(), 1);
    QCOMPARE(cerceve->kontrolDikdortgeni(), QRect(17, 34, 51, 34));
    QVERIFY(cerceve->isVisible());
    QCOMPARE(cerceve->geometry(), QRect(12, 29, 61, 44));
    // The ring is the frame less the hole (5, 5) - (56, 39).
    QCOMPARE(cerceve->mask(), QRegion(0, 0, 61, 44) - QRegion(5, 5, 51, 34));
    // Drawn over areas made after it.
    auto *sonraki = new QWidget(ebeveyn.get());
    sonraki->setGeometry(68, 34, 17, 17);
    sonraki->show();
    cerceve->UpdateFrame();
    QCOMPARE(ebeveyn->childAt(70, 40), cerceve);
}

void TestControlHandler::handleAt_data()
{
    QTest::addColumn<QPoint>("nokta");
    QTest::addColumn<int>("tutamac");

    QTest::newRow("top-left corner") << QPoint(0, 0) << 0;
    QTest::newRow("top-left, last pixel") << QPoint(4, 4) << 0;
    QTest::newRow("top-left, just outside") << QPoint(5, 4) << 4;
    QTest::newRow("top-right") << QPoint(56, 0) << 1;
    QTest::newRow("top-right, just left of it") << QPoint(55, 0) << 4;
    QTest::newRow("bottom-left") << QPoint(0, 39) << 2;
    QTest::newRow("bottom-left, just above") << QPoint(0, 38) << 4;
    QTest::newRow("bottom-right, first pixel") << QPoint(56, 39) << 3;
    QTest::newRow("bottom-right, last pixel") << QPoint(60, 43) << 3;
    QTest::newRow("ring, left side") << QPoint(2, 20) << 4;
    QTest::newRow("ring, top side") << QPoint(30, 2) << 4;
}

void TestControlHandler::handleAt()
{
    QFETCH(QPoint, nokta);
    QFETCH(int, tutamac);
    QCOMPARE(cerceve->HandleAt(nokta), tutamac);
}

// Points in frame coordinates: the ring takes the click, the hole passes it on
// to the framed widget.
void TestControlHandler::tiklamaKimeGider_data()
{
    QTest::addColumn<QPoint>("nokta");
    QTest::addColumn<bool>("kontroleGider");

    QTest::newRow("hole, first pixel") << QPoint(5, 5) << true;
    QTest::newRow("hole, middle") << QPoint(30, 20) << true;
    QTest::newRow("hole, last pixel") << QPoint(55, 38) << true;
    QTest::newRow("ring, left") << QPoint(4, 20) << false;
    QTest::newRow("ring, right") << QPoint(56, 20) << false;
    QTest::newRow("ring, bottom") << QPoint(30, 39) << false;
    // (0, 0) would mean "the centre" to QTest.
    QTest::newRow("corner handle") << QPoint(1, 1) << false;
}

void TestControlHandler::tiklamaKimeGider()
{
    QFETCH(QPoint, nokta);
    QFETCH(bool, kontroleGider);

    QSignalSpy degisti(cerceve, &TControlHandler::controlChanged);
    QTest::mouseClick(cerceve, Qt::LeftButton, {}, nokta);
    QCOMPARE(kontrol->basilma, kontroleGider ? 1 : 0);
    QCOMPARE(degisti.count(), kontroleGider ? 0 : 1);
    QCOMPARE(kontrol->geometry(), QRect(17, 34, 51, 34));
    QCOMPARE(cerceve->kontrolDikdortgeni(), QRect(17, 34, 51, 34));
}

// A drag from a point on the frame by a distance, in a few steps as a hand
// moves; the rectangle the control has while the button is still down and
// after the release.
void TestControlHandler::surukleme_data()
{
    QTest::addColumn<QPoint>("basla");
    QTest::addColumn<QPoint>("fark");
    QTest::addColumn<int>("dugme");
    QTest::addColumn<QRect>("beklenen");

    const QPoint halka(2, 20), halkaSag(57, 20), solUst(2, 2), sagUst(58, 2), solAlt(2, 41), sagAlt(58, 41);
    QTest::newRow("ring 25 right 8 down: one cell right")
        << halka << QPoint(25, 8) << int(Qt::LeftButton) << QRect(34, 34, 51, 34);
    QTest::newRow("ring with the right button")
        << halka << QPoint(25, 8) << int(Qt::RightButton) << QRect(34, 34, 51, 34);
    QTest::newRow("ring with the middle button")
        << halka << QPoint(0, 26) << int(Qt::MiddleButton) << QRect(17, 68, 51, 34);
    QTest::newRow("ring up and left, off the sheet")
        << halkaSag << QPoint(-25, -43) << int(Qt::LeftButton) << QRect(0, -17, 51, 34);
    QTest::newRow("bottom-right 9 right adds a column")
        << sagAlt << QPoint(9, 0) << int(Qt::LeftButton) << QRect(17, 34, 68, 34);
    QTest::newRow("bottom-right 8 right adds none")
        << sagAlt << QPoint(8, 0) << int(Qt::LeftButton) << QRect(17, 34, 51, 34);
    QTest::newRow("bottom-right down a row")
        << sagAlt << QPoint(0, 17) << int(Qt::LeftButton) << QRect(17, 34, 51, 51);
    QTest::newRow("top-left out by one cell each way")
        << solUst << QPoint(-9, -17) << int(Qt::LeftButton) << QRect(0, 17, 68, 51);
    QTest::newRow("top-right right and down")
        << sagUst << QPoint(17, 17) << int(Qt::LeftButton) << QRect(17, 51, 68, 17);
    QTest::newRow("bottom-left 9 right takes a column")
        << solAlt << QPoint(9, 0) << int(Qt::LeftButton) << QRect(34, 34, 34, 34);
    // Past the opposite edge the moved edges stop one cell from the fixed ones.
    QTest::newRow("bottom-right past top-left")
        << sagAlt << QPoint(-60, -60) << int(Qt::LeftButton) << QRect(17, 34, 17, 17);
    QTest::newRow("top-left past bottom-right")
        << solUst << QPoint(200, 200) << int(Qt::LeftButton) << QRect(51, 51, 17, 17);
    QTest::newRow("top-right past bottom-left")
        << sagUst << QPoint(-60, 200) << int(Qt::LeftButton) << QRect(17, 51, 17, 17);
    QTest::newRow("bottom-left past top-right")
        << solAlt << QPoint(200, -60) << int(Qt::LeftButton) << QRect(51, 34, 17, 17);
}

void TestControlHandler::surukleme()
{
    QFETCH(QPoint, basla);
    QFETCH(QPoint, fark);
    QFETCH(int, dugme);
    QFETCH(QRect, beklenen);
    const auto button = Qt::MouseButton(dugme);

    QSignalSpy degisti(cerceve, &TControlHandler::controlChanged);
    // The pointer's path, in the parent.
    const QPoint p0 = cerceve->mapToParent(basla);
    QTest::mousePress(cerceve, button, {}, basla);
    for (int k = 1; k <= 4; ++k)
        QTest::mouseMove(ebeveyn.get(), p0 + QPoint(fark.x() * k / 4, fark.y() * k / 4));
    QCOMPARE(kontrol->geometry(), beklenen);
    QCOMPARE(degisti.count(), 0);
    // While the button is down the frame stays put and shows nothing: its
    // solid corner is gone from the picture.
    QCOMPARE(cerceve->geometry(), QRect(12, 29, 61, 44));
    QVERIFY(ebeveyn->grab().toImage().pixelColor(13, 30) != QColor(Qt::black));

    QTest::mouseRelease(ebeveyn.get(), button, {}, p0 + fark);
    QCOMPARE(kontrol->geometry(), beklenen);
    QCOMPARE(cerceve->kontrolDikdortgeni(), beklenen);
    QCOMPARE(cerceve->geometry(), beklenen.adjusted(-5, -5, 5, 5));
    QVERIFY(cerceve->isVisible());
    QCOMPARE(degisti.count(), 1);
    QCOMPARE(degisti.first().first().toInt(), 1);
    QCOMPARE(cerceve->eskiDikdortgen(), QRect(17, 34, 51, 34));

    // The frame is ready for the next drag at its new place (taken by the
    // right side of its ring, which stays on the window in every case).
    const QPoint sag(cerceve->width() - 3, cerceve->height() / 2);
    const QPoint p1 = cerceve->mapToParent(sag) + QPoint(17, 0);
    QTest::mousePress(cerceve, Qt::LeftButton, {}, sag);
    QTest::mouseMove(ebeveyn.get(), p1);
    QTest::mouseRelease(ebeveyn.get(), Qt::LeftButton, {}, p1);
    QCOMPARE(kontrol->geometry(), beklenen.translated(17, 0));
    QCOMPARE(degisti.count(), 2);
}

void TestControlHandler::hareketsizBasBirak()
{
    // An area not on the 17 px grid stays where it is when nothing moved.
    kontrol->setGeometry(20, 30, 40, 25);
    cerceve->setControl(1, kontrol->geometry());
    QSignalSpy degisti(cerceve, &TControlHandler::controlChanged);
    for (const QPoint p : {QPoint(2, 20), QPoint(1, 1), QPoint(49, 34)}) {
        QTest::mousePress(cerceve, Qt::LeftButton, {}, p);
        QTest::mouseRelease(cerceve, Qt::LeftButton, {}, p);
        QCOMPARE(kontrol->geometry(), QRect(20, 30, 40, 25));
        QCOMPARE(cerceve->kontrolDikdortgeni(), QRect(20, 30, 40, 25));
        QCOMPARE(cerceve->geometry(), QRect(15, 25, 50, 35));
    }
    QCOMPARE(degisti.count(), 3);
}

void TestControlHandler::imlecTutamacaGore_data()
{
    QTest::addColumn<QPoint>("nokta");
    QTest::addColumn<int>("imlec");

    QTest::newRow("top-left") << QPoint(1, 1) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << QPoint(59, 42) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPoint(59, 1) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(1, 42) << int(Qt::SizeBDiagCursor);
    QTest::newRow("ring") << QPoint(30, 2) << int(Qt::DragMoveCursor);
}

void TestControlHandler::imlecTutamacaGore()
{
    QFETCH(QPoint, nokta);
    QFETCH(int, imlec);

    // First over another part of the ring, so the cursor has to change.
    QTest::mouseMove(cerceve, nokta == QPoint(30, 2) ? QPoint(1, 1) : QPoint(30, 2));
    QTest::mouseMove(cerceve, nokta);
    QCOMPARE(int(cerceve->cursor().shape()), imlec);

    // During a drag the cursor stays that of the handle held, even when the
    // pointer is off it.
    QTest::mousePress(cerceve, Qt::LeftButton, {}, nokta);
    const QPoint p0 = cerceve->mapToParent(nokta);
    QTest::mouseMove(ebeveyn.get(), p0 + QPoint(12, 12));
    QCOMPARE(int(cerceve->cursor().shape()), imlec);
    QTest::mouseRelease(ebeveyn.get(), Qt::LeftButton, {}, p0 + QPoint(12, 12));
}

void TestControlHandler::bosKontrolYokSayilir()
{
    cerceve->setControl(0, QRect(100, 100, 17, 17));
    cerceve->setControl(-3, QRect(100, 100, 17, 17));
    QCOMPARE(cerceve->Control(), 1);
    QCOMPARE(cerceve->geometry(), QRect(12, 29, 61, 44));
    QVERIFY(cerceve->isVisible());
}

// Framing nothing (the placeholder when no area is selected): no ring shows,
// yet the frame has the placeholder's size.
void TestControlHandler::gizliKontrolCercevesizKalir()
{
    cerceve->birak(QRect(170, 17, 105, 105));
    QVERIFY(!cerceve->isVisible());
    QCOMPARE(cerceve->Control(), 0);
    QCOMPARE(cerceve->size(), QSize(115, 115));

    cerceve->setControl(1, kontrol->geometry());
    QVERIFY(cerceve->isVisible());
    QCOMPARE(cerceve->geometry(), QRect(12, 29, 61, 44));
}

// The framed area going away in the middle of a drag (the frame is let go
// of): the drag ends there and reports nothing.
void TestControlHandler::silinenKontrolGuvenli()
{
    QTest::mousePress(cerceve, Qt::LeftButton, {}, QPoint(2, 20));
    delete kontrol;
    kontrol = nullptr;
    cerceve->birak();
    QCOMPARE(cerceve->Control(), 0);
    // No ring around a hole where the area was.
    QVERIFY(!cerceve->isVisible());
    QSignalSpy degisti(cerceve, &TControlHandler::controlChanged);
    QTest::mouseMove(ebeveyn.get(), QPoint(60, 60));
    QTest::mouseRelease(ebeveyn.get(), Qt::LeftButton, {}, QPoint(60, 60));
    QCOMPARE(degisti.count(), 0);
    cerceve->UpdateFrame();
    QVERIFY(!cerceve->isVisible());
}

void TestControlHandler::halkaCizimi()
{
    const QImage resim = ebeveyn->grab().toImage();
    const auto renk = [&](int x, int y) { return resim.pixelColor(cerceve->mapToParent(QPoint(x, y))); };
    const QColor siyah(Qt::black), beyaz(Qt::white), kirmizi(255, 0, 0);

    // Solid corner squares, the outline along the outer edge.
    for (const QPoint kose : {QPoint(0, 0), QPoint(56, 0), QPoint(0, 39), QPoint(56, 39)})
        for (int dy = 0; dy < 5; ++dy)
            for (int dx = 0; dx < 5; ++dx)
                QCOMPARE(renk(kose.x() + dx, kose.y() + dy), siyah);
    for (int x = 0; x < 61; ++x) {
        QCOMPARE(renk(x, 0), siyah);
        QCOMPARE(renk(x, 43), siyah);
    }
    // The framed widget shows whole through the hole.
    for (int y = 5; y < 39; ++y) {
        QCOMPARE(renk(5, y), kirmizi);
        QCOMPARE(renk(55, y), kirmizi);
    }
    // Inside the ring: black lines rising to the right over the white below.
    int siyahSay = 0, beyazSay = 0;
    for (int y = 1; y < 4; ++y)
        for (int x = 6; x < 55; ++x) {
            const QColor c = renk(x, y);
            QVERIFY(c == siyah || c == beyaz);
            (c == siyah ? siyahSay : beyazSay)++;
            if (c == siyah && y > 1)
                QCOMPARE(renk(x + 1, y - 1), siyah);
        }
    QVERIFY(siyahSay > 0);
    QVERIFY(beyazSay > siyahSay);
}

QTEST_MAIN(TestControlHandler)
#include "test_controlhandler.moc"
