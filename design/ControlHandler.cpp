#include "design/ControlHandler.h"

#include "sheet/AlanHesabi.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Kenar = 5;        // ring width and corner handle size

} // namespace

TControlHandler::TControlHandler(QWidget *owner) : QWidget(owner)
{
    // Nothing to frame yet: nothing shows until the first setControl.
    hide();
    // The cursor follows the handle under the pointer, pressed or not.
    setMouseTracking(true);
}

TControlHandler::~TControlHandler() = default;

void TControlHandler::setControl(int control, const QRect &yer)
{
    if (control < 1)
        return;
    FControl = control;
    FControlRect = yer;
    UpdateFrame();
}

void TControlHandler::birak(const QRect &yer)
{
    FControl = 0;
    FPressed = false;
    FButton = Qt::NoButton;
    FControlRect = yer;
    yerlestir();
    hide();
}

// Geometry and shape around the framed rectangle.
void TControlHandler::yerlestir()
{
    const QRect c = FControlRect;
    setGeometry(c.x() - Kenar, c.y() - Kenar, c.width() + 2 * Kenar, c.height() + 2 * Kenar);
    // Only the ring is painted and hit: the area shows and takes clicks
    // through the hole.
    FRegion = QRegion(0, 0, width(), height()) - QRegion(Kenar, Kenar, c.width(), c.height());
    setMask(FRegion);
    raise();
}

void TControlHandler::UpdateFrame()
{
    yerlestir();
    // Framing nothing (the placeholder when no area is selected) shows no
    // ring around empty paper; the frame still has its size.
    setVisible(FControl >= 1);
    update();
}

int TControlHandler::HandleAt(QPoint p) const
{
    const int w = width();
    const int h = height();
    const QRect kareler[4] = {
        QRect(0, 0, Kenar, Kenar),
        QRect(w - Kenar, 0, Kenar, Kenar),
        QRect(0, h - Kenar, Kenar, Kenar),
        QRect(w - Kenar, h - Kenar, Kenar, Kenar),
    };
    for (int i = 0; i < 4; ++i)
        if (kareler[i].contains(p))
            return i;
    return 4;
}

void TControlHandler::paintEvent(QPaintEvent *)
{
    // Out of sight while a drag runs (see FrameMouseDown).
    if (FPressed)
        return;
    QPainter p(this);
    // Hatch lines rising to the right over whatever lies below (the sheet's
    // white): the painter's background mode is transparent.
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const int w = width();
    const int h = height();
    p.fillRect(0, 0, Kenar, Kenar, Qt::black);
    p.fillRect(w - Kenar, 0, Kenar, Kenar, Qt::black);
    p.fillRect(0, h - Kenar, Kenar, Kenar, Qt::black);
    p.fillRect(w - Kenar, h - Kenar, Kenar, Kenar, Qt::black);
}

void TControlHandler::imleciAyarla(int handle)
{
    switch (handle) {
    case 0:
    case 3:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case 1:
    case 2:
        setCursor(Qt::SizeBDiagCursor);
        break;
    default:
        setCursor(Qt::DragMoveCursor);
        break;
    }
}

void TControlHandler::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // A second button during a drag neither restarts nor ends it.
    if (FPressed || !FControl)
        return;
    FButton = event->button();
    FDownParentPos = mapToParent(event->position().toPoint());
    FrameMouseDown(event->position().toPoint());
}

void TControlHandler::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    FrameMouseMove(event->position().toPoint());
}

void TControlHandler::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (FPressed && event->button() == FButton)
        FrameMouseUp();
}

// Any button drags the frame, the right one too. Its menu request must not
// reach the surface below, whose popup would take the mouse from the drag
// and leave the frame pressed and unpainted.
void TControlHandler::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

void TControlHandler::FrameMouseDown(QPoint p)
{
    FDownPos = p;
    FPressed = true;
    FOldRect = FNewRect = FControlRect;
    FDragHandle = HandleAt(FDownPos);
    // Out of the way while the area moves: the frame stops painting but is
    // not hidden, since a hidden widget loses the implicit mouse grab and the
    // moves and the release would go to whatever lies under the pointer. It
    // stays where it is, so its coordinates stay those of the press, and is
    // placed again at the release.
    update();
}

void TControlHandler::FrameMouseMove(QPoint p)
{
    // While a drag runs the cursor is that of the handle being dragged; the
    // pointer may leave the handle as the edges jump from cell to cell.
    imleciAyarla(FPressed ? FDragHandle : HandleAt(p));
    if (!FPressed || !FControl)
        return;

    // Measured in the parent, should anyone place the frame during a drag.
    FNewRect = cerceveSurukle(FOldRect, FDragHandle, mapToParent(p) - FDownParentPos, FOlcek);
    applyRect();
}

void TControlHandler::FrameMouseUp()
{
    FPressed = false;
    FButton = Qt::NoButton;
    if (!FControl)
        return;
    applyRect();
    UpdateFrame();
    emit controlChanged(FControl);
}

void TControlHandler::surukleyiBitir()
{
    if (FPressed)
        FrameMouseUp();
}

void TControlHandler::tasimaBaslat(QPoint bas)
{
    if (FPressed || !FControl)
        return;
    FButton = Qt::LeftButton;
    FDownParentPos = bas;
    FrameMouseDown(mapFromParent(bas));
    FDragHandle = 4;
}

void TControlHandler::tasimaSur(QPoint nokta)
{
    if (!FPressed || !FControl)
        return;
    FNewRect = cerceveSurukle(FOldRect, 4, nokta - FDownParentPos, FOlcek);
    applyRect();
}

void TControlHandler::applyRect()
{
    if (!FControl || FControlRect == FNewRect)
        return;
    FControlRect = FNewRect;
    emit dikdortgenDegisiyor(FControl, FControlRect);
}
