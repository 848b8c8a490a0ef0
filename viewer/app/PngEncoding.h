#pragma once

// PNG files of drawn pictures. A picture is deflated in bands of rows, each
// band on its own so that the bands of one picture are deflated at the same
// time on different threads, and libpng writes the file around the joined
// data. The settings suit charts: every row filtered against the row above
// (the first row of a band is stored as it is), so rows that repeat become
// runs of zeros, and those runs deflated by zlib's run-length matching at
// the fastest level.

#include <span>

#include <QByteArray>
#include <QImage>

namespace viewer {

// A band of rows as PNG scanlines, raw deflate data ending on a byte
// boundary (or with the final block, for the last band of a picture).
struct DeflatedRows {
    QByteArray data;
    unsigned long adler = 1; // Adler-32 of the scanlines
    long long length = 0;    // bytes of the scanlines
    int width = 0;
    int rows = 0;
    bool last = false;
    bool ok = false;
};

// Deflates the rows of `band` (any format; alpha is dropped: 8-bit RGB).
// Bands of one picture may be deflated at the same time.
DeflatedRows deflateRows(const QImage& band, bool last);

// The PNG bytes of a picture made of `bands`, top to bottom: as wide as
// each, as high as all; the last one is the only one deflated as last.
// Empty when a band failed or they do not make one picture.
QByteArray assemblePng(std::span<const DeflatedRows> bands);

// The PNG bytes of `image`, its halves deflated at the same time; empty
// when it is null or cannot be encoded.
QByteArray encodePng(const QImage& image);

} // namespace viewer
