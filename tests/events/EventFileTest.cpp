/*
 * Tests for the event file writer and reader. goldenEvents supplies two records: the writer's
 * bytes for them must equal a hand-written golden file, and reading that file must give the two
 * records back. The streamed writer, which asks for each event by index, must produce the same
 * bytes as the whole-list writer. The reader tests feed text through FlatXml::parse into
 * ParseEventFileLines, checking how elements are matched, the exact Version text, and the wording
 * that ReadEventFileReporting uses for each reader kind. kHead and kTail frame every hand-built
 * file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "EventTestSupport.h"
#include "core/FlatXml.h"
#include "core/MessageSink.h"
#include "events/EventFile.h"

namespace dw {
namespace {

// The two records cover both kinds of event: a timed one with an image path, and a yearly
// recurring one built by test::Recurring.
std::vector<TEventRec> goldenEvents() {
    TEventRec a = NewEvent();
    // The caption holds &, <, > and a double quote, so the golden comparison checks the writer's
    // escaping and the golden read checks the reader's unescaping.
    a.Event = QStringLiteral("Tom & Jerry <3 \"quoted\" >");
    a.Color = QStringLiteral("0.128.255");
    a.Priority = QStringLiteral("2");
    a.Timed = QStringLiteral("Yes");
    a.StartDate = QStringLiteral("2024-05-03");
    a.StartTime = QStringLiteral("09:00am");
    a.StopDate = QStringLiteral("2024-05-05");
    a.StopTime = QStringLiteral("05:00pm");
    a.Image = QStringLiteral("/home/user/pictures/cat.png");
    // Recurring puts the interval name in the caption, so the next line overwrites it with the
    // text under test.
    TEventRec b = test::Recurring(QStringLiteral("Year"), QStringLiteral("1"),
                                  QStringLiteral("1600-01-01"), QStringLiteral("October"),
                                  QStringLiteral("1st Friday"), QStringLiteral("-1"));
    // é fits in Windows-1252, unlike the Ω added in WritesAtomicallyAndReadsBack that forces the
    // UTF-8 path.
    b.Event = QStringLiteral("Caf\u00e9 day, $ time");
    return {a, b};
}

// The status is checked with EXPECT rather than ASSERT, so the caller still gets the events, which
// the failure cases expect to be empty.
std::vector<TEventRec> parse(const QString& text, EventFileStatus expected = EventFileStatus::Ok) {
    std::vector<TEventRec> events;
    EXPECT_EQ(ParseEventFileLines(FlatXml::parse(text), events), expected);
    return events;
}

// These are the writer's exact opening three lines and closing line, with CRLF line ends; the
// empty-list test shows that together they are the whole output for no events.
const QString kHead = QStringLiteral(
    "<?xml version=\"1.0\"?>\r\n<Datewright_Events>\r\n  <Version>2.00</Version>\r\n");
const QString kTail = QStringLiteral("</Datewright_Events>\r\n");

// The comparison is byte for byte, so line ends, escaping and encoding all count, and any change
// to the writer's format must also change golden.ev2.
TEST(EventFileWriter, MatchesTheHandWrittenFileByteForByte) {
    EXPECT_EQ(EventFileBytes(goldenEvents()),
              test::readBytes(test::dataPath(QStringLiteral("events/golden.ev2"))));
}

TEST(EventFileWriter, EmptyListGivesFourLines) {
    EXPECT_EQ(EventFileText({}), kHead + kTail);
}

TEST(EventFileWriter, WritesAtomicallyAndReadsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.ev2"));
    RecordingMessageSink sink;
    std::vector<TEventRec> events = goldenEvents();
    // "&amp;" and "&LT;" are plain caption text here. The writer must escape their ampersands so
    // that they read back unchanged instead of turning into & and <.
    events[1].Event += QStringLiteral(" \u03a9 &amp; &LT;");  // not in Windows-1252; entity texts
    ASSERT_TRUE(WriteEventFile(path, events, sink));
    EXPECT_TRUE(sink.messages.empty());
    // A text Windows-1252 cannot hold is written as UTF-8 behind a mark.
    EXPECT_TRUE(test::readBytes(path).startsWith("\xEF\xBB\xBF"));
    // Comparing the whole vector with operator== checks that the UTF-8 file with its mark decodes
    // to the same texts, Ω included.
    std::vector<TEventRec> back;
    ASSERT_EQ(ReadEventFile(path, back), EventFileStatus::Ok);
    EXPECT_EQ(back, events);
}

// The message names the file and then the immediate parent folder that is missing,
// "no/such/folder", with \r between the two lines.
TEST(EventFileWriter, FailureIsReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no/such/folder/x.ev2"));
    RecordingMessageSink sink;
    EXPECT_FALSE(WriteEventFile(path, goldenEvents(), sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(sink.messages[0].text, QStringLiteral("Error creating ") + path + "\rThe folder " +
                                         dir.filePath("no/such/folder") + " does not exist.");
}

// Events made one at a time give the very bytes of the whole list, in
// either encoding, however many events there are.
TEST(EventFileWriter, EventsMadeOneAtATimeGiveTheSameFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("streamed.ev2"));
    std::vector<TEventRec> events;
    // Indices alternate between the two golden records: even gives the timed one, odd the
    // recurring one.
    for (int i = 0; i < 3000; ++i) events.push_back(goldenEvents()[size_t(i % 2)]);
    // In the second pass only the last of the 3000 events gains a character outside Windows-1252,
    // so the writer must look at every event before it writes the first byte.
    for (const bool beyond1252 : {false, true}) {
        SCOPED_TRACE(beyond1252);
        if (beyond1252) events.back().Event += QStringLiteral(" \u03a9");
        RecordingMessageSink sink;
        int made = 0;
        // This overload takes a count and a callback that yields event i on demand; the callback
        // counts how often it is called.
        ASSERT_TRUE(WriteEventFile(
            path, events.size(),
            [&](size_t i) {
                ++made;
                return events[i];
            },
            sink));
        EXPECT_EQ(test::readBytes(path), EventFileBytes(events));
        // made starts at 0 in each pass, so 2 × 3000 = 6000 means that each index was asked for
        // exactly twice.
        EXPECT_EQ(made, 2 * 3000) << "once to choose the encoding, once to write";
        EXPECT_TRUE(sink.messages.empty());
    }
}

// The reader half of the golden test: the writer and the reader must agree on the same bytes.
TEST(EventFileReader, ReadsTheGoldenFile) {
    std::vector<TEventRec> events;
    ASSERT_EQ(ReadEventFile(test::dataPath(QStringLiteral("events/golden.ev2")), events),
              EventFileStatus::Ok);
    EXPECT_EQ(events, goldenEvents());
}

// The cases check element matching, first-wins duplicates, untrimmed values, childless events and
// stray elements.
TEST(EventFileReader, Shapes) {
    EXPECT_TRUE(parse(kHead + kTail).empty());

    // The expected record is a default TEventRec, not NewEvent(), so elements that are absent
    // leave their fields empty rather than taking the new-event defaults.
    auto onlyName = parse(kHead + QStringLiteral("<Event><Name>x</Name></Event>") + kTail);
    ASSERT_EQ(onlyName.size(), 1u);
    TEventRec expected;
    expected.Event = QStringLiteral("x");
    EXPECT_EQ(onlyName[0], expected);

    // Element names match in any case, the first one wins, others are
    // ignored, values are not trimmed.
    auto mixed = parse(kHead +
                       QStringLiteral("<Event><NAME> a </NAME><name>b</name><Extra>e</Extra>"
                                      "<every>3</every></Event>") +
                       kTail);
    // NAME counts as Name and comes first, so " a " is kept with its spaces, "b" is dropped, and
    // the unknown Extra is skipped.
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_EQ(mixed[0].Event, QStringLiteral(" a "));
    EXPECT_EQ(mixed[0].Every, QStringLiteral("3"));

    // An event element without children makes no event.
    auto empties =
        parse(kHead + QStringLiteral("<Event></Event><Event/><Event><Day>1</Day></Event>") + kTail);
    // Of the three Event elements only the last has a child, so exactly one record results.
    ASSERT_EQ(empties.size(), 1u);
    EXPECT_EQ(empties[0].Day, QStringLiteral("1"));

    // Elements outside events are passed over.
    EXPECT_TRUE(parse(kHead + QStringLiteral("<Name>stray</Name>") + kTail).empty());
}

// Version is compared as exact text, so a missing zero, a leading or trailing space, an empty
// value or another number each give WrongVersion and no events, even though the file holds an
// Event.
TEST(EventFileReader, VersionMustBeExactly200) {
    for (const char* version : {"2.0", " 2.00", "2.00 ", "", "3.00"}) {
        SCOPED_TRACE(version);
        const QString text = QStringLiteral(
                                 "<Datewright_Events><Version>%1</Version><Event><Name>x</Name></"
                                 "Event></Datewright_Events>")
                                 .arg(QLatin1String(version));
        EXPECT_TRUE(parse(text, EventFileStatus::WrongVersion).empty());
    }
    // A file with no Version element at all gets the same status as one with a wrong version.
    EXPECT_TRUE(parse(QStringLiteral(
                          "<Datewright_Events><Event><Name>x</Name></Event></Datewright_Events>"),
                      EventFileStatus::WrongVersion)
                    .empty());
}

// The same failures are worded differently for the Calendar reader and the Editor reader; only the
// Editor is tried on a folder path.
TEST(EventFileReader, MessagesOfBothReaders) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.ev2"));
    const QString empty = dir.filePath(QStringLiteral("empty.ev2"));
    const QString wrong = dir.filePath(QStringLiteral("wrong.ev2"));
    ASSERT_TRUE(test::writeBytes(empty, {}));
    ASSERT_TRUE(
        test::writeBytes(wrong, "<Datewright_Events><Version>2.0</Version></Datewright_Events>"));
    const struct {
        QString path;
        EventFileReader reader;
        QString message;
    } cases[] = {
        {missing, EventFileReader::Calendar,
         QStringLiteral("Error loading event file: ") + missing + "\rThe file does not exist."},
        {empty, EventFileReader::Calendar,
         QStringLiteral("Error loading event file: ") + empty + "\rThe file is empty."},
        {wrong, EventFileReader::Calendar,
         QStringLiteral("Unknown version found in event file: ") + wrong},
        {missing, EventFileReader::Editor,
         QStringLiteral("Error loading ") + missing + "\rThe file does not exist."},
        {dir.path(), EventFileReader::Editor,
         QStringLiteral("Error loading ") + dir.path() + "\rIt is a folder, not a file."},
        {wrong, EventFileReader::Editor, QStringLiteral("File format not recognized")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        RecordingMessageSink sink;
        // The vector starts with three events, so the check below proves that a failed read
        // empties it rather than leaving it as it was.
        std::vector<TEventRec> events(3);
        EXPECT_FALSE(ReadEventFileReporting(c.path, events, c.reader, sink));
        EXPECT_TRUE(events.empty());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);
        EXPECT_EQ(sink.messages[0].text, c.message);
    }
}

}  // namespace
}  // namespace dw
