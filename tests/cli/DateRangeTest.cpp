// Every command takes dates from 0001-01-01 to 9999-12-31 only: a year 0
// would be drawn as 1 January 0001, a year beyond 9999 does not exist.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "TestSupport.h"

namespace {

// Each impossible date is tried with every command that takes one. Each run must end with status
// 1, print nothing on stdout, and start stderr with the range sentence. The ends of the range are
// then checked to format normally.
TEST(DateRange, EveryCommandRefusesDatesOutsideTheCalendar) {
    QTemporaryDir dir;
    const QString cal = dir.filePath("cal.dw2");
    // The calendar holds nothing but its root and version.
    ASSERT_TRUE(dw::test::writeBytes(cal, "<Datewright><Version>2.00</Version></Datewright>\r\n"));
    const QString events = dw::test::dataPath("events/every-interval.ev2");
    // Each expected message is a command prefix, then a clause, then this shared range text.
    const QString range = "a date from 0001-01-01 to 9999-12-31 written YYYY-MM-DD";
    // Year 0 appears twice, and there is a five-digit year and a negative year; 2024-02-30 is
    // well-formed but no such day exists, even in a leap year.
    for (const char* date :
         {"0000-06-15", "0000-01-01", "10000-01-01", "-001-01-01", "2024-02-30"}) {
        const struct {
            QStringList args;
            QString message;
        } cases[] = {
            {{"run", cal, "--date", date}, "run: --date takes " + range},
            {{"render", cal, "-o", dir.filePath("p.png"), "--date", date},
             "render: --date takes " + range},
            {{"print", cal, "--pdf", dir.filePath("p.pdf"), "--date", date},
             "print: --date takes " + range},
            {{"events", "--from", date, "--to", "2024-01-01", events},
             "events: --from and --to take " + range},
            {{"events", "--from", "2024-01-01", "--to", date, events},
             "events: --from and --to take " + range},
            {{"format-date", "dd mm yy", date},
             QStringLiteral("format-date: \"%1\" is not ").arg(date) + range},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.args.join(' ').toStdString());
            const auto run = dw::test::RunProgram(QStringLiteral(DW_CLI_PATH), c.args);
            EXPECT_EQ(run.status, 1);
            // Only the first line is fixed, so the tool may add further lines after it.
            EXPECT_TRUE(run.err.startsWith(c.message + "\n")) << run.err.toStdString();
            EXPECT_EQ(run.out, "");
        }
    }
    // The render and print runs ask for p.png and p.pdf, so a refused date must leave neither file
    // in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"cal.dw2"});

    // The ends themselves are dates like any other.
    const struct {
        const char* date;
        const char* shown;
    } ends[] = {{"0001-01-01", "01/01"}, {"9999-12-31", "12/31"}};
    for (const auto& end : ends) {
        const auto run =
            dw::test::RunProgram(QStringLiteral(DW_CLI_PATH), {"format-date", "n2/d2", end.date});
        EXPECT_EQ(run.status, 0);
        // The pattern n2/d2 writes month then day with two digits each, so 9999-12-31 gives 12/31.
        EXPECT_EQ(run.out, QString::fromLatin1(end.shown) + "\n");
    }
}

}  // namespace
