#include "PngEncoding.h"

#include <csetjmp>
#include <png.h>
#include <zlib.h>

#include <QtEndian>

namespace viewer {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void flushNothing(png_structp /*png*/) {
}

// Writes the rows of `rgb` (Format_RGB32) into `out`; false when libpng
// reports an error. Only C calls follow setjmp, so the jump back from an
// error skips no destructor.
bool writeRows(const QImage& rgb, QByteArray& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_compression_strategy(png, Z_RLE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()),
                 static_cast<png_uint_32>(rgb.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // A pixel of Format_RGB32 is the word 0xffRRGGBB: in memory B, G, R, 0xff
    // on a little-endian machine, 0xff, R, G, B on a big-endian one.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < rgb.height(); ++y) {
        png_write_row(png, rgb.constScanLine(y));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

QByteArray encodePng(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    QByteArray out;
    // Charts deflate to a few per cent of their pixels.
    out.reserve(static_cast<qsizetype>(rgb.sizeInBytes() / 16));
    if (!writeRows(rgb, out)) {
        return {};
    }
    return out;
}

} // namespace viewer
