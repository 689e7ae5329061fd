// Percent units, anchoring, line wrapping and truncation, opaque copies.
#include <gtest/gtest.h>

#include <tuple>

#include "PixelProbe.h"
#include "render/RenderRoutines.h"

using namespace dw;
using namespace dw::test;

TEST(AreaUnits, PercentOfTheAreaRoundedHalvesToEven) {
    struct Case {
        int size;
        double value;
        Coord pixels;
    };
    const Case cases[] = {
        {1001, 50, 500},    // 500.5
        {1003, 50, 502},    // 501.5
        {1000, 0.05, 0},    // 0.5
        {1000, 0.15, 2},    // 1.5
        {1000, -0.05, 0},   // -0.5
        {1000, -0.25, -2},  // -2.5
        {200, 150, 300},    // beyond the area
        {200, 0, 0},       {0, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << "% of " << c.size);
        const DrawingArea area{10, 20, c.size, c.size};
        const AreaUnits units{area};
        EXPECT_EQ(units.px(c.value), c.pixels);
        EXPECT_EQ(units.py(c.value), c.pixels);
        EXPECT_EQ(units.x(c.value), 10 + c.pixels);
        EXPECT_EQ(units.y(c.value), 20 + c.pixels);
    }
    // Strokes are percentages of the width and at least one pixel.
    const DrawingArea area{0, 0, 1000, 10};
    const AreaUnits units{area};
    EXPECT_EQ(units.pen(0), 1);
    EXPECT_EQ(units.pen(-3), 1);
    EXPECT_EQ(units.pen(0.5), 5);
    EXPECT_EQ(units.pen(1e300), kMaxPenWidth);
}

TEST(Anchor, OriginNamesPlaceTheBox) {
    struct Case {
        const char* origin;
        Coord x, y;
    };
    // Box 11 x 7 at (100, 50); halves truncate toward zero.
    const Case cases[] = {
        {"top left", 100, 50},
        {"Top Center", 95, 50},
        {"TOP RIGHT", 89, 50},
        {"center left", 100, 47},
        {"Center", 95, 47},
        {"center right", 89, 47},
        {"Bottom Left", 100, 43},
        {"bottom center", 95, 43},
        {"Bottom Right", 89, 43},
        {"middle", 100, 50},
        {"", 100, 50},
        {" center", 100, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        const AnchoredPoint p = anchor(QString::fromUtf8(c.origin), 100, 50, 11, 7);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
    }
    // Negative sizes: -11 div 2 is -5.
    const AnchoredPoint p = anchor(u"center", 100, 50, -11, -7);
    EXPECT_EQ(p.x, 105);
    EXPECT_EQ(p.y, 53);
}

namespace {

// Line routines measured in a monospaced face, so that widths are character
// counts: a maximum of "n chars" lets exactly n characters fit.
class LineRoutines : public ::testing::Test {
  protected:
    LineRoutines() : canvas(WhiteCanvas(4, 4)), target(&canvas) {
        FontSpec f;
        f.face = QStringLiteral("Liberation Mono");
        f.height = 20;
        target.setFont(f);
        charWidth = target.textExtent(QStringLiteral("x")).width;
    }
    int chars(int n) const { return n * charWidth + 1; }  // n fit, n + 1 do not

    QImage canvas;
    RenderTarget target;
    int charWidth = 0;
};

}  // namespace

TEST_F(LineRoutines, MonospacedFaceIsAvailable) {
    ASSERT_GT(charWidth, 0);
    EXPECT_EQ(target.textExtent(QStringLiteral("iiiii")).width, 5 * charWidth);
    EXPECT_EQ(target.textExtent(QStringLiteral("WWWWW")).width, 5 * charWidth);
}

TEST_F(LineRoutines, WrapLines) {
    struct Case {
        const char* name;
        QStringList lines, tags;
        int maxChars;  // -1: the maximum is 0 pixels; -2: exactly 4 characters wide
        QStringList expectedLines, expectedTags;
    };
    const Case cases[] = {
        {"fits whole", {"short"}, {"t"}, 5, {"short"}, {"t"}},
        {"break after blanks, the blank stays",
         {"one two three"},
         {"t"},
         8,
         {"one two ", "three"},
         {"t", "t"}},
        {"break after hyphens",
         {"well-known fact"},
         {"t"},
         6,
         {"well-", "known ", "fact"},
         {"t", "t", "t"}},
        {"long word cut where it overflows",
         {"abcdefghij"},
         {"t"},
         4,
         {"abcd", "efgh", "ij"},
         {"t", "t", "t"}},
        {"unfinished word moves on",
         {"ab abcdefgh"},
         {"t"},
         4,
         {"ab ", "abcd", "efgh"},
         {"t", "t", "t"}},
        {"empty lines dropped with their tags",
         {"first line", "", "x"},
         {"red", "green", "blue"},
         6,
         {"first ", "line", "x"},
         {"red", "red", "blue"}},
        {"maximum 0: one character a line", {"", "ab"}, {"t0", "t1"}, -1, {"a", "b"}, {"t1", "t1"}},
        {"a surrogate pair is one character",
         {QString::fromUtf8("a\xF0\x9F\x98\x80"
                            "b")},
         {"t"},
         -1,
         {"a", QString::fromUtf8("\xF0\x9F\x98\x80"), "b"},
         {"t", "t", "t"}},
        {"exactly as wide is not narrower", {"abcd"}, {"t"}, -2, {"abc", "d"}, {"t", "t"}},
        {"missing tags are empty", {"ab", "cd"}, {"only"}, 5, {"ab", "cd"}, {"only", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = c.lines, tags = c.tags;
        const int max = c.maxChars == -1 ? 0 : c.maxChars == -2 ? 4 * charWidth : chars(c.maxChars);
        wrap_lines(lines, tags, max, target);
        EXPECT_EQ(lines, c.expectedLines);
        EXPECT_EQ(tags, c.expectedTags);
    }
}

TEST_F(LineRoutines, FitLines) {
    struct Case {
        const char* line;
        int max;  // pixels
        const char* expected;
    };
    const int c = charWidth;
    const Case cases[] = {
        {"short", 10 * c + 1, "short"},
        {"abcdefgh", 5 * c + 1, "abc.."},
        {"abcdefgh", 1 * c + 1, ".."},  // no start fits: ".." alone
        {"abcde", 5 * c, "ab.."},       // as wide as the maximum is too wide
        {"", 0, ".."},
        {"x", 0, ".."},
        {"abcdefgh", 9 * c, "abcdefgh"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.line << " in " << k.max);
        QStringList lines{QString::fromUtf8(k.line)};
        fit_lines(lines, k.max, target);
        EXPECT_EQ(lines, QStringList{QString::fromUtf8(k.expected)});
    }
    // Lines are fitted one by one.
    QStringList lines{"abcdefgh", "ab", "abcdefghijkl"};
    fit_lines(lines, 6 * c + 1, target);
    EXPECT_EQ(lines, (QStringList{"abcd..", "ab", "abcd.."}));
}

// A box shows only so many lines: wrapping and fitting stop at the number
// asked for and give the same first lines as without a limit, for short
// lines and for lines long enough to be walked character by character.
TEST_F(LineRoutines, LineLimitKeepsTheFirstLines) {
    QString words;
    for (int i = 0; i < 2000; ++i) words += QStringLiteral("word%1 ").arg(i % 10);
    const QStringList sources[] = {
        {"one two three four five six"}, {words, "after"}, {QString(300000, QLatin1Char('x'))}};
    for (const QStringList& source : sources) {
        SCOPED_TRACE(source.front().left(20).toStdString());
        QStringList all = source, allTags(source.size(), "t");
        wrap_lines(all, allTags, chars(8), target);
        for (qsizetype limit : {0, 1, 3}) {
            QStringList lines = source, tags(source.size(), "t");
            wrap_lines(lines, tags, chars(8), target, limit);
            EXPECT_EQ(lines, all.mid(0, limit));
            EXPECT_EQ(tags.size(), lines.size());
        }
    }
    // Fitting drops the lines beyond the limit and cuts long lines as short
    // ones are cut.
    QStringList lines{QString(300000, QLatin1Char('a')), "b", "c"};
    fit_lines(lines, 6 * charWidth + 1, target, 2);
    EXPECT_EQ(lines, (QStringList{"aaaa..", "b"}));
    QStringList fits{QString(300, QLatin1Char('a'))};
    fit_lines(fits, 300 * charWidth + 1, target);
    EXPECT_EQ(fits.front().size(), 300);
    fit_lines(fits, 300 * charWidth, target);
    EXPECT_EQ(fits.front(), QString(297, QLatin1Char('a')) + "..");
}

// A long text is measured as the sum of its characters and drawn only where
// it can reach the canvas: the pixels are those of the part that shows.
TEST_F(LineRoutines, LongTextsDrawWhatShows) {
    QString text;
    for (int i = 0; i < 100000; ++i) text += QChar(u'a' + i % 26);
    EXPECT_EQ(target.textExtent(text).width, 100000 * charWidth);
    const int shown = 300 / charWidth + 2;
    struct Case {
        int x, y;
        int escapement;
        QString part;  // drawn at the same place, gives the same pixels
        int partX;
    };
    const Case cases[] = {
        {5, 5, 0, text.left(shown), 5},
        // Drawn from far left, so only a middle part reaches the canvas.
        {-26 * 1000 * charWidth, 40, 0, text.mid(26 * 1000, shown), 0},
        {150, 280, 900, text.left(shown), 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        QImage whole = WhiteCanvas(300, 300), part = WhiteCanvas(300, 300);
        using Drawing = std::tuple<QImage*, const QString*, int>;
        for (auto [image, drawn, x] :
             {Drawing{&whole, &text, int(c.x)}, Drawing{&part, &c.part, c.partX}}) {
            RenderTarget t(image);
            FontSpec f;
            f.face = QStringLiteral("Liberation Mono");
            f.height = 20;
            f.escapement = c.escapement;
            t.setFont(f);
            t.setTransparentBackground(true);
            t.textOut(x, c.y, *drawn);
            t.end();
        }
        EXPECT_FALSE(InkedRect(whole).isEmpty());
        EXPECT_EQ(whole, part);
    }
}

TEST(OpaqueCopy, TransparentPixelsTakeTheColour) {
    QImage bitmap(2, 2, QImage::Format_RGB32);
    bitmap.setPixel(0, 0, qRgb(1, 2, 3));
    bitmap.setPixel(1, 0, qRgb(0, 255, 0));
    bitmap.setPixel(0, 1, qRgb(0, 255, 0));
    bitmap.setPixel(1, 1, qRgb(7, 8, 9));

    const QImage keyed = opaque_copy(bitmap, RGBColor(200, 100, 50), RGBColor(0, 255, 0));
    ASSERT_EQ(keyed.size(), bitmap.size());
    EXPECT_EQ(keyed.format(), QImage::Format_RGB32);
    EXPECT_EQ(keyed.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(keyed.pixel(1, 0), qRgb(200, 100, 50));
    EXPECT_EQ(keyed.pixel(0, 1), qRgb(200, 100, 50));
    EXPECT_EQ(keyed.pixel(1, 1), qRgb(7, 8, 9));
    // The source stays as it was; without a transparent colour the copy is
    // the picture itself.
    EXPECT_EQ(bitmap.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(opaque_copy(bitmap, RGBColor(200, 100, 50)), bitmap);
}
