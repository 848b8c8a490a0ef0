#include "PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>
#include <zlib.h>

namespace viewer {

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kFilterUp = 2;
constexpr int kBytesPerPixel = 3;
constexpr std::size_t kFirstOutput = 64 * 1024;

void putBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    out.push_back(static_cast<unsigned char>(value >> 24));
    out.push_back(static_cast<unsigned char>(value >> 16));
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value));
}

// Length, type, data and the CRC over type and data.
void putChunk(std::vector<unsigned char>& out, const char (&type)[5], const unsigned char* data,
              std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(size + 4));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// One row of the image as RGB bytes.
void rowBytes(const QImage& rgb, int y, std::vector<unsigned char>& bytes) {
    const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
        unsigned char* rgbBytes = bytes.data() + static_cast<std::size_t>(x) * kBytesPerPixel;
        rgbBytes[0] = static_cast<unsigned char>(qRed(pixels[x]));
        rgbBytes[1] = static_cast<unsigned char>(qGreen(pixels[x]));
        rgbBytes[2] = static_cast<unsigned char>(qBlue(pixels[x]));
    }
}

// One part of the image data: rows [first, last) as PNG scanlines, each a
// filter byte and then every byte minus the byte above it (the "Up" filter,
// so repeated rows become runs of zeros), deflated without a zlib header and
// ending on a byte boundary (a full flush) so that the next part's blocks can
// follow, or with the final block for the last part. Parts never refer back
// into one another, so they are compressed at the same time.
struct Part {
    std::vector<unsigned char> packed;
    uLong adler = 0;
    uLong length = 0;
    bool ok = false;
};

Part packPart(const QImage& rgb, int first, int last, bool final) {
    Part part;
    part.adler = adler32(0L, nullptr, 0);
    // Runs of one byte are what the filtered rows hold: run-length matching
    // finds them without searching the window for longer matches.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) {
        return part;
    }
    const auto width = static_cast<std::size_t>(std::max(rgb.width(), 1));
    const std::size_t stride = 1 + width * kBytesPerPixel;
    std::vector<unsigned char> previous(stride - 1, 0);
    std::vector<unsigned char> current(stride - 1);
    std::vector<unsigned char> row(stride);
    row[0] = kFilterUp;
    if (first > 0) {
        rowBytes(rgb, first - 1, previous);
    }
    std::size_t written = 0;
    int result = Z_OK;
    for (int y = first; y < last && result == Z_OK; ++y) {
        rowBytes(rgb, y, current);
        for (std::size_t i = 0; i < current.size(); ++i) {
            row[1 + i] = static_cast<unsigned char>(current[i] - previous[i]);
        }
        current.swap(previous);
        part.adler = adler32(part.adler, row.data(), static_cast<uInt>(stride));
        part.length += static_cast<uLong>(stride);

        const bool lastRow = y + 1 == last;
        const int flush = !lastRow ? Z_NO_FLUSH : final ? Z_FINISH : Z_FULL_FLUSH;
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(stride);
        do {
            if (const std::size_t needed = written + stride + 64; part.packed.size() < needed) {
                part.packed.resize(std::max({needed, 2 * part.packed.size(), kFirstOutput}));
            }
            stream.next_out = part.packed.data() + written;
            stream.avail_out = static_cast<uInt>(part.packed.size() - written);
            result = deflate(&stream, flush);
            written = part.packed.size() - stream.avail_out;
        } while (result == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0));
    }
    part.ok = final ? result == Z_STREAM_END : result == Z_OK;
    part.packed.erase(part.packed.begin() + static_cast<std::ptrdiff_t>(written),
                      part.packed.end());
    deflateEnd(&stream);
    return part;
}

} // namespace

QByteArray encodePng(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    // The upper half on a second thread, the lower one here.
    const int middle = rgb.height() / 2;
    Part upper;
    std::thread upperThread;
    if (middle > 0) {
        upperThread =
            std::thread([&upper, &rgb, middle] { upper = packPart(rgb, 0, middle, false); });
    }
    const Part lower = packPart(rgb, middle, rgb.height(), true);
    if (upperThread.joinable()) {
        upperThread.join();
    } else {
        upper.ok = true;
    }
    if (!upper.ok || !lower.ok) {
        return {};
    }
    // The zlib stream: header, the parts' deflate blocks, the checksum of all.
    std::vector<unsigned char> data = {0x78, 0x01};
    data.reserve(2 + upper.packed.size() + lower.packed.size() + 4);
    data.insert(data.end(), upper.packed.begin(), upper.packed.end());
    data.insert(data.end(), lower.packed.begin(), lower.packed.end());
    const uLong adler =
        upper.length == 0 ? lower.adler : adler32_combine(upper.adler, lower.adler, lower.length);
    putBigEndian(data, static_cast<std::uint32_t>(adler));

    std::vector<unsigned char> png(kSignature.begin(), kSignature.end());
    png.reserve(data.size() + 64);
    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<std::uint32_t>(rgb.width()));
    putBigEndian(header, static_cast<std::uint32_t>(rgb.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, adaptive, no interlace
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", data.data(), data.size());
    putChunk(png, "IEND", nullptr, 0);

    return {reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size())};
}

} // namespace viewer
