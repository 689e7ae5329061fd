#include <gtest/gtest.h>

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include "EventFile.h"
#include "TestSupport.h"

namespace {

struct CliRun {
    int status = -1;
    QString out, err;
};

CliRun cli(const QStringList& args, const QStringList& env = {}) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : env)
        e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(DW_CLI_PATH), args);
    CliRun r;
    if (!p.waitForFinished(120000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

const QString kSample = dw::test::dataPath(QStringLiteral("events/every-interval.ev2"));

// A year of every interval kind, checked against the calendar and against
// published moon phase and season dates of 2024 (Universal Time).
TEST(EventsCommand, AYearOfEveryIntervalKind) {
    const CliRun r =
        cli({QStringLiteral("events"), QStringLiteral("--from"), QStringLiteral("2024-01-01"),
             QStringLiteral("--to"), QStringLiteral("2024-12-31"), QStringLiteral("--tz"),
             QStringLiteral("0"), kSample});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QMap<QString, QStringList> days;  // caption -> "mm-dd" of each line
    QString previousDate;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 4) << line.toStdString();
        ASSERT_GE(f[0], previousDate) << "dates in order";
        previousDate = f[0];
        QString caption = f[3];
        if (caption.startsWith(QLatin1String("Market "))) caption = QStringLiteral("Market");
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
    EXPECT_EQ(unreadable.err,
              QStringLiteral("Error loading event file: ") + missing + QLatin1Char('\n'));

    for (const QStringList& args : {
             QStringList{"events", "--from", "2024-01-02", "--to", "2024-01-01", kSample},
             QStringList{"events", "--from", "2024-02-30", "--to", "2024-03-01", kSample},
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
    const CliRun help = cli({QStringLiteral("events"), QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QLatin1String("Usage: datewright-cli events")));
}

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

    const QString noHeaders = dir.filePath(QStringLiteral("plain.csv"));
    ASSERT_TRUE(dw::test::writeBytes(noHeaders, "Subject,Start Date\r\nx,y\r\n"));
    const CliRun bad = cli({QStringLiteral("import-csv"), noHeaders, target});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.startsWith(
        QLatin1String("File is missing one or more required field headers:\n\n")));
}

}  // namespace
