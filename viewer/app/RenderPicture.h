#pragma once

// --render OUT.png FILE and --render OUT.png --compare A B: the picture of a
// document's two charts, drawn without any window, and the steps that
// writing the printed pages (.pdf) shares with it. It needs the window
// toolkit's drawing (QGuiApplication) but none of its widgets.

#include "DocumentChart.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

namespace viewer {

class CChartDoc;

// Each chart of the picture is drawn as its window draws it at this size,
// the carrier load chart above the power chart.
inline constexpr int kPictureWidth = 1024;
inline constexpr int kPictureChartHeight = 600;

// The PNG bytes of the picture of the two charts, kPictureWidth x
// 2 * kPictureChartHeight; empty when it cannot be encoded.
QByteArray chartPicturePng(const DocumentChart& load, const DocumentChart& power);

// The application object of the commands that draw into files (a
// QGuiApplication for pictures, a QApplication where windows are drawn), on
// the offscreen platform unless QT_QPA_PLATFORM asks for another; none when
// an application exists already.
template <typename Application>
std::unique_ptr<Application> makeOffscreenApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    // Drawing into files needs no display, even where there is one.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "linescope";
    static char* argv[] = {name, nullptr};
    return std::make_unique<Application>(argc, argv);
}

// False, with the message, for an output that is neither .pdf nor .png.
bool checkRenderOutput(const std::string& out);
// Reads `file` into `document` and, when `second` is given, compares that
// snapshot with it, printing what --render prints; false: exit status 1.
bool openRenderedDocument(CChartDoc& document, const std::string& file,
                          const std::string* second);
// Replaces `out` whole with `bytes`, so a failure leaves the previous file
// as it was; empty bytes fail with `error` as the reason. The exit status.
int writeRenderedFile(const std::string& out, const QByteArray& bytes, const QString& error);

// The whole command for a picture (.png; printed pages are drawn from the
// windows, by renderDocument): 0, 1 when a file cannot be read or written, 2
// for an output that is neither .pdf nor .png.
int renderPicture(const std::string& out, const std::string& file, const std::string* second);

} // namespace viewer
