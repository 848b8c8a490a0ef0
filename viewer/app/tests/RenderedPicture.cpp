/*
 * Runs the linescope program as a child process and returns its exit code and error output. Also
 * compares a written picture, band by band, with grabs of the two chart windows.
 */
#include "RenderedPicture.h"

#include "viewer/app/CChartView.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace viewer::testing {

int runLineScope(const QStringList& arguments, QString& errors) {
    QProcess linescope;
    linescope.start(QStringLiteral(LINESCOPE_PROGRAM), arguments);
    // Waits up to 60 seconds. A process that did not start or did not finish gives -1 with Qt's
    // error text, and a crash also gives -1.
    if (!linescope.waitForFinished(60000)) {
        errors = linescope.errorString();
        linescope.kill();
        linescope.waitForFinished();
        return -1;
    }
    errors = QString::fromLocal8Bit(linescope.readAllStandardError());
    return linescope.exitStatus() == QProcess::NormalExit ? linescope.exitCode() : -1;
}

void expectPictureOfWindows(const QString& path, CChartView& load, CChartView& power) {
    SCOPED_TRACE(path.toStdString());
    // Both sides are converted to RGB32, so the comparison sees pixels and not storage formats.
    const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(1024, 1200));
    int top = 0;
    for (CChartView* view : {&load, &power}) {
        view->resize(1024, 600);
        const QImage window = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(window.size(), QSize(1024, 600));
        EXPECT_TRUE(picture.copy(0, top, 1024, 600) == window) << "the chart at y " << top;
        top += 600;
    }
}

} // namespace viewer::testing
