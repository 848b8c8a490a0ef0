#pragma once

// The picture --render writes, checked against the chart windows, and the
// linescope program that writes it in a process of its own (whose picture
// module has the toolkit's drawing but none of its widgets).

#include <QString>
#include <QStringList>

namespace viewer {

class CChartView;

namespace testing {

// Runs linescope with `arguments`; its exit status, its error output in `errors`.
int runLineScope(const QStringList& arguments, QString& errors);

// Expects the picture in `path` to hold, pixel for pixel, what `load` and
// `power` draw at 1024 x 600, the load chart above the power chart.
void expectPictureOfWindows(const QString& path, CChartView& load, CChartView& power);

} // namespace testing
} // namespace viewer
