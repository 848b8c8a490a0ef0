#pragma once

// The frame of every document window inside the main window. Its caption is
// exactly the title its view sets; closing it destroys the view.

#include <QMdiSubWindow>

namespace viewer {

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit CChildFrame(QWidget* view, QWidget* parent = nullptr);
};

} // namespace viewer
