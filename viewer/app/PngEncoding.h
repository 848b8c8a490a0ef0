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

// The PNG bytes of `image` (any format; alpha is dropped: 8-bit RGB); empty
// when it is null or cannot be encoded.
QByteArray encodePng(const QImage& image);

} // namespace viewer
