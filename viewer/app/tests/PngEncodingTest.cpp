#include "viewer/app/PngEncoding.h"

#include <QColor>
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

TEST(PngEncoding, ReadsBackAsTheSamePixels) {
    struct Case {
        QImage::Format format;
        int width;
        int height;
    };
    for (const Case& c :
         {Case{QImage::Format_RGB32, 1024, 1200}, Case{QImage::Format_RGB32, 1, 1},
          Case{QImage::Format_ARGB32_Premultiplied, 37, 5}, Case{QImage::Format_RGB888, 301, 17}}) {
        const QImage image = sampleImage(c.format, c.width, c.height);
        const QByteArray png = encodePng(image);
        ASSERT_FALSE(png.isEmpty()) << c.width << "x" << c.height;
        const QImage read = QImage::fromData(png, "PNG");
        ASSERT_FALSE(read.isNull()) << c.width << "x" << c.height;
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
                  image.convertToFormat(QImage::Format_RGB32))
            << c.width << "x" << c.height;
    }
}

// A picture added in bands, of formats of their own, is the picture whole.
TEST(PngEncoding, BandsMakeOnePicture) {
    const QImage whole = sampleImage(QImage::Format_RGB32, 301, 40);
    PngEncoder encoder(301, 40);
    ASSERT_TRUE(encoder.addRows(whole.copy(0, 0, 301, 25)));
    ASSERT_TRUE(encoder.addRows(whole.copy(0, 25, 301, 15).convertToFormat(QImage::Format_RGB888)));
    const QImage read = QImage::fromData(encoder.finish(), "PNG");
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), whole);
}

// Nothing is written for what does not make the picture: no image, a band
// of another width, more rows than the picture has, rows missing.
TEST(PngEncoding, RefusesWhatDoesNotFit) {
    EXPECT_TRUE(encodePng(QImage()).isEmpty());
    const QImage band = sampleImage(QImage::Format_RGB32, 16, 8);
    {
        PngEncoder encoder(17, 8);
        EXPECT_FALSE(encoder.addRows(band));
        EXPECT_TRUE(encoder.finish().isEmpty());
    }
    {
        PngEncoder encoder(16, 12);
        EXPECT_TRUE(encoder.addRows(band));
        EXPECT_FALSE(encoder.addRows(band));
        EXPECT_TRUE(encoder.finish().isEmpty());
    }
    {
        PngEncoder encoder(16, 9);
        EXPECT_TRUE(encoder.addRows(band));
        EXPECT_TRUE(encoder.finish().isEmpty());
    }
    {
        PngEncoder encoder(0, 8);
        EXPECT_FALSE(encoder.addRows(band));
        EXPECT_TRUE(encoder.finish().isEmpty());
    }
}

} // namespace
} // namespace viewer
