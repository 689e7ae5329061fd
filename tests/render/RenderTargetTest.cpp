// Pixel rules of the render target: where outlines, fills, lines, bitmaps
// and text land.
#include <gtest/gtest.h>

#include "PixelProbe.h"
#include "render/RenderTarget.h"

using namespace dw;
using namespace dw::test;

namespace {

// Colours for drawing; Rgb turns each into the QRgb that the pixel probes compare against.
constexpr ColorValue kBlack = RGBColor(0, 0, 0);
constexpr ColorValue kRed = RGBColor(255, 0, 0);
constexpr ColorValue kBlue = RGBColor(0, 0, 255);

// Draws with a fresh target on a white canvas and returns the canvas.
template <typename Draw>
QImage Paint(int width, int height, Draw draw) {
    // The target is built in an inner scope, so it is destroyed before the image is returned.
    // Whatever the target finishes on destruction is therefore in the returned image.
    QImage image = WhiteCanvas(width, height);
    {
        RenderTarget target(&image);
        draw(target);
    }
    return image;
}

// A black pen of the given width over a solid red brush, so the outline and the fill can be told
// apart by colour.
void SolidFigure(RenderTarget& t, int penWidth, ColorValue pen = kBlack) {
    t.setPen(pen, penWidth, PenStyle::Solid);
    t.setBrushColor(kRed);
    t.setBrushStyle(BrushStyle::Solid);
}

}  // namespace

TEST(RenderTargetPixels, RectangleOutlineAndFillWithThinPen) {
    const QImage img = Paint(40, 40, [](RenderTarget& t) {
        SolidFigure(t, 1);
        t.rectangle(10, 10, 20, 15);
    });
    // Right and bottom corners are exclusive: the outline runs through 19
    // and 14, the brush fills inside it.
    EXPECT_EQ(RectOf(img, Rgb(kBlack)), QRect(QPoint(10, 10), QPoint(19, 14)));
    // The fill covers the pixels strictly inside the outline: columns 11 to 18 and rows 11 to 13.
    EXPECT_EQ(RectOf(img, Rgb(kRed)), QRect(QPoint(11, 11), QPoint(18, 13)));
    // The top and bottom rows hold 10 pixels each. The left and right columns add the 3 rows
    // between them, rows 11 to 13.
    EXPECT_EQ(CountOf(img, Rgb(kBlack)), 2 * 10 + 2 * 3);
}

TEST(RenderTargetPixels, FiguresWithoutOutlineCoverOnePixelLess) {
    const QImage rect = Paint(40, 40, [](RenderTarget& t) {
        SolidFigure(t, 1);
        t.setPenStyle(PenStyle::Clear);
        t.rectangle(10, 10, 20, 15);
    });
    // Without a pen, rectangle(10, 10, 20, 15) covers columns 10 to 18 and rows 10 to 13, which is
    // 9 × 4 red pixels, one fewer per side than the outlined rectangle.
    EXPECT_EQ(InkedRect(rect), QRect(QPoint(10, 10), QPoint(18, 13)));
    EXPECT_EQ(CountOf(rect, Rgb(kRed)), 9 * 4);

    for (bool rounded : {false, true}) {
        for (const QRect& box :
             {QRect(QPoint(10, 10), QPoint(41, 31)), QRect(QPoint(3, 7), QPoint(6, 9)),
              QRect(QPoint(5, 5), QPoint(54, 54)), QRect(QPoint(4, 4), QPoint(19, 14))}) {
            SCOPED_TRACE(testing::Message()
                         << (rounded ? "round rectangle " : "ellipse ") << box.left() << ","
                         << box.top() << " " << box.right() << "," << box.bottom());
            const QImage img = Paint(60, 60, [&](RenderTarget& t) {
                SolidFigure(t, 1);
                t.setPenStyle(PenStyle::Clear);
                if (rounded)
                    t.roundRect(box.left(), box.top(), box.right(), box.bottom(), 8, 8);
                else
                    t.ellipse(box.left(), box.top(), box.right(), box.bottom());
            });
            // The boxes are passed with their inclusive right and bottom, and the ink stops 2
            // pixels short of those. The box (3,7)–(6,9) inks only (3,7)–(4,7).
            EXPECT_EQ(InkedRect(img), QRect(box.topLeft(), box.bottomRight() - QPoint(2, 2)));
        }
    }
}

TEST(RenderTargetPixels, WidePensAreCentredOnTheOutline) {
    struct Case {
        int pen;
        int before, after;  // pixels of the pen outside / inside the outline path
    };
    // Even widths put their extra pixel left and up.
    const Case cases[] = {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 2, 1}, {7, 3, 3}};
    const int l = 20, t = 20, r = 61, b = 51;  // outline path through 20..60, 20..50
    for (const Case& c : cases) {
        for (int figure = 0; figure < 3; ++figure) {
            SCOPED_TRACE(testing::Message() << "pen " << c.pen << " figure " << figure);
            const QImage img = Paint(100, 100, [&](RenderTarget& target) {
                SolidFigure(target, c.pen);
                if (figure == 0)
                    target.rectangle(l, t, r, b);
                else if (figure == 1)
                    target.ellipse(l, t, r, b);
                else
                    target.roundRect(l, t, r, b, 12, 12);
            });
            EXPECT_EQ(RectOf(img, Rgb(kBlack)), QRect(QPoint(l - c.before, t - c.before),
                                                      QPoint(r - 1 + c.after, b - 1 + c.after)));
            if (figure == 0) {
                // The straight edges: pen exactly over its band, brush inside.
                const int mid = (t + b) / 2;
                EXPECT_EQ(img.pixel(l + c.after, mid), Rgb(kBlack));
                EXPECT_EQ(img.pixel(l + c.after + 1, mid), Rgb(kRed));
                EXPECT_EQ(img.pixel(r - 1 - c.before, mid), Rgb(kBlack));
                EXPECT_EQ(img.pixel(r - 2 - c.before, mid), Rgb(kRed));
            }
        }
    }
}

TEST(RenderTargetPixels, ClearBrushAndClearPen) {
    const QImage outline = Paint(40, 40, [](RenderTarget& t) {
        t.setPen(kBlack, 1, PenStyle::Solid);
        t.setBrushStyle(BrushStyle::Clear);
        t.rectangle(5, 5, 15, 15);
        t.ellipse(20, 5, 30, 15);
    });
    // A clear brush leaves the insides white; (10,10) is inside the rectangle and (25,10) is
    // inside the ellipse.
    EXPECT_EQ(CountOf(outline, Rgb(kRed)), 0);
    EXPECT_EQ(outline.pixel(10, 10), kWhite);
    EXPECT_EQ(outline.pixel(25, 10), kWhite);

    // With both the pen and the brush clear, nothing is drawn, not even the line, which is drawn
    // with the pen.
    const QImage nothing = Paint(40, 40, [](RenderTarget& t) {
        t.setPenStyle(PenStyle::Clear);
        t.setBrushStyle(BrushStyle::Clear);
        t.rectangle(5, 5, 15, 15);
        t.ellipse(5, 5, 15, 15);
        t.roundRect(5, 5, 15, 15, 4, 4);
        t.line(0, 0, 30, 30);
    });
    EXPECT_TRUE(InkedRect(nothing).isEmpty());
}

TEST(RenderTargetPixels, LinesLeaveOutTheirEndPixel) {
    struct Case {
        int x1, y1, x2, y2;
        QRect covered;
    };
    // The end pixel is dropped in whichever direction a line runs. From (10,5) back to (2,5)
    // covers 3 to 10, and the diagonal from (0,0) to (6,6) covers 6 pixels.
    const Case cases[] = {
        {2, 5, 10, 5, QRect(QPoint(2, 5), QPoint(9, 5))},
        {10, 5, 2, 5, QRect(QPoint(3, 5), QPoint(10, 5))},
        {4, 1, 4, 12, QRect(QPoint(4, 1), QPoint(4, 11))},
        {0, 0, 6, 6, QRect(QPoint(0, 0), QPoint(5, 5))},
        {6, 6, 0, 0, QRect(QPoint(1, 1), QPoint(6, 6))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
        const QImage img = Paint(20, 20, [&](RenderTarget& t) {
            t.setPen(kBlue, 1, PenStyle::Solid);
            t.line(c.x1, c.y1, c.x2, c.y2);
        });
        EXPECT_EQ(RectOf(img, Rgb(kBlue)), c.covered);
        // A 1-pixel line sets one pixel per step along its longer axis, so the count equals the
        // larger side of the covered box.
        EXPECT_EQ(CountOf(img, Rgb(kBlue)), std::max(c.covered.width(), c.covered.height()));
        EXPECT_EQ(img.pixel(c.x2, c.y2), kWhite);
    }
    // A line to its own start draws nothing.
    const QImage dot = Paint(10, 10, [](RenderTarget& t) { t.line(3, 3, 3, 3); });
    EXPECT_TRUE(InkedRect(dot).isEmpty());
}

TEST(RenderTargetPixels, WideLinesAreCentredWithRoundEnds) {
    for (int w : {2, 3, 5}) {
        SCOPED_TRACE(w);
        const QImage img = Paint(60, 40, [&](RenderTarget& t) {
            t.setPen(kBlue, w, PenStyle::Solid);
            t.line(10, 20, 50, 20);
        });
        const QRect inked = RectOf(img, Rgb(kBlue));
        // A pen of 5 covers rows 18 to 22, and a pen of 2 covers rows 19 and 20. The extra pixel
        // of an even width goes up.
        EXPECT_EQ(inked.top(), 20 - w / 2);
        EXPECT_EQ(inked.bottom(), 20 + (w - 1) / 2);
        // Round ends reach half the pen beyond the end points.
        EXPECT_LE(inked.left(), 10 - (w - 1) / 2);
        // For a pen of 5, the ink must reach at least x = 8 on the left and x = 51 on the right.
        EXPECT_GE(inked.right(), 50 + (w - 1) / 2 - 1);
    }
}

TEST(RenderTargetPixels, FillRectAndPixels) {
    const QImage img = Paint(20, 20, [](RenderTarget& t) {
        // Right and bottom are exclusive: columns 2 to 6 and rows 3 to 4 make 10 pixels. The
        // second call is zero wide, and the off-canvas pixel is dropped, leaving one blue pixel.
        t.fillRect(2, 3, 7, 5, kRed);
        t.fillRect(9, 9, 9, 12, kRed);  // empty
        t.setPixel(15, 16, kBlue);
        t.setPixel(-1, 3, kBlue);  // off the canvas
    });
    EXPECT_EQ(RectOf(img, Rgb(kRed)), QRect(QPoint(2, 3), QPoint(6, 4)));
    EXPECT_EQ(CountOf(img, Rgb(kRed)), 10);
    EXPECT_EQ(CountOf(img, Rgb(kBlue)), 1);
    EXPECT_EQ(img.pixel(15, 16), Rgb(kBlue));
}

TEST(RenderTargetPixels, BitmapsStretchIntoTheirRectangle) {
    QImage bitmap(3, 2, QImage::Format_RGB32);
    const QRgb colors[6] = {qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255),
                            qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(255, 0, 255)};
    for (int i = 0; i < 6; ++i) bitmap.setPixel(i % 3, i / 3, colors[i]);

    for (bool printer : {false, true}) {
        SCOPED_TRACE(printer ? "printer" : "bitmap");
        QImage img = WhiteCanvas(30, 30);
        {
            RenderTarget t(&img, printer);
            // The 3 × 2 bitmap fills columns 10 to 15 and rows 10 to 13, 6 × 4 pixels, so each
            // source pixel becomes a 2 × 2 block. Pixel i starts at (10 + 2·(i % 3), 10 + 2·(i /
            // 3)).
            t.drawBitmap(10, 10, 16, 14, bitmap);
        }
        EXPECT_EQ(InkedRect(img), QRect(QPoint(10, 10), QPoint(15, 13)));
        for (int i = 0; i < 6; ++i) {
            const int x = 10 + (i % 3) * 2, y = 10 + (i / 3) * 2;
            EXPECT_EQ(img.pixel(x, y), colors[i]);
            EXPECT_EQ(img.pixel(x + 1, y + 1), colors[i]);
        }
    }

    // The transparent colour's pixels are left out.
    const QImage keyed = Paint(30, 30, [&](RenderTarget& t) {
        t.fillRect(0, 0, 30, 30, RGBColor(9, 9, 9));
        t.drawBitmapTransparent(10, 10, 16, 14, bitmap, RGBColor(0, 255, 0));
    });
    // Only pixel 1 is green, and its block at (12..13, 10..11) keeps the dark fill underneath. The
    // cyan pixel 4 is drawn normally.
    EXPECT_EQ(keyed.pixel(12, 10), qRgb(9, 9, 9));
    EXPECT_EQ(keyed.pixel(13, 11), qRgb(9, 9, 9));
    EXPECT_EQ(keyed.pixel(10, 10), colors[0]);
    EXPECT_EQ(keyed.pixel(15, 13), colors[5]);
}

TEST(RenderTargetText, FontHeightIsTheCellHeight) {
    for (int h : {6, 13, 20, 37, 50, 70, 151}) {
        SCOPED_TRACE(h);
        QImage img = WhiteCanvas(600, 300);
        TextExtent extent;
        {
            RenderTarget t(&img);
            FontSpec f;
            f.face = QStringLiteral("Arial");
            f.height = h;
            t.setFont(f);
            t.setTextColor(kBlack);
            t.setTransparentBackground(true);
            extent = t.textExtent(QStringLiteral("Hgjy"));
            t.textOut(20, 40, QStringLiteral("Hgjy"));
        }
        // The height asked for is the whole cell. With h = 20, the ink stays within rows 40 to 60
        // and is still at least 12 rows tall.
        EXPECT_EQ(extent.height, h);
        const QRect ink = InkedRect(img);
        ASSERT_FALSE(ink.isEmpty());
        // Ascenders and descenders stay inside the cell (give or take a
        // hinted pixel): an em-sized font would reach well below it.
        EXPECT_GE(ink.top(), 40);
        EXPECT_LE(ink.bottom(), 40 + h);
        EXPECT_GE(ink.bottom() - ink.top() + 1, h * 6 / 10);
        EXPECT_GE(ink.left(), 20);
        EXPECT_LE(ink.right(), 20 + extent.width);
    }
}

TEST(RenderTargetText, CharacterWidthStretchesTheFont) {
    QImage img = WhiteCanvas(10, 10);
    RenderTarget t(&img);
    const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    auto widthWith = [&](int charWidth) {
        FontSpec f;
        f.height = 40;
        f.charWidth = charWidth;
        t.setFont(f);
        EXPECT_EQ(t.textExtent(text).height, 40);  // the height stays
        return static_cast<double>(t.textExtent(text).width);
    };
    // A character width of 0 keeps the face's natural proportions, and asking for 0 again gives
    // the same width.
    const double natural = widthWith(0);
    // Widths follow the average character width asked for.
    EXPECT_NEAR(widthWith(20) / widthWith(10), 2.0, 0.1);
    EXPECT_NEAR(widthWith(40) / widthWith(10), 4.0, 0.2);
    EXPECT_LT(widthWith(5), natural * 0.5);
    EXPECT_GT(widthWith(40), natural * 1.5);
    EXPECT_EQ(widthWith(0), natural);
}

TEST(RenderTargetText, EscapementTurnsAboutTheCellsTopLeft) {
    struct Case {
        int tenths;
        int dirX, dirY;  // where the baseline runs
    };
    // Escapement is in tenths of a degree, counter-clockwise. Both 4500 and 900 run the baseline
    // up the page, and −900 runs it down like 2700.
    const Case cases[] = {{0, 1, 0},    {900, 0, -1}, {1800, -1, 0},
                          {2700, 0, 1}, {-900, 0, 1}, {3600 + 900, 0, -1}};
    const int h = 40, x = 200, y = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tenths);
        QImage img = WhiteCanvas(400, 400);
        int width = 0;
        {
            RenderTarget t(&img);
            FontSpec f;
            f.height = h;
            f.escapement = c.tenths;
            t.setFont(f);
            t.setTextColor(kBlack);
            width = t.textExtent(QStringLiteral("HHHH")).width;
            t.textOut(x, y, QStringLiteral("HHHH"));
        }
        const QRect ink = InkedRect(img);
        ASSERT_FALSE(ink.isEmpty());
        // The cell's "down" direction is the baseline turned clockwise.
        const int downX = -c.dirY, downY = c.dirX;
        // At 900 the baseline points up (0,−1) and down becomes (1,0). The cell then spans from
        // (200, 200 − width) to (240, 200).
        const QRect cell = QRect(QPoint(x, y), QPoint(x + c.dirX * width + downX * h,
                                                      y + c.dirY * width + downY * h))
                               .normalized();
        EXPECT_TRUE(cell.adjusted(-1, -1, 1, 1).contains(ink)) << "ink outside the turned cell";
        // Requires the ink box to cover more than a quarter of the cell, so text drawn as only a
        // speck fails the test.
        EXPECT_GT(ink.width() * ink.height(), width * h / 4);
    }
}

TEST(RenderTargetText, ClippedAndOpaqueText) {
    QImage img = WhiteCanvas(300, 100);
    {
        RenderTarget t(&img);
        FontSpec f;
        f.height = 50;
        t.setFont(f);
        t.setTextColor(kBlack);
        // The text starts at (10,10), but the clip rectangle is (30,0)–(60,35) with exclusive
        // right and bottom, so every ink pixel must lie inside (30,0)–(59,34).
        t.textOutClipped(10, 10, 30, 0, 60, 35, QStringLiteral("WWWWWW"));
    }
    EXPECT_TRUE(QRect(QPoint(30, 0), QPoint(59, 34)).contains(InkedRect(img)));
    EXPECT_FALSE(InkedRect(img).isEmpty());

    QImage opaque = WhiteCanvas(300, 100);
    {
        RenderTarget t(&opaque);
        FontSpec f;
        f.height = 30;
        t.setFont(f);
        t.setTextColor(kBlack);
        t.setTransparentBackground(false);
        t.setBackgroundColor(kBlue);
        const int w = t.textExtent(QStringLiteral("ab")).width;
        t.textOut(10, 20, QStringLiteral("ab"));
        t.end();
        // The opaque background fills exactly the text cell, w wide and 30 high from (10,20), with
        // nothing outside it.
        EXPECT_EQ(InkedRect(opaque), QRect(10, 20, w, 30));
    }
}

TEST(RenderTargetLimits, HugeAndNegativeValuesDrawWithoutHanging) {
    const Coord huge = Coord{1} << 40;
    const QImage img = Paint(100, 100, [&](RenderTarget& t) {
        // Coordinates of 2^40, a pen 2^30 wide and an escapement of 2^40 must all finish drawing
        // without hanging.
        SolidFigure(t, 1 << 30);
        t.rectangle(-huge, -huge, huge, huge);
        t.ellipse(-huge, -huge, huge, huge);
        t.roundRect(-huge, 50, huge, huge, huge, huge);
        t.line(-huge, -huge, huge, huge);
        FontSpec f;
        f.height = 1 << 30;
        f.charWidth = 1 << 30;
        f.escapement = std::int64_t{1} << 40;
        t.setFont(f);
        t.textOut(-huge, huge, QStringLiteral("far away"));
        t.textOut(0, 0, QStringLiteral("big"));
        f.height = -(1 << 30);
        t.setFont(f);
        t.textOut(0, 0, QStringLiteral("big"));
        t.drawBitmap(-huge, -huge, huge, huge, PatternImage(4, 4));
        t.fillRect(huge, huge, -huge, -huge, kRed);  // reversed: nothing
        // A line far off the page keeps its slope where it crosses it.
        t.setPen(kBlue, 1, PenStyle::Solid);
        // The blue lines are drawn last, so they show over the figures. The first line runs along
        // y = x through (30,30) and (50,50). The second runs along y = 100 − x through (30,70) and
        // (50,50).
        t.line(-huge, -huge, huge, huge);
        t.line(huge, 100 - huge, -huge, 100 + huge);
    });
    EXPECT_EQ(img.pixel(50, 50), Rgb(kBlue));
    EXPECT_EQ(img.pixel(30, 30), Rgb(kBlue));
    EXPECT_EQ(img.pixel(30, 70), Rgb(kBlue));
}

// A null image has no pixels. Every call must return, textExtent must not be negative, and the
// image must stay null.
TEST(RenderTargetLimits, DeviceWithoutPixels) {
    QImage none;
    RenderTarget t(&none);
    SolidFigure(t, 3);
    t.rectangle(0, 0, 10, 10);
    t.ellipse(0, 0, 10, 10);
    t.roundRect(0, 0, 10, 10, 4, 4);
    t.line(0, 0, 10, 10);
    t.fillRect(0, 0, 10, 10, kRed);
    t.setPixel(1, 1, kRed);
    t.textOut(0, 0, QStringLiteral("text"));
    t.drawBitmap(0, 0, 10, 10, PatternImage(2, 2));
    EXPECT_GE(t.textExtent(QStringLiteral("text")).width, 0);
    EXPECT_TRUE(none.isNull());
}

TEST(RenderTargetText, OutlinesCoverTheSameGlyphs) {
    // Text drawn as filled outlines (for printers that take no fonts) lands
    // where the font would draw it.
    QRect boxes[2];
    for (int outlines = 0; outlines < 2; ++outlines) {
        QImage img = WhiteCanvas(300, 100);
        {
            RenderTarget t(&img);
            FontSpec f;
            f.face = "DejaVu Sans";
            f.height = 40;
            t.setFont(f);
            t.setTextColor(RGBColor(0, 0, 0));
            t.setTransparentBackground(true);
            t.setTextAsOutlines(outlines == 1);
            t.textOut(20, 30, "Hello");
        }
        boxes[outlines] = InkedRect(img);
        ASSERT_FALSE(boxes[outlines].isEmpty());
    }
    // Each edge of the outline text's ink box is within 2 pixels of the matching edge for font
    // text.
    EXPECT_NEAR(boxes[0].left(), boxes[1].left(), 2);
    EXPECT_NEAR(boxes[0].top(), boxes[1].top(), 2);
    EXPECT_NEAR(boxes[0].right(), boxes[1].right(), 2);
    EXPECT_NEAR(boxes[0].bottom(), boxes[1].bottom(), 2);
}

TEST(RenderTargetState, ResetStartsOverLikeANewTarget) {
    // What a page draws relying on the state a target starts with: text in
    // the starting colour on the starting background, a figure in the
    // starting pen and brush.
    const auto draw = [](RenderTarget& t) {
        FontSpec f;
        f.face = "DejaVu Sans";
        f.height = 30;
        // The style is copied from the target's current font, so the fresh target and the reset
        // target each draw in their own starting style. The final comparison therefore also checks
        // that bold was cleared.
        f.style = t.font().style;
        t.setFont(f);
        t.textOut(10, 10, "Ag");
        t.rectangle(80, 10, 120, 50);
    };
    const QImage fresh = Paint(140, 60, draw);

    QImage reused = WhiteCanvas(140, 60);
    {
        RenderTarget t(&reused);
        // A previous page left every piece of state changed.
        t.setPen(kRed, 5, PenStyle::Clear);
        t.setBrushColor(kBlue);
        t.setBrushStyle(BrushStyle::Clear);
        FontSpec other;
        other.face = "DejaVu Serif";
        other.height = 12;
        other.style.bold = true;
        other.escapement = 900;
        t.setFont(other);
        t.setTextColor(kRed);
        t.setTransparentBackground(true);
        t.setBackgroundColor(kBlue);
        t.setTextAsOutlines(true);
        t.textOut(0, 0, "x");
        // Painting the canvas white erases the stray "x", so any difference from the fresh canvas
        // comes from the state after the reset.
        t.fillRect(0, 0, 140, 60, RGBColor(255, 255, 255));

        t.resetState();
        EXPECT_EQ(t.penColor(), kBlack);
        EXPECT_EQ(t.penWidth(), 1);
        EXPECT_EQ(t.brushStyle(), BrushStyle::Solid);
        EXPECT_EQ(t.font().face, FontSpec().face);
        EXPECT_EQ(t.font().escapement, 0);
        EXPECT_FALSE(t.transparentBackground());
        // The device's choice stays.
        EXPECT_TRUE(t.textAsOutlines());
        // Text-as-outlines survives the reset, so it is switched off by hand. Otherwise the glyphs
        // could differ from the fresh target's font text.
        t.setTextAsOutlines(false);
        draw(t);
    }
    EXPECT_EQ(reused, fresh);
}
