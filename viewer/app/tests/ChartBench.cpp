// Drawing both charts of a document into a full-HD image, as a window
// repaint does.

#include "SampleLine.h"
#include "viewer/app/ChartRenderer.h"
#include "viewer/app/QPainterCanvas.h"

#include <cstdlib>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The series are built once, outside the timed loop, so each iteration measures only drawing: the
// load chart fills the image's top half and the power chart its bottom half.
void drawBothCharts(benchmark::State& state) {
    using namespace viewer;
    const LineSnapshot snapshot = testing::realisticSnapshot();
    const ChartSeries load = buildChartSeries(snapshot, ChartKind::CarrierLoad);
    const ChartSeries power = buildChartSeries(snapshot, ChartKind::Power);
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        // A painter is made and ended on every iteration, so the drawing reaches the image before
        // DoNotOptimize reads its bits.
        QPainter painter(&image);
        QPainterCanvas canvas(painter);
        drawChart(canvas, {chartSettings(ChartKind::CarrierLoad), load, "Line1 - Carrier Load"},
                  {0, 0, 1920, 540}, false);
        drawChart(canvas, {chartSettings(ChartKind::Power), power, "Line1 - Power"},
                  {0, 540, 1920, 1080}, false);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(drawBothCharts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Set before the application exists; the last argument 0 keeps a platform already named in the
    // environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    // Qt's constructor has already taken its own options from argc and argv, and the benchmark
    // library then takes its flags from what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
