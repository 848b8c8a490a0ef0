#pragma once

// A PNG writer for drawn charts: 8-bit RGB, every row filtered against the
// row above, deflated for speed. Charts are mostly runs of one colour and
// rows that repeat, which this compresses well at a fraction of the time of
// the general-purpose writer's adaptive filtering.

#include <QByteArray>
#include <QImage>

namespace viewer {

// The PNG bytes of `image` (any format; alpha is dropped); empty when it is
// null or cannot be encoded.
QByteArray encodePng(const QImage& image);

} // namespace viewer
