#include "PngWriter.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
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

// The image's rows as PNG scanlines: a filter byte, then each byte minus the
// byte above it (the "Up" filter), so repeated rows become runs of zeros.
std::vector<unsigned char> filteredRows(const QImage& rgb) {
    const int width = rgb.width();
    const std::size_t stride = 1 + static_cast<std::size_t>(width) * kBytesPerPixel;
    std::vector<unsigned char> rows(stride * static_cast<std::size_t>(rgb.height()));
    std::vector<unsigned char> previous(stride - 1, 0);
    std::vector<unsigned char> current(stride - 1);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            unsigned char* rgbBytes = current.data() + static_cast<std::size_t>(x) * kBytesPerPixel;
            rgbBytes[0] = static_cast<unsigned char>(qRed(pixels[x]));
            rgbBytes[1] = static_cast<unsigned char>(qGreen(pixels[x]));
            rgbBytes[2] = static_cast<unsigned char>(qBlue(pixels[x]));
        }
        unsigned char* row = rows.data() + stride * static_cast<std::size_t>(y);
        row[0] = kFilterUp;
        for (std::size_t i = 0; i < current.size(); ++i) {
            row[1 + i] = static_cast<unsigned char>(current[i] - previous[i]);
        }
        current.swap(previous);
    }
    return rows;
}

} // namespace

bool writePng(const QImage& image, const QString& path) {
    if (image.isNull()) {
        return false;
    }
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const std::vector<unsigned char> rows = filteredRows(rgb);

    // Runs of one byte are what the filtered rows hold: run-length matching
    // finds them without searching the window for longer matches.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
        return false;
    }
    std::vector<unsigned char> packed(deflateBound(&stream, static_cast<uLong>(rows.size())));
    stream.next_in = const_cast<unsigned char*>(rows.data());
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t packedSize = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        return false;
    }

    std::vector<unsigned char> file(kSignature.begin(), kSignature.end());
    file.reserve(packedSize + 64);
    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<std::uint32_t>(rgb.width()));
    putBigEndian(header, static_cast<std::uint32_t>(rgb.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, adaptive, no interlace
    putChunk(file, "IHDR", header.data(), header.size());
    putChunk(file, "IDAT", packed.data(), packedSize);
    putChunk(file, "IEND", nullptr, 0);

    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const auto size = static_cast<qint64>(file.size());
    return out.write(reinterpret_cast<const char*>(file.data()), size) == size && out.flush();
}

} // namespace viewer
