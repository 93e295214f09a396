#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

// The selection frame: a hatched ring 5 px wide with four square corner
// handles around another widget (a sibling under the same parent). Dragging
// the ring moves the framed widget, dragging a corner moves the two edges that
// meet there; every new edge is snapped to a multiple of 17 px, the sheet's
// cell pitch. Only the ring is painted and takes the mouse (a widget mask), so
// the framed widget stays visible and clickable through the hole.
class TControlHandler : public QWidget
{
    Q_OBJECT

public:
    // The owner becomes the parent; the framed widgets must be its children
    // (their positions are taken as positions in the frame's parent).
    explicit TControlHandler(QWidget *owner);
    ~TControlHandler() override;

    QWidget *Control() const { return FControl; }
    // Stores the widget and places the frame around it at once. A null widget
    // is ignored: the frame keeps what it framed.
    void setControl(QWidget *control);

    // The framed widget's rectangle when the last drag began (for an undo
    // step, or to tell a drag that changed nothing).
    QRect eskiDikdortgen() const { return FOldRect; }

    // True while a drag runs (the framed widget then runs ahead of the design).
    bool surukleniyor() const { return FPressed; }

    // Places and shapes the frame around Control().
    void UpdateFrame();

    // The zoom the sheet is shown at: the drag snaps to whole cells of the
    // sheet, whose pitch on screen is 17 times this. Ring and handles keep
    // their size on screen.
    double olcek() const { return FOlcek; }
    void setOlcek(double olcek) { FOlcek = olcek; }

    // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right, 4 the ring (move).
    int HandleAt(QPoint p) const;

signals:
    // A drag has ended and the framed widget has its new rectangle.
    void controlChanged(QWidget *control);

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
    QRect FNewRect;   // the framed widget's rectangle while a drag runs
    QRect FOldRect;   // ... and when the button went down
    QPoint FDownPos;  // frame client coordinates
    // Where the button went down, in the parent's coordinates: the drag is
    // measured there, whatever happens to the frame's own place meanwhile.
    QPoint FDownParentPos;
    Qt::MouseButton FButton = Qt::NoButton;
    int FDragHandle = 4;
    bool FPressed = false;
    double FOlcek = 1.0;
    // Guarded: a framed widget deleted without re-pointing the frame must not
    // leave it holding a dangling pointer.
    QPointer<QWidget> FControl;
    QMetaObject::Connection FSilinme;
};
