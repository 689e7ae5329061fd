/*
 * Checks ResampleLanczos3 on synthetic bitmaps. A constant image must stay constant at every size,
 * and a same-size call must return the source unchanged. Shrinking must average fine detail away,
 * and enlarging a step must keep both sides within range. Bad sources and sizes must be refused
 * with a fixed message, and indexed sources must be accepted. Filled builds the solid RGB32
 * sources and expected results.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "output/Resample.h"

namespace {

QImage Filled(int width, int height, QRgb color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(Resample, ConstantBitmapStaysConstantAtEverySize) {
    struct Case {
        int sw, sh, dw, dh;
    };
    // The cases cover shrinking, enlarging, different directions on each axis, and 1-pixel sources
    // and targets.
    const Case cases[] = {{1024, 768, 128, 96}, {768, 1024, 96, 128}, {10, 10, 37, 3},
                          {1, 1, 5, 5},         {7, 300, 1, 1},       {3, 2, 300, 200}};
    const QRgb color = qRgb(200, 17, 99);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh);
        QString error;
        const QImage out = dw::ResampleLanczos3(Filled(c.sw, c.sh, color), c.dw, c.dh, &error);
        ASSERT_FALSE(out.isNull()) << error.toStdString();
        EXPECT_EQ(out.size(), QSize(c.dw, c.dh));
        EXPECT_EQ(out.format(), QImage::Format_RGB32);
        // Edges included: pixels beyond them repeat the edge.
        EXPECT_EQ(out, Filled(c.dw, c.dh, color));
    }
}

TEST(Resample, SameSizeKeepsEveryPixel) {
    QImage noise(31, 17, QImage::Format_RGB32);
    // A fixed seed gives the same noise on every run; the top byte is forced to 0xFF as RGB32
    // stores it.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xFF000000u);
    EXPECT_EQ(dw::ResampleLanczos3(noise, 31, 17), noise);
}

TEST(Resample, ShrinkingAveragesDetailAway) {
    // One white column in four, shrunk four times: the widened kernel sees
    // whole periods and gives a flat quarter grey. A kernel that is not
    // widened samples between the dark columns and misses the white ones.
    QImage comb(400, 8, QImage::Format_RGB32);
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 8; ++y)
            comb.setPixel(x, y, x % 4 == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QImage out = dw::ResampleLanczos3(comb, 100, 8);
    // A quarter of 255 is about 64; five columns at each end are skipped, where the kernel reaches
    // past the edge.
    for (int x = 5; x < 95; ++x) EXPECT_NEAR(qRed(out.pixel(x, 4)), 64, 2) << x;
}

TEST(Resample, EnlargingAStepKeepsBothSidesAndStaysInRange) {
    QImage step(8, 1, QImage::Format_RGB32);
    for (int x = 0; x < 8; ++x) step.setPixel(x, 0, x < 4 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    const QImage out = dw::ResampleLanczos3(step, 64, 3);
    // The source has one row, so every destination row is the same and the middle one is checked.
    EXPECT_EQ(out.pixel(0, 1), qRgb(0, 0, 0));
    EXPECT_EQ(out.pixel(63, 1), qRgb(255, 255, 255));
    // Monotone apart from the filter's ringing, which is clamped.
    EXPECT_LT(qRed(out.pixel(28, 1)), qRed(out.pixel(35, 1)));
}

TEST(Resample, RefusesEmptySourcesAndImpossibleSizes) {
    struct Case {
        QImage source;
        int width, height;
        const char* error;
    };
    const Case cases[] = {
        {QImage(), 10, 10, "Source bitmap too small"},
        {QImage(0, 5, QImage::Format_RGB32), 10, 10, "Source bitmap too small"},
        {Filled(4, 4, 0), 0, 10, "Destination bitmap size not allowed"},
        {Filled(4, 4, 0), 10, -1, "Destination bitmap size not allowed"},
        {Filled(4, 4, 0), 65501, 1, "Destination bitmap size not allowed"},
        {Filled(4, 4, 0), 20000, 20000, "Destination bitmap size not allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        QString error;
        EXPECT_TRUE(dw::ResampleLanczos3(c.source, c.width, c.height, &error).isNull());
        EXPECT_EQ(error, QString::fromLatin1(c.error));
    }
}

TEST(Resample, TakesAnyBitmapFormat) {
    QImage indexed(20, 20, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30)});
    // Every index is 0, so every pixel takes the single table colour (10, 20, 30).
    indexed.fill(0);
    const QImage out = dw::ResampleLanczos3(indexed, 7, 5);
    EXPECT_EQ(out, Filled(7, 5, qRgb(10, 20, 30)));
}

}  // namespace
