#include "TableText.h"

#include "TextFormat.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace viewer {

namespace {

// Appends formatted text into the fixed block, cutting it at the block's end.
class BoundedText {
public:
    BoundedText() { text_.reserve(16384); }

#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    void
    append(const char* format, ...) {
        if (full()) {
            return;
        }
        char buffer[512];
        va_list args;
        va_start(args, format);
        const int length = formatFixedV(buffer, sizeof buffer, format, args);
        va_end(args);
        if (length > 0) {
            const std::size_t room = kClipboardBlockSize - 1 - text_.size();
            const std::size_t wanted =
                std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1);
            text_.append(buffer, std::min(wanted, room));
        }
    }

    void appendText(std::string_view text) {
        const std::size_t room = kClipboardBlockSize - 1 - text_.size();
        text_.append(text.substr(0, room));
    }

    bool full() const {
        return text_.size() >= kClipboardBlockSize - 1;
    }
    std::string take() {
        return std::move(text_);
    }

private:
    std::string text_;
};

// A measurement that is not a number prints as "nan". Its sign bit says
// nothing about the line and depends on how the compiler ordered the
// arithmetic, so it is dropped to keep the text the same on every build.
double printable(double value) {
    return std::isnan(value) ? std::numeric_limits<double>::quiet_NaN() : value;
}

} // namespace

std::string buildTableText(std::string_view windowTitle, const ChartSeries& series) {
    BoundedText text;
    text.appendText(windowTitle);
    text.appendText("\n");
    text.appendText("Frequency(kHz)\t");
    const bool power = series.kind == ChartKind::Power;
    text.appendText(power ? "Echo+Noise(dBm)\tReceive_Path(dBm)\tSignal/Noise(dBm)\n"
                          : "Upstream(bits)\tDownstream(bits)\n");
    if (series.seriesCount <= 0) {
        return text.take();
    }
    const int last = std::min(series.seriesCount, kMaxSeries) - 1;
    for (int i = 0; i < series.pointCount && i < kPointCount && !text.full(); ++i) {
        text.append("%.4f\t", carrierFrequencyKhz(i));
        for (int s = 0; s <= last; ++s) {
            const double value = printable(
                series.values[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)]);
            if (power) {
                text.append(s < last ? "%.3f\t" : "%.3f\n", value);
            } else {
                text.append(s < last ? "%.0f\t" : "%.0f\n", value);
            }
        }
    }
    return text.take();
}

} // namespace viewer
