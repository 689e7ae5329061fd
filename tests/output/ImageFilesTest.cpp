// The four writers read back with their formats' own libraries, and the
// reduction to the standard palettes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QFile>
#include <QTemporaryDir>

#include "ImageProbe.h"
#include "TestSupport.h"
#include "output/ColorReduction.h"
#include "output/ImageWriters.h"

namespace {

using dw::ImageFileFormat;

// Vertical stripes of colours found in every palette but black and white,
// 37 pixels wide so that no row fills whole 4-byte words.
struct Stripe {
    QRgb color;
    QRgb blackWhite;  // its nearest of black and white
};
const Stripe kStripes[] = {
    {qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {qRgb(255, 0, 0), qRgb(0, 0, 0)},
    {qRgb(0, 255, 0), qRgb(0, 0, 0)},
    {qRgb(0, 0, 255), qRgb(0, 0, 0)},
    {qRgb(255, 255, 0), qRgb(255, 255, 255)},
    {qRgb(128, 128, 128), qRgb(255, 255, 255)},
    {qRgb(0, 255, 255), qRgb(255, 255, 255)},
};
constexpr int kStripeWidth = 5;
constexpr int kWidth = 37;
constexpr int kHeight = 13;

const Stripe& StripeAt(int x) {
    return kStripes[std::min(x / kStripeWidth, 7)];
}

QImage StripedBitmap() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) image.setPixel(x, y, StripeAt(x).color);
    return image;
}

struct WriterCase {
    const char* name;
    ImageFileFormat format;
    int bits;  // the depth handed to the writer
    bool grayscale;
    int fileBits;    // what the file says
    int colorCount;  // palette entries in the file
};

const WriterCase kWriterCases[] = {
    {"bmp 24", ImageFileFormat::Bmp, 24, false, 24, 0},
    {"bmp 8", ImageFileFormat::Bmp, 8, false, 8, 256},
    {"bmp 4", ImageFileFormat::Bmp, 4, false, 4, 16},
    {"bmp 1", ImageFileFormat::Bmp, 1, false, 1, 2},
    {"png 24", ImageFileFormat::Png, 24, false, 24, 0},
    {"png 8", ImageFileFormat::Png, 8, false, 8, 256},
    {"png 4", ImageFileFormat::Png, 4, false, 4, 16},
    {"png 1", ImageFileFormat::Png, 1, false, 1, 2},
    {"gif 8", ImageFileFormat::Gif, 8, false, 8, 256},
    {"gif 4", ImageFileFormat::Gif, 4, false, 4, 16},
    {"gif 1", ImageFileFormat::Gif, 1, false, 1, 2},
    {"jpg colour", ImageFileFormat::Jpg, 24, false, 24, 0},
    {"jpg grey", ImageFileFormat::Jpg, 24, true, 8, 0},
};

TEST(ImageWriters, EveryFormatAndDepthReadsBackWithItsSizeDepthAndPixels) {
    QTemporaryDir dir;
    const QImage bitmap = StripedBitmap();
    for (const WriterCase& c : kWriterCases) {
        SCOPED_TRACE(c.name);
        const QImage written = dw::ReduceColorDepth(bitmap, c.bits);
        const QString file = dir.filePath(QStringLiteral("out.") + dw::ImageFormatName(c.format));
        ASSERT_TRUE(dw::WriteImageFile(file, written, {c.format, 100, c.grayscale}));
        const QByteArray bytes = dw::test::readBytes(file);

        const dw::test::ImageFileInfo info = dw::test::ProbeImage(bytes);
        EXPECT_EQ(info.format, dw::ImageFormatName(c.format));
        EXPECT_EQ(info.width, kWidth);
        EXPECT_EQ(info.height, kHeight);
        EXPECT_EQ(info.bitsPerPixel, c.fileBits);
        EXPECT_EQ(info.colorCount, c.colorCount);
        if (c.format == ImageFileFormat::Jpg) {
            EXPECT_EQ(info.components, c.grayscale ? 1 : 3);
            EXPECT_TRUE(info.jfif);
        }

        const std::vector<std::uint32_t> pixels = dw::test::DecodePixels(bytes);
        ASSERT_EQ(pixels.size(), std::size_t(kWidth * kHeight));
        for (int x = 0; x < kWidth; ++x) {
            SCOPED_TRACE(x);
            const QRgb expected = c.bits == 1 ? StripeAt(x).blackWhite : StripeAt(x).color;
            const std::uint32_t got = pixels[std::size_t(6 * kWidth + x)];
            if (c.format != ImageFileFormat::Jpg) {
                EXPECT_EQ(got, expected & 0xFFFFFFu);
                continue;
            }
            // JPEG is lossy: look at stripe middles only, with a tolerance.
            if (x % kStripeWidth != 2 || x >= 35) continue;
            const int r = int(got >> 16), g = int(got >> 8 & 0xFF), b = int(got & 0xFF);
            if (c.grayscale) {
                EXPECT_TRUE(r == g && g == b);
                EXPECT_NEAR(r, qGray(expected), 24);
            } else {
                EXPECT_NEAR(r, qRed(expected), 40);
                EXPECT_NEAR(g, qGreen(expected), 40);
                EXPECT_NEAR(b, qBlue(expected), 40);
            }
        }
    }
}

// The zlib stream of a PNG file's IDAT chunks inflated whole, its Adler-32
// checked by zlib; empty when it does not inflate to `expected` bytes.
QByteArray InflatedPixelData(const QByteArray& png, std::size_t expected) {
    QByteArray stream;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(png.constData() + at);
        const qsizetype length = qsizetype(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
        if (png.mid(at + 4, 4) == "IDAT") stream += png.mid(at + 8, length);
        at += 12 + length;
    }
    QByteArray data(qsizetype(expected), Qt::Uninitialized);
    uLongf size = uLongf(expected);
    if (uncompress(reinterpret_cast<Bytef*>(data.data()), &size,
                   reinterpret_cast<const Bytef*>(stream.constData()),
                   uLong(stream.size())) != Z_OK ||
        size != expected)
        return {};
    return data;
}

// 24-bit PNG rows are filtered a strip at a time and compressed into one
// zlib stream that goes out in chunks: pages of many strips and chunks, of
// one row, one pixel wide, a row narrower than a strip and rows wider than
// one, and a bitmap of another format all read back pixel for pixel, their
// zlib streams whole with a right Adler-32, also where each byte differs
// from the one above it (the Up filter's wrap-around).
TEST(ImageWriters, PngRowsReadBackPixelForPixel) {
    const struct {
        int width, height;
        QImage::Format format;
        bool manyChunks;
    } cases[] = {
        {1400, 1100, QImage::Format_RGB32, true},  // many strips and chunks
        {1, 1, QImage::Format_RGB32, false},
        {1, 700, QImage::Format_RGB32, false},
        {90000, 3, QImage::Format_RGB32, false},  // each row more than a strip
        {333, 257, QImage::Format_ARGB32_Premultiplied, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " format " << c.format);
        QImage noise(c.width, c.height, c.format);
        std::uint32_t seed = 7;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                // Flat bands above and below noisy ones: runs, repeated rows
                // and noise next to them.
                const bool flat = y < c.height / 10 || (y > c.height / 2 && y < c.height / 2 + 50);
                noise.setPixel(x, y, flat ? qRgb(250, 10, 128) : (seed >> 8) | 0xff000000u);
            }
        QByteArray png;
        ASSERT_TRUE(dw::EncodePng(noise, png));
        // Noise does not compress: a large page's data fills several chunks.
        if (c.manyChunks) {
            EXPECT_GT(png.count("IDAT"), 2);
        }
        const dw::test::ImageFileInfo info = dw::test::ProbeImage(png);
        EXPECT_EQ(info.format, "png");
        EXPECT_EQ(info.bitsPerPixel, 24);
        EXPECT_FALSE(InflatedPixelData(png, std::size_t(c.height) * (3 * std::size_t(c.width) + 1))
                         .isEmpty());
        const std::vector<std::uint32_t> pixels = dw::test::DecodePixels(png);
        ASSERT_EQ(pixels.size(), std::size_t(c.width) * std::size_t(c.height));
        int wrong = 0;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                wrong += pixels[std::size_t(y) * std::size_t(c.width) + std::size_t(x)] !=
                         (noise.pixel(x, y) & 0xFFFFFFu);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ImageWriters, JpegQualityChangesTheFileSize) {
    QImage noise(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            noise.setPixel(x, y, qRgb(x * 4, (x * y) & 0xFF, (y * 37) & 0xFF));
    QByteArray low, high;
    ASSERT_TRUE(dw::EncodeJpeg(noise, 10, false, low));
    ASSERT_TRUE(dw::EncodeJpeg(noise, 100, false, high));
    EXPECT_LT(low.size() * 2, high.size());
    // Qualities outside 1 ... 100 are held to the range.
    QByteArray zero, one;
    ASSERT_TRUE(dw::EncodeJpeg(noise, 0, false, zero));
    ASSERT_TRUE(dw::EncodeJpeg(noise, 1, false, one));
    EXPECT_EQ(zero, one);
}

TEST(ImageWriters, FailuresLeaveNoFileAndKeepTheOldOne) {
    QTemporaryDir dir;
    const QImage bitmap = StripedBitmap();
    // A folder that does not exist.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/out.png"));
    EXPECT_FALSE(dw::WriteImageFile(missing, bitmap, {ImageFileFormat::Png, 100, false}));
    EXPECT_FALSE(QFile::exists(missing));

    // A GIF needs a palette bitmap; the old file stays as it was.
    const QString old = dir.filePath(QStringLiteral("old.gif"));
    ASSERT_TRUE(dw::test::writeBytes(old, "old contents"));
    EXPECT_FALSE(dw::WriteImageFile(old, bitmap, {ImageFileFormat::Gif, 100, false}));
    EXPECT_EQ(dw::test::readBytes(old), QByteArray("old contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.gif")});

    // Empty bitmaps are refused by every encoder.
    QByteArray out;
    EXPECT_FALSE(dw::EncodeBmp(QImage(), out));
    EXPECT_FALSE(dw::EncodePng(QImage(), out));
    EXPECT_FALSE(dw::EncodeGif(QImage(), out));
    EXPECT_FALSE(dw::EncodeJpeg(QImage(), 90, false, out));

    // Sizes beyond the format.
    const QImage tooWide = dw::ReduceColorDepth(QImage(65536, 1, QImage::Format_RGB32), 1);
    EXPECT_FALSE(dw::EncodeGif(tooWide, out));
    EXPECT_FALSE(dw::EncodeJpeg(QImage(65501, 1, QImage::Format_RGB32), 90, false, out));
}

TEST(ImageWriters, ReplaceAnExistingFileWhole) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.bmp"));
    ASSERT_TRUE(dw::test::writeBytes(file, QByteArray(100000, 'x')));
    ASSERT_TRUE(dw::WriteImageFile(file, StripedBitmap(), {ImageFileFormat::Bmp, 100, false}));
    const QByteArray bytes = dw::test::readBytes(file);
    // Header, then 13 rows of 37 * 3 bytes padded to 112.
    EXPECT_EQ(bytes.size(), 54 + 13 * 112);
    EXPECT_EQ(dw::test::ProbeImage(bytes).width, kWidth);
}

TEST(ImageFormats, NamesAndExtensions) {
    for (ImageFileFormat f :
         {ImageFileFormat::Bmp, ImageFileFormat::Gif, ImageFileFormat::Jpg, ImageFileFormat::Png})
        EXPECT_EQ(dw::ImageFormatFromName(dw::ImageFormatName(f).toUpper()), f);
    EXPECT_EQ(dw::ImageFormatFromName(QStringLiteral("jpeg")), ImageFileFormat::Jpg);
    EXPECT_FALSE(dw::ImageFormatFromName(QStringLiteral("tiff")).has_value());
    EXPECT_FALSE(dw::ImageFormatFromName(QString()).has_value());
}

TEST(ColorReduction, OneBitIsBlackAndWhite) {
    QImage greys(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) greys.setPixel(x, 0, qRgb(x, x, x));
    const QImage reduced = dw::ReduceColorDepth(greys, 1);
    ASSERT_EQ(reduced.format(), QImage::Format_Indexed8);
    EXPECT_EQ(reduced.colorTable(), (QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    EXPECT_EQ(dw::BitmapBitsPerPixel(reduced), 1);
    // Dark greys turn black, light ones white.
    for (int x : {0, 60, 127}) EXPECT_EQ(reduced.pixel(x, 0), qRgb(0, 0, 0)) << x;
    for (int x : {128, 200, 255}) EXPECT_EQ(reduced.pixel(x, 0), qRgb(255, 255, 255)) << x;
}

TEST(ColorReduction, PaletteColoursMapToThemselves) {
    for (int bits : {4, 8}) {
        SCOPED_TRACE(bits);
        const QList<QRgb>& palette = dw::StandardPalette(bits);
        ASSERT_EQ(palette.size(), 1 << bits);
        QImage image(int(palette.size()), 1, QImage::Format_RGB32);
        for (int x = 0; x < palette.size(); ++x) image.setPixel(x, 0, palette[x]);
        const QImage reduced = dw::ReduceColorDepth(image, bits);
        EXPECT_EQ(dw::BitmapBitsPerPixel(reduced), bits);
        for (int x = 0; x < palette.size(); ++x) EXPECT_EQ(reduced.pixel(x, 0), palette[x]) << x;
    }
    // The 256 colours hold the 16 standard ones and a 6 x 6 x 6 cube.
    const QList<QRgb>& full = dw::StandardPalette(8);
    for (QRgb c : dw::StandardPalette(4)) EXPECT_TRUE(full.contains(c)) << std::hex << c;
    for (int level : {0, 51, 102, 153, 204, 255})
        EXPECT_TRUE(full.contains(qRgb(level, 255 - level, level))) << level;
}

TEST(ColorReduction, OtherDepthsKeepTheColours) {
    const QImage bitmap = StripedBitmap();
    for (int bits : {24, 0, 3, 16}) {
        const QImage same = dw::ReduceColorDepth(bitmap, bits);
        EXPECT_EQ(same.format(), QImage::Format_RGB32) << bits;
        EXPECT_EQ(same, bitmap) << bits;
        EXPECT_EQ(dw::BitmapBitsPerPixel(same), 24) << bits;
    }
}

}  // namespace
