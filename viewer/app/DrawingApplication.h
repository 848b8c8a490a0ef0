#pragma once

// The application object of the commands that draw into files: a
// QApplication on the offscreen platform unless another is asked for, or
// none when one exists already.

#include <memory>

#include <QApplication>

namespace viewer {

std::unique_ptr<QApplication> makeDrawingApplication();

} // namespace viewer
