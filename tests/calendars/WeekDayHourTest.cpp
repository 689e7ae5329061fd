// Week, day and hour grids: geometry probed pixel by pixel on a white canvas,
// texts compared with the same text drawn by hand at the expected place.
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "ScriptFixture.h"
#include "events/EventFile.h"
#include "render/CalendarEvents.h"
#include "render/CalendarRenderers.h"
#include "render/ImageCache.h"
#include "render/RenderTarget.h"

using namespace dw;
using dw::test::ScriptFixture;

namespace {

constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kRed = 0xffff0000u;
constexpr QRgb kGreen = 0xff00ff00u;
constexpr QRgb kBlue = 0xff0000ffu;

using Overrides = std::vector<std::pair<const char*, const char*>>;

QStringList paramsWith(std::vector<std::pair<QString, QString>> base, const Overrides& overrides) {
    for (const auto& [name, value] : overrides) {
        bool replaced = false;
        for (auto& [n, v] : base)
            if (n == QLatin1String(name)) v = QString::fromUtf8(value), replaced = true;
        if (!replaced) base.emplace_back(QString::fromUtf8(name), QString::fromUtf8(value));
    }
    QStringList lines;
    for (const auto& [n, v] : base) lines << n + "=" + v;
    return lines;
}

// Every grid covers the whole area from its top-left corner with everything
// coloured switched off unless a test switches it on. Fonts: DejaVu Sans.
const std::vector<std::pair<QString, QString>> kCommon = {
    {"Enabled", "Yes"},   {"Left", "0"},           {"Top", "0"},
    {"Width", "100"},     {"Height", "100"},       {"Origin", "Top Left"},
    {"LineWidth", "0"},   {"LineColor", ""},       {"FrameColor", ""},
    {"FrameWidth", "0"},  {"FillColor1", ""},      {"FillColor2", ""},
    {"ShadowColor", ""},  {"EventFiles", ""},      {"EventFont", "DejaVu Sans"},
    {"EventHeight", "3"}, {"EventColor", "0.0.0"}, {"EventWrap", "Yes"},
    {"EventIcons", "No"}, {"EventStyle", "None"},  {"DateOffset", "0"}};

// 2 September 2024, a Monday.
const char* const kMonday = "45537";

QRect inkBounds(const QImage& img, const QRect& r, QRgb color) {
    QRect ink;
    const QRect c = r.intersected(img.rect());
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x)
            if (img.pixel(x, y) == color || (color == 0 && img.pixel(x, y) != kWhite))
                ink = ink.united(QRect(x, y, 1, 1));
    return ink;
}
QRect anyInk(const QImage& img, const QRect& r) {
    return inkBounds(img, r, 0);
}

class GridTest : public ScriptFixture {
  protected:
    GridTest() { settings.weekstart = 0; }

    template <typename Render>
    QImage draw(Render render, const QStringList& params, int width, int height) {
        QImage img(width + 1, height + 1, QImage::Format_RGB32);
        img.fill(kWhite);
        RenderTarget target(&img);
        ScriptRun run = runWith(params);
        render(run, target, DrawingArea{0, 0, width, height});
        target.end();
        return img;
    }
    QImage week(const Overrides& o, int width = 700, int height = 500) {
        auto base = kCommon;
        base.insert(base.end(), {{"HeaderHeight", "0"},
                                 {"HeaderWidth", "0"},
                                 {"DaysPerWeek", "7"},
                                 {"Weeks", "5"},
                                 {"Date", kMonday},
                                 {"HeaderFillColor", ""},
                                 {"HeaderTextColor", ""},
                                 {"HeaderTextFont", "DejaVu Sans"},
                                 {"HeaderTextHeight", "4"},
                                 {"DayTextFont", "DejaVu Sans"},
                                 {"DayTextHeight", "4"},
                                 {"DayTextColor", ""},
                                 {"DayFormat", "dd"},
                                 {"DayFormatNew", "m3 dd"},
                                 {"WeekHeader", "Wk"},
                                 {"WeekStart", "1"}});
        return draw([&](ScriptRun& r, RenderTarget& t,
                        const DrawingArea& a) { RenderWeekCal(r, t, a, images); },
                    paramsWith(base, o), width, height);
    }
    QImage day(const Overrides& o, int width = 700, int height = 700) {
        auto base = kCommon;
        base.insert(base.end(), {{"DayColWidth", "0"},
                                 {"TotalDays", "7"},
                                 {"Date", kMonday},
                                 {"HeaderColor", ""},
                                 {"DayTextFont", "DejaVu Sans"},
                                 {"DayFormat1", "dd"},
                                 {"DayColor1", ""},
                                 {"DayHeight1", "4"},
                                 {"DayFormat2", "w3"},
                                 {"DayColor2", ""},
                                 {"DayHeight2", "2"},
                                 {"EventAlign", "Top"}});
        return draw([&](ScriptRun& r, RenderTarget& t,
                        const DrawingArea& a) { RenderDayCal(r, t, a, images); },
                    paramsWith(base, o), width, height);
    }
    // 600 x 500: a date row of 20 pixels, no hour column, four hours of
    // N = (500 - 20 - 3) / 4 = 119.25 pixels.
    QImage hour(const Overrides& o, int width = 600, int height = 500) {
        auto base = kCommon;
        base.insert(base.end(), {{"DateRowHeight", "4"},
                                 {"HourColWidth", "0"},
                                 {"TotalDays", "5"},
                                 {"Date", kMonday},
                                 {"StartHour", "8"},
                                 {"TotalHours", "4"},
                                 {"MinuteInc", "30"},
                                 {"HeaderColor", ""},
                                 {"TextColor", ""},
                                 {"TextFont", "DejaVu Sans"},
                                 {"TextHeight", "3"},
                                 {"DateFormat", "w3-dd"},
                                 {"24HourFormat", "No"}});
        return draw(RenderHourCal, paramsWith(base, o), width, height);
    }

    // `text` in `font` and black drawn at (x, y) on a white canvas of the
    // image's size: the picture a grid must have drawn there.
    static QImage textAlone(const QImage& like, const FontSpec& font, Coord x, Coord y,
                            const QString& text) {
        QImage img(like.size(), QImage::Format_RGB32);
        img.fill(kWhite);
        RenderTarget t(&img);
        t.setFont(font);
        t.setTextColor(0);
        t.textOut(x, y, text);
        t.end();
        return img;
    }
    static int textWidth(const FontSpec& font, const QString& text) {
        QImage img(10, 10, QImage::Format_RGB32);
        RenderTarget t(&img);
        t.setFont(font);
        return t.textExtent(text).width;
    }
    static bool sameIn(const QImage& a, const QImage& b, const QRect& r) {
        return a.copy(r) == b.copy(r);
    }
    static FontSpec dejaVu(int height, int charWidth = 0) {
        FontSpec f;
        f.face = "DejaVu Sans";
        f.height = height;
        f.charWidth = charWidth;
        return f;
    }

    QString eventFile(const std::vector<TEventRec>& list) {
        const QString path = dir.filePath(QStringLiteral("e%1.ev2").arg(files++));
        EXPECT_TRUE(WriteEventFile(path, list, sink));
        return path;
    }
    static TEventRec event(const char* caption, const char* color, const char* start,
                           const char* stop, const char* startTime = "",
                           const char* stopTime = "") {
        TEventRec e = NewEvent();
        e.Event = caption;
        e.Color = color;
        e.StartDate = start;
        e.StopDate = stop;
        e.StartTime = startTime;
        e.StopTime = stopTime;
        e.Timed = *startTime ? "Yes" : "No";
        return e;
    }

    ImageCache images;
    QTemporaryDir dir;
    int files = 0;
};

// ---------------------------------------------------------------- WeekCal

TEST_F(GridTest, WeekColumnsRowsAndHeaderLines) {
    // 700 x 500 with a header row of 50 and a header column of 70: columns of
    // (700 - 70) / 7 = 90, rows of (500 - 50) / 5 = 90.
    const QImage img =
        week({{"HeaderHeight", "10"}, {"HeaderWidth", "10"}, {"LineColor", "0.0.0"}});
    for (int j = 0; j < 7; ++j) EXPECT_EQ(img.pixel(70 + 90 * j, 300), kBlack) << "column " << j;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(img.pixel(300, 50 + 90 * i), kBlack) << "row " << i;
    EXPECT_EQ(img.pixel(71, 300), kWhite);
    EXPECT_EQ(img.pixel(300, 51), kWhite);
    // Lines cross the headers.
    EXPECT_EQ(img.pixel(160, 10), kBlack);
    EXPECT_EQ(img.pixel(10, 140), kBlack);
    // Without headers there is no line at the first column or row.
    const QImage bare = week({{"LineColor", "0.0.0"}});
    EXPECT_EQ(bare.pixel(0, 250), kWhite);
    EXPECT_EQ(bare.pixel(100, 250), kBlack);
    EXPECT_EQ(bare.pixel(350, 0), kWhite);
    EXPECT_EQ(bare.pixel(350, 100), kBlack);
}

TEST_F(GridTest, WeekFillsAlternateByRowOrByMonth) {
    const QImage rows = week({{"FillColor1", "255.0.0"}, {"FillColor2", "0.255.0"}});
    const QRgb expected[] = {kRed, kGreen, kRed, kGreen, kRed};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows.pixel(50, 100 * i + 50), expected[i]) << "row " << i;
        EXPECT_EQ(rows.pixel(650, 100 * i + 50), expected[i]) << "row " << i;
    }
    // By month: 2 September 2024 onwards, October starts in row 4 (30
    // September is the Monday of row 5), in the middle of that row.
    const QImage months =
        week({{"FillColor1", "255.0.0"}, {"FillColor2", "0.255.0"}, {"FillByMonth", "Yes"}});
    EXPECT_EQ(months.pixel(50, 50), kRed);
    EXPECT_EQ(months.pixel(650, 350), kRed);    // 29 September, the last cell of row 4
    EXPECT_EQ(months.pixel(50, 450), kRed);     // 30 September
    EXPECT_EQ(months.pixel(150, 450), kGreen);  // 1 October
    // A fill colour of none leaves its cells white.
    const QImage half = week({{"FillColor1", ""}, {"FillColor2", "0.255.0"}});
    EXPECT_EQ(half.pixel(50, 50), kWhite);
    EXPECT_EQ(half.pixel(50, 150), kGreen);
}

TEST_F(GridTest, WeekDayTextsAndTheirDates) {
    // A cell of 100 x 100 (500 / 5): padding (100 - 0) div 20 = 5.
    const FontSpec font = dejaVu(20);  // 4 % of 500
    const DateNames names{this->names, 0};
    auto dateText = [&](const char* format, int y, int m, int d) {
        return FormatDate(format, EncodeDate(y, m, d), names);
    };
    struct Case {
        const char* name;
        Overrides overrides;
        int D, W;
        int row, column;
        QString text;
    };
    const Case cases[] = {
        {"the first cell names its month", {}, 7, 5, 0, 0, dateText("m3 dd", 2024, 9, 2)},
        {"later cells the day alone", {}, 7, 5, 0, 1, dateText("dd", 2024, 9, 3)},
        {"the first of a month names it, mid-row", {}, 7, 5, 4, 1, dateText("m3 dd", 2024, 10, 1)},
        {"five days a week: Monday of the next week",
         {{"DaysPerWeek", "5"}},
         5,
         5,
         1,
         0,
         dateText("dd", 2024, 9, 9)},
        {"ten days a row: the next row two weeks on",
         {{"DaysPerWeek", "10"}},
         10,
         5,
         1,
         0,
         dateText("dd", 2024, 9, 16)},
        {"one day a week: the same weekday",
         {{"DaysPerWeek", "1"}, {"Weeks", "4"}},
         1,
         4,
         3,
         0,
         dateText("dd", 2024, 9, 23)},
        {"skipped cells move the month name on",
         {{"SkipFirstDays", "2"}},
         7,
         5,
         0,
         2,
         dateText("m3 dd", 2024, 9, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Overrides o = c.overrides;
        o.push_back({"DayTextColor", "0.0.0"});
        const QImage img = week(o);
        const int cw = 700 / c.D, rh = 500 / c.W;
        const int cx = static_cast<int>(RoundHalfEven(c.column * 700.0 / c.D));
        const int ry = static_cast<int>(RoundHalfEven(c.row * 500.0 / c.W));
        const QRect cell(cx, ry, cw, rh);
        EXPECT_TRUE(sameIn(img, textAlone(img, font, cx + cw / 20, ry + rh / 20, c.text), cell))
            << c.text.toStdString();
    }
    // Skipped cells show nothing.
    const QImage skipped =
        week({{"DayTextColor", "0.0.0"}, {"SkipFirstDays", "2"}, {"SkipLastDays", "1"}});
    EXPECT_TRUE(anyInk(skipped, QRect(0, 0, 200, 100)).isEmpty());
    EXPECT_TRUE(anyInk(skipped, QRect(600, 400, 100, 100)).isEmpty());
    EXPECT_FALSE(anyInk(skipped, QRect(500, 400, 100, 100)).isEmpty());
    // Centred day texts.
    const QImage centred = week({{"DayTextColor", "0.0.0"}, {"DayCentered", "Yes"}});
    const QString second = dateText("dd", 2024, 9, 3);
    const int w = textWidth(font, second);
    EXPECT_TRUE(sameIn(centred, textAlone(centred, font, 100 + (100 - w) / 2, 40, second),
                       QRect(100, 0, 100, 100)));
}

TEST_F(GridTest, WeekHeadersWeekNumbersAndCorner) {
    // Header column of 70 and header row of 50: columns and rows of 90.
    const FontSpec font = dejaVu(20);
    const int xHeight = 20;  // the cell height of "x"
    const int ty = (50 - xHeight) / 2;
    const QImage both = week({{"HeaderHeight", "10"},
                              {"HeaderWidth", "10"},
                              {"HeaderTextColor", "0.0.0"},
                              {"WeekStart", "36"},
                              {"DowNameLength", "2"}});
    const int cornerWidth = textWidth(font, "Wk");
    EXPECT_TRUE(
        sameIn(both, textAlone(both, font, (70 - cornerWidth) / 2, ty, "Wk"), QRect(0, 0, 70, 50)));
    // Weekday names cut to two letters, centred on their columns.
    const int moWidth = textWidth(font, "Mo");
    EXPECT_TRUE(
        sameIn(both, textAlone(both, font, 70 + 45 - moWidth / 2, ty, "Mo"), QRect(70, 0, 90, 50)));
    // Week numbers count up from WeekStart, centred in their rows.
    const int w37 = textWidth(font, "37");
    EXPECT_TRUE(sameIn(both, textAlone(both, font, (70 - w37) / 2, 50 + 135 - 10, "37"),
                       QRect(0, 140, 70, 90)));

    // No header row: week numbers but no names and no corner text.
    const QImage column = week({{"HeaderWidth", "10"}, {"HeaderTextColor", "0.0.0"}});
    EXPECT_TRUE(anyInk(column, QRect(71, 0, 629, 500)).isEmpty());
    const int w1 = textWidth(font, "1");
    EXPECT_TRUE(
        sameIn(column, textAlone(column, font, (70 - w1) / 2, 50 - 10, "1"), QRect(0, 0, 70, 100)));
}

TEST_F(GridTest, WeekEventsBelowTheDayBandAndNotWhenCentred) {
    const QString file = eventFile({event("Party", "255.0.0", "2024-09-03", "2024-09-03")});
    const QByteArray files = file.toUtf8();
    // 3 September: row 0, column 1 (100..199); the band of the day text (20)
    // and the padding (5) are kept free above the lines.
    const QImage img = week({{"EventFiles", files.constData()}, {"EventAlign", "Top"}});
    const QRect red = inkBounds(img, img.rect(), kRed);
    ASSERT_FALSE(red.isEmpty());
    EXPECT_TRUE(QRect(105, 25, 90, 70).contains(red)) << red.x() << "," << red.y();
    const QImage centred = week({{"EventFiles", files.constData()}, {"DayCentered", "Yes"}});
    EXPECT_TRUE(inkBounds(centred, centred.rect(), kRed).isEmpty());
    EXPECT_TRUE(sink.messages.empty());
}

// ---------------------------------------------------------------- DayCal

TEST_F(GridTest, DayRowsAndLines) {
    struct Case {
        int days, height;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {7, 700, {100, 200, 300, 400, 500, 600}}, {3, 100, {33, 67}}, {1, 100, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        const QImage img =
            day({{"TotalDays", QByteArray::number(c.days).constData()}, {"LineColor", "0.0.0"}},
                700, c.height);
        std::vector<int> found;
        for (int y = 1; y < c.height; ++y)
            if (img.pixel(350, y) == kBlack) found.push_back(y);
        EXPECT_EQ(found, c.lines);
        EXPECT_EQ(img.pixel(0, c.height / 2), kWhite) << "no day column, no line at its edge";
    }
    // A day column of 70 gets its edge line.
    const QImage column = day({{"DayColWidth", "10"}, {"LineColor", "0.0.0"}});
    EXPECT_EQ(column.pixel(70, 50), kBlack);
    EXPECT_EQ(column.pixel(71, 50), kWhite);
}

TEST_F(GridTest, DayFillsAndDayColumn) {
    struct Case {
        const char* fill1;
        const char* fill2;
        std::vector<QRgb> rows;
    };
    const Case cases[] = {{"255.0.0", "0.255.0", {kRed, kGreen, kRed, kGreen}},
                          {"", "0.255.0", {kWhite, kGreen, kWhite, kGreen}},
                          {"255.0.0", "", {kRed, kWhite, kRed, kWhite}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fill1 << " / " << c.fill2);
        const QImage img = day({{"FillColor1", c.fill1},
                                {"FillColor2", c.fill2},
                                {"DayColWidth", "10"},
                                {"HeaderColor", "0.0.255"}});
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(img.pixel(400, 100 * static_cast<int>(i) + 50), c.rows[i]) << "row " << i;
            EXPECT_EQ(img.pixel(70, 100 * static_cast<int>(i) + 50), c.rows[i])
                << "fills start at the column edge";
            EXPECT_EQ(img.pixel(69, 100 * static_cast<int>(i) + 50), kBlue);
        }
    }
}

TEST_F(GridTest, DayDateLines) {
    // Rows of 100, a day column of 70; g1 = 28 (4 % of 700), g2 = 14: the
    // block starts (100 - 42) / 2 = 29 below the row top.
    const FontSpec first = dejaVu(28), second = dejaVu(14);
    const DateNames names{this->names, 0};
    const QString dd = FormatDate("dd", EncodeDate(2024, 9, 4), names);
    const QString w3 = FormatDate("w3", EncodeDate(2024, 9, 4), names);
    const QRect row2(0, 200, 70, 100);
    struct Case {
        const char* name;
        Overrides overrides;
        bool firstLine;
    };
    const Case cases[] = {
        {"both lines", {{"DayColor1", "0.0.0"}, {"DayColor2", "0.0.0"}}, true},
        {"second line still below the first's height",
         {{"DayFormat1", ""}, {"DayColor1", "0.0.0"}, {"DayColor2", "0.0.0"}},
         false},
        {"first line's colour none", {{"DayColor1", ""}, {"DayColor2", "0.0.0"}}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Overrides o = c.overrides;
        o.push_back({"DayColWidth", "10"});
        const QImage img = day(o);
        QImage expected =
            textAlone(img, second, (70 - textWidth(second, w3)) / 2, 200 + 28 + 29, w3);
        if (c.firstLine) {
            const QImage top = textAlone(img, first, (70 - textWidth(first, dd)) / 2, 200 + 29, dd);
            QPainter p(&expected);
            p.setCompositionMode(QPainter::CompositionMode_Darken);
            p.drawImage(0, 0, top);
        }
        EXPECT_TRUE(sameIn(img, expected, row2));
    }
    // No day column: no date texts.
    const QImage none = day({{"DayColor1", "0.0.0"}, {"DayColor2", "0.0.0"}});
    EXPECT_TRUE(anyInk(none, none.rect()).isEmpty());
}

TEST_F(GridTest, DayEventsAndIcons) {
    // A red picture 40 x 20 with a white bottom-left pixel as its transparent colour.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    picture.setPixel(0, 19, qRgb(255, 255, 255));
    const QString png = dir.filePath("icon.png");
    ASSERT_TRUE(picture.save(png));
    const QByteArray caption =
        QByteArray("A long caption wraps to the right edge of its box. ").repeated(4);
    TEventRec withIcon = event(caption.constData(), "0.0.255", "2024-09-03", "2024-09-03");
    withIcon.Image = png;
    const QString file =
        eventFile({withIcon, event(caption.constData(), "0.0.255", "2024-09-04", "2024-09-04")});
    const QByteArray files = file.toUtf8();
    // 700 x 700, day column 70, rows 100: padX = 630 div 20 = 31, padY = 5;
    // icon size s = 4 % of 700 = 28.
    struct Case {
        const char* icons;
        int right;  // the line box's right edge
    };
    const Case cases[] = {{"No", 700 - 31}, {"Yes", 700 - 31 - 28 - 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icons);
        const QImage img = day({{"EventFiles", files.constData()},
                                {"DayColWidth", "10"},
                                {"EventIcons", c.icons},
                                {"EventIconHeight", "4"},
                                {"EventHeight", "2"}});
        for (int row : {1, 2}) {
            const QRect blue = inkBounds(img, QRect(0, row * 100, 701, 100), kBlue);
            ASSERT_FALSE(blue.isEmpty());
            EXPECT_GE(blue.left(), 70 + 31);
            EXPECT_LT(blue.right(), c.right);
            EXPECT_GT(blue.right(), c.right - 60) << "lines wrap near the box's edge";
            EXPECT_GE(blue.top(), row * 100 + 5);
        }
        // The icon 28 x 14 at the top right of the row, its left edge at
        // 700 - 31 - 28, top 105; its transparent pixel shows the row.
        const QRect red = inkBounds(img, img.rect(), kRed);
        if (QLatin1String(c.icons) == QLatin1String("Yes")) {
            EXPECT_EQ(red, QRect(700 - 31 - 28, 105, 28, 14));
        } else {
            EXPECT_TRUE(red.isEmpty());
        }
    }
}

// ---------------------------------------------------------------- HourCal

TEST(HourCalLabels, TwelveAndTwentyFourHours) {
    const std::vector<std::tuple<int, const char*, const char*>> cases = {
        {0, "12 am", "00"},  {1, "1 am", "01"},  {11, "11 am", "11"},
        {12, "12 pm", "12"}, {13, "1 pm", "13"}, {23, "11 pm", "23"}};
    for (const auto& [hour, twelve, twentyFour] : cases) {
        EXPECT_EQ(HourCalLabel(hour, false), twelve);
        EXPECT_EQ(HourCalLabel(hour, true), twentyFour);
    }
}

TEST_F(GridTest, HourSeparatorsAndSlotFills) {
    // Separators at 20 + round(120.25 i): 140, 260 (240.5 to even), 381.
    const QImage lines = hour({{"LineColor", "0.0.0"}});
    std::vector<int> found;
    for (int y = 0; y <= 500; ++y)
        if (lines.pixel(300, y) == kBlack) found.push_back(y);
    EXPECT_EQ(found, (std::vector<int>{20, 140, 260, 381}));
    for (int d = 1; d < 5; ++d) EXPECT_EQ(lines.pixel(120 * d, 300), kBlack) << "day " << d;

    // Slot fills: top 20 + round(120.25 i + 59.625 j), each round(59.625) + 1
    // pixels high and overdrawn by the next.
    struct Case {
        const char* inc;
        std::vector<std::pair<int, QRgb>> probes;
    };
    const Case cases[] = {
        {"30",
         {{20, kRed},
          {79, kRed},
          {80, kGreen},
          {139, kGreen},
          {140, kRed},
          {200, kGreen},
          {260, kRed},
          {320, kGreen},
          {381, kRed},
          {441, kGreen}}},
        // Three slots an hour: the colours run on, hours start alternately.
        {"20", {{20, kRed}, {60, kGreen}, {100, kRed}, {140, kGreen}, {260, kRed}}},
        // No slots: whole hours alternate.
        {"0", {{20, kRed}, {139, kRed}, {140, kGreen}, {239, kGreen}, {260, kRed}}},
        // 45 minutes act as 30.
        {"45", {{79, kRed}, {80, kGreen}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inc);
        const QImage img =
            hour({{"MinuteInc", c.inc}, {"FillColor1", "255.0.0"}, {"FillColor2", "0.255.0"}});
        for (const auto& [y, color] : c.probes) EXPECT_EQ(img.pixel(300, y), color) << "y " << y;
        EXPECT_EQ(img.pixel(300, 19), kWhite) << "nothing filled in the date row";
    }
}

TEST_F(GridTest, HourRowsStopAtMidnight) {
    // StartHour 20 with ten hours shows four: 20 to 23.
    const QImage img = hour({{"StartHour", "20"}, {"TotalHours", "10"}, {"LineColor", "0.0.0"}});
    const QImage four = hour({{"StartHour", "8"}, {"TotalHours", "4"}, {"LineColor", "0.0.0"}});
    EXPECT_EQ(img, four);
    // Hours below 1 count as 1: no separators.
    const QImage one = hour({{"TotalHours", "-5"}, {"LineColor", "0.0.0"}});
    for (int y = 21; y < 500; ++y) ASSERT_EQ(one.pixel(300, y), kWhite) << y;
}

TEST_F(GridTest, HourLabelsAndSqueezing) {
    // An hour column of 120 (20 % of 600); labels of 15 pixels (3 %).
    const QImage img = hour({{"HourColWidth", "20"}, {"TextColor", "0.0.0"}, {"MinuteInc", "0"}});
    const FontSpec font = dejaVu(15);
    // "8 am" centred in the column and in the first hour row.
    const int w8 = textWidth(font, "8 am");
    const Coord top = 20 + RoundHalfEven((119.25 - 15) / 2);
    EXPECT_TRUE(
        sameIn(img, textAlone(img, font, (120 - w8) / 2, top, "8 am"), QRect(0, 21, 120, 118)));

    // Minute labels left-aligned at the column's edge less the width of
    // ":00 ", at the top of their slot.
    const QImage minutes =
        hour({{"HourColWidth", "20"}, {"TextColor", "0.0.0"}, {"MinuteInc", "30"}});
    const int w00 = textWidth(font, ":00 ");
    ASSERT_LT(w00, 120 / 4) << "not squeezed";
    EXPECT_TRUE(
        sameIn(minutes, textAlone(minutes, font, 120 - w00, 80, ":30"), QRect(91, 60, 29, 60)));

    // A narrow column squeezes the labels into it, where their natural
    // width would not fit.
    EXPECT_GT(textWidth(dejaVu(25), "12 pm"), 48);
    const QImage narrow = hour({{"HourColWidth", "8"},
                                {"TextColor", "0.0.0"},
                                {"TextHeight", "5"},
                                {"StartHour", "12"},
                                {"TotalHours", "1"},
                                {"MinuteInc", "0"}});
    const QRect hourInk = anyInk(narrow, QRect(0, 21, 600, 470));
    ASSERT_FALSE(hourInk.isEmpty());
    EXPECT_GE(hourInk.left(), 0);
    EXPECT_LT(hourInk.right(), 48);

    // Date labels wider than a column (120 - 1) are squeezed into it.
    const QImage dates = hour({{"TextColor", "0.0.0"},
                               {"TextHeight", "4"},
                               {"DateRowHeight", "8"},
                               {"DateFormat", "ww, mm dd, yy"}});
    for (int d = 0; d < 5; ++d) {
        const QRect ink = anyInk(dates, QRect(120 * d, 0, 120, 40));
        ASSERT_FALSE(ink.isEmpty()) << d;
        EXPECT_GE(ink.left(), 120 * d) << d;
        EXPECT_LE(ink.right(), 120 * d + 119) << d;
    }
}

TEST_F(GridTest, TimedEventsInTheirSlots) {
    // Monday 2 to Friday 6 September 2024, 8 am to 6 pm in half hours.
    TEventRec weekly =
        event("Standup", "255.0.0", "2024-09-02", "2024-12-31", "10:00am", "11:30am");
    weekly.Recur = "Yes";
    weekly.Every = "1";
    weekly.Interval = "Day";
    const QString file =
        eventFile({weekly, event("All day", "0.255.0", "2024-09-02", "2024-09-06"),
                   event("Trip", "0.0.255", "2024-09-03", "2024-09-05", "08:00am", "05:00pm")});
    const QByteArray files = file.toUtf8();
    // Ten hours: N = (500 - 20 - 9) / 10 = 47.1, slots round(23.55) = 24 high.
    const QImage img =
        hour({{"EventFiles", files.constData()}, {"TotalHours", "10"}, {"EventHeight", "2"}});
    auto slotTop = [](int i, int j) {
        return 20 + static_cast<int>(RoundHalfEven(48.1 * i + j * 23.55));
    };
    for (int d = 0; d < 5; ++d) {
        SCOPED_TRACE(d);
        const QRect column(120 * d, 0, 120, 501);
        // The daily event in the slot of its start, 10:00, with its times.
        const QRect red = inkBounds(img, column, kRed);
        ASSERT_FALSE(red.isEmpty());
        EXPECT_GE(red.top(), slotTop(2, 0));
        EXPECT_LE(red.bottom(), slotTop(2, 0) + 24);
        EXPECT_GT(red.width(), textWidth(dejaVu(10), "Standup")) << "the times come first";
        // Untimed events never show.
        EXPECT_TRUE(inkBounds(img, column, kGreen).isEmpty());
        // The trip: its first day at its start, its last day at its stop.
        const QRect blue = inkBounds(img, column, kBlue);
        if (d == 1) {
            ASSERT_FALSE(blue.isEmpty());
            EXPECT_GE(blue.top(), slotTop(0, 0));
            EXPECT_LE(blue.bottom(), slotTop(0, 0) + 24);
        } else if (d == 3) {
            ASSERT_FALSE(blue.isEmpty());
            EXPECT_GE(blue.top(), slotTop(9, 0));
            EXPECT_LE(blue.bottom(), slotTop(9, 0) + 24);
        } else {
            EXPECT_TRUE(blue.isEmpty());
        }
    }
    EXPECT_TRUE(sink.messages.empty());
}

// ---------------------------------------------------------------- bounds

// A count beyond what a page can show draws the largest grid there is, a
// count below one the smallest; a first day beyond the years 1 to 9999 moves
// to the first or last weeks there are (the week grid) or draws nothing (the
// day and hour grids). Each case draws exactly what the in-range values draw.
struct SameDrawing {
    const char* name;
    Overrides given;
    Overrides drawnAs;
};

// Each case's `given` values draw what its `drawnAs` values draw, which is
// not nothing.
template <typename Draw>
void ExpectSameDrawings(const std::vector<SameDrawing>& cases, Draw drawn) {
    for (const SameDrawing& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage expected = drawn(c.drawnAs);
        EXPECT_FALSE(anyInk(expected, expected.rect()).isEmpty());
        EXPECT_TRUE(drawn(c.given) == expected);
    }
}

TEST_F(GridTest, HugeWeekCountsDrawTheLargestGrid) {
    const QString file = eventFile({event("Party", "255.0.0", "2024-09-03", "2024-09-03")});
    const QByteArray files = file.toUtf8();
    const QByteArray firstDay = QByteArray::number(EncodeDate(1, 1, 1));
    const QByteArray lastDay = QByteArray::number(EncodeDate(9999, 12, 31));
    const std::vector<SameDrawing> cases = {
        // At most 1000 columns and 20,000 cells.
        {"huge counts",
         {{"Weeks", "1000000000"}, {"DaysPerWeek", "1000000000"}},
         {{"Weeks", "20"}, {"DaysPerWeek", "1000"}}},
        {"counts below one",
         {{"Weeks", "-3"}, {"DaysPerWeek", "0"}},
         {{"Weeks", "1"}, {"DaysPerWeek", "1"}}},
        {"a date past 9999",
         {{"Date", "1e300"}, {"DateOffset", "-2000000000"}},
         {{"Date", lastDay.constData()}}},
        {"an offset before year 1",
         {{"DateOffset", "-2000000000"}},
         {{"Date", firstDay.constData()}}},
    };
    ExpectSameDrawings(cases, [&](Overrides o) {
        o.insert(o.end(), {{"EventFiles", files.constData()},
                           {"LineColor", "0.0.0"},
                           {"DayTextColor", "0.0.0"},
                           {"FillColor1", "255.0.0"},
                           {"FillByMonth", "Yes"}});
        return week(o, 300, 200);
    });
    // One cell of one day: the fill covers the whole box.
    const QImage one =
        week({{"Weeks", "-3"}, {"DaysPerWeek", "0"}, {"FillColor1", "255.0.0"}}, 300, 200);
    EXPECT_EQ(inkBounds(one, one.rect(), kRed), QRect(0, 0, 300, 200));
    EXPECT_EQ(inkBounds(one, one.rect(), 0), QRect(0, 0, 300, 200));
}

TEST_F(GridTest, HugeDayCountsDrawTheLargestGrid) {
    const QString file = eventFile({event("Party", "255.0.0", "2024-09-03", "2024-09-03")});
    const QByteArray files = file.toUtf8();
    const Overrides colours = {{"EventFiles", files.constData()},
                               {"LineColor", "0.0.0"},
                               {"DayColWidth", "10"},
                               {"DayColor1", "0.0.0"},
                               {"FillColor1", "255.0.0"}};
    auto drawn = [&](Overrides o) {
        o.insert(o.end(), colours.begin(), colours.end());
        return day(o, 300, 200);
    };
    // At most 4000 rows.
    ExpectSameDrawings({{"huge day count", {{"TotalDays", "2000000000"}}, {{"TotalDays", "4000"}}}},
                       drawn);
    // Days beyond the years 1 to 9999 draw nothing.
    for (const Overrides& beyond :
         {Overrides{{"Date", "99999999"}}, Overrides{{"DateOffset", "-99999999"}},
          Overrides{{"TotalDays", "2000000000"}, {"Date", "3000000"}}}) {
        const QImage far = drawn(beyond);
        EXPECT_TRUE(anyInk(far, far.rect()).isEmpty());
    }
    // Rows taller than the page: the first row's fill covers the canvas
    // right of the day column and its edge.
    const QImage tall = drawn({{"Height", "1e12"}, {"TotalDays", "50"}});
    const QRect rest(31, 0, 270, 201);
    EXPECT_EQ(inkBounds(tall, rest, kRed), rest);
    EXPECT_EQ(inkBounds(tall, rest, 0), rest);
}

TEST_F(GridTest, HugeHourCountsDrawTheLargestGrid) {
    const QString file =
        eventFile({event("Party", "255.0.0", "2024-09-03", "2024-09-03", "10:00am")});
    const QByteArray files = file.toUtf8();
    const std::vector<SameDrawing> cases = {
        // At most 4000 day columns.
        {"huge day count",
         {{"TotalDays", "2000000000"}, {"MinuteInc", "1"}},
         {{"TotalDays", "4000"}, {"MinuteInc", "1"}}},
        // Hours from 0 to 23, slots of 0 to 30 minutes.
        {"hours and minutes out of range",
         {{"TotalHours", "1000000"}, {"MinuteInc", "-5"}, {"StartHour", "-7"}},
         {{"TotalHours", "24"}, {"MinuteInc", "0"}, {"StartHour", "0"}}},
    };
    auto drawn = [&](Overrides o) {
        o.insert(o.end(), {{"EventFiles", files.constData()},
                           {"LineColor", "0.0.0"},
                           {"HourColWidth", "10"},
                           {"TextColor", "0.0.0"},
                           {"FillColor1", "255.0.0"}});
        return hour(o, 300, 200);
    };
    ExpectSameDrawings(cases, drawn);
    // Days beyond the years 1 to 9999 draw nothing.
    const QImage far = drawn({{"Date", "-1e9"}});
    EXPECT_TRUE(anyInk(far, far.rect()).isEmpty());
    // A date row taller than a box of negative height leaves no slot to fill.
    const QImage flat = drawn({{"Height", "-50"}, {"DateRowHeight", "1e9"}});
    EXPECT_TRUE(inkBounds(flat, flat.rect(), kRed).isEmpty());
}

}  // namespace
