#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>

// The selection frame: a hatched ring 5 px wide with four square corner
// handles around a rectangle on its parent: the rectangle of a field area,
// which the sheet's area layer draws. Dragging the ring moves the rectangle,
// dragging a corner moves the two edges that meet there; every new edge is
// snapped to a multiple of 17 px, the sheet's cell pitch. Only the ring is
// painted and takes the mouse (a widget mask), so what lies in the hole stays
// visible and clickable through it.
//
// The frame knows the area only by its number and rectangle. While a drag
// runs it tells the running rectangle (dikdortgenDegisiyor), so that the area
// can be shown there; the release tells that the drag is over
// (controlChanged) and the owner makes the change.
class TControlHandler : public QWidget
{
    Q_OBJECT

public:
    // The owner becomes the parent; rectangles are in the owner's coordinates.
    explicit TControlHandler(QWidget *owner);
    ~TControlHandler() override;

    // The number of the framed area; 0 while the frame frames nothing.
    int Control() const { return FControl; }
    // Frames area `control` lying at `yer` and places the frame around it at
    // once. A number below 1 names no area and is ignored: the frame keeps
    // what it framed.
    void setControl(int control, const QRect &yer);
    // Frames nothing any more (the framed area went away): no ring shows,
    // and a drag under way ends without a change. The frame is placed around
    // `yer`, the placeholder, so that it keeps a size.
    void birak(const QRect &yer = QRect());

    // The framed rectangle: while a drag runs, the one the drag has reached.
    QRect kontrolDikdortgeni() const { return FControlRect; }

    // The framed rectangle when the last drag began (for an undo step, or to
    // tell a drag that changed nothing).
    QRect eskiDikdortgen() const { return FOldRect; }

    // True while a drag runs (the framed area then runs ahead of the design).
    bool surukleniyor() const { return FPressed; }
    // Ends a drag under way as its release would: the rectangle it has
    // reached is told by controlChanged. Nothing happens when none runs.
    void surukleyiBitir();

    // A move begun elsewhere (a press inside the framed area, which the frame
    // does not cover): `bas` is the press point in the parent's coordinates.
    // The moves come through tasimaSur, in the same coordinates; the end
    // through surukleyiBitir, as a release of the ring's drag.
    void tasimaBaslat(QPoint bas);
    void tasimaSur(QPoint nokta);

    // Places and shapes the frame around the framed rectangle.
    void UpdateFrame();

    // The zoom the sheet is shown at: the drag snaps to whole cells of the
    // sheet, whose pitch on screen is 17 times this. Ring and handles keep
    // their size on screen.
    double olcek() const { return FOlcek; }
    void setOlcek(double olcek) { FOlcek = olcek; }

    // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right, 4 the ring (move).
    int HandleAt(QPoint p) const;

signals:
    // While a drag runs: the framed area is to be shown at `yer` now.
    void dikdortgenDegisiyor(int control, const QRect &yer);
    // A drag has ended; kontrolDikdortgeni() is the area's new rectangle.
    void controlChanged(int control);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void FrameMouseDown(QPoint p);
    void FrameMouseMove(QPoint p);
    void FrameMouseUp();
    void applyRect();
    void yerlestir();
    void imleciAyarla(int handle);

    QRegion FRegion;
    QRect FNewRect;   // the framed rectangle while a drag runs
    QRect FOldRect;   // ... and when the button went down
    QPoint FDownPos;  // frame client coordinates
    // Where the button went down, in the parent's coordinates: the drag is
    // measured there, whatever happens to the frame's own place meanwhile.
    QPoint FDownParentPos;
    Qt::MouseButton FButton = Qt::NoButton;
    int FDragHandle = 4;
    bool FPressed = false;
    double FOlcek = 1.0;
    int FControl = 0;
    QRect FControlRect;
};
