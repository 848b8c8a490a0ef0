#include "PngEncoding.h"

#include <csetjmp>
#include <png.h>
#include <zlib.h>

namespace viewer {

struct PngEncoder::Png {
    png_structp write = nullptr;
    png_infop info = nullptr;
};

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void flushNothing(png_structp /*png*/) {
}

// Each step runs libpng's calls behind its own setjmp; only C calls follow
// it, so the jump back from an error skips no destructor.

bool start(png_structp png, png_infop info, int width, int height) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_compression_strategy(png, Z_RLE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // A pixel of Format_RGB32 is the word 0xffRRGGBB: in memory B, G, R, 0xff
    // on a little-endian machine, 0xff, R, G, B on a big-endian one.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    return true;
}

bool writeRows(png_structp png, const QImage& rgb) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    for (int y = 0; y < rgb.height(); ++y) {
        png_write_row(png, rgb.constScanLine(y));
    }
    return true;
}

bool end(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_write_end(png, info);
    return true;
}

} // namespace

PngEncoder::PngEncoder(int width, int height)
    : png_(new Png), width_(width), height_(height) {
    png_->write = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png_->write != nullptr) {
        png_->info = png_create_info_struct(png_->write);
    }
    failed_ = png_->info == nullptr || width <= 0 || height <= 0;
    if (!failed_) {
        // Charts deflate to a few per cent of their pixels.
        bytes_.reserve(static_cast<qsizetype>(width) * height / 4);
        png_set_write_fn(png_->write, &bytes_, appendBytes, flushNothing);
        failed_ = !start(png_->write, png_->info, width, height);
    }
}

PngEncoder::~PngEncoder() {
    png_destroy_write_struct(&png_->write, &png_->info);
    delete png_;
}

bool PngEncoder::addRows(const QImage& band) {
    if (failed_ || band.width() != width_ || band.height() > height_ - rows_) {
        failed_ = true;
        return false;
    }
    const QImage rgb = band.format() == QImage::Format_RGB32
                           ? band
                           : band.convertToFormat(QImage::Format_RGB32);
    failed_ = !writeRows(png_->write, rgb);
    rows_ += band.height();
    return !failed_;
}

QByteArray PngEncoder::finish() {
    if (failed_ || rows_ != height_ || !end(png_->write, png_->info)) {
        failed_ = true;
        return {};
    }
    return bytes_;
}

QByteArray encodePng(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    PngEncoder encoder(image.width(), image.height());
    encoder.addRows(image);
    return encoder.finish();
}

} // namespace viewer
