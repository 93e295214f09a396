#include "design/ControlHandler.h"

// Placeholder bodies; the real frame is being written.
TControlHandler::TControlHandler(QWidget *owner) : QWidget(owner) { hide(); }
TControlHandler::~TControlHandler() = default;
void TControlHandler::setControl(QWidget *control) { FControl = control; UpdateFrame(); }
void TControlHandler::UpdateFrame() {}
int TControlHandler::HandleAt(QPoint) const { return 4; }
void TControlHandler::paintEvent(QPaintEvent *) {}
void TControlHandler::mousePressEvent(QMouseEvent *) {}
void TControlHandler::mouseMoveEvent(QMouseEvent *) {}
void TControlHandler::mouseReleaseEvent(QMouseEvent *) {}
void TControlHandler::FrameMouseDown(QPoint) {}
void TControlHandler::FrameMouseMove(QPoint) {}
void TControlHandler::FrameMouseUp() {}
void TControlHandler::applyRect() {}
