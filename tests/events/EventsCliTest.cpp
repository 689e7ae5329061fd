/*
 * Runs the built command-line program as a child process and checks its exit status, standard
 * output and standard error. The "events" command lists the occurrences of event files over a date
 * range, one tab-separated line each. The "import-csv" command turns a calendar CSV export into an
 * event file, which the tests read back with ReadEventFile. cli merges extra NAME=VALUE entries
 * into the inherited environment, so each run that depends on the locale pins LC_ALL.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "events/EventFile.h"

namespace {

// A status of -1 marks a run that timed out or did not exit normally, so that any expected status
// fails.
struct CliRun {
    int status = -1;
    QString out, err;
};

// Each entry is split at its first '=': for example "LC_ALL=en_US.UTF-8" gives the name LC_ALL and
// the value en_US.UTF-8, and any later '=' stays in the value.
CliRun cli(const QStringList& args, const QStringList& env = {}) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : env)
        e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(DW_CLI_PATH), args);
    CliRun r;
    // The wait is 120000 ms, two minutes. On a timeout the result is returned with status -1 and
    // empty output.
    if (!p.waitForFinished(120000)) return r;
    // A crash yields -1 rather than whatever exit code Qt reports.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// One sample file shared by the events tests; the expectations below rely on its captions.
const QString kSample = dw::test::dataPath(QStringLiteral("events/every-interval.ev2"));

// A year of every interval kind, checked against the calendar and against
// published moon phase and season dates of 2024 (Universal Time).
TEST(EventsCommand, AYearOfEveryIntervalKind) {
    // Time zone 0 puts the season and moon times in Universal Time, the same scale as the
    // published dates.
    const CliRun r =
        cli({QStringLiteral("events"), QStringLiteral("--from"), QStringLiteral("2024-01-01"),
             QStringLiteral("--to"), QStringLiteral("2024-12-31"), QStringLiteral("--tz"),
             QStringLiteral("0"), kSample});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QMap<QString, QStringList> days;  // caption -> "mm-dd" of each line
    QString previousDate;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // Each line has four fields: the ISO date, a number, the time text and the caption.
        ASSERT_EQ(f.size(), 4) << line.toStdString();
        // Fixed-width ISO dates sort as text in the same order as in time, so a plain string
        // comparison checks the order of the lines.
        ASSERT_GE(f[0], previousDate) << "dates in order";
        previousDate = f[0];
        QString caption = f[3];
        // The Market captions change from one occurrence to the next ("Market 2"), so they are
        // folded into one key.
        if (caption.startsWith(QLatin1String("Market "))) caption = QStringLiteral("Market");
        // mid(5) drops "2024-" and keeps "mm-dd".
        days[caption] << f[0].mid(5);
    }
    const QMap<QString, QString> expected = {
        {"Conference", "05-03 05-04 05-05"},
        {"249th Independence Day", "07-04"},
        {"Thanksgiving", "11-28"},
        {"Payday", "01-26 02-23 03-29 04-26 05-31 06-28 07-26 08-30 09-27 10-25 11-29 12-27"},
        {"Market", "12-07 12-14 12-21 12-28"},
        {"Watering", "12-01 12-11 12-21 12-31"},
        {"Good Friday", "03-29"},
        {"March equinox", "03-20"},
        {"June solstice", "06-20"},
        {"September equinox", "09-22"},
        {"December solstice", "12-21"},
        {"New moon",
         "01-11 02-09 03-10 04-08 05-08 06-06 07-05 08-04 09-03 10-02 11-01 12-01 12-30"},
        {"First quarter",
         "01-18 02-16 03-17 04-15 05-15 06-14 07-13 08-12 09-11 10-10 11-09 12-08"},
        {"Full moon", "01-25 02-24 03-25 04-23 05-23 06-22 07-21 08-19 09-18 10-17 11-15 12-15"},
        {"Last quarter",
         "01-04 02-02 03-03 04-02 05-01 05-30 06-28 07-28 08-26 09-24 10-24 11-23 12-22"},
    };
    // Comparing the key sets first makes an extra or missing caption fail even when all shared
    // captions match.
    EXPECT_EQ(days.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(days.value(it.key()).join(QLatin1Char(' ')), it.value());
    }
    // Whole lines: number, time text and caption as calendars show them.
    for (const char* line : {"2024-03-20\t25\t03:05am\tMarch equinox",
                             "2024-05-03\t1\t09:00am-\tConference", "2024-05-04\t1\t\tConference",
                             "2024-05-05\t1\t-05:00pm\tConference", "2024-12-14\t2\t\tMarket 2",
                             "2024-12-31\t4\t\tWatering", "2024-02-24\t2\t12:29pm\tFull moon"})
        EXPECT_TRUE(r.out.contains(QString::fromLatin1(line) + QLatin1Char('\n'))) << line;
}

// The options are also accepted as --name=value. At --tz=-5 the equinox at 03:05am UT on 03-20
// becomes 10:05pm on 03-19, five hours earlier.
TEST(EventsCommand, TimeZoneMovesSeasons) {
    const CliRun r = cli({QStringLiteral("events"), QStringLiteral("--from=2024-03-19"),
                          QStringLiteral("--to=2024-03-20"), QStringLiteral("--tz=-5"), kSample});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out, QStringLiteral("2024-03-19\t25\t10:05pm\tMarch equinox\n"));
}

TEST(EventsCommand, Failures) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.ev2"));
    const CliRun unreadable =
        cli({QStringLiteral("events"), QStringLiteral("--from"), QStringLiteral("2024-01-01"),
             QStringLiteral("--to"), QStringLiteral("2024-01-02"),
             kSample + QLatin1Char('|') + missing});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_TRUE(unreadable.out.isEmpty());
    EXPECT_EQ(unreadable.err, QStringLiteral("Error loading event file: ") + missing +
                                  QStringLiteral("\nThe file does not exist.\n"));

    // A pipe is refused unopened: without a writer it would block for ever.
    const QString pipe = dir.filePath(QStringLiteral("pipe.ev2"));
    // mkfifo makes a named pipe, readable and writable by the owner only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const CliRun blocked =
        cli({QStringLiteral("events"), QStringLiteral("--from"), QStringLiteral("2024-01-01"),
             QStringLiteral("--to"), QStringLiteral("2024-01-02"), pipe});
    EXPECT_EQ(blocked.status, 1);
    EXPECT_EQ(blocked.err, QStringLiteral("Error loading event file: ") + pipe +
                               "\nIt is not a regular file but a device, a pipe or a socket.\n");

    // Each must exit with status 1 and say something on standard error: the range ending before it
    // starts, 30 February, year 0000, a five-digit year, a '+' in the year, a --tz of 15, no file
    // argument, and a blank file name.
    for (const QStringList& args : {
             QStringList{"events", "--from", "2024-01-02", "--to", "2024-01-01", kSample},
             QStringList{"events", "--from", "2024-02-30", "--to", "2024-03-01", kSample},
             QStringList{"events", "--from", "0000-06-15", "--to", "2024-03-01", kSample},
             QStringList{"events", "--from", "2024-01-01", "--to", "10000-01-01", kSample},
             QStringList{"events", "--from", "+024-01-01", "--to", "2024-01-02", kSample},
             QStringList{"events", "--from", "2024-01-01", "--to", "2024-01-02", "--tz", "15",
                         kSample},
             QStringList{"events", "--from", "2024-01-01", "--to", "2024-01-02"},
             QStringList{"events", "--from", "2024-01-01", "--to", "2024-01-02", " "},
         }) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_FALSE(r.err.isEmpty());
    }
    // --help is a success: status 0 with the usage text on standard output.
    const CliRun help = cli({QStringLiteral("events"), QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QLatin1String("Usage: datewright-cli events")));
}

// The four rows read back sorted by caption. Independence Day has no start time, so its row ends
// in a space.
TEST(ImportCsvCommand, WritesSortedEventFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("imported.ev2"));
    const CliRun r = cli({QStringLiteral("import-csv"),
                          dw::test::dataPath(QStringLiteral("events/outlook-us.csv")), target},
                         {QStringLiteral("LC_ALL=en_US.UTF-8")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Events imported: 4\n"));
    std::vector<dw::TEventRec> events;
    ASSERT_EQ(dw::ReadEventFile(target, events), dw::EventFileStatus::Ok);
    QStringList rows;
    for (const auto& e : events)
        rows << e.Event + QLatin1Char(' ') + e.StartDate + QLatin1Char(' ') + e.StartTime;
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Caf\u00e9 opening 2025-01-05 12:30pm"),
                                 QStringLiteral("Dentist 2024-03-12 02:30pm"),
                                 QStringLiteral("Independence Day 2024-07-04 "),
                                 QStringLiteral("Team \"offsite\" 2024-11-18 09:00am")}));

    // A header row with only Subject and Start Date lacks required headers, so the import is
    // refused with status 1.
    const QString noHeaders = dir.filePath(QStringLiteral("plain.csv"));
    ASSERT_TRUE(dw::test::writeBytes(noHeaders, "Subject,Start Date\r\nx,y\r\n"));
    const CliRun bad = cli({QStringLiteral("import-csv"), noHeaders, target});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.startsWith(
        QLatin1String("File is missing one or more required field headers:\n\n")));
}

// Dates are read in the order the user asks for; by default in the locale's,
// which for the C and POSIX locales is month/day/year. Rows whose dates do
// not read are still imported (they show on every day) and counted on stderr.
TEST(ImportCsvCommand, DateOrders) {
    // The same two-row CSV is imported under each case. The target is removed first, so output
    // left by an earlier case cannot pass the check.
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("us.csv"));
    ASSERT_TRUE(dw::test::writeBytes(
        csv,
        "\"Subject\",\"Start Date\",\"Start Time\",\"End Date\",\"End Time\",\"All day event\"\r\n"
        "\"Dentist\",\"3/12/2024\",\"2:30 PM\",\"3/12/2024\",\"3:15 PM\",\"False\"\r\n"
        "\"Iso\",\"2024-03-12\",\"\",\"2024-03-13\",\"\",\"True\"\r\n"));
    const QString target = dir.filePath(QStringLiteral("out.ev2"));
    const struct {
        const char* why;
        QStringList env;
        QStringList options;
        QStringList rows;  // caption start..stop, sorted by caption
        int unreadable;
    } cases[] = {
        {"the C locale reads month/day/year",
         {"LC_ALL=C"},
         {},
         {"Dentist 2024-03-12..2024-03-12", "Iso 2024-03-12..2024-03-12"},
         0},
        {"so does POSIX",
         {"LC_ALL=POSIX"},
         {},
         {"Dentist 2024-03-12..2024-03-12", "Iso 2024-03-12..2024-03-12"},
         0},
        {"a British locale reads day/month/year",
         {"LC_ALL=en_GB.UTF-8"},
         {},
         {"Dentist 2024-12-03..2024-12-03", "Iso 2024-03-12..2024-03-12"},
         0},
        {"--date-order overrides the locale",
         {"LC_ALL=en_GB.UTF-8"},
         {"--date-order", "mdy"},
         {"Dentist 2024-03-12..2024-03-12", "Iso 2024-03-12..2024-03-12"},
         0},
        {"dmy under the C locale",
         {"LC_ALL=C"},
         {"--date-order=dmy"},
         {"Dentist 2024-12-03..2024-12-03", "Iso 2024-03-12..2024-03-12"},
         0},
        {"ymd reads both, any separator",
         {"LC_ALL=C"},
         {"--date-order", "YMD"},
         {"Dentist 1600-01-01..3999-12-31", "Iso 2024-03-12..2024-03-12"},
         1},
    };
    // In the ymd case "3/12/2024" does not read, so Dentist keeps the NewEvent dates
    // 1600-01-01..3999-12-31 and is the one row counted on standard error.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QFile::remove(target);
        const CliRun r =
            cli(QStringList{QStringLiteral("import-csv"), csv, target} + c.options, c.env);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QStringLiteral("Events imported: 2\n"));
        // An ISO date reads whatever the order and the locale's separator.
        EXPECT_EQ(r.err, c.unreadable == 0 ? QString()
                                           : QStringLiteral("Rows whose dates could not be "
                                                            "read: %1\n")
                                                 .arg(c.unreadable));
        std::vector<dw::TEventRec> events;
        ASSERT_EQ(dw::ReadEventFile(target, events), dw::EventFileStatus::Ok);
        QStringList rows;
        for (const auto& e : events) rows << e.Event + ' ' + e.StartDate + ".." + e.StopDate;
        EXPECT_EQ(rows, c.rows);
    }
    // An unknown order such as "dym" gives status 1, the error and then the usage text. The option
    // is accepted after the positional arguments.
    const CliRun bad = cli({QStringLiteral("import-csv"), csv, target, "--date-order", "dym"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.startsWith("import-csv: --date-order takes mdy, dmy or ymd\nUsage:"));
}

// Nothing that already exists is lost: an output that is the input, a
// folder that is missing, a device or a link, each as the issue of a
// hostile user would have it.
TEST(ImportCsvCommand, OutputsNeverDestroyWhatIsThere) {
    // The work is done on a copy, so the shared data file is never a target.
    QTemporaryDir dir;
    const QString csv = dw::test::dataPath(QStringLiteral("events/outlook-us.csv"));
    const QString copy = dir.filePath(QStringLiteral("a.csv"));
    ASSERT_TRUE(QFile::copy(csv, copy));
    const QByteArray original = dw::test::readBytes(copy);
    const QStringList us = {QStringLiteral("LC_ALL=en_US.UTF-8")};

    // When the output is the input, the import is refused before anything is written, and the copy
    // stays byte for byte as it was.
    const CliRun self = cli({QStringLiteral("import-csv"), copy, copy}, us);
    EXPECT_EQ(self.status, 1);
    EXPECT_EQ(self.err, QStringLiteral("import-csv: the event file %1 is the export %1 itself; "
                                       "nothing written\n")
                            .arg(copy));
    EXPECT_EQ(dw::test::readBytes(copy), original);

    // Only the nearest folder that is missing, "no/such", is named, not the full path of the
    // output.
    const QString nowhere = dir.filePath(QStringLiteral("no/such/out.ev2"));
    const CliRun missingFolder = cli({QStringLiteral("import-csv"), copy, nowhere}, us);
    EXPECT_EQ(missingFolder.status, 1);
    EXPECT_EQ(missingFolder.err, "Error creating " + nowhere + "\nThe folder " +
                                     dir.filePath(QStringLiteral("no/such")) +
                                     " does not exist.\n");

    // When the input is missing, no output file is created.
    const QString missingInput = dir.filePath(QStringLiteral("missing.csv"));
    const CliRun noInput =
        cli({QStringLiteral("import-csv"), missingInput, dir.filePath("x.ev2")}, us);
    EXPECT_EQ(noInput.status, 1);
    EXPECT_EQ(noInput.err, "File is invalid or empty\nCannot read " + missingInput +
                               ": The file does not exist.\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("x.ev2")));

    // A link to a regular file: the file is replaced, the link kept.
    ASSERT_TRUE(QDir().mkdir(dir.filePath("real")));
    ASSERT_TRUE(dw::test::writeBytes(dir.filePath("real/out.ev2"), "old"));
    ASSERT_TRUE(QFile::link(dir.filePath("real/out.ev2"), dir.filePath("link.ev2")));
    const CliRun linked = cli({QStringLiteral("import-csv"), copy, dir.filePath("link.ev2")}, us);
    EXPECT_EQ(linked.status, 0) << linked.err.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("link.ev2")).isSymLink());
    std::vector<dw::TEventRec> events;
    EXPECT_EQ(dw::ReadEventFile(dir.filePath("real/out.ev2"), events), dw::EventFileStatus::Ok);
    EXPECT_EQ(events.size(), 4u);

    // A device is written in place, never replaced by a regular file.
    const CliRun device =
        cli({QStringLiteral("import-csv"), copy, QStringLiteral("/dev/null")}, us);
    EXPECT_EQ(device.status, 0) << device.err.toStdString();
    struct stat st;
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

}  // namespace
