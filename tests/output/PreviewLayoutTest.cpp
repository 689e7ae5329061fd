#include <gtest/gtest.h>

#include <climits>

#include "OutputFixture.h"
#include "TestSupport.h"
#include "output/PageRun.h"
#include "output/PreviewLayout.h"

using namespace dw;

TEST(PreviewLayout, ScalesAndCentresThePage) {
    const struct {
        const char* name;
        PageGeometry page;
        int zoom, vw, vh;
        PreviewBox box;
    } cases[] = {
        // Fit by height: f = 500 / 3508.
        {"A4 at fit", {2480, 3508, 0, 0, 0, 0}, kZoomFit, 500, 500, {73, 0, 353, 500}},
        // Fit never enlarges.
        {"small export", {320, 200, 0, 0, 0, 0}, kZoomFit, 1200, 900, {440, 350, 320, 200}},
        {"zoom 50", {640, 480, 0, 0, 0, 0}, 50, 200, 200, {0, 0, 320, 240}},
        // Fit by width when the page is wider than the viewport's shape.
        {"wide at fit", {1000, 500, 0, 0, 0, 0}, kZoomFit, 400, 400, {0, 100, 400, 200}},
        {"margins scale",
         {2480, 3508, 100, 40, 35, 0},
         25,
         2000,
         2000,
         {690, 561, 620, 877, 25, 10, 8, 0}},
        {"no page", {0, 0, 0, 0, 0, 0}, kZoomFit, 500, 500, {}},
        {"no viewport", {640, 480, 0, 0, 0, 0}, kZoomFit, 0, 0, {}},
        {"huge margins",
         {640, 480, 2'000'000'000, 0, 0, 0},
         100,
         10,
         10,
         {0, 0, 640, 480, 2'000'000'000, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayoutPreview(c.page, c.zoom, c.vw, c.vh), c.box);
    }
}

// On a high-density screen the box is drawn in device pixels: every side
// and margin scaled, so the page has every pixel the screen shows.
TEST(PreviewLayout, DeviceBoxScalesEverySide) {
    const PreviewBox box{73, 0, 353, 500, 25, 10, 8, 3};
    EXPECT_EQ(DevicePreviewBox(box, 1.0), box);
    EXPECT_EQ(DevicePreviewBox(box, 0.0), box);  // no ratio known: as laid out
    EXPECT_EQ(DevicePreviewBox(box, 2.0), (PreviewBox{146, 0, 706, 1000, 50, 20, 16, 6}));
    EXPECT_EQ(DevicePreviewBox(box, 1.5), (PreviewBox{110, 0, 530, 750, 38, 15, 12, 5}));
    const PreviewBox huge{0, 0, 640, 480, 2'000'000'000, 0, 0, 0};
    EXPECT_EQ(DevicePreviewBox(huge, 2.0).marginLeft, INT_MAX);
}

TEST(PreviewLayout, MouseReadOut) {
    // A 200 x 100 box with margins 10 left, 9 right, 5 top, 4 bottom: the
    // drawing area starts at (10, 5) and is 180 x 90 pixels wide.
    const PreviewBox box{0, 0, 200, 100, 10, 9, 5, 4};
    const struct {
        int x, y;
        const char* text;
    } cases[] = {
        {10, 5, "x: 0.00  y: 0.00"},  // the area's first pixel
        {9, 5, "[margin]"},           // one to the left
        {10, 4, "[margin]"},          // one above
        {190, 95, "x: 100.00  y: 100.00"},
        {191, 50, "[margin]"},
        {55, 50, "x: 25.00  y: 50.00"},
        {11, 6, "x: 0.56  y: 1.11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PreviewPositionText(box, c.x, c.y), c.text);
    }
    EXPECT_EQ(PreviewPositionText(PreviewBox{0, 0, 1, 1}, 0, 0), "[margin]");
}

TEST(PreviewLayout, ViewCentreRoundTrips) {
    EXPECT_EQ(ViewCentreFraction(false, 400, 123, 2000), 0.5);
    const double f = ViewCentreFraction(true, 400, 600, 2000);
    EXPECT_DOUBLE_EQ(f, 0.4);
    EXPECT_EQ(ScrollForViewCentre(f, 2000, 400), 600);
    // After zooming to twice the size the same point stays in the middle.
    EXPECT_EQ(ScrollForViewCentre(f, 4000, 400), 1400);
}

TEST(PreviewLayout, Captions) {
    EXPECT_EQ(ZoomCaption(0), "Fit");
    EXPECT_EQ(ZoomCaption(50), "50%");
    EXPECT_EQ(PreviewGeometryText(PreviewMode::ExportFile, "P - A4 - Portrait",
                                  PageGeometry{640, 480, 10, 10, 10, 10}),
              "Image file (640 x 480)");
    EXPECT_EQ(PreviewGeometryText(PreviewMode::Printer, "P - A4 - Portrait", PageGeometry{}),
              "P - A4 - Portrait");
}

// The preview page: the script drawn into the box's drawing area, and the
// dotted margin frame one pixel outside it.
TEST(PreviewPage, DrawsInsideTheScaledMarginsWithTheFrameOutside) {
    test::PageFixture page;
    ASSERT_TRUE(page.load(test::CalendarText({}, test::FilledBox(0, 0, 100, 100, "0.0.255"))));
    const PreviewBox box = LayoutPreview(PageGeometry{400, 300, 40, 20, 30, 10}, 50, 1000, 1000);
    ASSERT_EQ(box.width, 200);
    const DrawingArea area = PreviewDrawingArea(box);  // (20, 15) 169 x 129
    const QRgb blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);

    for (const bool margins : {false, true}) {
        SCOPED_TRACE(margins);
        const QImage image = RenderPreviewBitmap(page.environment(), box, kNoColor, margins);
        ASSERT_EQ(image.size(), QSize(200, 150));
        // The box covers the drawing area to its last pixel and no further.
        EXPECT_EQ(image.pixel(area.left, area.top), blue);
        EXPECT_EQ(image.pixel(area.left + area.width, area.top + area.height), blue);
        EXPECT_EQ(image.pixel(area.left + area.width + 2, area.top), white);
        EXPECT_EQ(image.pixel(area.left - 2, area.top - 2), white);
        // The frame's rows and columns hold dots only with the flag.
        int dots = 0;
        for (int x = area.left - 1; x <= area.left + area.width + 1; ++x)
            dots += image.pixel(x, area.top - 1) != white;
        for (int y = area.top - 1; y <= area.top + area.height + 1; ++y)
            dots += image.pixel(area.left + area.width + 1, y) != white;
        if (margins) {
            EXPECT_GT(dots, 50);
        } else {
            EXPECT_EQ(dots, 0);
        }
    }
    EXPECT_TRUE(page.sink.messages.empty());
    // An empty box draws nothing.
    EXPECT_TRUE(RenderPreviewBitmap(page.environment(), PreviewBox{}, kNoColor, true).isNull());
}
