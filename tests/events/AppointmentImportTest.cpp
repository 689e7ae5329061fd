/*
 * Tests the import of appointment CSV exports: decoding bytes in several encodings, splitting
 * quoted records, finding the required columns by header name, reading regional dates and times,
 * and mapping each row to an event record. Most tests go through import, which pins today to
 * 2026-06-01 so that short years and dates without a year resolve the same on every run. Other
 * tests drive the lower pieces directly: SplitAppointmentRecords, the piecewise
 * AppointmentRecordReader, ReadRegionalDate and ReadRegionalTime, and the file readers with their
 * size limits and messages.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "EventTestSupport.h"
#include "events/AppointmentImport.h"
#include "events/Occurrences.h"

namespace dw {
namespace {

using test::D;

const QLocale kUS(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kIso(QLocale::Swedish, QLocale::Sweden);        // yyyy-MM-dd, 24-hour clock
const QLocale kKorean(QLocale::Korean, QLocale::SouthKorea);  // "yy. M. d.", AM/PM first

// The six quoted column names the import requires, ending in CRLF; tests append data rows after
// it.
const QByteArray kHeader =
    "\"Subject\",\"Start Date\",\"Start Time\",\"End Date\",\"End Time\",\"All day event\"\r\n";
const QString kMissingHeaders = QStringLiteral(
    "File is missing one or more required field headers:\r\rSubject, Start Date, Start Time, End "
    "Date, "
    "End Time, All day event");

// A fixed today keeps short years and dates without a year independent of the clock: 7/4 reads as
// 2026-07-04.
DaySerial today() {
    return D("2026-06-01");
}

AppointmentImport import(const QByteArray& bytes, const QLocale& locale = kUS) {
    return ImportAppointments(bytes, locale, today());
}

// Subject|start date|start time|stop date|stop time|timed of one row.
QString summary(const TEventRec& e) {
    return QStringList{e.Event, e.StartDate, e.StartTime, e.StopDate, e.StopTime, e.Timed}.join(
        QLatin1Char('|'));
}

// Every failure gives ok false, no rows and a message. No data row gives the empty-file message,
// while a missing or unquoted header name gives the missing-headers message.
TEST(AppointmentImport, FileProblems) {
    const struct {
        const char* why;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"empty file", "", QStringLiteral("File is invalid or empty")},
        {"only a header line", kHeader, QStringLiteral("File is invalid or empty")},
        {"header without All day event",
         "\"Subject\",\"Start Date\",\"Start Time\",\"End Date\",\"End Time\"\r\n\"x\"\r\n",
         kMissingHeaders},
        {"unquoted header names are not read",
         "Subject,Start Date,Start Time,End Date,End Time,All day event\r\n\"x\"\r\n",
         kMissingHeaders},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const AppointmentImport r = import(c.bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(r.rows.empty());
    }
}

// Each case is one data row after the header. An all-day row, marked exactly by True, loses both
// times, gets Timed No and has its stop date moved back a day, so 7/5/2024 becomes 2024-07-04.
// Times are stored as 12-hour text like 02:30pm. Unreadable start dates become 1600-01-01,
// unreadable stop dates 3999-12-31 and unreadable times 12:00am, and an unreadable all-day stop
// date is not moved.
TEST(AppointmentImport, MapsRowsWithRegionalFormats) {
    const struct {
        const char* why;
        const QLocale& locale;
        QByteArray line;
        const char* expected;
    } cases[] = {
        {"US all-day appointment ends a day earlier", kUS,
         "\"Holiday\",\"7/4/2024\",\"12:00:00 AM\",\"7/5/2024\",\"12:00:00 AM\",\"True\"",
         "Holiday|2024-07-04||2024-07-04||No"},
        {"US timed appointment", kUS,
         "\"Dentist\",\"3/12/2024\",\"2:30:00 PM\",\"3/12/2024\",\"3:15 PM\",\"False\"",
         "Dentist|2024-03-12|02:30pm|2024-03-12|03:15pm|Yes"},
        {"US noon and midnight", kUS,
         "\"N\",\"3/12/2024\",\"12:30:00 PM\",\"3/13/2024\",\"12:05:00 AM\",\"False\"",
         "N|2024-03-12|12:30pm|2024-03-13|12:05am|Yes"},
        {"German dates and 24-hour times", kGerman,
         "\"Termin\",\"04.07.2024\",\"14:30:00\",\"05.07.24\",\"09:05\",\"False\"",
         "Termin|2024-07-04|02:30pm|2024-07-05|09:05am|Yes"},
        {"German all-day", kGerman,
         "\"Feiertag\",\"03.10.2024\",\"00:00:00\",\"04.10.2024\",\"00:00:00\",\"True\"",
         "Feiertag|2024-10-03||2024-10-03||No"},
        {"ISO dates", kIso,
         "\"Mote\",\"2024-07-04\",\"14:30:00\",\"2024-07-04\",\"15:00:00\",\"False\"",
         "Mote|2024-07-04|02:30pm|2024-07-04|03:00pm|Yes"},
        {"Korean: AM/PM before the time, trailing separator", kKorean,
         "\"K\",\"24. 7. 4.\",\"오후 2:30\",\"2024. 7. 4.\",\"오전 11:00:00\",\"False\"",
         "K|2024-07-04|02:30pm|2024-07-04|11:00am|Yes"},
        {"unreadable dates and times fall back", kUS,
         "\"X\",\"2024-07-44\",\"25:00\",\"13/45/2024\",\"13:00 PM\",\"False\"",
         "X|1600-01-01|12:00am|3999-12-31|12:00am|Yes"},
        {"unreadable stop date of an all-day row is not moved", kUS,
         "\"X\",\"7/4/2024\",\"\",\"later\",\"\",\"True\"", "X|2024-07-04||3999-12-31||No"},
        {"only True in this case makes an all-day row", kUS,
         "\"X\",\"7/4/2024\",\"9:00 AM\",\"7/4/2024\",\"9:00 AM\",\"TRUE\"",
         "X|2024-07-04|09:00am|2024-07-04|09:00am|Yes"},
        {"Yes is not all-day either", kUS, "\"X\",\"7/4/2024\",\"\",\"7/4/2024\",\"\",\"Yes\"",
         "X|2024-07-04|12:00am|2024-07-04|12:00am|Yes"},
        {"a blank line is a row of fallbacks", kUS, "",
         "|1600-01-01|12:00am|3999-12-31|12:00am|Yes"},
        {"tripled quotes", kUS, "\"\"\"a\"\"\"", "\"a\"|1600-01-01|12:00am|3999-12-31|12:00am|Yes"},
        {"unquoted values are lost, their commas kept", kUS, "Lunch,\"7/4/2024\"",
         "|2024-07-04|12:00am|3999-12-31|12:00am|Yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // UTF-8 behind a mark, as the lines are written here.
        const AppointmentImport r = import("\xEF\xBB\xBF" + kHeader + c.line + "\r\n", c.locale);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_EQ(summary(r.rows[0]), QString::fromUtf8(c.expected));
        // Every imported row is marked modified, with priority 1, no recurrence and empty colour,
        // repeat and image.
        EXPECT_TRUE(r.rows[0].modified);
        EXPECT_EQ(r.rows[0].Priority, QStringLiteral("1"));
        EXPECT_EQ(r.rows[0].Recur, QStringLiteral("No"));
        EXPECT_TRUE(r.rows[0].Color.isEmpty() && r.rows[0].Every.isEmpty() &&
                    r.rows[0].Image.isEmpty());
    }
}

// Dates follow the locale's order and separator, with blanks allowed around the parts. Wrong
// separators, trailing text, a five-digit year, impossible days such as 2/29/2023 and year 0000
// fail. A one- or two-digit year lands within 50 years of today (75 gives 2075, 76 gives 1976),
// and a missing year takes today's year. On failure the output keeps its starting -1.
TEST(AppointmentImport, RegionalDates) {
    const struct {
        const QLocale& locale;
        const char* text;
        const char* expected;  // empty: does not read
    } cases[] = {
        {kUS, "7/4/2024", "2024-07-04"},
        {kUS, " 7 / 4 / 2024 ", "2024-07-04"},
        {kUS, "07/04/24", "2024-07-04"},
        {kUS, "7/4/75", "2075-07-04"},
        {kUS, "7/4/76", "1976-07-04"},
        {kUS, "7/4/1", "2001-07-04"},
        {kUS, "7/4/0024", "0024-07-04"},
        {kUS, "7/4", "2026-07-04"},
        {kUS, "2/29/2023", ""},
        {kUS, "7/4/20245", ""},
        {kUS, "7-4-2024", ""},
        {kUS, "7/4/2024x", ""},
        {kUS, "", ""},
        {kUS, "7/4/0", "2000-07-04"},
        {kUS, "7/4/0000", ""},
        {kGerman, "4.7.2024", "2024-07-04"},
        {kGerman, "04.07.", ""},
        {kGerman, "7/4/2024", ""},
        {kIso, "2024-07-04", "2024-07-04"},
        {kIso, "24-07-04", "2024-07-04"},
        {kIso, "07-04", "2026-07-04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(c.locale.name(), QLatin1String(c.text)).toStdString());
        DaySerial date = -1;
        const bool read = ReadRegionalDate(QString::fromLatin1(c.text), c.locale, today(), date);
        if (*c.expected) {
            ASSERT_TRUE(read);
            EXPECT_EQ(StoredDateText(date), QString::fromLatin1(c.expected));
        } else {
            EXPECT_FALSE(read);
            EXPECT_EQ(date, -1);
        }
    }
}

// Times read in 12- or 24-hour form as minutes after midnight: 2:30 PM is 14*60+30 = 870, and
// 12:00 AM is 0. A lone hour reads, and seconds and their fraction are accepted and dropped, so
// 9:30:15.250 gives 570. An AM/PM hour must be 1 to 12, so 0:30 AM and 13:00 PM fail, as do 24:00,
// minute 60 and second 61.
TEST(AppointmentImport, RegionalTimes) {
    const struct {
        const QLocale& locale;
        const char* text;
        int minutes;  // -1: does not read
    } cases[] = {
        {kUS, "2:30:00 PM", 870},
        {kUS, "2:30 pm", 870},
        {kUS, "12:00:00 AM", 0},
        {kUS, "12:30 PM", 750},
        {kUS, "14:30", 870},
        {kUS, "14", 840},
        {kUS, "0:30 AM", -1},
        {kUS, "13:00 PM", -1},
        {kUS, "24:00", -1},
        {kUS, "9:60", -1},
        {kUS, "9:30:61", -1},
        {kUS, "9:30:15.250", 570},
        {kUS, "", -1},
        {kUS, "nine", -1},
        {kGerman, "14:30:00", 870},
        {kGerman, "9:05", 545},
        {kIso, "23:59:59", 1439},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(c.locale.name(), QLatin1String(c.text)).toStdString());
        int minutes = -1;
        const bool read = ReadRegionalTime(QString::fromLatin1(c.text), c.locale, minutes);
        EXPECT_EQ(read, c.minutes >= 0);
        if (read) {
            EXPECT_EQ(minutes, c.minutes);
        }
    }
}

// Only quoted text becomes a field value; unquoted text is dropped, but its comma still counts,
// and a trailing comma adds no empty field. CR, LF or CRLF ends a record outside quotes; a final
// line end opens nothing, while a blank line in the middle gives a record with no fields. A
// doubled quote is one quote, a quoted field may span line ends, and an unclosed quote loses only
// its own field.
TEST(AppointmentImport, SplitsRecords) {
    const struct {
        const char* why;
        const char* text;
        std::vector<QStringList> expected;
    } cases[] = {
        {"quoted fields", "\"a\",\"b\"\r\n\"c\"", {{"a", "b"}, {"c"}}},
        {"LF and CR line ends, final line end starts nothing",
         "\"a\"\n\"b\"\r\"c\"\n",
         {{"a"}, {"b"}, {"c"}}},
        {"blank lines are records without fields", "\"a\"\r\n\r\n\"b\"\r\n", {{"a"}, {}, {"b"}}},
        {"unquoted values are lost, their commas kept", "x,\"b\",y", {{"", "b"}}},
        {"a trailing empty field is not added", "\"a\",", {{"a"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
        {"a quoted field goes on across line ends",
         "\"a\",\"one\r\ntwo\"\r\n\"b\"",
         {{"a", "one\r\ntwo"}, {"b"}}},
        {"an unclosed quote keeps the fields before it", "\"a\",\"open", {{"a"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(SplitAppointmentRecords(QString::fromLatin1(c.text)), c.expected);
    }
}

// Headers match by name whatever the case and order, the first of two Subject columns wins, and
// extra columns such as Notes are ignored. The short line's only field falls under Notes; its
// missing fields read as empty, so the line still makes a row, but one of fallbacks.
TEST(AppointmentImport, ColumnsAreFoundByNameInAnyOrderAndCase) {
    const QByteArray bytes =
        "\"Notes\",\"all day EVENT\",\"end time\",\"END DATE\",\"start time\",\"start "
        "date\",\"subject\",\"Subject\"\r\n"
        "\"n\",\"False\",\"10:00 AM\",\"7/4/2024\",\"9:00 "
        "AM\",\"7/4/2024\",\"first\",\"second\"\r\n"
        "\"short line\"\r\n";
    const AppointmentImport r = import(bytes);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(summary(r.rows[0]),
              QStringLiteral("first|2024-07-04|09:00am|2024-07-04|10:00am|Yes"));
    EXPECT_EQ(summary(r.rows[1]), QStringLiteral("|1600-01-01|12:00am|3999-12-31|12:00am|Yes"));
}

// Descriptions of several lines inside quotes stay inside their record:
// every appointment gives one row and nothing else.
TEST(AppointmentImport, MultiLineDescriptionsMakeNoExtraRows) {
    // The expected list holds each appointment once, in file order, with doubled quotes in a
    // subject read back as single quotes.
    const AppointmentImport r = ImportAppointmentFile(
        test::dataPath(QStringLiteral("events/outlook-us.csv")), kUS, today());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    QStringList rows;
    for (const TEventRec& e : r.rows) rows << summary(e);
    EXPECT_EQ(rows,
              (QStringList{
                  QStringLiteral("Independence Day|2024-07-04||2024-07-04||No"),
                  QStringLiteral("Dentist|2024-03-12|02:30pm|2024-03-12|03:15pm|Yes"),
                  QStringLiteral("Team \"offsite\"|2024-11-18|09:00am|2024-11-19|05:00pm|Yes"),
                  QStringLiteral("Caf\u00e9 opening|2025-01-05|12:30pm|2025-01-05|01:00pm|Yes"),
              }));
}

// One row is given as Windows-1252 without a mark, as UTF-8 with a mark and as UTF-16 in both byte
// orders with their marks, and each must decode the subject "Café €". In the Windows-1252 bytes,
// E9 is é and 80 is the euro sign.
TEST(AppointmentImport, TextEncodings) {
    const QString line =
        QStringLiteral("\"Caf\u00e9 \u20ac\",\"7/4/2024\",\"\",\"7/4/2024\",\"\",\"True\"\r\n");
    const QString text = QString::fromLatin1(kHeader) + line;
    // Builds UTF-16 by hand, low byte then high byte of each QChar after the FF FE mark; the next
    // lambda writes the high byte first after FE FF.
    const QByteArray utf16le = [&] {
        QByteArray b("\xFF\xFE", 2);
        for (QChar c : text) b.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        return b;
    }();
    const QByteArray utf16be = [&] {
        QByteArray b("\xFE\xFF", 2);
        for (QChar c : text) b.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        return b;
    }();
    const struct {
        const char* why;
        QByteArray bytes;
    } cases[] = {
        {"Windows-1252",
         kHeader + QByteArray("\"Caf\xE9 \x80\",\"7/4/2024\",\"\",\"7/4/2024\",\"\",\"True\"\r\n")},
        {"UTF-8 with a mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"UTF-16 little-endian", utf16le},
        {"UTF-16 big-endian", utf16be},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const AppointmentImport r = import(c.bytes);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_EQ(r.rows[0].Event, QStringLiteral("Caf\u00e9 \u20ac"));
    }
}

// Text that comes in pieces splits exactly as the whole text does, wherever
// the pieces end: inside a quoted field, between CR and LF, inside a
// character that UTF-8 writes in several bytes.
TEST(AppointmentImport, PiecesSplitAsTheWholeText) {
    // The text holds a blank record, non-ASCII letters, a CRLF inside quotes, a record ended by a
    // lone CR, doubled quotes, one ended by a lone LF and leading empty fields: five records in
    // all.
    const QString text = QStringLiteral(
        "\"a\",\"b\"\r\n\r\n\"caf\u00e9 \u20ac\",\"one\r\ntwo\"\r\"x\"\"y\"\n,,\"z\"\r\n");
    const std::vector<QStringList> whole = SplitAppointmentRecords(text);
    ASSERT_EQ(whole.size(), 5u);
    // Piece sizes 1 to 7 cut the text at every sort of boundary; finish is called after the last
    // piece so that a record still open is delivered.
    for (qsizetype size = 1; size <= 7; ++size) {
        SCOPED_TRACE(size);
        std::vector<QStringList> pieces;
        AppointmentRecordReader reader([&](const QStringList& r) { pieces.push_back(r); });
        for (qsizetype i = 0; i < text.size(); i += size)
            reader.feed(QStringView(text).mid(i, size));
        reader.finish();
        EXPECT_EQ(pieces, whole);
    }
}

// Every row of a file is read the same whether the file is read piece by
// piece or given whole, and rows whose dates do not read are counted.
TEST(AppointmentImport, FilesAreReadInPiecesAndUnreadableDatesCounted) {
    // 30000 rows exceed one read piece. Each third row (i = 0, 3, 6, ...) starts on 13/1/2024,
    // which has no month 13 in US order, so 10000 rows have an unreadable date; the rest are timed
    // meetings.
    QByteArray bytes = "\xEF\xBB\xBF" + kHeader;
    for (int i = 0; i < 30000; ++i)  // more than one piece of the reader
        bytes +=
            i % 3 == 0
                ? "\"\u00e9v\u00e9nement\",\"13/1/2024\",\"\",\"1/14/2024\",\"\",\"True\"\r\n"
                : "\"Meeting\",\"7/4/2024\",\"9:00 AM\",\"7/4/2024\",\"10:00 AM\",\"False\"\r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath("export.csv");
    ASSERT_TRUE(test::writeBytes(path, bytes));
    const AppointmentImport fromFile = ImportAppointmentFile(path, kUS, today());
    const AppointmentImport inMemory = import(bytes);
    ASSERT_TRUE(fromFile.ok);
    EXPECT_EQ(fromFile.rows.size(), 30000u);
    EXPECT_EQ(fromFile.rows, inMemory.rows);
    EXPECT_EQ(fromFile.unreadableDates, 10000);
    EXPECT_EQ(inMemory.unreadableDates, 10000);
    // Row 0 is all-day: its start falls back to 1600-01-01, while its stop 1/14/2024 reads and
    // moves back a day to 2024-01-13.
    EXPECT_EQ(summary(fromFile.rows[0]),
              QStringLiteral("\u00e9v\u00e9nement|1600-01-01||2024-01-13||No"));
    // The count of unreadable rows is added on a second line after a CR only when it is not zero.
    EXPECT_EQ(ImportedMessage(30000, 10000),
              "Events imported: 30000\rRows whose dates could not be read: 10000");
    EXPECT_EQ(ImportedMessage(4, 0), "Events imported: 4");
}

// RegionalFormats::of takes the locale's date order unless a DateOrder is given, and the C locale
// reads month/day/year with '/' only. Four leading digits read as a year in any order, with '-' or
// '/', yet both separators of one date must be the same, and year 0000 still fails.
TEST(AppointmentImport, DateOrders) {
    const QLocale c = QLocale::c();
    const struct {
        const char* text;
        const QLocale& locale;
        std::optional<DateOrder> order;
        const char* expected;  // nullptr: does not read
    } cases[] = {
        {"3/12/2024", c, {}, "2024-03-12"},  // the C locale reads month/day/year
        {"3-12-2024", c, {}, nullptr},       // ... with its one separator
        {"3/12/2024", kGerman, {}, nullptr},
        {"3/12/2024", kGerman, DateOrder::DMY, "2024-12-03"},
        {"3/12/2024", kGerman, DateOrder::MDY, "2024-03-12"},
        {"3.12.2024", kUS, DateOrder::DMY, "2024-12-03"},
        {"2024-3-12", kUS, DateOrder::YMD, "2024-03-12"},
        {"2024-3/12", kUS, DateOrder::YMD, nullptr},  // separators of one date agree
        {"24.3.12", kUS, DateOrder::YMD, "2024-03-12"},
        // Four digits first are a year whatever the order; ISO's "-" reads
        // whatever the locale's separator.
        {"2024-03-12", c, {}, "2024-03-12"},
        {" 2024 - 3 - 12 ", kGerman, {}, "2024-03-12"},
        {"0001-01-01", kUS, DateOrder::MDY, "0001-01-01"},
        {"2024-07-04", kGerman, DateOrder::DMY, "2024-07-04"},
        {"2024/7/4", kUS, DateOrder::MDY, "2024-07-04"},
        {"0000-01-01", kUS, DateOrder::MDY, nullptr},
        // Years of one or two digits are those within 50 years of today.
        {"1/1/1", kUS, DateOrder::MDY, "2001-01-01"},
        {"1/1/76", kUS, DateOrder::MDY, "1976-01-01"},
        {"01.01.0001", kGerman, DateOrder::DMY, "0001-01-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.locale.name(), c.text).toStdString());
        const RegionalFormats formats =
            c.order ? RegionalFormats::of(c.locale, *c.order) : RegionalFormats::of(c.locale);
        DaySerial date = 0;
        const bool read = ReadRegionalDate(QString::fromLatin1(c.text), formats, today(), date);
        EXPECT_EQ(read, c.expected != nullptr);
        if (read && c.expected) {
            EXPECT_EQ(date, D(c.expected));
        }
    }
    // LocaleDateOrder gives MDY for C, DMY for German and YMD for Swedish, and DateOrderFromName
    // returns nullopt for a name such as dym.
    EXPECT_EQ(LocaleDateOrder(c), DateOrder::MDY);
    EXPECT_EQ(LocaleDateOrder(kGerman), DateOrder::DMY);
    EXPECT_EQ(LocaleDateOrder(kIso), DateOrder::YMD);
    EXPECT_EQ(DateOrderFromName("DMY"), DateOrder::DMY);
    EXPECT_EQ(DateOrderFromName("dym"), std::nullopt);
}

// Fields and records are bounded: a line of endless commas or one endless
// quoted field cannot make a record outgrow memory.
TEST(AppointmentImport, RecordsAndFieldsAreBounded) {
    // 100000 commas before one quoted field still give one record, capped at kMaxAppointmentFields
    // fields; a quoted field 10 characters over kMaxAppointmentFieldLength comes back cut to
    // exactly that length.
    const QString commas = QString(100000, u',') + "\"last\"";
    const std::vector<QStringList> many = SplitAppointmentRecords(commas);
    ASSERT_EQ(many.size(), 1u);
    EXPECT_EQ(many[0].size(), kMaxAppointmentFields);
    const QString longField = '"' + QString(kMaxAppointmentFieldLength + 10, u'x') + '"';
    const std::vector<QStringList> one = SplitAppointmentRecords(longField);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].value(0).size(), kMaxAppointmentFieldLength);
}

// Fields cut at the length limit are counted, once each, so the summary can
// say so; files that give nothing name themselves in the detail.
TEST(AppointmentImport, CutFieldsAreCountedAndFaultsNameTheFile) {
    // Three subjects, each three times the limit, and one short one: each subject passed to the
    // callback is at most the limit, all four rows arrive, and cutFields is 3, one per cut field.
    const QByteArray longSubject(kMaxAppointmentFieldLength * 3, 'x');
    QByteArray bytes = kHeader;
    for (int i = 0; i < 3; ++i)
        bytes += "\"" + longSubject + "\",\"7/4/2024\",\"\",\"7/4/2024\",\"\",\"True\"\r\n";
    bytes += "\"short\",\"7/4/2024\",\"\",\"7/4/2024\",\"\",\"True\"\r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath("long.csv");
    ASSERT_TRUE(test::writeBytes(path, bytes));
    int subjects = 0;
    const AppointmentReading reading =
        ReadAppointmentFile(path, RegionalFormats::of(kUS), today(), [&](Appointment&& a) {
            EXPECT_LE(a.subject.size(), kMaxAppointmentFieldLength);
            ++subjects;
        });
    ASSERT_TRUE(reading.ok);
    EXPECT_EQ(subjects, 4);
    EXPECT_EQ(reading.cutFields, 3);
    EXPECT_EQ(CutFieldsText(3), "Fields cut at 65536 characters: 3");

    // A file with no data row, empty or holding only headers, gives the short message, and a
    // detail that starts with the file's path.
    const struct {
        const char* name;
        QByteArray bytes;
        QString detail;  // after the path
    } cases[] = {
        {"empty.csv", "",
         " holds no appointments: a line of column headers and at least one row are needed."},
        {"header.csv", kHeader,
         " holds no appointments: a line of column headers and at least one row are needed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(c.name);
        ASSERT_TRUE(test::writeBytes(file, c.bytes));
        const AppointmentReading r =
            ReadAppointmentFile(file, RegionalFormats::of(kUS), today(), [](Appointment&&) {});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "File is invalid or empty");
        EXPECT_EQ(r.detail, file + c.detail);
    }
}

}  // namespace
}  // namespace dw
