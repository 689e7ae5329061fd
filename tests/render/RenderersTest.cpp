// The Text, Line, Rectangle, Ellipse and Image renderers on bitmaps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include "PixelProbe.h"
#include "ScriptFixture.h"
#include "render/ImageCache.h"
#include "render/RenderRoutines.h"
#include "render/Renderers.h"

using namespace dw;
using namespace dw::test;

namespace {

// Opaque red as the ARGB value QImage pixels hold, the colour the tests give as "255.0.0", so
// RectOf and CountOf can pick out exactly the pixels a renderer drew in that colour against the
// white canvas.
constexpr QRgb kRed = 0xffff0000u;

class RendererTest : public ScriptFixture {
  protected:
    // Registers the drawing renderers with the fixture's own image cache, so tests can inspect
    // `images` after a draw. Pointing the base fixture's env at the same registry makes page()
    // dispatch to the renderers that draw() uses.
    RendererTest() {
        RegisterDrawingRenderers(registry, images);
        env.renderers = &registry;
        // The trailing slash matters because the folder is put in front of a plain picture name as
        // it stands (see the ImageNames cases), so "File=pic.png" resolves into the temporary
        // directory.
        settings.ifolder = dir.path() + QLatin1Char('/');
    }

    // Draws one item of `type` with the given Name=Value lines.
    QImage draw(const QString& type, const QStringList& params, QSize canvas, DrawingArea area) {
        // Each draw starts from a fresh white canvas and a reset item state with a white brush
        // colour, so no pen, brush or background setting leaks from one case into the next.
        QImage image = WhiteCanvas(canvas.width(), canvas.height());
        RenderTarget target(&image);
        target.setPicturesAtDrawnSize(picturesAtDrawnSize);
        registry.resetItemState(target, RGBColor(255, 255, 255));
        // Enabled=Yes is put first, and the first line of a name wins, so the item is drawn even
        // if the case's own lines disable it.
        ScriptRun run = runWith(QStringList{QStringLiteral("Enabled=Yes")} + params);
        const Renderer* renderer = registry.find(type);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value; the null check keeps an unknown type from being called.
        EXPECT_NE(renderer, nullptr);
        if (renderer) (*renderer)(run, target, area);
        // Drawing is ended before the image is returned so every stroke is in the bitmap when the
        // test reads its pixels.
        target.end();
        return image;
    }
    // Runs the whole Script section on a fresh canvas.
    QImage page(QSize canvas, DrawingArea area) {
        // Unlike draw(), the whole Script section runs through RunScript with no state reset and
        // no Enabled line added, so each item must carry its own settings; this is the path where
        // an item's error can stop the later items.
        QImage image = WhiteCanvas(canvas.width(), canvas.height());
        RenderTarget target(&image);
        RunScript(env, &target, area);
        target.end();
        return image;
    }
    // The encoder format is taken from the file's suffix, so "box.png" is written as PNG; the full
    // path is returned for "File=" lines that must not depend on the default folder.
    QString writePicture(const QString& name, const QImage& picture) {
        const QString path = dir.filePath(name);
        const QByteArray format = QFileInfo(name).suffix().toLatin1();
        EXPECT_TRUE(writeBytes(path, EncodeWithQt(picture, format.constData())));
        return path;
    }

    // Holds every picture a test writes; QTemporaryDir removes it when the fixture is destroyed.
    QTemporaryDir dir;
    RendererRegistry registry;
    ImageCache images;
    // False decodes every pixel of a picture, true lets the cache decode a JPEG at a scale near
    // the drawn size; PictureAtTheDrawnSizeDrawsTheSamePage flips it between two draws.
    bool picturesAtDrawnSize = false;  // as on the preview
};

}  // namespace

// Checks that the five simple item types are registered, that an unregistered type yields null,
// and that resetting the item state sets the defaults each item starts from.
TEST_F(RendererTest, RegistersTheSimpleComponents) {
    for (const char* type : {"Text", "Line", "Rectangle", "Ellipse", "Image"})
        EXPECT_NE(registry.find(QString::fromUtf8(type)), nullptr) << type;
    EXPECT_EQ(registry.find(QStringLiteral("MonthCal")), nullptr);
    // ASSERT so that an empty resetItemState is never called below.
    ASSERT_TRUE(registry.resetItemState);

    QImage image = WhiteCanvas(4, 4);
    RenderTarget target(&image);
    // Each property is first set away from its reset value, so every expectation below proves that
    // the reset changed it rather than that it was already so.
    target.setPen(RGBColor(1, 2, 3), 7, PenStyle::Clear);
    target.setBrushStyle(BrushStyle::Solid);
    target.setTransparentBackground(false);
    registry.resetItemState(target, RGBColor(9, 8, 7));
    EXPECT_EQ(target.penColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(target.penWidth(), 1);
    EXPECT_EQ(target.penStyle(), PenStyle::Solid);
    EXPECT_EQ(target.brushColor(), RGBColor(9, 8, 7));
    EXPECT_EQ(target.brushStyle(), BrushStyle::Clear);
    EXPECT_TRUE(target.transparentBackground());
}

// Every type given Left=0, Top=0, Width=100, Height=100 must cover the drawing area to its last
// pixel and no further.
TEST_F(RendererTest, FullBoxCoversExactlyTheDrawingArea) {
    // A 200 x 150 export page with margins 20, 10, 30, 15: the area is
    // 169 x 104 and ends on the last pixel inside the margins.
    const QSize canvas(200, 150);
    // DrawingArea is left, top, width, height with the far edge inclusive: 20 + 169 = 189 and 30 +
    // 104 = 134, matching `inside`.
    const DrawingArea area{20, 30, 200 - 20 - 10 - 1, 150 - 30 - 15 - 1};
    const QRect inside(QPoint(20, 30), QPoint(189, 134));
    const QString picture = writePicture(QStringLiteral("box.png"), PatternImage(40, 30));
    const QStringList box{"Left=0", "Top=0", "Width=100", "Height=100", "Origin=Top Left"};
    struct Case {
        const char* type;
        QStringList params;
        QRect expected;
    };
    // With a blank LineColor the fill alone ends one pixel short on the right and bottom, where an
    // outline would have added its last pixel; a FrameWidth of 0 keeps the frame within the
    // picture's own pixels.
    const Case cases[] = {
        {"Rectangle", {"LineColor=0.0.0", "FillColor=255.0.0"}, inside},
        {"Rectangle", {"LineColor=", "FillColor=255.0.0"}, inside.adjusted(0, 0, -1, -1)},
        {"Ellipse", {"LineColor=0.0.0"}, inside},
        {"Image", {"File=" + picture, "Stretch=Yes"}, inside},
        {"Image", {"File=" + picture, "Stretch=Yes", "FrameColor=0.0.255", "FrameWidth=0"}, inside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.params.join(' ').toStdString());
        // The shared box lines come first, so any case line that repeats a name would lose to
        // them; these cases repeat none.
        const QImage img = draw(QString::fromUtf8(c.type), box + c.params, canvas, area);
        EXPECT_EQ(InkedRect(img), c.expected);
    }
    // `sink` belongs to the base fixture and collects the messages the renderers report; none of
    // these draws may report anything.
    EXPECT_TRUE(sink.messages.empty());
}

// Area 1000 x 1400: at 0 degrees Height 5 is 5% of 1400 = 70 pixels, at 90 it is 5% of 1000 = 50.
// Between them the cases fall on a straight blend by angle: 30 degrees gives 70 - 20 * 30/90 =
// 63.3, so 63, and 45 gives 60. Angles are folded so 330, 180, 270 and -90 behave like 30, 0, 90
// and 90.
TEST_F(RendererTest, TextFontSizeFollowsTheAngle) {
    const DrawingArea area{0, 0, 1000, 1400};
    struct Case {
        double height, charWidth;
        int angle;
        std::int64_t cell, width;
    };
    // 2147483647 degrees leaves 127 after whole turns, 53 from horizontal, so 70 - 20 * 53/90 =
    // 58.2, giving 58. Sizes of 0 and 0.01 still give a 1-pixel cell, a negative Height keeps its
    // sign, and at 90 degrees CharWidth 2 takes 2% of 1400 = 28 while the cell takes 2% of 1000 =
    // 20.
    const Case cases[] = {
        {5, 0, 0, 70, 0},   {5, 0, 90, 50, 0},  {5, 0, -90, 50, 0},        {5, 0, 45, 60, 0},
        {5, 0, 330, 63, 0}, {5, 0, 30, 63, 0},  {5, 0, 180, 70, 0},        {5, 0, 270, 50, 0},
        {0, 0, 0, 1, 0},    {0.01, 0, 0, 1, 0}, {2, 2, 0, 28, 20},         {2, 2, 90, 20, 28},
        {-5, 0, 0, -70, 0}, {5, 0, 135, 60, 0}, {5, 0, 2147483647, 58, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << "% at " << c.angle);
        const TextFontSize size = TextFontSizeForAngle(area, c.height, c.charWidth, c.angle);
        EXPECT_EQ(size.cellHeight, c.cell);
        EXPECT_EQ(size.charWidth, c.width);
    }
}

// Left=50 and Top=50 on a 400 x 400 area name the point (200, 200); with Origin=Center the ink's
// centre must stay within 6 pixels of it at every angle, including negative angles and angles past
// a full turn.
TEST_F(RendererTest, TextOriginPointStaysAtItsPlaceForEveryAngle) {
    const QSize canvas(400, 400);
    const DrawingArea area{0, 0, 400, 400};
    for (int angle : {0, 30, 90, 180, 270, -45, 405}) {
        SCOPED_TRACE(angle);
        const QImage img =
            draw(QStringLiteral("Text"),
                 {"Caption=HHHHHH", "Left=50", "Top=50", "Origin=Center", "Height=10",
                  "Angle=" + QString::number(angle), "Font=Arial", "Color=0.0.0"},
                 canvas, area);
        const QRect ink = InkedRect(img);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_NEAR(ink.center().x(), 200, 6);
        EXPECT_NEAR(ink.center().y(), 200, 6);
    }
    // "Bottom Right" puts the end of the text's cell at the point.
    const QImage img = draw(
        QStringLiteral("Text"),
        {"Caption=HHHH", "Left=50", "Top=50", "Origin=bottom right", "Height=10", "Color=0.0.0"},
        canvas, area);
    const QRect ink = InkedRect(img);
    EXPECT_LE(ink.right(), 200);
    EXPECT_GE(ink.right(), 190);
    EXPECT_LE(ink.bottom(), 200);
    EXPECT_GE(ink.bottom(), 180);
}

// Draws the same text with and without a red shadow and compares where the two images differ.
TEST_F(RendererTest, TextShadowFallsDownRightByAFifthOfTheHeight) {
    struct Case {
        int cell;
        int angle;
        int offset;
    };
    // Area height 100: Height n gives an n-pixel cell for horizontal text.
    const Case cases[] = {{15, 0, 1}, {19, 0, 1},  {40, 0, 2},
                          {60, 0, 3}, {60, 90, 3}, {60, 180, 3}};
    const DrawingArea area{0, 0, 100, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell << " px at " << c.angle);
        // Area 100 x 100: heights are the same at every angle.
        const QStringList text{"Caption=IHI",
                               "Left=50",
                               "Top=50",
                               "Origin=center",
                               "Height=" + QString::number(c.cell),
                               "Angle=" + QString::number(c.angle),
                               "Color=0.0.255"};
        // Blue text on a red shadow, so the text's own ink and the shadow can be told apart in
        // `difference`.
        const QImage plain = draw(QStringLiteral("Text"), text, QSize(100, 100), area);
        const QImage shadowed =
            draw(QStringLiteral("Text"), text + QStringList{"ShadowColor=255.0.0"}, QSize(100, 100),
                 area);
        // The shadow shows only where the text does not cover it; its far
        // corner lies `offset` beyond the text's in both directions.
        QImage difference = WhiteCanvas(100, 100);
        // Marks in red every pixel the shadow changed; pixels under the text are unchanged, so
        // only the bottom-right corner of the marked region is a reliable measure.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (plain.pixel(x, y) != shadowed.pixel(x, y)) difference.setPixel(x, y, kRed);
        EXPECT_EQ(RectOf(difference, kRed).bottomRight(),
                  InkedRect(plain).bottomRight() + QPoint(c.offset, c.offset));
    }
    // Without a text colour nothing is drawn, the shadow neither.
    const QImage none =
        draw(QStringLiteral("Text"),
             {"Caption=IHI", "Left=50", "Top=50", "Height=20", "Color=", "ShadowColor=255.0.0"},
             QSize(100, 100), area);
    EXPECT_TRUE(InkedRect(none).isEmpty());
}

// Checks the bounding box and pixel count of red ink: a line from 10 to 50 covers 41 pixels, one
// of zero length still covers one, reversed ends give the same pixels, and a negative width draws
// as thin as Width=0.
TEST_F(RendererTest, LinesIncludeTheirEndPixel) {
    const DrawingArea area{0, 0, 100, 100};
    struct Case {
        QStringList params;
        QRect expected;
        int count;
    };
    const Case cases[] = {
        {{"X1=10", "Y1=20", "X2=50", "Y2=20", "Width=0"},
         QRect(QPoint(10, 20), QPoint(50, 20)),
         41},
        {{"X1=50", "Y1=20", "X2=10", "Y2=20", "Width=0"},
         QRect(QPoint(10, 20), QPoint(50, 20)),
         41},
        {{"X1=30", "Y1=30", "X2=30", "Y2=30", "Width=0"}, QRect(30, 30, 1, 1), 1},
        {{"X1=10", "Y1=10", "X2=40", "Y2=40", "Width=-2"},
         QRect(QPoint(10, 10), QPoint(40, 40)),
         31},
        {{"X1=10", "Y1=20", "X2=50", "Y2=20", "Width=3"}, QRect(QPoint(9, 19), QPoint(51, 21)), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.join(' ').toStdString());
        const QImage img = draw(QStringLiteral("Line"), c.params + QStringList{"Color=255.0.0"},
                                QSize(100, 100), area);
        EXPECT_EQ(RectOf(img, kRed), c.expected);
        if (c.count >= 0) {
            EXPECT_EQ(CountOf(img, kRed), c.count);
        }
    }
    // A blank Color leaves the line undrawn.
    const QImage none = draw(QStringLiteral("Line"), {"X1=10", "Y1=20", "X2=50", "Y2=20", "Color="},
                             QSize(100, 100), area);
    EXPECT_TRUE(InkedRect(none).isEmpty());
}

TEST_F(RendererTest, RectanglesAndEllipses) {
    // Area 1000 x 500: Width 50 and Height 30 are 500 x 150 pixels.
    const DrawingArea area{0, 0, 1000, 500};
    // Left 10 and Top 10 are 10% of 1000 and 500, so the shape starts at (100, 50); its far edge
    // is inclusive, hence 501 x 151.
    const QStringList box{"Left=10",   "Top=10",          "Width=50",
                          "Height=30", "Origin=Top Left", "LineColor=0.0.0"};
    struct Case {
        const char* type;
        QStringList params;
        QRect expected;
    };
    const Case cases[] = {
        {"Rectangle", {}, QRect(100, 50, 501, 151)},
        {"Rectangle", {"Square=Yes"}, QRect(100, 50, 151, 151)},
        {"Ellipse", {"Circle=Yes"}, QRect(100, 50, 151, 151)},
        {"Ellipse", {"Circle=No"}, QRect(100, 50, 501, 151)},
        {"Rectangle", {"Square=Yes", "Origin=Center"}, QRect(100 - 75, 50 - 75, 151, 151)},
        // 0.4% of 1000 is a 4-pixel pen: two outside, one inside.
        {"Rectangle", {"LineWidth=0.4"}, QRect(98, 48, 501 + 3, 151 + 3)},
        {"Rectangle", {"LineColor=", "FillColor="}, QRect()},
        {"Ellipse", {"LineColor=", "FillColor="}, QRect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.params.join(' ').toStdString());
        // The case's lines come first so they override the shared ones, as Origin=Center does over
        // Origin=Top Left.
        const QImage img = draw(QString::fromUtf8(c.type), c.params + box, QSize(1000, 500), area);
        EXPECT_EQ(InkedRect(img), c.expected & QRect(0, 0, 1000, 500));
    }

    // Corner radius: a percentage of the width, the diameter of the corner.
    for (const char* radius : {"0", "-3", "2"}) {
        SCOPED_TRACE(radius);
        const QImage img =
            draw(QStringLiteral("Rectangle"),
                 box + QStringList{"FillColor=255.0.0", QStringLiteral("CornerRadius=") + radius},
                 QSize(1000, 500), area);
        // Only radius 2 rounds the corners: the top-left (100, 50) and bottom-right (600, 200)
        // pixels stay white, while 0 and a negative radius leave square corners; the mid-edge
        // pixel is black from the outline in every case.
        const bool rounded = QByteArray(radius) == "2";
        EXPECT_EQ(img.pixel(100, 50) == kWhite, rounded);
        EXPECT_EQ(img.pixel(600, 200) == kWhite, rounded);
        EXPECT_EQ(img.pixel(300, 50), 0xff000000u);  // the straight edge
    }
}

TEST_F(RendererTest, ImageKeepsItsProportionsUnlessStretched) {
    // A 400 x 200 picture, so the 2:1 ratio decides every unstretched box below.
    const QString file = writePicture(QStringLiteral("wide.png"), PatternImage(400, 200));
    const DrawingArea area{0, 0, 1000, 1000};
    struct Case {
        QStringList params;
        QRect expected;
    };
    // Area 1000 x 1000: Left and Top 10 give (100, 100) and a 30 x 30 box is 300 x 300.
    // Unstretched, the 2:1 picture fills the width and is 150 tall, 301 x 151 inclusive; Width=10
    // makes 100 x 50, and Height=10 limits the height to 100 so it is 200 wide.
    const Case cases[] = {
        {{"Stretch=No"}, QRect(100, 100, 301, 151)},
        {{"Stretch=Yes"}, QRect(100, 100, 301, 301)},
        {{"Stretch=No", "Width=10"}, QRect(100, 100, 101, 51)},
        {{"Stretch=No", "Height=10"}, QRect(100, 100, 201, 101)},
        {{"Stretch=No", "Origin=Bottom Right"}, QRect(100 - 300, 100 - 150, 301, 151)},
        {{"Stretch=No", "Origin=Center"}, QRect(100 - 150, 100 - 75, 301, 151)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.join(' ').toStdString());
        QStringList params{"File=" + file, "Left=10",   "Top=10",
                           "Width=30",     "Height=30", "Origin=Top Left"};
        params = c.params + params;  // the first line of a name wins
        const QImage img = draw(QStringLiteral("Image"), params, QSize(500, 500), area);
        EXPECT_EQ(InkedRect(img), c.expected & QRect(0, 0, 500, 500));
    }
}

TEST_F(RendererTest, ImageShadowAndFrame) {
    // A square picture, so the box below is filled without any margin.
    const QString file = writePicture(QStringLiteral("pic.png"), PatternImage(20, 20));
    // Area height 500: the shadow falls 5 pixels down and right.
    const DrawingArea area{0, 0, 200, 500};
    // Left 50% and Width 50% of 200 are 100 pixels; Top 20% and Height 20% of 500 are also 100, so
    // the box is square too.
    const QStringList common{"File=" + file, "Left=50",   "Top=20",
                             "Width=50",     "Height=20", "Origin=Top Left"};
    // The picture covers 100..200 x 100..200.
    const QImage shadowed =
        draw(QStringLiteral("Image"), common + QStringList{"ShadowColor=255.0.0"}, QSize(300, 300),
             area);
    // Red shows only beyond the picture, ending at 204; the whole ink runs from the picture's
    // corner to the shadow's far corner.
    EXPECT_EQ(RectOf(shadowed, kRed), QRect(QPoint(105, 105), QPoint(204, 204)));
    EXPECT_EQ(InkedRect(shadowed), QRect(QPoint(100, 100), QPoint(204, 204)));

    // A frame of width 0 is one pixel wide; 1% of 200 is 2 pixels.
    for (const char* width : {"0", "1"}) {
        SCOPED_TRACE(width);
        const QImage framed =
            draw(QStringLiteral("Image"),
                 common + QStringList{"FrameColor=255.0.0", QStringLiteral("FrameWidth=") + width},
                 QSize(300, 300), area);
        const bool thin = QByteArray(width) == "0";
        // Width 0 puts one red pixel on the picture's own edge at 100; Width 1 is 2 pixels and
        // reaches one pixel outside to 99. In both the frame ends at 200 on the right and bottom
        // and never reaches 101.
        EXPECT_EQ(RectOf(framed, kRed), thin ? QRect(QPoint(100, 100), QPoint(200, 200))
                                             : QRect(QPoint(99, 99), QPoint(200, 200)));
        EXPECT_EQ(framed.pixel(99, 150) == kRed, !thin);
        EXPECT_EQ(framed.pixel(100, 150), kRed);
        EXPECT_NE(framed.pixel(101, 150), kRed);
    }
    // No frame colour: no frame whatever the width.
    const QImage plain =
        draw(QStringLiteral("Image"), common + QStringList{"FrameWidth=5"}, QSize(300, 300), area);
    // FrameWidth without FrameColor leaves exactly the picture's own pixels.
    EXPECT_EQ(InkedRect(plain), QRect(QPoint(100, 100), QPoint(200, 200)));
}

TEST_F(RendererTest, UnloadablePictureStopsTheRun) {
    // The PNG copied under a .tif name and a name with no file are the two pictures that fail to
    // load.
    writePicture(QStringLiteral("picture.png"), PatternImage(4, 4));
    QFile::copy(dir.filePath(QStringLiteral("picture.png")),
                dir.filePath(QStringLiteral("picture.tif")));
    for (const char* file : {"picture.tif", "missing.png"}) {
        SCOPED_TRACE(file);
        // Each pass starts from an empty document so the script holds only the three items added
        // below.
        doc = CalendarDocument();
        script("Rectangle", {{"Enabled", "Yes"},
                             {"Left", "0"},
                             {"Top", "0"},
                             {"Width", "10"},
                             {"Height", "10"},
                             {"Origin", "Top Left"},
                             {"LineColor", "0.0.0"}});
        script("Image", {{"Enabled", "Yes"}, {"File", file}, {"Width", "50"}, {"Height", "50"}});
        script("Rectangle", {{"Enabled", "Yes"},
                             {"Left", "50"},
                             {"Top", "50"},
                             {"Width", "10"},
                             {"Height", "10"},
                             {"Origin", "Top Left"},
                             {"FillColor", "255.0.0"}});
        sink.clear();
        // Canvas 101 x 101 so the inclusive area 0..100 fits; the first rectangle, 10% of 100,
        // covers 0..10, the 11 x 11 expected below.
        const QImage img = page(QSize(101, 101), DrawingArea{0, 0, 100, 100});
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);
        // Items are counted from 1, and the text joins the item line and the cause with a carriage
        // return.
        EXPECT_EQ(sink.messages[0].text,
                  QStringLiteral("Error in Script item 2\rError loading bitmap: ") +
                      QString::fromUtf8(file));
        // What came before stays, nothing after is drawn.
        EXPECT_EQ(InkedRect(img), QRect(0, 0, 11, 11));
        // A failed load leaves no cache entry, so the picture is tried again on the next run.
        EXPECT_EQ(images.size(), 0u);
    }
    // A blank File draws nothing and says nothing.
    sink.clear();
    // A File of only spaces counts as blank: no picture, no message.
    const QImage blank = draw(QStringLiteral("Image"), {"File=  ", "Width=50", "Height=50"},
                              QSize(50, 50), DrawingArea{0, 0, 49, 49});
    EXPECT_TRUE(InkedRect(blank).isEmpty());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(RendererTest, DisabledItemsDrawNothing) {
    const QString file = writePicture(QStringLiteral("pic.png"), PatternImage(4, 4));
    const DrawingArea area{0, 0, 100, 100};
    // One set of lines serves every type; each renderer reads the names it knows. Height appears
    // twice, and the first line of a name wins.
    const QStringList all{
        "Caption=X",       "Color=0.0.0",     "X1=0",         "Y1=0",     "X2=90",     "Y2=90",
        "LineColor=0.0.0", "FillColor=0.0.0", "File=" + file, "Width=50", "Height=50", "Left=10",
        "Top=10",          "Height=10"};
    DocNode* section = FindSection(doc, kScriptSection);
    // Each type is appended to the Script section, drawn, and removed again, so only one item is
    // ever in the section.
    for (const char* type : {"Text", "Line", "Rectangle", "Ellipse", "Image"}) {
        // The same item draws when it is enabled, so nothing else keeps it blank.
        for (const char* enabled : {"Yes", "No"}) {
            SCOPED_TRACE(testing::Message() << type << " Enabled=" << enabled);
            DocNode* item = section->appendChild(QString::fromUtf8(type));
            ItemRows rows;
            for (const QString& line : QStringList{QStringLiteral("Enabled=") + enabled} + all)
                rows.push_back({false, ParamKind::Text, line.section(QLatin1Char('='), 0, 0),
                                line.section(QLatin1Char('='), 1)});
            SetItemParameters(*item, rows);
            // The document is rebuilt after every change to the section so the run sees the item
            // just added or removed.
            rebuild();
            const QImage img = page(QSize(100, 100), area);
            // The enabled pass must leave ink, which shows that only Enabled=No keeps the disabled
            // pass blank.
            EXPECT_EQ(InkedRect(img).isEmpty(), QLatin1String(enabled) == QLatin1String("No"));
            section->takeChild(section->childCount() - 1);
            rebuild();
        }
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(RendererTest, HugeAndNegativeDesignValuesDrawWithoutFailing) {
    // An 8 x 3 picture, so huge, zero and negative box sizes all meet a non-square ratio.
    const QString file = writePicture(QStringLiteral("pic.png"), PatternImage(8, 3));
    const DrawingArea area{0, 0, 300, 200};
    const char* huge = "1E300";
    // Extreme percentages, the extreme int angles, a 5000-character caption and negative or zero
    // sizes; each item only has to draw and report no message.
    const QList<QPair<QString, QStringList>> items = {
        {"Text",
         {"Caption=Hello", "Left=-1E300", "Top=1E300", "Height=1E30", "CharWidth=1E30",
          "Angle=2147483647", "Color=0.0.0", "ShadowColor=1.1.1"}},
        {"Text",
         {"Caption=Hello", "Left=50", "Top=50", "Height=-1E9", "CharWidth=-1E9",
          "Angle=-2147483648", "Color=0.0.0", "Origin=center"}},
        {"Text",
         {"Caption=" + QString(5000, QLatin1Char('W')), "Left=0", "Top=0", "Height=50",
          "Color=0.0.0"}},
        {"Line", {"X1=-1E300", "Y1=-1E300", "X2=1E300", "Y2=1E300", "Width=1E300", "Color=0.0.0"}},
        {"Line", {"X1=0", "Y1=0", "X2=1E9", "Y2=1", "Width=0", "Color=0.0.0"}},
        {"Rectangle",
         {"Left=-1E300", "Top=0", "Width=1E300", "Height=-1E300", "LineWidth=1E300",
          "CornerRadius=1E300", "LineColor=0.0.0", "FillColor=255.0.0", "Origin=center"}},
        {"Ellipse",
         {"Left=50", "Top=50", "Width=1E12", "Height=1E12", "LineWidth=1E12", "LineColor=0.0.0",
          "FillColor=255.0.0", "Origin=center"}},
        {"Image",
         {"File=" + file, "Left=-5", "Top=-5", "Width=" + QString::fromUtf8(huge), "Height=-1E300",
          "FrameWidth=1E300", "FrameColor=0.0.0", "ShadowColor=9.9.9", "Fade=1E300"}},
        {"Image", {"File=" + file, "Width=0", "Height=0", "Stretch=No"}},
        {"Image", {"File=" + file, "Width=-30", "Height=20", "Stretch=No"}},
    };
    for (const auto& [type, params] : items) {
        SCOPED_TRACE(testing::Message()
                     << type.toStdString() << " " << params.join(' ').left(120).toStdString());
        // The image is discarded: the test is that the draw returns and that the sink stays empty.
        draw(type, params, QSize(300, 200), area);
        EXPECT_TRUE(sink.messages.empty());
    }
}

// The default folder is put in front only of a bare file name; a name with a drive, a "./" prefix,
// a subfolder or a leading slash stays as written, and an empty name becomes the folder itself.
TEST(ImageNames, DefaultFolderOnlyForPlainNames) {
    struct Case {
        const char* name;
        const char* resolved;
    };
    const Case cases[] = {
        {"logo.png", "/home/u/Images/logo.png"},
        {"C:\\pics\\logo.png", "C:\\pics\\logo.png"},
        {"./logo.png", "./logo.png"},
        {"images/logo.png", "images/logo.png"},
        {"/abs/logo.png", "/abs/logo.png"},
        {"", "/home/u/Images/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolveImageName(QString::fromUtf8(c.name), QStringLiteral("/home/u/Images/")),
                  QString::fromUtf8(c.resolved));
    }
}

TEST(ImageCacheTest, VariantsGreyFadeAndFailures) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    // Two pixels with known channels, so the grey and fade results can be checked exactly.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(200, 100, 50));
    picture.setPixel(1, 0, qRgb(0, 0, 0));
    ASSERT_TRUE(writeBytes(folder + "two.png", EncodeWithQt(picture, "png")));

    ImageCache cache;
    // Arguments are the name, grey, fade and the default folder; the returned pointer is the
    // cache's own bitmap and is compared by address below.
    const QImage* plain = cache.load_image(QStringLiteral("two.png"), false, 0, folder);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->format(), QImage::Format_RGB32);
    EXPECT_EQ(plain->pixel(0, 0), qRgb(200, 100, 50));
    // The same request again comes from the cache.
    EXPECT_EQ(cache.load_image(QStringLiteral("two.png"), false, 0, folder), plain);
    // One decode for the first request, none for the repeat.
    EXPECT_EQ(cache.decodeCount(), 1);
    // The same file by its full name is the same entry.
    EXPECT_EQ(cache.load_image(folder + "two.png", false, 0, folder), plain);

    struct Case {
        bool gray;
        int fade;
        QRgb first, second;
    };
    // Grey: (77 R + 151 G + 28 B) div 256; fade: c + fade (255 - c) div 100.
    const Case cases[] = {
        {true, 0, qRgb(124, 124, 124), qRgb(0, 0, 0)},
        {false, 50, qRgb(227, 177, 152), qRgb(127, 127, 127)},
        {true, 50, qRgb(189, 189, 189), qRgb(127, 127, 127)},
        {false, 100, qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {false, 1, qRgb(200, 101, 52), qRgb(2, 2, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gray " << c.gray << " fade " << c.fade);
        const QImage* variant = cache.load_image(QStringLiteral("two.png"), c.gray, c.fade, folder);
        ASSERT_NE(variant, nullptr);
        EXPECT_EQ(variant->pixel(0, 0), c.first);
        EXPECT_EQ(variant->pixel(1, 0), c.second);
    }
    // Each grey and fade combination is an entry of its own beside the plain bitmap.
    EXPECT_EQ(cache.size(), 1u + std::size(cases));
    // Entry 1 is the first variant requested, grey with no fade; it stores the resolved full path,
    // not the name as asked.
    EXPECT_EQ(cache.entry(1).iname, folder + "two.png");
    EXPECT_TRUE(cache.entry(1).igray);
    // The plain bitmap was not touched by its variants.
    EXPECT_EQ(plain->pixel(0, 0), qRgb(200, 100, 50));

    // Failures leave no entry, so the file is tried again once it exists.
    const std::size_t before = cache.size();
    // A missing file returns null and adds nothing, so writing it later is enough for the next
    // request to succeed.
    EXPECT_EQ(cache.load_image(QStringLiteral("later.png"), false, 0, folder), nullptr);
    EXPECT_EQ(cache.size(), before);
    ASSERT_TRUE(writeBytes(folder + "later.png", EncodeWithQt(picture, "png")));
    EXPECT_NE(cache.load_image(QStringLiteral("later.png"), false, 0, folder), nullptr);
    EXPECT_EQ(cache.size(), before + 1);

    // A file replaced on disk is a new version and is read again at once.
    ASSERT_TRUE(writeBytes(folder + "two.png", EncodeWithQt(picture.scaled(4, 2), "png")));
    const int decodes = cache.decodeCount();
    EXPECT_EQ(cache.load_image(QStringLiteral("two.png"), false, 0, folder)->width(), 4);
    EXPECT_EQ(cache.decodeCount(), decodes + 1);
    // After clear() the cache holds no entries and no pixels, and the file is still loadable.
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.heldPixels(), 0);
    EXPECT_EQ(cache.load_image(QStringLiteral("two.png"), false, 0, folder)->width(), 4);
}

// One file under many names (relative paths, "./" chains, a hard link, a
// symbolic link) is one picture, decoded once; variants are made from the
// plain bitmap without decoding again.
TEST(ImageCacheTest, OneFileUnderManyNamesIsDecodedOnce) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(writeBytes(folder + "x.png", EncodeWithQt(PatternImage(8, 6), "png")));
    // A symbolic link through Qt and a hard link through POSIX link(), which returns 0 on success.
    ASSERT_TRUE(QFile::link(folder + "x.png", folder + "link.png"));
    ASSERT_EQ(::link(QFile::encodeName(folder + "x.png").constData(),
                     QFile::encodeName(folder + "hard.png").constData()),
              0);
    const QString previous = QDir::currentPath();
    // The current directory is set to the temporary folder so names starting with "./" resolve
    // there; it is restored after the last load.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ImageCache cache;
    const QImage* first = cache.load_image(QStringLiteral("x.png"), false, 0, folder);
    ASSERT_NE(first, nullptr);
    QString chain = QStringLiteral("./");
    // Forty ever longer "./" chains must all reach the same entry.
    for (int i = 0; i < 40; ++i, chain += QStringLiteral("./"))
        EXPECT_EQ(cache.load_image(chain + "x.png", false, 0, folder), first);
    for (const char* name : {"link.png", "hard.png", "./hard.png"})
        EXPECT_EQ(cache.load_image(QString::fromUtf8(name), false, 0, folder), first) << name;
    // The grey variant with fade 30 through the symbolic link is made from the plain bitmap
    // already held, so the decode count stays 1.
    EXPECT_NE(cache.load_image(QStringLiteral("./link.png"), true, 30, folder), nullptr);
    QDir::setCurrent(previous);
    EXPECT_EQ(cache.decodeCount(), 1);
    // Two entries, the plain bitmap and its variant, each 8 x 6 pixels: 96 pixels held.
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.heldPixels(), 2 * 8 * 6);
}

// The bitmaps together stay within the cache's pixel bound; the least
// recently used one goes first.
TEST(ImageCacheTest, TotalPixelsAreBoundedLeastRecentlyUsedFirst) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        ASSERT_TRUE(writeBytes(folder + name, EncodeWithQt(PatternImage(10, 10), "png")));
    // A bound of 300 pixels fits exactly three 10 x 10 pictures.
    ImageCache cache(300);  // three 10 x 10 pictures
    for (const char* name : {"a.png", "b.png", "c.png"})
        ASSERT_NE(cache.load_image(QString::fromUtf8(name), false, 0, folder), nullptr);
    // Asking for a again makes b the least recently used, so loading d drops b and not a.
    ASSERT_NE(cache.load_image(QStringLiteral("a.png"), false, 0, folder), nullptr);  // a is used
    ASSERT_NE(cache.load_image(QStringLiteral("d.png"), false, 0, folder), nullptr);  // b goes
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.heldPixels(), 300);
    EXPECT_EQ(cache.decodeCount(), 4);
    for (const char* kept : {"a.png", "c.png", "d.png"})
        ASSERT_NE(cache.load_image(QString::fromUtf8(kept), false, 0, folder), nullptr);
    // a, c and d are still held, so no decode; b was dropped and is decoded again, the fifth
    // decode, and the total stays within the bound.
    EXPECT_EQ(cache.decodeCount(), 4);
    ASSERT_NE(cache.load_image(QStringLiteral("b.png"), false, 0, folder), nullptr);
    EXPECT_EQ(cache.decodeCount(), 5);
    EXPECT_LE(cache.heldPixels(), 300);
}

// "Emptying" the cache keeps what is unchanged on disk: only the pictures
// another program replaced, rewrote or removed are dropped, and read anew
// when asked for.
TEST(ImageCacheTest, DropChangedKeepsUnchangedFiles) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QImage red(6, 4, QImage::Format_RGB32), blue(6, 4, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    blue.fill(qRgb(0, 0, 255));
    for (const char* name : {"kept.png", "replaced.png", "removed.png"})
        ASSERT_TRUE(writeBytes(folder + name, EncodeWithQt(red, "png")));
    ImageCache cache;
    for (const char* name : {"kept.png", "replaced.png", "removed.png"})
        ASSERT_NE(cache.load_image(QString::fromUtf8(name), false, 0, folder), nullptr);
    // A grey variant faded by 20 of the file that is replaced later, so dropping that file must
    // take both of its entries.
    ASSERT_NE(cache.load_image(QStringLiteral("replaced.png"), true, 20, folder), nullptr);
    EXPECT_EQ(cache.decodeCount(), 3);
    // Nothing has changed on disk yet, so nothing is dropped and all four entries stay.
    EXPECT_EQ(cache.dropChanged(), 0);
    EXPECT_EQ(cache.size(), 4u);

    // Same size, new file: the identity tells the versions apart.
    ASSERT_TRUE(replaceFile(folder + "replaced.png", EncodeWithQt(blue, "png")));
    ASSERT_TRUE(QFile::remove(folder + "removed.png"));
    // Only kept.png, 6 x 4 = 24 pixels, remains.
    EXPECT_EQ(cache.dropChanged(), 3);  // the replaced file's two variants and the removed one
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.heldPixels(), 6 * 4);

    // The kept file is served without a decode; the replaced one is decoded anew as blue, and the
    // removed one now fails.
    const QImage* kept = cache.load_image(QStringLiteral("kept.png"), false, 0, folder);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(cache.decodeCount(), 3);
    const QImage* replaced = cache.load_image(QStringLiteral("replaced.png"), false, 0, folder);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(cache.decodeCount(), 4);
    EXPECT_EQ(cache.load_image(QStringLiteral("removed.png"), false, 0, folder), nullptr);
}

// Each scale of a JPEG is an entry of its own; a request whose drawn size
// gives a held scale decodes nothing; the proportions come from the file's
// size, whatever the bitmap's.
TEST(ImageCacheTest, JpegScalesAreEntriesOfTheirOwn) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(writeBytes(folder + "photo.jpg", EncodeJpeg(SmoothImage(160, 120))));
    ASSERT_TRUE(writeBytes(folder + "flat.png", EncodeWithQt(SmoothImage(160, 120), "png")));
    // Builds a drawn-size function that ignores its argument and always answers the given size.
    const auto drawnAt = [](QSize size) { return [size](QSize) { return size; }; };
    ImageCache cache;

    struct Case {
        const char* file;
        QSize drawn;  // empty: every pixel
        bool gray;
        QSize bitmap;
        int decodes;  // after the request
    };
    // Scales go in eighths of the 160 x 120 file: a drawn size of 40 x 30 or 35 x 28 gets 2/8 = 40
    // x 30, while 41 x 30 is too wide for that and gets 3/8 = 60 x 45. An empty size asks for
    // every pixel, and a PNG is always decoded whole.
    const Case cases[] = {
        {"photo.jpg", {}, false, {160, 120}, 1},      {"photo.jpg", {40, 30}, false, {40, 30}, 2},
        {"photo.jpg", {35, 28}, false, {40, 30}, 2},  // the same scale
        {"photo.jpg", {40, 30}, true, {40, 30}, 2},   // made from the plain bitmap
        {"photo.jpg", {41, 30}, false, {60, 45}, 3},  {"photo.jpg", {}, false, {160, 120}, 3},
        {"flat.png", {40, 30}, false, {160, 120}, 4},  // PNG: always every pixel
        {"flat.png", {}, false, {160, 120}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " at " << c.drawn.width() << "x"
                                        << c.drawn.height() << (c.gray ? " grey" : ""));
        const QImage* bitmap =
            cache.load_image(QString::fromUtf8(c.file), c.gray, 0, folder,
                             c.drawn.isEmpty() ? DrawnSizeFor() : DrawnSizeFor(drawnAt(c.drawn)));
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->size(), c.bitmap);
        // The reported picture size is always the file's own, whatever scale was decoded.
        EXPECT_EQ(cache.lastPictureSize(), QSize(160, 120));
        EXPECT_EQ(cache.decodeCount(), c.decodes);
    }
    // The full JPEG, its 2/8 plain and grey bitmaps, its 3/8 bitmap and the full PNG.
    EXPECT_EQ(cache.heldPixels(), 160 * 120 + 2 * 40 * 30 + 60 * 45 + 160 * 120);
}

// A page whose photo is decoded at the drawn size (the preview) looks like
// the same page drawn from every pixel of the file (printing): the picture
// covers the same pixels, and its colours differ little, mostly along edges.
TEST_F(RendererTest, PictureAtTheDrawnSizeDrawsTheSamePage) {
    // A smooth background with a filled disc and a rectangle gives sharp edges, where the two
    // decodes are expected to differ most.
    QImage photo = SmoothImage(1600, 1200);
    {
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(20, 40, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(300, 200, 700, 700));
        p.fillRect(QRect(1100, 300, 300, 600), QColor(250, 230, 40));
    }
    const QString file = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(writeBytes(file, EncodeJpeg(photo, JpegKind::Color, 92)));
    // On a 400 x 300 area the box starts at (20, 30) and is 360 x 240; the 4:3 photo fits its
    // height, 320 x 240, hence 321 x 241 inclusive. FrameWidth without FrameColor draws no frame.
    const QStringList params{"File=" + file, "Left=5",     "Top=10",      "Width=90",
                             "Height=80",    "Stretch=No", "FrameWidth=0"};
    const DrawingArea area{0, 0, 400, 300};

    const QImage full = draw(QStringLiteral("Image"), params, QSize(400, 300), area);
    ASSERT_EQ(images.size(), 1u);
    // Eight eighths: the first draw decoded every pixel of the file.
    EXPECT_EQ(images.entry(0).ieighths, 8);
    picturesAtDrawnSize = true;
    const QImage drawnSize = draw(QStringLiteral("Image"), params, QSize(400, 300), area);
    // The drawn-size draw adds its own entry rather than reusing the full bitmap.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images.entry(1).ieighths, 2);  // 400 x 300 for a box of 360 x 240
    EXPECT_EQ(images.entry(1).ibitmap.size(), QSize(400, 300));

    ASSERT_EQ(InkedRect(full), InkedRect(drawnSize));
    EXPECT_EQ(InkedRect(full), QRect(20, 30, 321, 241));  // 4:3 in the box, its corner inclusive
    std::int64_t sum = 0;
    int far = 0;
    // For each pixel, d is the largest difference of the three channels; the page must differ by
    // less than 2 on average, and fewer than 1% of pixels may differ by more than 24.
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x) {
            const QRgb a = full.pixel(x, y), b = drawnSize.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            sum += d;
            if (d > 24) ++far;
        }
    const int pixels = full.width() * full.height();
    EXPECT_LT(static_cast<double>(sum) / pixels, 2.0);
    EXPECT_LT(far, pixels / 100);
}

namespace {

// A bitwise CRC-32 of the kind PNG chunks carry, computed here so a header can be changed and stay
// valid.
std::uint32_t Crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char b : bytes) {
        crc ^= static_cast<unsigned char>(b);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in only when a 1 bit is shifted out.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG file whose header claims `width` x `height` pixels around the
// pixels of a 1 x 1 picture.
QByteArray PngClaiming(quint32 width, quint32 height) {
    // The signature is 8 bytes and the chunk length 4, so "IHDR" starts at 12, width at 16, height
    // at 20, the five one-byte fields follow and the CRC starts at 29.
    QByteArray png = EncodeWithQt(PatternImage(1, 1), "png");
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, 5 bytes, CRC.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The CRC covers the chunk type and its 13 data bytes, 17 bytes from offset 12; refreshing it
    // makes the file read as undamaged but oversized.
    qToBigEndian(Crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

}  // namespace

// A picture refused for its size says that memory is the cause, naming the
// file and its size; a damaged one keeps the plain message.
TEST_F(RendererTest, PicturesBeyondMemorySaySo) {
    const QString huge = dir.filePath("huge.png");
    // A header claiming 20000 x 20000 pixels around a 1 x 1 picture, next to a file that starts
    // like a PNG but is not one.
    ASSERT_TRUE(writeBytes(huge, PngClaiming(20000, 20000)));
    ASSERT_TRUE(writeBytes(dir.filePath("broken.png"), QByteArray("\x89PNG not really")));
    struct Case {
        const char* file;
        QString message;
    };
    const Case cases[] = {
        {"huge.png", "not enough memory for the picture " + huge + " (20000 x 20000)"},
        {"broken.png", "Error loading bitmap: broken.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        sink.clear();
        draw(QStringLiteral("Image"), {QStringLiteral("File=") + c.file, "Width=50", "Height=50"},
             QSize(50, 50), DrawingArea{0, 0, 49, 49});
        EXPECT_EQ(sink.texts(), QStringList{"Error in Script item 1\r" + c.message});
        // Neither failure leaves a cache entry.
        EXPECT_EQ(images.size(), 0u);
    }
}

TEST_F(RendererTest, FadeIsClampedAndKeyed) {
    writePicture(QStringLiteral("pic.png"), PatternImage(6, 6));
    struct Case {
        const char* fade;
        int key;
    };
    // Fade is clamped into 0..100 and rounded, so 150 keys as 100, -5 as 0 and 49.5 as 50, while
    // text that is not a number keys as 0.
    const Case cases[] = {{"100", 100}, {"150", 100}, {"-5", 0}, {"49.5", 50}, {"abc", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fade);
        // Cleared each pass so entry 0 is the entry this case's request made.
        images.clear();
        const QImage img =
            draw(QStringLiteral("Image"),
                 {"File=pic.png", QStringLiteral("Fade=") + c.fade, "Left=0", "Top=0", "Width=100",
                  "Height=100", "Origin=Top Left", "Stretch=Yes"},
                 QSize(60, 60), DrawingArea{0, 0, 49, 49});
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images.entry(0).ifade, c.key);
        // Fade 100 turns every pixel white, so the fully faded picture leaves no ink on the white
        // canvas.
        EXPECT_EQ(InkedRect(img).isEmpty(), c.key == 100);  // fully faded is white
    }
}
