/*
 * Encodes RGB pictures as PNG files by splitting the rows into bands. Each band is deflated with
 * its own raw zlib stream, and the bands are then spliced into a single zlib stream with a
 * combined Adler-32. deflateRows turns one band into filtered scanlines and compressed bytes,
 * along with their checksum and length. assemblePng checks that the bands fit together, adds the
 * zlib header and trailer, and has libpng wrap the data in signature, IHDR, IDAT and IEND chunks.
 * encodePng splits a picture at its middle row and deflates the two halves on two threads.
 */
#include "PngEncoding.h"

#include <array>
#include <csetjmp>
#include <cstdint>
#include <png.h>
#include <thread>
#include <vector>
#include <zlib.h>

namespace viewer {

namespace {

// PNG per-row filter types: None leaves bytes as they are, and Up subtracts the byte directly
// above; three bytes per pixel for 8-bit RGB.
constexpr unsigned char kFilterNone = 0;
constexpr unsigned char kFilterUp = 2;
constexpr std::size_t kBytesPerPixel = 3;

// One row of Format_RGB32 pixels as R, G, B bytes.
void rgbBytes(const QRgb* pixels, int width, unsigned char* out) {
    for (int x = 0; x < width; ++x, out += kBytesPerPixel) {
        const QRgb pixel = pixels[x];
        // Format_RGB32 holds each pixel as 0xffRRGGBB, so 0xff123456 yields R 0x12, G 0x34, B
        // 0x56.
        out[0] = static_cast<unsigned char>(pixel >> 16);
        out[1] = static_cast<unsigned char>(pixel >> 8);
        out[2] = static_cast<unsigned char>(pixel);
    }
}

// libpng write callback: the I/O pointer is the QByteArray passed to png_set_write_fn, and each
// block libpng emits is appended to it.
void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void flushNothing(png_structp /*png*/) {
}

// libpng writes the signature, the header, `idat` as the one data chunk and
// the end. Only C calls follow setjmp, so the jump back from an error skips
// no destructor.
bool writeFile(png_structp png, png_infop info, int width, int height, const QByteArray& idat) {
    // setjmp returns non-zero when a libpng error jumps back here, which turns that error into
    // false.
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"),
                    reinterpret_cast<png_const_bytep>(idat.constData()),
                    static_cast<std::size_t>(idat.size()));
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    return true;
}

// Stores the Adler-32 most significant byte first, as zlib's trailer requires: 0x01020304 becomes
// 01 02 03 04.
void putBigEndian(QByteArray& out, std::uint32_t value) {
    const std::array<char, 4> bytes = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                                       static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes.data(), 4);
}

} // namespace

DeflatedRows deflateRows(const QImage& band, bool last) {
    DeflatedRows part;
    part.last = last;
    if (band.isNull()) {
        return part;
    }
    const QImage rgb = band.format() == QImage::Format_RGB32
                           ? band
                           : band.convertToFormat(QImage::Format_RGB32);
    part.width = rgb.width();
    part.rows = rgb.height();
    z_stream stream{};
    // Raw deflate: the bands are joined into one zlib stream.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_RLE) != Z_OK) {
        return part;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(part.width) * kBytesPerPixel;
    std::vector<unsigned char> previous(rowBytes);
    std::vector<unsigned char> current(rowBytes);
    std::vector<unsigned char> scanline(1 + rowBytes);
    // deflateBound covers one stream finished at once; the closing flush of a
    // band that others follow adds an empty block.
    part.data.resize(
        static_cast<qsizetype>(deflateBound(&stream, (1 + rowBytes) * part.rows) + 64));
    stream.next_out = reinterpret_cast<Bytef*>(part.data.data());
    stream.avail_out = static_cast<uInt>(part.data.size());
    int result = Z_OK;
    for (int y = 0; y < part.rows && result == Z_OK; ++y) {
        rgbBytes(reinterpret_cast<const QRgb*>(rgb.constScanLine(y)), part.width, current.data());
        // The first row of a band is stored unfiltered, so decoding it needs no row from the band
        // above.
        if (y == 0) {
            scanline[0] = kFilterNone;
            std::copy(current.begin(), current.end(), scanline.begin() + 1);
        } else {
            scanline[0] = kFilterUp;
            for (std::size_t i = 0; i < rowBytes; ++i) {
                // The difference wraps modulo 256: current 5 under previous 10 gives 251, and the
                // decoder adds 10 back.
                scanline[1 + i] = static_cast<unsigned char>(current[i] - previous[i]);
            }
        }
        // After the swap, previous holds the unfiltered row just read, and the next row overwrites
        // the old one.
        current.swap(previous);
        // The checksum and length cover the scanlines, filter bytes included, because those are
        // what the stream encodes; assemblePng joins them with adler32_combine.
        part.adler = adler32(part.adler, scanline.data(), static_cast<uInt>(scanline.size()));
        part.length += static_cast<long long>(scanline.size());
        stream.next_in = scanline.data();
        stream.avail_in = static_cast<uInt>(scanline.size());
        const bool lastRow = y + 1 == part.rows;
        // A band that others follow ends on a byte boundary, without the
        // final block; deflateBound leaves room for all of it.
        result = deflate(&stream, !lastRow ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH);
        // The output buffer is never enlarged, so input that deflate left unconsumed counts as a
        // failure instead of being retried.
        if (stream.avail_in != 0) {
            result = Z_BUF_ERROR;
        }
    }
    // Only the last band ends its stream; the other bands must come back Z_OK.
    part.ok = last ? result == Z_STREAM_END : result == Z_OK;
    part.data.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return part;
}

// Rejects the set if any band failed, differs in width, has no rows, or if any band other than the
// final one is marked last.
QByteArray assemblePng(std::span<const DeflatedRows> bands) {
    if (bands.empty()) {
        return {};
    }
    const int width = bands.front().width;
    long long height = 0;
    QByteArray idat;
    // The zlib header: deflate with a 32 KiB window, the fastest level.
    idat.append("\x78\x01", 2);
    // 1 is the Adler-32 of no data, the starting point for combining.
    unsigned long adler = 1;
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const DeflatedRows& band = bands[k];
        if (!band.ok || band.width != width || band.rows <= 0 ||
            band.last != (k + 1 == bands.size())) {
            return {};
        }
        height += band.rows;
        idat.append(band.data);
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
    }
    // PNG heights are limited to 31 bits, which also keeps the later cast to int in range.
    if (width <= 0 || height > PNG_UINT_31_MAX) {
        return {};
    }
    putBigEndian(idat, static_cast<std::uint32_t>(adler));

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    QByteArray file;
    file.reserve(idat.size() + 64);
    bool written = false;
    if (info != nullptr) {
        // The output goes straight into file, so the flush callback has nothing to do.
        png_set_write_fn(png, &file, appendBytes, flushNothing);
        written = writeFile(png, info, width, static_cast<int>(height), idat);
    }
    png_destroy_write_struct(&png, &info);
    return written ? file : QByteArray();
}

QByteArray encodePng(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    // A height of 1 gives middle 0 and a single band; height 5 gives rows 0–1 on the second thread
    // and rows 2–4 here as the last band.
    const int middle = image.height() / 2;
    if (middle == 0) {
        const DeflatedRows whole = deflateRows(image, true);
        return assemblePng({&whole, 1});
    }
    std::array<DeflatedRows, 2> halves;
    std::thread upper([&halves, &image, middle] {
        // halves[0] is read only after join, so the two threads never touch the same element at
        // once.
        halves[0] = deflateRows(image.copy(0, 0, image.width(), middle), false);
    });
    halves[1] = deflateRows(image.copy(0, middle, image.width(), image.height() - middle), true);
    upper.join();
    return assemblePng(halves);
}

} // namespace viewer
