// The recurrence expander against a table of rules and their instances
// (tests/data/icalendar/recurrence-cases.txt), and libical's own iterator
// against the same table as a second opinion.
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <QFile>
#include <QRegularExpression>

#include "TestSupport.h"
#include "events/Recurrence.h"

namespace dw {
namespace {

// One row of the table file: name, RRULE text, start, whether the start has no time of day, every
// expected instance in order, and libical's verdict.
struct Case {
    QString name, rule;
    RecurrenceTime start;
    bool dateOnly = false;
    std::vector<RecurrenceTime> instances;
    QString libical;  // "ok", or how libical is known to be wrong
};

// Accepts YYYYMMDD with an optional THHMMSS and returns false on any other text. A date without a
// time takes start's seconds, so ranges of a timed rule keep its time of day. Example:
// 20240105T093000 gives 9*3600 + 30*60 = 34200 seconds.
bool ReadTime(const QString& text, const RecurrenceTime& start, RecurrenceTime& time) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})(?:T(\\d{2})(\\d{2})(\\d{2}))?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return false;
    time.date = EncodeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    time.seconds = m.captured(4).isEmpty() ? start.seconds
                                           : m.captured(4).toInt() * 3600 +
                                                 m.captured(5).toInt() * 60 + m.captured(6).toInt();
    return true;
}

// Each line that is not blank and does not begin with '#' holds five '|'-separated fields: name,
// rule, start, instances and libical verdict. A line with another count fails the test and is
// dropped.
std::vector<Case> ReadCases() {
    std::vector<Case> cases;
    QFile file(test::dataPath(QStringLiteral("icalendar/recurrence-cases.txt")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList f = line.split(QLatin1Char('|'));
        EXPECT_EQ(f.size(), 5) << line.toStdString();
        if (f.size() != 5) continue;
        Case c;
        c.name = f[0].trimmed();
        c.rule = f[1].trimmed();
        // The case is date-only when the start field has no 'T'.
        c.dateOnly = !f[2].contains(QLatin1Char('T'));
        // The start is read against a default RecurrenceTime, so a date-only start keeps that
        // default's seconds.
        EXPECT_TRUE(ReadTime(f[2].trimmed(), {}, c.start)) << line.toStdString();
        // Items are single times or "a..b" ranges; a single time is both ends of its own range.
        for (const QString& item : f[3].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList range = item.split(QStringLiteral(".."));
            RecurrenceTime a, b;
            EXPECT_TRUE(ReadTime(range[0], c.start, a)) << item.toStdString();
            EXPECT_TRUE(ReadTime(range.back(), c.start, b)) << item.toStdString();
            // One instance per day from a to b, all at a's time of day, for as long as that is not
            // after b.
            for (RecurrenceTime t = a; t <= b; ++t.date) c.instances.push_back(t);
        }
        c.libical = f[4].trimmed();
        cases.push_back(c);
    }
    return cases;
}

// Prints YYYYMMDD, plus THHMMSS unless dateOnly; e.g. 3725 seconds gives T010205.
QString Text(const RecurrenceTime& t, bool dateOnly) {
    const YMD d = DecodeDate(t.date);
    QString s = QString::asprintf("%04d%02d%02d", d.year, d.month, d.day);
    if (!dateOnly)
        s += QString::asprintf("T%02d%02d%02d", t.seconds / 3600, t.seconds / 60 % 60,
                               t.seconds % 60);
    return s;
}

QStringList Texts(const std::vector<RecurrenceTime>& times, bool dateOnly) {
    QStringList list;
    for (const RecurrenceTime& t : times) list << Text(t, dateOnly);
    return list;
}

// The rule as libical reads it, UNTIL taken on the rule's own clock.
RecurrenceRule RuleOf(const Case& c) {
    const QByteArray text = c.rule.toUtf8();
    const icalrecurrencetype r = icalrecurrencetype_from_string(text.constData());
    QString problem;
    RecurrenceRule rule = RecurrenceRuleFromLibical(r, problem);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    // A date-only UNTIL counts up to the day's last second, 86399 = 24*3600 - 1, so timed
    // instances on that day stay included.
    if (!icaltime_is_null_time(r.until)) {
        rule.hasUntil = true;
        rule.until = {
            EncodeDate(r.until.year, r.until.month, r.until.day),
            r.until.is_date ? 86399 : (r.until.hour * 60 + r.until.minute) * 60 + r.until.second};
    }
    // Every rule in the table must be one that the expander accepts.
    EXPECT_EQ(RecurrenceRuleProblem(rule, c.dateOnly), QString());
    return rule;
}

// Expands the case over from..to and returns what emit collected; the status must be Done, so
// neither the budget nor emit may end it early.
std::vector<RecurrenceTime> Expand(const Case& c, DaySerial from, DaySerial to,
                                   RecurrenceBudget& budget) {
    std::vector<RecurrenceTime> got;
    EXPECT_EQ(ExpandRecurrence(RuleOf(c), c.start, c.dateOnly, from, to, budget,
                               [&](RecurrenceTime t) {
                                   // The table lists a last day up to its last instance.
                                   if (t <= c.instances.back()) got.push_back(t);
                                   // Returning true lets the expansion go on.
                                   return true;
                               }),
              RecurrenceStatus::Done);
    return got;
}

class RecurrenceTable : public testing::TestWithParam<Case> {};

TEST_P(RecurrenceTable, GivesEveryInstanceInOrder) {
    const Case& c = GetParam();
    ASSERT_FALSE(c.instances.empty());
    // Steps start at 0, and this one budget is used by the full run and by each later start.
    RecurrenceBudget budget{0, 1'000'000};
    const DaySerial last = c.instances.back().date;
    EXPECT_EQ(Texts(Expand(c, c.start.date, last, budget), c.dateOnly),
              Texts(c.instances, c.dateOnly));
    // Begun later, as an import of a range after the start: the same
    // instances from there on (COUNT still counted from the start).
    for (size_t i = 1; i < c.instances.size(); i += 3) {
        // Starting days are instances 1, 4, 7 and so on; rest holds every table instance on or
        // after that day.
        const DaySerial from = c.instances[i].date;
        std::vector<RecurrenceTime> rest;
        for (const RecurrenceTime& t : c.instances)
            if (t.date >= from) rest.push_back(t);
        EXPECT_EQ(Texts(Expand(c, from, last, budget), c.dateOnly), Texts(rest, c.dateOnly))
            << "from " << Text(c.instances[i], true).toStdString();
    }
}

// libical 3.0.16's iterator, with the start put first as the import used
// to do: right where the table says so, and wrong where it says how (when
// it is right about one of those, the table is to be changed).
TEST_P(RecurrenceTable, LibicalAsASecondOpinion) {
    const Case& c = GetParam();
    if (c.libical == QStringLiteral("wrong: never ends"))
        GTEST_SKIP() << "libical's iterator does not return on this rule";
    const QByteArray text = c.rule.toUtf8();
    const icalrecurrencetype r = icalrecurrencetype_from_string(text.constData());
    icaltimetype start = icaltime_null_time();
    const YMD d = DecodeDate(c.start.date);
    // Copies the start into libical's time; a date-only start sets is_date, and the hour fields
    // are still filled from the seconds.
    start.year = d.year, start.month = d.month, start.day = d.day;
    start.is_date = c.dateOnly;
    start.hour = c.start.seconds / 3600, start.minute = c.start.seconds / 60 % 60,
    start.second = c.start.seconds % 60;
    // The start goes in first, and any instance equal to it is dropped, so the list matches the
    // table whether or not the iterator returns the start itself.
    QStringList got{Text(c.start, c.dateOnly)};
    if (icalrecur_iterator* it = icalrecur_iterator_new(r, start)) {
        // A bound of its own: libical does not end every rule.
        for (int i = 0; i < 200'000; ++i) {
            const icaltimetype t = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(t)) break;
            const RecurrenceTime time{EncodeDate(t.year, t.month, t.day),
                                      (t.hour * 60 + t.minute) * 60 + t.second};
            // A counted or bounded rule runs to its end: an instance too
            // many is an error too.
            if (time > c.instances.back() && r.count == 0 && icaltime_is_null_time(r.until)) break;
            if (!(time == c.start)) got << Text(time, c.dateOnly);
        }
        icalrecur_iterator_free(it);
    }
    const QStringList expected = Texts(c.instances, c.dateOnly);
    // A row marked "ok" must match; any other mark must still differ, so a libical that has become
    // right shows up as a failure.
    if (c.libical == QStringLiteral("ok"))
        EXPECT_EQ(got, expected);
    else
        EXPECT_NE(got, expected) << "libical is right now: " << c.libical.toStdString();
}

// Test names come from the case names with '-' replaced by '_', since gtest parameter names allow
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rfc5545, RecurrenceTable, testing::ValuesIn(ReadCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name.toStdString();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Parses rule text through libical and expects no conversion problem.
RecurrenceRule Parsed(const char* text) {
    const icalrecurrencetype r = icalrecurrencetype_from_string(text);
    QString problem;
    RecurrenceRule rule = RecurrenceRuleFromLibical(r, problem);
    EXPECT_TRUE(problem.isEmpty()) << text;
    return rule;
}

// Rules that can never give a day after their start end at the end of the
// range, after a number of steps that follows the days of the range, not
// the seconds.
TEST(Recurrence, RulesThatNeverMatchEndAtTheRange) {
    // About 2400 years, so the step count must follow the roughly 876,000 days of the range, not
    // its seconds.
    const DaySerial from = EncodeDate(1600, 1, 1), to = EncodeDate(3999, 12, 31);
    for (const char* text :
         {"FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30", "FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30",
          "FREQ=HOURLY;INTERVAL=24;BYHOUR=5", "FREQ=YEARLY;BYMONTH=4;BYMONTHDAY=31",
          "FREQ=MONTHLY;BYDAY=5MO;BYMONTHDAY=1,2", "FREQ=SECONDLY;INTERVAL=2;BYSECOND=1",
          "FREQ=DAILY;BYMONTH=2;BYMONTHDAY=-30"}) {
        SCOPED_TRACE(text);
        const RecurrenceRule rule = Parsed(text);
        ASSERT_EQ(RecurrenceRuleProblem(rule, false), QString());
        RecurrenceBudget budget{0, 5'000'000};
        int instances = 0;
        const RecurrenceTime start{EncodeDate(1600, 1, 1), 0};
        EXPECT_EQ(ExpandRecurrence(rule, start, false, from, to, budget,
                                   [&](RecurrenceTime) { return ++instances < 10; }),
                  RecurrenceStatus::Done);
        // Exactly one instance each, the start itself, since no later time matches.
        EXPECT_EQ(instances, 1);
        // Fewer than four steps per day of the range.
        EXPECT_LT(budget.steps, 4 * (to - from));
    }
}

TEST(Recurrence, TheBudgetStopsARuleCountedFromLongAgo) {
    // A count from 1600 would mean counting every second since then before 2024 is reached. The
    // 100,000-step budget cannot cover that, so expansion ends with Budget and emits nothing.
    const RecurrenceRule rule = Parsed("FREQ=SECONDLY;COUNT=2000000000");
    RecurrenceBudget budget{0, 100'000};
    int instances = 0;
    EXPECT_EQ(ExpandRecurrence(rule, {EncodeDate(1600, 1, 1), 0}, false, EncodeDate(2024, 1, 1),
                               EncodeDate(2024, 12, 31), budget,
                               [&](RecurrenceTime) { return ++instances > 0; }),
              RecurrenceStatus::Budget);
    EXPECT_EQ(instances, 0);
    // `emit` can stop it too.
    RecurrenceBudget more{0, 100'000};
    // instances is still 0 here; emit returns false on its third call, which gives Stopped.
    EXPECT_EQ(ExpandRecurrence(Parsed("FREQ=DAILY"), {EncodeDate(2024, 1, 1), 0}, false,
                               EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), more,
                               [&](RecurrenceTime) { return ++instances < 3; }),
              RecurrenceStatus::Stopped);
}

// Each rule names the part the expander cannot evaluate, and the problem text must contain that
// word; HOURLY with a date-only start fails for needing a time of day.
TEST(Recurrence, RulesThatCannotBeEvaluatedSayWhy) {
    struct Bad {
        const char* rule;
        bool dateOnly;
        const char* why;
    };
    for (const Bad& bad : {
             Bad{"FREQ=MONTHLY;BYWEEKNO=3", false, "BYWEEKNO"},
             Bad{"FREQ=DAILY;BYYEARDAY=3", false, "BYYEARDAY"},
             Bad{"FREQ=WEEKLY;BYMONTHDAY=3", false, "BYMONTHDAY"},
             Bad{"FREQ=WEEKLY;BYDAY=1MO", false, "numbered BYDAY"},
             Bad{"FREQ=YEARLY;BYWEEKNO=3;BYDAY=1MO", false, "numbered BYDAY"},
             Bad{"FREQ=HOURLY", true, "time of day"},
         }) {
        EXPECT_TRUE(
            RecurrenceRuleProblem(Parsed(bad.rule), bad.dateOnly).contains(QLatin1String(bad.why)))
            << bad.rule;
    }
    RecurrenceRule outOfRange = Parsed("FREQ=YEARLY");
    // Week 54 is set by hand, past the 53 weeks a year can have.
    outOfRange.byWeekNo = {54};
    EXPECT_TRUE(RecurrenceRuleProblem(outOfRange, false).contains(QLatin1String("range")));
    outOfRange = Parsed("FREQ=YEARLY");
    // An interval of 0 must also give a problem.
    outOfRange.interval = 0;
    EXPECT_FALSE(RecurrenceRuleProblem(outOfRange, false).isEmpty());
    QString problem;
    // Text without FREQ already fails in the conversion, and the problem names FREQ.
    RecurrenceRuleFromLibical(icalrecurrencetype_from_string("COUNT=3"), problem);
    EXPECT_TRUE(problem.contains(QLatin1String("FREQ")));
}

}  // namespace
}  // namespace dw
