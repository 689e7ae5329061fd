/*
 * Runs the command-line program as a separate process and checks its exit status, standard output
 * and standard error. A successful run prints one tab-separated line per variable: the kind, the
 * name and the value. A script error gives status 2. Bad arguments or an unreadable file give
 * status 1.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestSupport.h"

namespace {

using Result = dw::test::ProgramRun;

// Runs the program from an empty temporary folder, so the example design can only find its event
// file if it looks next to itself.
Result runCli(const QStringList& args) {
    // The example design names its event file from its own folder, found
    // from any working folder.
    const QTemporaryDir elsewhere;
    return dw::test::RunProgram(QStringLiteral(DW_CLI), args, elsewhere.path());
}

}  // namespace

TEST(CliRun, PrintsTheVariablesOfTheExampleDesign) {
    const Result r =
        runCli({"run", dw::test::examplePath("script-demo.dw2"), "--date", "2024-09-15"});
    // Standard error is streamed into the failure message, so a failed run shows the program's own
    // complaint.
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // Only the first line is checked for the single user variable. Every other line is only
    // checked for being present, so the order of local variables may change.
    EXPECT_EQ(lines.first(), "user\tTitle\tMonth facts");
    for (const char* expected :
         {"local\tThisHoliday\tLabour Day", "local\tDays\t30", "local\tI\t30", "local\tTotal\t465",
          "local\tAverage\t15.5", "local\tRemainder\t3", "local\tNextMonth\t45580",
          "local\tNextMonthName\tOctober 2024", "local\tHeading\tMONTH FACTS: Labour Day",
          "local\tInitials\tLab", "local\tWhere\t12", "local\tWeekday\tSunday"})
        EXPECT_TRUE(lines.contains(expected)) << expected;
    // User variables come before local ones.
    EXPECT_TRUE(lines[1].startsWith("local\t"));

    // February of a leap year loops one day less than September.
    const Result feb =
        runCli({"run", dw::test::examplePath("script-demo.dw2"), "--date", "2024-02-01"});
    // Total sums the loop counter over the days of the month: 1+…+30 gives 465 for September, and
    // 1+…+29 gives 435 for February 2024. Average 15.5 is 465/30.
    EXPECT_TRUE(feb.out.contains("local\tTotal\t435\n"));
    EXPECT_TRUE(feb.out.contains("local\tThisHoliday\tGroundhog Day\n"));
    EXPECT_TRUE(feb.out.contains("local\tHolidaysToday\t0\n"));

    // The event functions read the bank holidays.
    const Result xmas =
        runCli({"run", dw::test::examplePath("script-demo.dw2"), "--date", "2024-12-25"});
    EXPECT_TRUE(xmas.out.contains("local\tLoaded\tYes\n"));
    EXPECT_TRUE(xmas.out.contains("local\tHolidaysToday\t1\n"));
    EXPECT_TRUE(xmas.out.contains("local\tFirstHoliday\tChristmas Day\n"));
}

TEST(CliRun, ScriptErrorsGoToStderrWithStatusTwo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.dw2");
    ASSERT_TRUE(dw::test::writeBytes(
        path,
        "<?xml version=\"1.0\"?>\r\n<Datewright>\r\n  <Version>2.00</Version>\r\n  <Variables>\r\n"
        "    <Local>\r\n      <Name>X</Name>\r\n      <Default>1</Default>\r\n      "
        "<Remark></Remark>\r\n"
        "    </Local>\r\n  </Variables>\r\n  <Script>\r\n    <Function>\r\n      "
        "<Name>Assign</Name>\r\n"
        "      <Result>[X]</Result>\r\n      <Source>2</Source>\r\n      <Enabled>Yes</Enabled>\r\n"
        "    </Function>\r\n    <Jump>\r\n      <Target>Nowhere</Target>\r\n      "
        "<Enabled>Yes</Enabled>\r\n"
        "    </Jump>\r\n  </Script>\r\n</Datewright>\r\n"));
    // The script assigns 2 to X in item 1, then fails on the jump in item 2.
    const Result r = runCli({"run", path, "--date", "2024-01-01"});
    EXPECT_EQ(r.status, 2);
    // The variables are still printed after the failure, with the value set before the failing
    // item.
    EXPECT_EQ(r.out, "local\tX\t2\n");
    // Script items are counted from 1 in the message.
    EXPECT_EQ(r.err, "Error in Script item 2\nJump target Nowhere not found\n");
}

TEST(CliRun, RefusesBadArguments) {
    // A missing design path, an impossible date and a weekstart of 7 are each rejected before
    // anything runs.
    EXPECT_EQ(runCli({"run"}).status, 1);
    EXPECT_EQ(
        runCli({"run", dw::test::examplePath("script-demo.dw2"), "--date", "2024-02-30"}).status,
        1);
    EXPECT_EQ(runCli({"run", dw::test::examplePath("script-demo.dw2"), "--weekstart", "7"}).status,
              1);
    const Result missing = runCli({"run", "/no/such/file.dw2"});
    EXPECT_EQ(missing.status, 1);
    // Opening errors put the path on one line and the reason on the next.
    EXPECT_EQ(missing.err, "Error opening /no/such/file.dw2\nThe file does not exist.\n");
    EXPECT_EQ(runCli({"run", "--help"}).status, 0);
}
