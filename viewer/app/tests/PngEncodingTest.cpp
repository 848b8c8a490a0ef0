#include "viewer/app/PngEncoding.h"

#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <QColor>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace viewer {
namespace {

// Rows that repeat, runs of one colour, and noise that neither filter nor
// run-length matching helps with; read back by the toolkit's own reader.
QImage sampleImage(QImage::Format format, int width, int height) {
    QImage image(width, height, format);
    image.fill(QColor(220, 220, 210));
    QPainter painter(&image);
    painter.fillRect(10 % width, 0, width / 2, height / 2, Qt::black);
    painter.setPen(QColor(0, 192, 0));
    painter.drawLine(0, height - 1, width - 1, 0);
    painter.end();
    std::uint32_t seed = 12345;
    for (int y = height / 2; y < height; ++y) {
        for (int x = 0; x < width / 3; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixelColor(x, y, QColor::fromRgb(seed >> 8 & 0xffffffu));
        }
    }
    return image;
}

QImage rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// What libpng (the toolkit's reader) makes of the bytes.
QImage decoded(const QByteArray& png) {
    return rgb32(QImage::fromData(png, "PNG"));
}

// Edge sizes (one pixel, one row, odd widths), formats with alpha and
// without, and the picture's own size; the halves are deflated at once.
TEST(PngEncoding, ReadsBackAsTheSamePixels) {
    struct Case {
        QImage::Format format;
        int width;
        int height;
    };
    for (const Case& c :
         {Case{QImage::Format_RGB32, 1024, 1200}, Case{QImage::Format_RGB32, 1, 1},
          Case{QImage::Format_RGB32, 1, 2}, Case{QImage::Format_RGB32, 7, 1},
          Case{QImage::Format_ARGB32, 3, 3}, Case{QImage::Format_ARGB32_Premultiplied, 37, 5},
          Case{QImage::Format_RGB888, 301, 17}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const QImage image = sampleImage(c.format, c.width, c.height);
        const QByteArray png = encodePng(image);
        ASSERT_FALSE(png.isEmpty());
        EXPECT_EQ(decoded(png), rgb32(image));
    }
}

// Random pictures cut into random bands, deflated on threads of their own:
// the joined file is the picture.
TEST(PngEncoding, BandsDeflatedApartMakeOnePicture) {
    std::uint32_t seed = 2024;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    for (int round = 0; round < 40; ++round) {
        const int width = 1 + static_cast<int>(next(70));
        const int height = 1 + static_cast<int>(next(12));
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Few colours, so that rows and runs repeat as in charts.
                image.setPixel(x, y, next(4) == 0 ? next(0xffffff) : 0xdcdcd2u);
            }
        }
        std::vector<QImage> cuts;
        for (int top = 0; top < height;) {
            const int rows = 1 + static_cast<int>(next(static_cast<std::uint32_t>(height - top)));
            cuts.push_back(image.copy(0, top, width, rows));
            top += rows;
        }
        std::vector<DeflatedRows> bands(cuts.size());
        std::vector<std::thread> threads;
        for (std::size_t k = 0; k < cuts.size(); ++k) {
            threads.emplace_back([&bands, &cuts, k] {
                bands[k] = deflateRows(cuts[k], k + 1 == cuts.size());
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        EXPECT_EQ(decoded(assemblePng(bands)), image)
            << width << "x" << height << " in " << cuts.size() << " bands";
    }
}

// Nothing is written for what does not make one picture.
TEST(PngEncoding, RefusesWhatDoesNotMakeOnePicture) {
    EXPECT_TRUE(encodePng(QImage()).isEmpty());
    EXPECT_FALSE(deflateRows(QImage(), true).ok);
    EXPECT_TRUE(assemblePng({}).isEmpty());
    const QImage band = sampleImage(QImage::Format_RGB32, 16, 8);
    const DeflatedRows upper = deflateRows(band, false);
    const DeflatedRows lower = deflateRows(band, true);
    const DeflatedRows narrow = deflateRows(band.copy(0, 0, 15, 8), true);
    ASSERT_FALSE(decoded(assemblePng(std::array{upper, lower})).isNull());
    EXPECT_TRUE(assemblePng(std::array{upper, narrow}).isEmpty());
    EXPECT_TRUE(assemblePng(std::array{upper}).isEmpty());        // not finished
    EXPECT_TRUE(assemblePng(std::array{lower, lower}).isEmpty()); // finished early
    DeflatedRows failed = lower;
    failed.ok = false;
    EXPECT_TRUE(assemblePng(std::array{upper, failed}).isEmpty());
}

// A second reader of its own: Python's zlib checks every chunk's CRC,
// inflates the data, undoes the row filters and compares the pixels.
TEST(PngEncoding, AnIndependentReaderAgrees) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        GTEST_SKIP() << "no python3";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage image = sampleImage(QImage::Format_RGB32, 301, 17);
    QFile png(dir.filePath(QStringLiteral("a.png")));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write(encodePng(image));
    png.close();
    QFile raw(dir.filePath(QStringLiteral("a.rgb")));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y) {
        raw.write(reinterpret_cast<const char*>(rgb.constScanLine(y)), 3 * rgb.width());
    }
    raw.close();
    static const char script[] = R"(
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n'
pos, idat, header = 8, b'', None
while pos < len(data):
    size, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + size]
    assert struct.unpack('>I', data[pos + 8 + size:pos + 12 + size])[0] == zlib.crc32(kind + body)
    if kind == b'IHDR': header = struct.unpack('>IIBBBBB', body)
    if kind == b'IDAT': idat += body
    pos += 12 + size
width, height, depth, colour = header[:4]
assert (depth, colour) == (8, 2)
rows, stride, pixels, previous = zlib.decompress(idat), 3 * width, b'', bytes(3 * width)
for y in range(height):
    kind, line = rows[y * (stride + 1)], rows[y * (stride + 1) + 1:(y + 1) * (stride + 1)]
    assert kind in (0, 2)
    if kind == 2: line = bytes((a + b) & 255 for a, b in zip(line, previous))
    pixels, previous = pixels + line, line
assert pixels == open(sys.argv[2], 'rb').read()
)";
    QProcess check;
    check.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), png.fileName(),
                         raw.fileName()});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
}

} // namespace
} // namespace viewer
