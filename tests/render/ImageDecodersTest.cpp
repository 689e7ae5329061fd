// Picture decoders: every format read back, and bad files refused cleanly.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>

#include "PixelProbe.h"
#include "TestSupport.h"
#include "render/ImageDecoders.h"

using namespace dw;
using namespace dw::test;

namespace {

using Decoder = std::function<QImage(const QByteArray&)>;

// These wrappers give each decoder the single-argument form Decoder needs, so the tests can call
// it with the other parameters at their defaults.
QImage Bmp(const QByteArray& d) {
    return DecodeBmp(d);
}
QImage Gif(const QByteArray& d) {
    return DecodeGif(d);
}
QImage Jpeg(const QByteArray& d) {
    return DecodeJpeg(d);
}
QImage Png(const QByteArray& d) {
    return DecodePng(d);
}

// The largest difference of any channel between two pictures of one size.
int MaxChannelDifference(const QImage& a, const QImage& b) {
    // Compares red, green and blue only, not alpha. Both images must be the same size; the callers
    // check that first.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// A 24-bit Windows bitmap written by hand, bottom-up or top-down (negative
// height), or with any height field at all.
QByteArray MakeBmp(const QImage& image, bool topDown, std::optional<qint32> heightField = {}) {
    const int w = image.width(), h = image.height();
    // Each row of 3 bytes per pixel is padded to a multiple of 4. For example, 37 pixels take 111
    // bytes, stored as 112.
    const int stride = (w * 3 + 3) & ~3;
    // 54 is the 14-byte file header plus the 40-byte info header. Bytes left at zero include
    // compression at offset 30, which means uncompressed.
    QByteArray bytes(54 + stride * h, '\0');
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, bytes.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Fields are the file size at 2, the pixel offset at 10 and the header size at 14. Width,
    // height, planes, bits per pixel and the image size follow at 18, 22, 26, 28 and 34.
    put32(2, static_cast<quint32>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<quint32>(w));
    // A given heightField replaces the true height, so the row data no longer matches the header.
    put32(22, static_cast<quint32>(heightField.value_or(topDown ? -h : h)));
    put16(26, 1);
    put16(28, 24);
    put32(34, static_cast<quint32>(stride * h));
    for (int row = 0; row < h; ++row) {
        // A bottom-up file stores the lowest picture row first.
        const int y = topDown ? row : h - 1 - row;
        char* out = bytes.data() + 54 + row * stride;
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            // Pixels are stored in blue, green, red order.
            out[3 * x] = static_cast<char>(qBlue(p));
            out[3 * x + 1] = static_cast<char>(qGreen(p));
            out[3 * x + 2] = static_cast<char>(qRed(p));
        }
    }
    return bytes;
}

// A PNG whose header claims another size (with a correct checksum, so the
// claim itself is what the decoder meets).
QByteArray PngClaiming(QByteArray png, quint32 width, quint32 height) {
    // Past the 8-byte signature and the chunk length, IHDR's type sits at 12, its width at 16 and
    // its height at 20. The CRC covers the type and the 13 data bytes (17 bytes from 12) and is
    // stored at 29.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17);
    qToBigEndian(static_cast<quint32>(crc), png.data() + 29);
    return png;
}

// Finds the first FF C0 (baseline) or FF C2 (progressive) frame header. Height and width sit 5 and
// 7 bytes past the marker. The loop bound keeps the width's two bytes inside the data.
QByteArray JpegClaiming(QByteArray jpeg, quint16 width, quint16 height) {
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto m = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (m == 0xC0 || m == 0xC2)) {
            qToBigEndian(height, jpeg.data() + i + 5);
            qToBigEndian(width, jpeg.data() + i + 7);
            break;
        }
    }
    return jpeg;
}

// GIF of 8 x 8 pixels with a four-colour global table and no extensions:
// the image descriptor follows the table at 13 + 12.
QByteArray SmallGif() {
    // Adding i / 8 shifts the pattern by one on each row, so all four colours appear in every row
    // and every column.
    std::vector<std::uint8_t> indices(64);
    for (int i = 0; i < 64; ++i)
        indices[static_cast<size_t>(i)] = static_cast<std::uint8_t>((i + i / 8) % 4);
    return EncodeGif(8, 8, indices,
                     {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 9, 9)});
}

QByteArray GifClaiming(QByteArray gif, quint16 width, quint16 height) {
    // The logical screen size sits at 6 and 8. The image descriptor starts with ',' and stores its
    // width and height 5 and 7 bytes in. The EXPECT_EQ checks the descriptor's position before it
    // is overwritten.
    qToLittleEndian(width, gif.data() + 6);
    qToLittleEndian(height, gif.data() + 8);
    const int desc = 13 + 12;
    EXPECT_EQ(gif[desc], ',');
    qToLittleEndian(width, gif.data() + desc + 5);
    qToLittleEndian(height, gif.data() + desc + 7);
    return gif;
}

// A GIF drawn with indices up to 199 whose colour table is then cut to two
// entries: its pixels name colours the table does not have.
QByteArray GifWithShortTable() {
    std::vector<std::uint8_t> indices(16);
    for (int i = 0; i < 16; ++i)
        indices[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i * 13);
    std::vector<QRgb> colors(256, qRgb(1, 2, 3));
    QByteArray gif = EncodeGif(4, 4, indices, colors);
    // Flags: global table present, size 2^(0+1) = 2 entries; drop the rest.
    gif[10] = static_cast<char>((static_cast<unsigned char>(gif[10]) & 0xF8) | 0x00);
    // Keeps the first 6 table bytes (2 entries of 3) and removes the other 762.
    gif.remove(13 + 6, 3 * 256 - 6);
    return gif;
}

// A GIF with no colour table anywhere.
QByteArray GifWithoutTable() {
    QByteArray gif = SmallGif();
    // Clearing the top flag bit says there is no global table. The 12 bytes of the 4-entry table
    // are then removed.
    gif[10] = static_cast<char>(static_cast<unsigned char>(gif[10]) & 0x7F);
    gif.remove(13, 12);
    return gif;
}

}  // namespace

TEST(ImageDecoders, ReadEveryFormatBack) {
    const QImage pattern = PatternImage(37, 23);
    QImage gray = pattern;
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x) {
            const int g = qGray(gray.pixel(x, y));
            gray.setPixel(x, y, qRgb(g, g, g));
        }
    // The indexed copy is compared against its own RGB32 conversion, so its palette rounding is
    // not counted as a decoder error.
    QImage indexed = pattern.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QImage smooth = SmoothImage(37, 23);

    struct Case {
        const char* name;
        QByteArray bytes;
        Decoder decode;
        QImage expected;
        int tolerance;
    };
    // Lossless formats must match exactly. 16-bit grey may differ by 1 after its reduction to 8
    // bits, and JPEG, being lossy, may differ by up to 12.
    const Case cases[] = {
        {"png 24-bit", EncodeWithQt(pattern, "png"), Png, pattern, 0},
        {"png palette", EncodeWithQt(indexed, "png"), Png,
         indexed.convertToFormat(QImage::Format_RGB32), 0},
        {"png 16-bit grey", EncodeWithQt(gray.convertToFormat(QImage::Format_Grayscale16), "png"),
         Png, gray, 1},
        {"png 1-bit", EncodeWithQt(pattern.convertToFormat(QImage::Format_Mono), "png"), Png,
         pattern.convertToFormat(QImage::Format_Mono).convertToFormat(QImage::Format_RGB32), 0},
        {"bmp bottom-up", MakeBmp(pattern, false), Bmp, pattern, 0},
        {"bmp top-down", MakeBmp(pattern, true), Bmp, pattern, 0},
        {"bmp 8-bit by Qt", EncodeWithQt(indexed, "bmp"), Bmp,
         indexed.convertToFormat(QImage::Format_RGB32), 0},
        {"jpeg colour", EncodeJpeg(smooth), Jpeg, smooth, 12},
        {"jpeg grey", EncodeJpeg(gray, JpegKind::Gray), Jpeg, gray, 12},
        {"jpeg progressive", EncodeJpeg(smooth, JpegKind::Progressive), Jpeg, smooth, 12},
        {"jpeg cmyk", EncodeJpeg(smooth, JpegKind::Cmyk), Jpeg, smooth, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        const QImage decoded = c.decode(c.bytes);
        ASSERT_FALSE(decoded.isNull());
        // Whatever the source format, every decoder must hand back RGB32.
        EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
        ASSERT_EQ(decoded.size(), c.expected.size());
        EXPECT_LE(MaxChannelDifference(decoded, c.expected), c.tolerance);
    }
}

// The scale a JPEG is decoded at for its drawn size: the fewest eighths
// whose bitmap (rounded up, as libjpeg rounds) covers the drawn size.
TEST(ImageDecoders, JpegEighthsForTheDrawnSize) {
    struct Case {
        QSize picture, drawn;
        int eighths;
    };
    // From 6000 by 4000, 1/8 gives 750 by 500, which covers 500 by 333. A width of 751 needs 2/8
    // (1500). A height of 501 beats 500, so it also needs 2/8. 3/8 gives exactly 2250 by 1500, so
    // 2251 needs 4/8. On a 9 by 9 picture, 1/8 rounds up to 2.
    const Case cases[] = {
        {{6000, 4000}, {500, 333}, 1},  // 750 x 500
        {{6000, 4000}, {751, 10}, 2},   // 1500 wide
        {{6000, 4000}, {10, 501}, 2},
        {{6000, 4000}, {2250, 1500}, 3},
        {{6000, 4000}, {2251, 1500}, 4},
        {{6000, 4000}, {5999, 3999}, 8},
        {{6000, 4000}, {6000, 4000}, 8},
        {{6000, 4000}, {9000, 9000}, 8},  // drawn larger: every pixel
        {{6000, 4000}, {}, 8},            // no drawn size: every pixel
        {{9, 9}, {2, 2}, 1},              // 9 * 1 / 8 rounds up to 2
        {{9, 9}, {3, 2}, 2},              // 9 * 2 / 8 rounds up to 3
        {{9, 9}, {4, 2}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JpegEighthsFor(c.picture, c.drawn), c.eighths)
            << c.picture.width() << "x" << c.picture.height() << " at " << c.drawn.width() << "x"
            << c.drawn.height();
}

// A JPEG decoded smaller has the size the scale gives and the colours of the
// full decode, each of its pixels close to the average of the pixels it
// stands for.
TEST(ImageDecoders, JpegDecodedAtTheDrawnSize) {
    const QImage smooth = SmoothImage(160, 120);
    for (const JpegKind kind : {JpegKind::Color, JpegKind::Progressive, JpegKind::Cmyk}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const QByteArray jpeg = EncodeJpeg(smooth, kind);
        const QImage full = DecodeJpeg(jpeg);
        ASSERT_EQ(full.size(), QSize(160, 120));
        int asked = 0;
        PictureScale scale;
        // The callback is called once with the full size and asks for 40 by 25. 1/8 gives 20 by
        // 15, which is too small, so 2/8 is chosen. That gives 40 by 30: the scale keeps the
        // picture's proportions rather than the asked size.
        const QImage small = DecodeJpeg(
            jpeg, kMaxImagePixels,
            [&asked](QSize picture) {
                ++asked;
                EXPECT_EQ(picture, QSize(160, 120));
                return QSize(40, 25);
            },
            &scale);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(scale.picture, QSize(160, 120));
        EXPECT_EQ(scale.eighths, 2);
        ASSERT_EQ(small.size(), QSize(40, 30));
        EXPECT_EQ(small.format(), QImage::Format_RGB32);
        // The reference is the full decode shrunk smoothly to the same size. The two must agree
        // within JPEG's tolerance of 12.
        const QImage reduced = full.scaled(40, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LE(MaxChannelDifference(small, reduced), 12);
    }
    // Other formats come at their own size whatever is asked.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(writeBytes(png, EncodeWithQt(smooth, "png")));
    PictureScale scale;
    // For a PNG the size callback's answer is ignored. The scale still reports the picture size,
    // at 8 eighths.
    const QImage whole = DecodeImageFile(
        png, nullptr, kMaxImagePixels, [](QSize) { return QSize(10, 10); }, &scale);
    EXPECT_EQ(whole.size(), QSize(160, 120));
    EXPECT_EQ(scale.picture, QSize(160, 120));
    EXPECT_EQ(scale.eighths, 8);
}

TEST(ImageDecoders, GifColoursTransparencyAndInterlacing) {
    const std::vector<QRgb> colors{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                   qRgb(9, 9, 9)};
    std::vector<std::uint8_t> indices(10 * 9);
    // Each row shifts the pattern, and i % 3 varies it along the row, so all four indices appear.
    for (int i = 0; i < 90; ++i)
        indices[static_cast<size_t>(i)] = static_cast<std::uint8_t>((i / 10 + i % 3) % 4);
    for (bool interlaced : {false, true}) {
        // A transparent index of -1 means none. Index 2 makes the blue pixels transparent, so they
        // are drawn as white.
        for (int transparent : {-1, 2}) {
            SCOPED_TRACE(testing::Message()
                         << "interlaced " << interlaced << " transparent " << transparent);
            const QImage decoded =
                DecodeGif(EncodeGif(10, 9, indices, colors, transparent, interlaced));
            ASSERT_EQ(decoded.size(), QSize(10, 9));
            for (int i = 0; i < 90; ++i) {
                const int index = indices[static_cast<size_t>(i)];
                // Transparent pixels lie on white.
                const QRgb expected =
                    index == transparent ? qRgb(255, 255, 255) : colors[static_cast<size_t>(index)];
                ASSERT_EQ(decoded.pixel(i % 10, i / 10), expected) << "pixel " << i;
            }
        }
    }
}

TEST(ImageDecoders, PngTransparencyLiesOnWhite) {
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(2, 0, qRgba(0, 0, 0, 128));
    const QImage decoded = DecodePng(EncodeWithQt(picture, "png"));
    ASSERT_EQ(decoded.size(), QSize(3, 1));
    EXPECT_EQ(decoded.pixel(0, 0), qRgb(255, 0, 0));
    // A fully transparent pixel becomes pure white, whatever its stored colour.
    EXPECT_EQ(decoded.pixel(1, 0), qRgb(255, 255, 255));
    // Black at alpha 128 over white gives 255 × (255 - 128) / 255 = 127.
    EXPECT_NEAR(qRed(decoded.pixel(2, 0)), 127, 1);
}

TEST(ImageDecoders, BadFilesAreRefused) {
    const QImage pattern = PatternImage(64, 48);
    const QByteArray png = EncodeWithQt(pattern, "png");
    const QByteArray jpeg = EncodeJpeg(pattern);
    const QByteArray progressive = EncodeJpeg(pattern, JpegKind::Progressive);
    const QByteArray gif = SmallGif();
    const QByteArray bmp = MakeBmp(pattern, false);
    // The untouched files must decode, so each failure below comes from the damage done to it.
    ASSERT_FALSE(DecodePng(png).isNull());
    ASSERT_FALSE(DecodeJpeg(jpeg).isNull());
    ASSERT_FALSE(DecodeGif(gif).isNull());
    ASSERT_FALSE(DecodeBmp(bmp).isNull());

    QByteArray noise(4096, '\0');
    // A fixed seed gives the same noise on every run.
    QRandomGenerator random(7);
    for (char& b : noise) b = static_cast<char>(random.bounded(256));
    QByteArray bmpLying = bmp;
    // Width and height at 18 and 22 both claim 100000, while the pixel data stays 64 by 48.
    qToLittleEndian<qint32>(100000, bmpLying.data() + 18);
    qToLittleEndian<qint32>(100000, bmpLying.data() + 22);

    struct Case {
        const char* name;
        QByteArray bytes;
        Decoder decode;
    };
    // Cutting 12 bytes drops the final chunk (length, type and CRC). 13 GIF bytes are the header
    // and screen descriptor alone, and 16 bytes end inside the colour table. Bitmap heights of
    // -2^31, -100000 and 0 test the top-down sign and empty images. The last two cases feed a file
    // to the wrong decoder.
    const Case cases[] = {
        {"empty png", {}, Png},
        {"empty jpeg", {}, Jpeg},
        {"empty gif", {}, Gif},
        {"empty bmp", {}, Bmp},
        {"noise png", noise, Png},
        {"noise jpeg", noise, Jpeg},
        {"noise gif", noise, Gif},
        {"noise bmp", noise, Bmp},
        {"png signature only", png.left(8), Png},
        {"png cut in half", png.left(png.size() / 2), Png},
        {"png without its end", png.left(png.size() - 12), Png},
        {"png lying 100000 x 100000", PngClaiming(png, 100000, 100000), Png},
        {"png lying 30000 x 30000", PngClaiming(png, 30000, 30000), Png},
        {"png lying larger", PngClaiming(png, 640, 480), Png},
        {"jpeg header only", jpeg.left(200), Jpeg},
        {"jpeg cut in half", jpeg.left(jpeg.size() / 2), Jpeg},
        {"progressive jpeg cut in half", progressive.left(progressive.size() / 2), Jpeg},
        {"jpeg lying 65535 x 65535", JpegClaiming(jpeg, 65535, 65535), Jpeg},
        {"jpeg lying 20000 x 20000", JpegClaiming(jpeg, 20000, 20000), Jpeg},
        {"gif header only", gif.left(13), Gif},
        {"gif colour table cut", gif.left(16), Gif},
        {"gif cut in the pixels", gif.left(gif.size() - 6), Gif},
        {"gif lying 65535 x 65535", GifClaiming(gif, 65535, 65535), Gif},
        {"gif indices beyond its colour table", GifWithShortTable(), Gif},
        {"gif without a colour table", GifWithoutTable(), Gif},
        {"bmp header only", bmp.left(54), Bmp},
        {"bmp cut in half", bmp.left(bmp.size() / 2), Bmp},
        {"bmp lying 100000 x 100000", bmpLying, Bmp},
        {"bmp height -2^31", MakeBmp(pattern, true, std::numeric_limits<qint32>::min()), Bmp},
        {"bmp height -100000", MakeBmp(pattern, true, -100000), Bmp},
        {"bmp height 0", MakeBmp(pattern, true, 0), Bmp},
        {"png read as jpeg", png, Jpeg},
        {"jpeg read as gif", jpeg, Gif},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.decode(c.bytes).isNull());
    }
}

TEST(ImageDecoders, PixelLimits) {
    // 30000 × 3333 = 99,990,000 is allowed and 30000 × 3334 = 100,020,000 is not. A side of 30001
    // is refused even with a 1-pixel other side, and zero or negative sides are refused too.
    EXPECT_TRUE(ImageSizeAllowed(30000, 3333, kMaxImagePixels));
    EXPECT_FALSE(ImageSizeAllowed(30001, 1, kMaxImagePixels));
    EXPECT_FALSE(ImageSizeAllowed(1, 30001, kMaxImagePixels));
    EXPECT_FALSE(ImageSizeAllowed(30000, 3334, kMaxImagePixels));
    EXPECT_FALSE(ImageSizeAllowed(0, 10, kMaxImagePixels));
    EXPECT_FALSE(ImageSizeAllowed(10, -1, kMaxImagePixels));
    // A caller's smaller limit holds for every format.
    const QImage pattern = PatternImage(20, 10);
    // The 20 by 10 pattern has 200 pixels, so a limit of 199 refuses it and 200 accepts it. The 8
    // by 8 GIF has 64 pixels.
    EXPECT_TRUE(DecodePng(EncodeWithQt(pattern, "png"), 199).isNull());
    EXPECT_FALSE(DecodePng(EncodeWithQt(pattern, "png"), 200).isNull());
    EXPECT_TRUE(DecodeJpeg(EncodeJpeg(pattern), 199).isNull());
    EXPECT_TRUE(DecodeBmp(MakeBmp(pattern, false), 199).isNull());
    EXPECT_TRUE(DecodeGif(SmallGif(), 63).isNull());
    EXPECT_FALSE(DecodeGif(SmallGif(), 64).isNull());
}

TEST(ImageDecoders, FilesByExtension) {
    QTemporaryDir dir;
    const QImage pattern = PatternImage(5, 4);
    const QByteArray png = EncodeWithQt(pattern, "png");
    struct Case {
        const char* name;
        QByteArray bytes;
        bool loads;
    };
    // The decoder is chosen by extension, ignoring case. Unknown or missing extensions load
    // nothing, and PNG bytes named .jpg fail in the JPEG decoder.
    const Case cases[] = {
        {"a.png", png, true},
        {"b.PNG", png, true},
        {"c.jpg", EncodeJpeg(pattern), true},
        {"d.JPEG", EncodeJpeg(pattern), true},
        {"e.gif", SmallGif(), true},
        {"f.bmp", MakeBmp(pattern, false), true},
        {"g.tif", png, false},
        {"h", png, false},
        {"i.jpg", png, false},  // the extension decides, not the contents
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        ASSERT_TRUE(writeBytes(path, c.bytes));
        EXPECT_EQ(!DecodeImageFile(path).isNull(), c.loads);
    }
    EXPECT_TRUE(DecodeImageFile(dir.filePath(QStringLiteral("missing.png"))).isNull());
    // A file that does not exist loads nothing, as does a name that is only ".png".
    EXPECT_TRUE(DecodeImageFile(dir.path() + QStringLiteral("/.png")).isNull());
}

namespace {

// A bitmap from its parts: an info header of 40 bytes (or the 12-byte OS/2
// header), what follows it (masks, palette) and the pixel bytes.
QByteArray RawBmp(int headerSize, int width, int height, int bits, int compression,
                  const QByteArray& afterHeader, const QByteArray& pixels) {
    // The pixel offset is the 14-byte file header, plus the info header, plus whatever follows it.
    QByteArray header(14 + headerSize, '\0');
    const int offset = header.size() + static_cast<int>(afterHeader.size());
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian<quint32>(static_cast<quint32>(offset + pixels.size()), header.data() + 2);
    qToLittleEndian<quint32>(static_cast<quint32>(offset), header.data() + 10);
    qToLittleEndian<quint32>(static_cast<quint32>(headerSize), header.data() + 14);
    // The 12-byte OS/2 header has 16-bit width, height, planes and bits, and no compression field.
    if (headerSize == 12) {
        qToLittleEndian<quint16>(static_cast<quint16>(width), header.data() + 18);
        qToLittleEndian<quint16>(static_cast<quint16>(height), header.data() + 20);
        qToLittleEndian<quint16>(1, header.data() + 22);
        qToLittleEndian<quint16>(static_cast<quint16>(bits), header.data() + 24);
    } else {
        qToLittleEndian<qint32>(width, header.data() + 18);
        qToLittleEndian<qint32>(height, header.data() + 22);
        qToLittleEndian<quint16>(1, header.data() + 26);
        qToLittleEndian<quint16>(static_cast<quint16>(bits), header.data() + 28);
        qToLittleEndian<quint32>(static_cast<quint32>(compression), header.data() + 30);
    }
    return header + afterHeader + pixels;
}

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(static_cast<char>(v));
    return b;
}

}  // namespace

TEST(ImageDecoders, BitmapVariants) {
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255);
    // Palette entries (blue, green, red, reserved): red, green, blue.
    const QByteArray palette = Bytes({0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0});
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<std::vector<QRgb>> rows;  // top row first; empty: refused
    };
    // In the first case the rows are stored bottom-up. A run of 2 of index 1 fills the bottom row
    // with green, and 0,0 ends the line. One red and one green then fill the top row, and 0,1 ends
    // the bitmap. In the second case, pixels the stream skips take index 0 (red). The delta
    // 0,2,1,1 moves right 1 and up 1. The literal's third index falls past the 4-pixel row and is
    // dropped, and a pad byte keeps the literal at an even length. In rle4, the byte 0x12
    // alternates indices 1 and 2.
    const Case cases[] = {
        {"rle8",
         RawBmp(40, 2, 2, 8, 1, palette, Bytes({2, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1})),
         {{red, green}, {green, green}}},
        {"rle8 delta, literal and pixels beyond the row",
         RawBmp(40, 4, 2, 8, 1, palette, Bytes({1, 1, 0, 2, 1, 1, 1, 2, 0, 3, 0, 1, 2, 0, 0, 1})),
         {{red, red, blue, red}, {green, red, red, red}}},
        {"rle4",
         RawBmp(40, 4, 1, 4, 2, palette, Bytes({4, 0x12, 0, 1})),
         {{green, blue, green, blue}}},
        {"rle without its end", RawBmp(40, 2, 2, 8, 1, palette, Bytes({2, 1, 0, 0})), {}},
        {"rle top-down", RawBmp(40, 2, -2, 8, 1, palette, Bytes({2, 1, 0, 0, 2, 1, 0, 1})), {}},
        {"16-bit 5-6-5 bit fields",
         RawBmp(40, 2, 1, 16, 3, Bytes({0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}),
                Bytes({0x00, 0xF8, 0xE0, 0x07})),
         {{red, green}}},
        {"16-bit 5-5-5",
         RawBmp(40, 2, 1, 16, 0, {}, Bytes({0x00, 0x7C, 0x1F, 0x00})),
         {{red, blue}}},
        {"32-bit", RawBmp(40, 1, 1, 32, 0, {}, Bytes({255, 0, 0, 0})), {{blue}}},
        {"4-bit", RawBmp(40, 3, 1, 4, 0, palette, Bytes({0x12, 0x00, 0, 0})), {{green, blue, red}}},
        {"1-bit OS/2",
         RawBmp(12, 3, 1, 1, 0, Bytes({255, 255, 255, 0, 0, 0}), Bytes({0xA0, 0, 0, 0})),
         {{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0)}}},
        {"index beyond a short palette is black",
         RawBmp(40, 2, 1, 8, 0, palette.left(4), Bytes({0, 2, 0, 0})),
         {{red, qRgb(0, 0, 0)}}},
        {"compressed as jpeg", RawBmp(40, 1, 1, 24, 4, {}, Bytes({1, 2, 3, 0})), {}},
        {"2-bit", RawBmp(40, 1, 1, 2, 0, palette, Bytes({0, 0, 0, 0})), {}},
        {"palette cut short", RawBmp(40, 1, 1, 8, 0, palette.left(2), {}), {}},
        {"header size lies",
         RawBmp(40, 1, 1, 24, 0, {}, Bytes({1, 2, 3, 0})).replace(14, 1, "\xff"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage decoded = DecodeBmp(c.bytes);
        if (c.rows.empty()) {
            EXPECT_TRUE(decoded.isNull());
            continue;
        }
        ASSERT_FALSE(decoded.isNull());
        // rows lists the top row first, so this checks that bottom-up storage was turned the right
        // way up.
        ASSERT_EQ(decoded.height(), static_cast<int>(c.rows.size()));
        for (int y = 0; y < decoded.height(); ++y) {
            const auto& row = c.rows[static_cast<size_t>(y)];
            ASSERT_EQ(decoded.width(), static_cast<int>(row.size()));
            for (int x = 0; x < decoded.width(); ++x)
                EXPECT_EQ(decoded.pixel(x, y), row[static_cast<size_t>(x)]) << x << "," << y;
        }
    }
}
