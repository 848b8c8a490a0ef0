#pragma once

// PNG files of drawn pictures, written by libpng with the settings that suit
// charts: every row filtered against the row above, so rows that repeat
// become runs of zeros, and those runs deflated by run-length matching at
// the fastest level. That is a fraction of the time of the general-purpose
// settings (adaptive filters, searching the window for matches) for a file
// of about the same size.

#include <QByteArray>
#include <QImage>

namespace viewer {

// Writes a picture a band of rows at a time, top to bottom, so that the rows
// of one band are deflated while the next band is still being drawn.
class PngEncoder {
public:
    PngEncoder(int width, int height);
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // Adds the rows of `band` (any format; alpha is dropped: 8-bit RGB),
    // which is as wide as the picture. False, and nothing more is added,
    // once the encoding failed or the band is too wide, narrow or high.
    bool addRows(const QImage& band);
    // The PNG bytes; empty when the encoding failed or rows are missing.
    QByteArray finish();

private:
    struct Png;
    Png* png_;
    QByteArray bytes_;
    int width_;
    int height_;
    int rows_ = 0;
    bool failed_ = false;
};

// The PNG bytes of `image`; empty when it is null or cannot be encoded.
QByteArray encodePng(const QImage& image);

} // namespace viewer
