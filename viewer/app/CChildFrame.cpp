/*
 * Wraps a view in an MDI subwindow that deletes itself on close and mirrors the view's title.
 */
#include "CChildFrame.h"

namespace viewer {

CChildFrame::CChildFrame(QWidget* view, QWidget* parent) : QMdiSubWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    setWindowTitle(view->windowTitle());
    connect(view, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
}

} // namespace viewer
