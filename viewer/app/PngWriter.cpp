#include "PngWriter.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>
#include <zlib.h>

#include <QFile>

namespace viewer {

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kFilterUp = 2;
constexpr int kBytesPerPixel = 3;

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

// Rows [first, last) of the image as PNG scanlines: a filter byte, then each
// byte minus the byte above it (the "Up" filter), so repeated rows become
// runs of zeros.
std::vector<unsigned char> filteredRows(const QImage& rgb, int first, int last) {
    const int width = rgb.width();
    const std::size_t stride = 1 + static_cast<std::size_t>(width) * kBytesPerPixel;
    std::vector<unsigned char> rows(stride * static_cast<std::size_t>(last - first));
    std::vector<unsigned char> previous(stride - 1, 0);
    std::vector<unsigned char> current(stride - 1);
    const auto toBytes = [&rgb, width](int y, std::vector<unsigned char>& bytes) {
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            unsigned char* rgbBytes = bytes.data() + static_cast<std::size_t>(x) * kBytesPerPixel;
            rgbBytes[0] = static_cast<unsigned char>(qRed(pixels[x]));
            rgbBytes[1] = static_cast<unsigned char>(qGreen(pixels[x]));
            rgbBytes[2] = static_cast<unsigned char>(qBlue(pixels[x]));
        }
    };
    if (first > 0) {
        toBytes(first - 1, previous);
    }
    for (int y = first; y < last; ++y) {
        toBytes(y, current);
        unsigned char* row = rows.data() + stride * static_cast<std::size_t>(y - first);
        row[0] = kFilterUp;
        for (std::size_t i = 0; i < current.size(); ++i) {
            row[1 + i] = static_cast<unsigned char>(current[i] - previous[i]);
        }
        current.swap(previous);
    }
    return rows;
}

// One part of the image data: its filtered rows deflated without a zlib
// header, ending on a byte boundary (a full flush) so that the next part's
// blocks can follow, or with the final block for the last part. Parts never
// refer back into one another, so they are compressed at the same time.
struct Part {
    std::vector<unsigned char> packed;
    uLong adler = 0;
    uLong length = 0;
    bool ok = false;
};

Part packPart(const QImage& rgb, int first, int last, bool final) {
    Part part;
    const std::vector<unsigned char> rows = filteredRows(rgb, first, last);
    part.length = static_cast<uLong>(rows.size());
    part.adler = adler32(adler32(0L, nullptr, 0), rows.data(), static_cast<uInt>(rows.size()));
    // Runs of one byte are what the filtered rows hold: run-length matching
    // finds them without searching the window for longer matches.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) {
        return part;
    }
    part.packed.resize(deflateBound(&stream, part.length) + 16);
    stream.next_in = const_cast<unsigned char*>(rows.data());
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = part.packed.data();
    stream.avail_out = static_cast<uInt>(part.packed.size());
    const int result = deflate(&stream, final ? Z_FINISH : Z_FULL_FLUSH);
    part.ok = final ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
    part.packed.resize(stream.total_out);
    deflateEnd(&stream);
    return part;
}

} // namespace

bool writePng(const QImage& image, const QString& path) {
    if (image.isNull()) {
        return false;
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
        return false;
    }
    // The zlib stream: header, the parts' deflate blocks, the checksum of all.
    std::vector<unsigned char> data = {0x78, 0x01};
    data.reserve(2 + upper.packed.size() + lower.packed.size() + 4);
    data.insert(data.end(), upper.packed.begin(), upper.packed.end());
    data.insert(data.end(), lower.packed.begin(), lower.packed.end());
    const uLong adler =
        upper.length == 0 ? lower.adler : adler32_combine(upper.adler, lower.adler, lower.length);
    putBigEndian(data, static_cast<std::uint32_t>(adler));

    std::vector<unsigned char> file(kSignature.begin(), kSignature.end());
    file.reserve(data.size() + 64);
    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<std::uint32_t>(rgb.width()));
    putBigEndian(header, static_cast<std::uint32_t>(rgb.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, adaptive, no interlace
    putChunk(file, "IHDR", header.data(), header.size());
    putChunk(file, "IDAT", data.data(), data.size());
    putChunk(file, "IEND", nullptr, 0);

    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const auto size = static_cast<qint64>(file.size());
    return out.write(reinterpret_cast<const char*>(file.data()), size) == size && out.flush();
}

} // namespace viewer
