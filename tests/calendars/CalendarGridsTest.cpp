// Month and year grids, and the event display they share: geometry probed
// pixel by pixel on a white canvas.
#include <QImage>
#include <QTemporaryDir>

#include "ScriptFixture.h"
#include "events/EventFile.h"
#include "render/CalendarEvents.h"
#include "render/CalendarRenderers.h"
#include "render/ImageCache.h"
#include "render/RenderTarget.h"
#include "render/Renderers.h"

using namespace dw;
using dw::test::ScriptFixture;

namespace {

constexpr QRgb kWhite = 0xffffffffu;

QRgb rgb(ColorValue c) {
    return qRgb(ColorRed(c), ColorGreen(c), ColorBlue(c));
}

// Pixels inside a rectangle that are nearer to `color` than to white and to
// black (text is antialiased, so its pixels are mixtures with the background).
int countIn(const QImage& img, const QRect& r, QRgb color) {
    auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    };
    int n = 0;
    for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
            if (distance(img.pixel(x, y), color) < distance(img.pixel(x, y), kWhite) &&
                distance(img.pixel(x, y), color) < distance(img.pixel(x, y), qRgb(0, 0, 0)))
                ++n;
    return n;
}

// Pixels other than white inside a rectangle.
int inkIn(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
            if (img.pixel(x, y) != kWhite) ++n;
    return n;
}

using Overrides = std::vector<std::pair<const char*, const char*>>;

// A MonthCal over the whole 701 x 601 area: columns 100 wide, no header, all
// colours off unless a test switches them on.
QStringList monthParams(const Overrides& overrides) {
    std::vector<std::pair<QString, QString>> p = {{"Enabled", "Yes"},
                                                  {"Left", "0"},
                                                  {"Top", "0"},
                                                  {"Width", "100"},
                                                  {"Height", "100"},
                                                  {"Origin", "Top Left"},
                                                  {"HeaderHeight", "0"},
                                                  {"Year", "2024"},
                                                  {"Month", "9"},
                                                  {"MonthOffset", "0"},
                                                  {"LineWidth", "0"},
                                                  {"LineColor", ""},
                                                  {"FrameColor", ""},
                                                  {"FrameWidth", "0"},
                                                  {"FillColor", ""},
                                                  {"HeaderFillColor", ""},
                                                  {"HeaderLineColor", ""},
                                                  {"HeaderFrameColor", ""},
                                                  {"TextFont", "DejaVu Sans"},
                                                  {"TextHeight", "3"},
                                                  {"CellOrigin", "Top Left"},
                                                  {"SunColor", ""},
                                                  {"MonColor", ""},
                                                  {"TueColor", ""},
                                                  {"WedColor", ""},
                                                  {"ThuColor", ""},
                                                  {"FriColor", ""},
                                                  {"SatColor", ""},
                                                  {"PreDayColor", ""},
                                                  {"PostDayColor", ""},
                                                  {"PreMonthColor", ""},
                                                  {"PostMonthColor", ""},
                                                  {"MiniMonthFont", "DejaVu Sans"},
                                                  {"EventFiles", ""},
                                                  {"DoyColor", ""},
                                                  {"ShadowColor", ""},
                                                  {"Force6Rows", "No"},
                                                  {"EventFont", "DejaVu Sans"},
                                                  {"EventHeight", "2"},
                                                  {"EventColor", "0.0.0"},
                                                  {"EventWrap", "Yes"},
                                                  {"EventAlign", "Top"},
                                                  {"EventIcons", "No"},
                                                  {"DowTextHeight", "2"}};
    for (const auto& [name, value] : overrides) {
        bool replaced = false;
        for (auto& [n, v] : p)
            if (n == QLatin1String(name)) v = QString::fromUtf8(value), replaced = true;
        if (!replaced) p.emplace_back(QString::fromUtf8(name), QString::fromUtf8(value));
    }
    QStringList lines;
    for (const auto& [n, v] : p) lines << n + "=" + v;
    return lines;
}

class Grids : public ScriptFixture {
  protected:
    Grids() { settings.weekstart = 0; }

    QImage drawMonth(const Overrides& overrides, int width = 701, int height = 601) {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(kWhite);
        RenderTarget target(&img);
        ScriptRun run = runWith(monthParams(overrides));
        RenderMonthCal(run, target, DrawingArea{0, 0, width, height}, images);
        target.end();
        return img;
    }

    // Which cells (1-based) hold ink, for a 100 x rh grid, away from the lines.
    std::vector<int> inkedCells(const QImage& img, int rows, int rh) {
        std::vector<int> cells;
        for (int k = 1; k <= rows * 7; ++k) {
            const QRect r(((k - 1) % 7) * 100 + 2, ((k - 1) / 7) * rh + 2, 96, rh - 4);
            if (inkIn(img, r) > 0) cells.push_back(k);
        }
        return cells;
    }

    ImageCache images;
};

}  // namespace

TEST_F(Grids, MonthRowsAndLines) {
    struct Case {
        int year, month;
        const char* force6;
        int rows;
    };
    const Case cases[] = {
        {2024, 9, "No", 5},  // starts on Sunday, 30 days
        {2024, 3, "No", 6},  // starts on Friday (lead 5), 31 days
        {2024, 8, "No", 5},  // lead 4 and 31 days fill 35 cells exactly
        {2015, 2, "No", 5},  // lead 0 and 28 days: never four rows
        {2015, 2, "Yes", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " force6 " << c.force6);
        const QImage img = drawMonth({{"Year", QByteArray::number(c.year).constData()},
                                      {"Month", QByteArray::number(c.month).constData()},
                                      {"Force6Rows", c.force6},
                                      {"LineColor", "0.0.0"}});
        const int rh = 600 / c.rows;
        // Vertical lines at every multiple of the column width.
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(img.pixel(i * 100, 50), qRgb(0, 0, 0)) << "column line " << i;
            EXPECT_EQ(img.pixel(i * 100 + 1, 50), kWhite);
        }
        // Horizontal lines between the rows, none below the last.
        for (int i = 1; i < c.rows; ++i)
            EXPECT_EQ(img.pixel(50, i * rh), qRgb(0, 0, 0)) << "row line " << i;
        EXPECT_EQ(img.pixel(50, c.rows * rh), kWhite);
        EXPECT_EQ(img.pixel(50, c.rows * rh - 1), kWhite);
    }
}

TEST_F(Grids, MiniMonthCells) {
    struct Case {
        const char* name;
        int month;
        const char* pre;
        const char* post;
        std::vector<int> cells;
    };
    const Case cases[] = {
        {"lead 0: previous month next to last, next month last", 9, "0.0.0", "0.0.0", {34, 35}},
        {"lead 0 without the next month: previous month in the last cell", 9, "0.0.0", "", {35}},
        {"lead 0 without the previous month", 9, "", "0.0.0", {35}},
        {"a full grid: cells 1 and 2", 8, "0.0.0", "0.0.0", {1, 2}},
        {"a full grid without the previous month: cell 1", 8, "", "0.0.0", {1}},
        {"lead 5: first and last cell", 3, "0.0.0", "0.0.0", {1, 42}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = drawMonth({{"Month", QByteArray::number(c.month).constData()},
                                      {"PreMonthColor", c.pre},
                                      {"PostMonthColor", c.post}});
        const int rows = c.month == 3 ? 6 : 5;
        EXPECT_EQ(inkedCells(img, rows, 600 / rows), c.cells);
    }
}

TEST_F(Grids, LeadingAndTrailingDays) {
    // March 2024 begins on a Friday: five leading cells of February, and six
    // trailing cells of April after the 31st.
    const ColorValue red = RGBColor(255, 0, 0), blue = RGBColor(0, 0, 255);
    const QImage img =
        drawMonth({{"Month", "3"}, {"PreDayColor", "255.0.0"}, {"PostDayColor", "0.0.255"}});
    for (int k = 1; k <= 42; ++k) {
        const QRect cell(((k - 1) % 7) * 100 + 1, ((k - 1) / 7) * 100 + 1, 98, 98);
        SCOPED_TRACE(k);
        EXPECT_EQ(countIn(img, cell, rgb(red)) > 0, k <= 5);
        EXPECT_EQ(countIn(img, cell, rgb(blue)) > 0, k >= 37);
    }
    // A mini calendar takes the first leading cell instead of its number.
    const QImage withMini =
        drawMonth({{"Month", "3"}, {"PreDayColor", "255.0.0"}, {"PreMonthColor", "0.0.0"}});
    EXPECT_EQ(countIn(withMini, QRect(1, 1, 98, 98), rgb(red)), 0);
    EXPECT_GT(countIn(withMini, QRect(101, 1, 98, 98), rgb(red)), 0);
}

TEST_F(Grids, DayNumberPlacementFollowsCellOrigin) {
    // One weekday colour on: Sundays of September 2024 (cells 1, 8, ...).
    struct Case {
        const char* origin;
        bool right;   // ink in the right half of the cell
        bool bottom;  // ink in the bottom half
    };
    const Case cases[] = {{"Top Left", false, false},
                          {"Top Right", true, false},
                          {"Bottom Left", false, true},
                          {"Bottom Right", true, true},
                          {"top left", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origin);
        const QImage img = drawMonth({{"SunColor", "0.0.0"}, {"CellOrigin", c.origin}});
        const QRect ink = [&] {
            QRect r;
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 100; ++x)
                    if (img.pixel(x, y) != kWhite) r = r.united(QRect(x, y, 1, 1));
            return r;
        }();
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(ink.center().x() > 50, c.right);
        EXPECT_EQ(ink.center().y() > 60, c.bottom);
        if (QLatin1String(c.origin) == QLatin1String("top left")) {
            // An unknown origin puts the number on the cell corner, without padding.
            EXPECT_LE(ink.left(), 3);
        } else if (!c.right) {
            EXPECT_GE(ink.left(), 5);  // padding (100 - 1) div 20 = 4
        }
    }
}

TEST_F(Grids, EventsInCells) {
    QTemporaryDir dir;
    TEventRec party = NewEvent();
    party.Event = "Party";
    party.Color = "255.0.0";
    party.StartDate = "2024-09-10";
    party.StopDate = "2024-09-10";
    const QString file = dir.filePath("e.ev2");
    ASSERT_TRUE(WriteEventFile(file, {party}, sink));
    const QByteArray files = file.toUtf8();
    const QRgb red = rgb(RGBColor(255, 0, 0));
    // 10 September 2024 is cell 10 (row 2, column 3).
    const QRect cell10(201, 121, 98, 118);

    const QImage shown = drawMonth({{"EventFiles", files.constData()}});
    EXPECT_GT(countIn(shown, cell10, red), 0);
    EXPECT_EQ(countIn(shown, QRect(0, 0, 701, 601), red), countIn(shown, cell10, red));

    // Centred day numbers leave no room for events.
    const QImage centred = drawMonth({{"EventFiles", files.constData()}, {"CellOrigin", "Center"}});
    EXPECT_EQ(countIn(centred, cell10, red), 0);

    // The day number takes the first event's colour.
    const QImage coloured = drawMonth({{"EventFiles", files.constData()},
                                       {"UseEventColor", "Yes"},
                                       {"TueColor", "0.0.255"},
                                       {"EventColor", ""},
                                       {"EventFiles", files.constData()}});
    EXPECT_GT(countIn(coloured, cell10, red), 0);
    EXPECT_GT(countIn(coloured, QRect(201, 1, 98, 118), rgb(RGBColor(0, 0, 255))),
              0);  // 3 September
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(Grids, InvalidMonthFallsBackToThePageDate) {
    // Month 13 of 2020 shows the page date's month: September 2018 starts on a
    // Saturday, so its first day number sits in the seventh cell.
    const QImage img = drawMonth({{"Year", "2020"}, {"Month", "13"}, {"SatColor", "0.0.0"}});
    EXPECT_GT(inkIn(img, QRect(601, 1, 98, 98)), 0);
    EXPECT_EQ(inkIn(img, QRect(1, 1, 98, 98)), 0);
    // An offset beyond the years a date can hold draws nothing.
    const QImage far =
        drawMonth({{"MonthOffset", "2000000000"}, {"SatColor", "0.0.0"}, {"LineColor", "0.0.0"}});
    EXPECT_EQ(inkIn(far, far.rect()), 0);
}

TEST_F(Grids, YearBlocksFollowTheGrouping) {
    // Blocks 100 x 100 pixels on a 1001 x 1001 area: three months in a row,
    // then the next group 100 pixels lower.
    QImage img(1001, 1001, QImage::Format_RGB32);
    img.fill(kWhite);
    RenderTarget target(&img);
    ScriptRun run =
        runWith({"Enabled=Yes",    "StartLeft=0",       "StartTop=0",      "MonthOrigin=Top Left",
                 "MonthWidth=10",  "MonthHeight=10",    "MonthHorzInc=10", "MonthVertInc=0",
                 "GroupHorzInc=0", "GroupVertInc=10",   "GroupCount=3",    "Year=1500",
                 "YearOffset=0",   "FillColor=0.255.0", "FrameColor=",     "FrameWidth=0",
                 "ShadowColor=",   "Font=DejaVu Sans",  "MonthColor=",     "DowColor=",
                 "SunColor=",      "MonColor=",         "TueColor=",       "WedColor=",
                 "ThuColor=",      "FriColor=",         "SatColor=",       "EventFiles=",
                 "EventColor="});
    RenderYearCal(run, target, DrawingArea{0, 0, 1001, 1001});
    target.end();
    const QRgb green = qRgb(0, 255, 0);
    for (int m = 0; m < 12; ++m) {
        const int bx = (m % 3) * 100, by = (m / 3) * 100;
        SCOPED_TRACE(m + 1);
        EXPECT_EQ(img.pixel(bx + 50, by + 50), green);
        // A block without outline covers one pixel less: 0..98.
        EXPECT_EQ(img.pixel(bx + 98, by + 98), green);
    }
    EXPECT_EQ(img.pixel(350, 50), kWhite);  // no fourth month in a row
    EXPECT_EQ(img.pixel(50, 450), kWhite);  // no fifth group

    // GroupCount 0 acts as 1: every month starts a new group one step lower.
    QImage column(1001, 1501, QImage::Format_RGB32);
    column.fill(kWhite);
    RenderTarget t2(&column);
    ScriptRun run2 = runWith({"Enabled=Yes", "StartLeft=0", "StartTop=0", "MonthWidth=10",
                              "MonthHeight=6", "MonthHorzInc=50", "GroupVertInc=6", "GroupCount=0",
                              "FillColor=0.255.0", "FrameColor=", "Year=2024"});
    RenderYearCal(run2, t2, DrawingArea{0, 0, 1001, 1501});
    t2.end();
    for (int m = 0; m < 12; ++m) EXPECT_EQ(column.pixel(50, m * 90 + 40), green) << m + 1;
    EXPECT_EQ(column.pixel(550, 40), kWhite);
}

TEST(CalendarEvents, LineColoursAndTexts) {
    TEventRec e = NewEvent();
    struct Case {
        const char* own;
        const char* component;
        bool override;
        const char* expected;
    };
    const Case cases[] = {
        {"255.0.0", "0.0.0", false, "255.0.0"},  {" 255.0.0 ", "0.0.0", false, "255.0.0"},
        {"", "0.0.255", false, "0.0.255"},       {"", "", false, ""},
        {"255.0.0", "0.0.255", true, "0.0.255"}, {"255.0.0", "", true, ""}};
    for (const auto& c : cases) {
        e.Color = c.own;
        EXPECT_EQ(EventLineColor(e, c.component, c.override), c.expected)
            << c.own << " / " << c.component;
    }
    EXPECT_EQ(EventLineText({"Party", ""}), "Party");
    EXPECT_EQ(EventLineText({"Party", "08:00am-"}), "08:00am-  Party");

    QImage wide(64, 32, QImage::Format_RGB32), tall(32, 64, QImage::Format_RGB32),
        square(40, 40, QImage::Format_RGB32);
    EXPECT_EQ(EventIconSize(wide, 20).width, 20);
    EXPECT_EQ(EventIconSize(wide, 20).height, 10);
    EXPECT_EQ(EventIconSize(tall, 20).width, 10);
    EXPECT_EQ(EventIconSize(tall, 20).height, 20);
    EXPECT_EQ(EventIconSize(square, 20).width, 20);
    EXPECT_EQ(EventIconSize(square, 20).height, 20);
}

TEST(CalendarEvents, HourSlots) {
    TEventRec e = NewEvent();
    e.Timed = "Yes";
    e.StartTime = "08:30am";
    e.StopTime = "05:00pm";
    struct Case {
        const char* time;
        int start, end;
        bool in;
    };
    const Case cases[] = {
        {"08:30am-05:00pm", 480, 540, true},   // start time in 08:00-09:00
        {"08:30am-05:00pm", 510, 525, true},   // the slot's start minute is inside
        {"08:30am-05:00pm", 495, 510, false},  // the end minute is not
        {"08:30am-", 480, 540, true},          // first day of a multi-day event
        {"-05:00pm", 1020, 1080, true},        // last day: the stop time decides
        {"-05:00pm", 480, 540, false},
        {"", 480, 540, false},  // a day in between has no time text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " " << c.start);
        EXPECT_EQ(EventInHourSlot(e, {"Meeting", c.time}, "0.0.0", c.start, c.end), c.in);
    }
    EXPECT_FALSE(EventInHourSlot(e, {"Meeting", "08:30am"}, "", 480, 540));  // no line colour
    e.Timed = "No";
    EXPECT_FALSE(EventInHourSlot(e, {"Meeting", "08:30am"}, "0.0.0", 480, 540));
}

TEST_F(Grids, EventLinesAlignAndDropWhatDoesNotFit) {
    std::vector<TEventRec> list(6, NewEvent());
    std::vector<const TEventRec*> pointers;
    for (int i = 0; i < 6; ++i) {
        list[i].Event = QStringLiteral("Event %1").arg(i + 1);
        list[i].StartDate = list[i].StopDate = "2024-09-10";
        pointers.push_back(&list[i]);
    }
    EventLineStyle style;
    style.componentColor = "0.0.0";
    style.font.face = "DejaVu Sans";
    style.font.height = 20;
    style.wrap = false;
    struct Case {
        const char* align;
        int boxHeight;
        int firstInkBelow;  // the first line starts at or below this row
        int lastInkAbove;   // and nothing is drawn at or below this row
    };
    const Case cases[] = {
        {"Top", 200, 0, 130},      // six lines from the top: 120 pixels
        {"Bottom", 200, 80, 200},  // they end at the bottom
        {"Middle", 200, 40, 170},  // centred: start at (200 - 120) / 2
        {"Bottom", 50, 0, 50},     // too many: start at the top, keep two
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.align << " " << c.boxHeight);
        QImage img(300, 250, QImage::Format_RGB32);
        img.fill(kWhite);
        RenderTarget target(&img);
        style.align = c.align;
        DrawDayEventLines(target, pointers, EncodeDate(2024, 9, 10), style, 0, 0, 300, c.boxHeight);
        target.end();
        QRect ink;
        for (int y = 0; y < 250; ++y)
            for (int x = 0; x < 300; ++x)
                if (img.pixel(x, y) != kWhite) ink = ink.united(QRect(x, y, 1, 1));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.top(), c.firstInkBelow);
        EXPECT_LT(ink.bottom(), c.lastInkAbove);
    }
}
