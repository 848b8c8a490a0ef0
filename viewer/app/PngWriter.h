#pragma once

// A PNG writer for drawn charts: 8-bit RGB, every row filtered against the
// row above, deflated for speed. Charts are mostly runs of one colour and
// rows that repeat, which this compresses well at a fraction of the time of
// the general-purpose writer's adaptive filtering.

#include <QImage>
#include <QString>

namespace viewer {

// Writes `image` (any format; alpha is dropped) as a PNG file. Returns false,
// writing nothing usable, when the file cannot be written.
bool writePng(const QImage& image, const QString& path);

} // namespace viewer
