/*
 * Tests the script Function item by running one item at a time and reading back the variable it
 * writes. Each call builds a fresh parameter list, wraps it in a ScriptRun from the fixture and
 * runs ExecuteFunction on it. The result always lands in local R, which is reset to a sentinel
 * first, so "unchanged" means the item wrote nothing. A table covers the date, number and string
 * functions. Separate tests cover disabled items, result names that don't match, and the event
 * functions that load an event file and read from it.
 */
#include <QTemporaryDir>

#include "ScriptFixture.h"
#include "events/EventFile.h"
#include "events/EventRecord.h"

using namespace dw;
using dw::test::ScriptFixture;

namespace {

// One table row: the function name, its named arguments in order, and the text R must hold
// afterwards.
struct FunctionCase {
    const char* function;
    std::vector<std::pair<const char*, const char*>> args;
    const char* expected;
};

}  // namespace

// R must be the first local added, because call reads the answer back through locals[0].
class Functions : public ScriptFixture {
  protected:
    void SetUp() override {
        local("R", "unchanged");
        local("Counter", "0");
        // Variables start at their defaults; the functions read and write the current values.
        for (auto& l : locals) l.varcurrent = l.vardefault;
    }
    // Runs one Function item whose result goes to [R]; answers R.
    QString call(const QString& function,
                 const std::vector<std::pair<const char*, const char*>>& args,
                 const char* enabled = "Yes", const char* result = "[R]") {
        // Resetting R before each call keeps one row's result from leaking into the next.
        locals[0].varcurrent = "unchanged";
        // Parameters are plain Name=Value texts, in the order an item in a design would hold them.
        QStringList params{"Name=" + function, QString("Result=") + result};
        for (const auto& [name, value] : args)
            params << QString::fromUtf8(name) + "=" + QString::fromUtf8(value);
        // Enabled goes last, after the arguments; passing "No" shows that a disabled item has no
        // effect.
        params << QString("Enabled=") + enabled;
        ScriptRun run = runWith(params);
        ExecuteFunction(run);
        return locals[0].varcurrent;
    }
};

TEST_F(Functions, Table) {
    // Rows whose arguments are out of range show the fallback rules. An invalid or missing
    // DateCreate gives the page's date, 43350. A text that is no number formats as 1899-12-30. A
    // fractional date is cut to its day, so 43350.9 formats as day 07, not 08. An unknown
    // increment type such as Fortnight leaves the date alone. Adding a month to 43496 gives 43524,
    // which is 28 days later, so the day is held at the month's end. Dates ending in .5 round to
    // the even day. A huge year count gives a fixed upper result instead of wrapping.
    const FunctionCase cases[] = {
        {"Assign", {{"Source", "[$current_month_name]"}}, "September"},
        {"Assign", {{"Source", "plain text"}}, "plain text"},
        {"DateCreate", {{"Year", "2019"}, {"Month", "1"}, {"Day", "31"}}, "43496"},
        {"DateCreate",
         {{"Year", "2018"}, {"Month", "2"}, {"Day", "30"}},
         "43350"},  // the page's date
        {"DateCreate", {{"Year", "2018"}, {"Month", "13"}, {"Day", "1"}}, "43350"},
        {"DateCreate", {{"Year", "0"}, {"Month", "1"}, {"Day", "1"}}, "43350"},
        {"DateCreate", {}, "43350"},
        {"DateFormat", {{"Date", "[$current_date]"}, {"Format", "ww"}}, "Friday"},
        {"DateFormat", {{"Date", "abc"}, {"Format", "yy-n2-d2"}}, "1899-12-30"},
        {"DateFormat", {{"Date", "43350.9"}, {"Format", "d2"}}, "07"},
        {"DateFormat", {{"Date", "1e300"}, {"Format", "yy"}}, "9999"},
        {"DateIncrement", {{"Date", "43496"}, {"Increment", "1"}, {"Type", "Month"}}, "43524"},
        {"DateIncrement", {{"Date", "43496"}, {"Increment", "-1"}, {"Type", "Week"}}, "43489"},
        {"DateIncrement", {{"Date", "43496"}, {"Increment", "10"}, {"Type", "Day"}}, "43506"},
        {"DateIncrement", {{"Date", "43496"}, {"Increment", "1"}, {"Type", "Year"}}, "43861"},
        {"DateIncrement", {{"Date", "43496"}, {"Increment", "1"}, {"Type", "Fortnight"}}, "43496"},
        {"DateIncrement",
         {{"Date", "43890"}, {"Increment", "-12"}, {"Type", "Month"}},
         "43524"},  // 29 Feb 2020
        {"DateIncrement",
         {{"Date", "43496.5"}, {"Increment", "0"}, {"Type", "Day"}},
         "43496"},  // halves to even
        {"DateIncrement", {{"Date", "43497.5"}, {"Increment", "0"}, {"Type", "Day"}}, "43498"},
        {"DateIncrement",
         {{"Date", "43496"}, {"Increment", "2147483647"}, {"Type", "Year"}},
         "2958465"},
        {"DateMonthDays", {{"Year", "2020"}, {"Month", "2"}}, "29"},
        {"DateMonthDays", {{"Year", "1900"}, {"Month", "2"}}, "28"},
        {"DateMonthDays", {{"Year", "2020"}, {"Month", "13"}}, "0"},
        {"DateYearDays", {{"Year", "2000"}}, "366"},
        {"DateYearDays", {{"Year", "1900"}}, "365"},
        {"NumAdd", {{"Number1", "0.1"}, {"Number2", "0.2"}}, "0.3"},
        {"NumAdd", {{"Number1", "x"}, {"Number2", "2"}}, "2"},
        {"NumSubtract", {{"Number1", "5"}, {"Number2", "7.5"}}, "-2.5"},
        {"NumMultiply", {{"Number1", "1.5"}, {"Number2", "4"}}, "6"},
        {"NumDivide", {{"Number1", "1"}, {"Number2", "3"}}, "0.333333333333333"},
        {"NumDivide", {{"Number1", "1"}, {"Number2", "0"}}, "0"},
        {"NumModulo", {{"Number1", "-7"}, {"Number2", "3"}}, "-1"},
        {"NumModulo", {{"Number1", "7"}, {"Number2", "-3"}}, "1"},
        {"NumModulo", {{"Number1", "7"}, {"Number2", "0"}}, "0"},
        {"NumModulo", {{"Number1", "-1e300"}, {"Number2", "-1"}}, "0"},
        {"NumRound", {{"Number", "7.25"}, {"Digits", "1"}}, "7.3"},
        {"NumRound", {{"Number", "7.25"}, {"Digits", "-1"}}, "7"},
        {"NumRound", {{"Number", "2.5"}, {"Digits", "0"}}, "3"},
        {"NumRound", {{"Number", "-2.5"}, {"Digits", "0"}}, "-3"},
        {"NumRound", {{"Number", "1.005"}, {"Digits", "2"}}, "1.01"},
        {"NumRound", {{"Number", "3"}, {"Digits", "2"}}, "3.00"},
        {"NumRound", {{"Number", "9.996"}, {"Digits", "2"}}, "10.00"},
        {"NumRound", {{"Number", "0.0004"}, {"Digits", "3"}}, "0.000"},
        {"NumRound", {{"Number", "-0.0004"}, {"Digits", "3"}}, "0.000"},
        {"NumRound", {{"Number", "1234567.891"}, {"Digits", "1"}}, "1234567.9"},
        {"NumRound", {{"Number", "0.00015"}, {"Digits", "4"}}, "0.0002"},
        {"StrAppend", {{"String1", "Sept"}, {"String2", "ember"}}, "September"},
        {"StrCapital", {{"String", "\xC3\xA9t\xC3\xA9 days"}}, "\xC3\x89t\xC3\xA9 days"},
        {"StrCapital", {{"String", ""}}, ""},
        {"StrCopy", {{"String", "Calendar"}, {"Start", "0"}, {"Length", "3"}}, "Cal"},
        {"StrCopy", {{"String", "Calendar"}, {"Start", "5"}, {"Length", "100"}}, "ndar"},
        {"StrCopy", {{"String", "Calendar"}, {"Start", "9"}, {"Length", "1"}}, ""},
        {"StrCopy", {{"String", "Calendar"}, {"Start", "2"}, {"Length", "-1"}}, ""},
        {"StrDelete", {{"String", "Calendar"}, {"Start", "0"}, {"Length", "3"}}, "Calendar"},
        {"StrDelete", {{"String", "Calendar"}, {"Start", "4"}, {"Length", "2"}}, "Caldar"},
        {"StrDelete", {{"String", "Calendar"}, {"Start", "4"}, {"Length", "99"}}, "Cal"},
        {"StrDelete", {{"String", "Calendar"}, {"Start", "9"}, {"Length", "1"}}, "Calendar"},
        {"StrDelete", {{"String", "Calendar"}, {"Start", "1"}, {"Length", "0"}}, "Calendar"},
        {"StrInsert", {{"Source", "XY"}, {"Target", "abc"}, {"Start", "2"}}, "aXYbc"},
        {"StrInsert", {{"Source", "XY"}, {"Target", "abc"}, {"Start", "-5"}}, "XYabc"},
        {"StrInsert", {{"Source", "XY"}, {"Target", "abc"}, {"Start", "4"}}, "abcXY"},
        {"StrInsert", {{"Source", "XY"}, {"Target", "abc"}, {"Start", "99"}}, "abcXY"},
        {"StrLength", {{"String", "\xF0\x9F\x98\x80x"}}, "3"},  // UTF-16 code units
        {"StrLower", {{"String", "\xC3\x84pfel ABC"}}, "\xC3\xA4pfel abc"},
        {"StrUpper", {{"String", "\xC3\xA4pfel abc"}}, "\xC3\x84PFEL ABC"},
        {"StrPosition", {{"String", "Calendar"}, {"Match", "end"}}, "4"},
        {"StrPosition", {{"String", "Calendar"}, {"Match", "End"}}, "0"},
        {"StrPosition", {{"String", "Calendar"}, {"Match", ""}}, "0"},
        {"NoSuchFunction", {{"Source", "x"}}, "unchanged"},
        {"assign", {{"Source", "x"}}, "unchanged"},
    };
    // More rules from the rows above. A text that is no number counts as 0, and dividing by zero
    // or taking a modulo by zero gives 0. A modulo takes the sign of Number1. NumRound rounds
    // halves away from zero, pads with zeros up to Digits, and prints a rounded negative zero
    // without a sign. String positions count from 1: Start 5 in Calendar begins at "n", and Start
    // 0 in StrDelete deletes nothing. StrInsert clamps Start to the ends of the text. StrPosition
    // is case-sensitive and gives 0 when there is no match. Function names are case-sensitive, so
    // "assign" runs nothing.
    for (const auto& c : cases) {
        // The function name is added to the failure trace, because several rows share the same
        // arguments.
        SCOPED_TRACE(c.function);
        EXPECT_EQ(call(c.function, c.args), QString::fromUtf8(c.expected));
    }
}

// Items that are disabled, or whose Result names no variable exactly as written, leave every
// variable as it was and report nothing to the sink.
TEST_F(Functions, DisabledOrMisdirectedResultsChangeNothing) {
    EXPECT_EQ(call("Assign", {{"Source", "x"}}, "No"), "unchanged");
    call("Assign", {{"Source", "x"}}, "Yes", "[counter]");
    EXPECT_EQ(localValue("Counter"), "0");  // assignment names match exactly
    // A Result without brackets is not treated as a variable reference.
    call("Assign", {{"Source", "x"}}, "Yes", "Counter");
    EXPECT_EQ(localValue("Counter"), "0");
    call("Assign", {{"Source", "7"}}, "Yes", "[Counter]");
    EXPECT_EQ(localValue("Counter"), "7");
    EXPECT_TRUE(sink.messages.empty());
}

// Writes a small event file with a one-off party and a yearly, timed birthday on the page's date.
// It then loads the file through EventLoad and reads it back with EventCount and EventExtract.
TEST_F(Functions, EventFunctions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TEventRec party = NewEvent();
    party.Event = "Party";
    party.StartDate = "2018-09-07";
    party.StopDate = "2018-09-07";
    party.Image = "/pictures/balloon.png";
    TEventRec birthday = NewEvent();
    birthday.Event = "Ann's $ birthday";
    birthday.StartDate = "2000-09-07";
    birthday.Recur = "Yes";
    birthday.Every = "1";
    birthday.Interval = "Year";
    birthday.Month = "September";
    birthday.Day = "7";
    birthday.Offset = "0";
    birthday.Timed = "Yes";
    birthday.StartTime = "07:30pm";
    birthday.StopTime = "09:00pm";
    const QString file = dir.filePath("family.ev2");
    ASSERT_TRUE(WriteEventFile(file, {party, birthday}, sink));

    // EventLoad answers Yes or No in R; the loaded events stay available to the later calls in the
    // same fixture.
    EXPECT_EQ(call("EventLoad", {{"EventFiles", file.toUtf8().constData()}}), "Yes");
    EXPECT_EQ(call("EventCount", {{"Date", "[$current_date]"}}), "2");
    // 43351 is the day after the page's date, and neither event falls on it.
    EXPECT_EQ(call("EventCount", {{"Date", "43351"}}), "0");
    // Untimed events rank before timed ones.
    EXPECT_EQ(call("EventExtract", {{"Date", "43350"}, {"Item", "Caption"}, {"Index", "1"}}),
              "Party");
    EXPECT_EQ(call("EventExtract", {{"Date", "43350"}, {"Item", "Image"}, {"Index", "1"}}),
              "/pictures/balloon.png");
    // The dollar sign in the caption is replaced by an ordinal count worked out from the start
    // date.
    EXPECT_EQ(call("EventExtract", {{"Date", "43350"}, {"Item", "Caption"}, {"Index", "2"}}),
              "Ann's 19th birthday");
    // Time joins the start and stop times with a hyphen.
    EXPECT_EQ(call("EventExtract", {{"Date", "43350"}, {"Item", "Time"}, {"Index", "2"}}),
              "07:30pm-09:00pm");
    // Index counts from 1. Zero, a negative index, or an index past the event count gives an empty
    // text instead of an error.
    for (const char* index : {"0", "3", "-1"})
        EXPECT_EQ(call("EventExtract", {{"Date", "43350"}, {"Item", "Caption"}, {"Index", index}}),
                  "")
            << index;
    // An item name that is not known also gives an empty text.
    EXPECT_EQ(call("EventExtract", {{"Date", "43350"}, {"Item", "Colour"}, {"Index", "1"}}), "");
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join("\n").toStdString();

    // A file that cannot be read gives "No", after the loader's own message.
    EXPECT_EQ(call("EventLoad", {{"EventFiles", dir.filePath("missing.ev2").toUtf8().constData()}}),
              "No");
    EXPECT_FALSE(sink.messages.empty());
}
