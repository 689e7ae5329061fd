/*
 * Covers the calendar file format: SaveCalendar writing a document as indented tagged text with CR
 * LF line ends, and LoadCalendar reading it back into the three fixed sections. It also covers the
 * FlatXml line reader and CalendarSession's load, save and thumbnail offer. Helpers build file
 * bytes from lines, and the fixture writes them into a temporary folder before loading. Tests
 * compare against a golden file byte for byte, round-trip documents and apply a table of reading
 * rules. They also check line cutting, refusal of non-regular and oversized files, and malformed
 * input, where any failure must give exactly one message and leave the target document unchanged.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>

#include "DocumentTestSupport.h"
#include "TestSupport.h"
#include "core/FlatXml.h"
#include "core/MessageSink.h"
#include "core/TextCodec.h"
#include "document/CalendarFile.h"
#include "document/CalendarSession.h"

namespace dw {
namespace {

using test::AddItem;
using test::Dump;
using test::Rows;

// The file text from lines: CR LF after every line.
QByteArray FileOf(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* line : lines) out += QByteArray(line) + "\r\n";
    return out;
}

// A calendar file around the given section lines.
QByteArray CalendarWith(std::initializer_list<const char*> body) {
    QByteArray out =
        FileOf({"<?xml version=\"1.0\"?>", "<Datewright>", "  <Version>2.00</Version>"});
    out += FileOf(body);
    return out + FileOf({"</Datewright>"});
}

class CalendarFileTest : public ::testing::Test {
  protected:
    QString pathOf(const QString& name) const { return dir.filePath(name); }
    // A failed write only marks the test as failed, and the path is still returned.
    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = pathOf(name);
        EXPECT_TRUE(test::writeBytes(path, bytes));
        return path;
    }
    // Loads `bytes` into a new document; expects no message.
    CalendarDocument load(const QByteArray& bytes) {
        CalendarDocument doc;
        RecordingMessageSink sink;
        // Every load in a test writes the same file name, in.dw2, over the previous one.
        EXPECT_TRUE(LoadCalendar(doc, write("in.dw2", bytes), sink));
        EXPECT_TRUE(sink.messages.empty()) << sink.texts().join(u'|').toStdString();
        return doc;
    }
    // Saves and loads again.
    CalendarDocument roundTrip(const CalendarDocument& doc) {
        RecordingMessageSink sink;
        const QString path = pathOf("trip.dw2");
        // Both steps report into one sink, so an empty sink means neither of them reported
        // anything.
        EXPECT_TRUE(SaveCalendar(doc, path, sink));
        CalendarDocument back;
        EXPECT_TRUE(LoadCalendar(back, path, sink));
        EXPECT_TRUE(sink.messages.empty());
        return back;
    }

    QTemporaryDir dir;
};

// The golden document held in memory must save to exactly the bytes of the stored golden file,
// line ends and indentation included.
TEST_F(CalendarFileTest, SavedFileMatchesTheLayoutByteForByte) {
    RecordingMessageSink sink;
    const QString path = pathOf("golden.dw2");
    ASSERT_TRUE(SaveCalendar(test::GoldenDocument(), path, sink));
    EXPECT_TRUE(sink.messages.empty());
    const QByteArray expected = test::readBytes(test::dataPath("document/golden.dw2"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(test::readBytes(path), expected);
}

TEST_F(CalendarFileTest, GoldenFileLoadsIntoTheSameTree) {
    CalendarDocument doc = load(test::readBytes(test::dataPath("document/golden.dw2")));
    EXPECT_EQ(Dump(doc), Dump(test::GoldenDocument()));
    // Equality compares every node, including the label, remark and disabled records, which are
    // derived from parameters rather than stored.
    EXPECT_EQ(doc, test::GoldenDocument());
    // The records are rebuilt from the parameters.
    const DocNode* text = FindSection(doc, kScriptSection)->child(0);
    EXPECT_EQ(text->data, (TTreeData{"Text", true, "Start", ""}));
    EXPECT_EQ(FindSection(doc, kVariablesSection)->child(0)->data,
              (TTreeData{"Local", false, "Counter", "counts pages"}));
    // The remark keeps its CR LF line break.
    EXPECT_EQ(FindSection(doc, kScriptSection)->child(1)->data.remark, "two\r\nlines");
}

// The example file must save back to the same bytes, so a load and save normalises nothing in it.
TEST_F(CalendarFileTest, ExampleCalendarSavesBackToTheSameBytes) {
    const QByteArray original = test::readBytes(test::examplePath("wall-calendar.dw2"));
    const CalendarDocument doc = load(original);
    EXPECT_EQ(EncodeFileText(CalendarFileText(doc)), original);
    EXPECT_EQ(FindSection(doc, kScriptSection)->childCount(), 9);
}

// The rows include blanks around a value, quotes and an equals sign inside a value, CR LF and bare
// LF breaks, a tab, entity-like text and an item type with no special handling. All of them must
// come back unchanged.
TEST_F(CalendarFileTest, SaveAndLoadGiveTheSameTree) {
    CalendarDocument doc;
    AddItem(doc, kDefaultsSection, "Information",
            Rows({"Category=Monthly", "Author=A. Person", "Remark=info"}));
    AddItem(
        doc, kVariablesSection, "User",
        Rows({"Name=Title", "Type=Text", "Description=Title", "Default=", "Current=x", "Remark="}));
    AddItem(doc, kScriptSection, "MonthCal",
            Rows({"Date:", "  Month=[$current_month]", "DayColors:", "  SunColor=255.0.0",
                  "Enabled=no", "Label=grid", "Remark=the grid", "Empty="}));
    AddItem(doc, kScriptSection, "Text",
            Rows({"Caption=  blanks around  ", "Format=\"a\" = 'b'", "Breaks=one\r\ntwo\nthree",
                  "Tab=\tx", "Entities=&AMP; &amp;gt; &quot; <tag/>"}));
    AddItem(doc, kScriptSection, "Mystery", Rows({"Whatever=1"}));
    const CalendarDocument back = roundTrip(doc);
    EXPECT_EQ(Dump(back), Dump(doc));
    EXPECT_EQ(back, doc);
}

// Only &, < and > in values are written as entities, and quotes stay as they are. Text that
// already looks like an entity has its & escaped, so it reads back as the same literal text.
TEST_F(CalendarFileTest, EscapingOnlyTouchesValues) {
    CalendarDocument doc;
    AddItem(doc, kScriptSection, "Text", Rows({"Caption=a<b & c>d", "Raw=&lt;", "Quote=\"'"}));
    const QString text = CalendarFileText(doc);
    EXPECT_TRUE(text.contains("      <Caption>a&lt;b &amp; c&gt;d</Caption>\r\n"));
    EXPECT_TRUE(text.contains("      <Raw>&amp;lt;</Raw>\r\n"));
    EXPECT_TRUE(text.contains("      <Quote>\"'</Quote>\r\n"));
    const CalendarDocument back = roundTrip(doc);
    const DocNode* item = FindSection(back, kScriptSection)->child(0);
    EXPECT_EQ(item->child(0)->data.item, "Caption=a<b & c>d");
    EXPECT_EQ(item->child(1)->data.item, "Raw=&lt;");
}

// Even an empty document writes all three sections, in the order Defaults, Variables, Script.
TEST_F(CalendarFileTest, EmptyDocumentIsWrittenWithEmptySections) {
    EXPECT_EQ(CalendarFileText(CalendarDocument()),
              QString::fromLatin1(
                  FileOf({"<?xml version=\"1.0\"?>", "<Datewright>", "  <Version>2.00</Version>",
                          "  <Defaults>", "  </Defaults>", "  <Variables>", "  </Variables>",
                          "  <Script>", "  </Script>", "</Datewright>"})));
}

// FlatXml gives one line per element and looks up a value by the chain of tags from the root.
// Values come back decoded, so the caption shows its own < and &.
TEST_F(CalendarFileTest, OwnFilesThroughFlatXml) {
    QStringList lines;
    ASSERT_TRUE(FlatXml::read(test::dataPath("document/golden.dw2"), lines));
    EXPECT_EQ(FlatXml::lookup(lines, "<Datewright><Version>"), "2.00");
    EXPECT_EQ(FlatXml::lookup(lines, "<Datewright><Script><Text><Caption>"),
              QString::fromUtf8("a<b & c>d \u20ac caf\u00e9"));
    EXPECT_EQ(FlatXml::lookup(lines, "<Datewright><Script><Text><Note>"), "&lt;");
    EXPECT_EQ(FlatXml::lookup(lines, "<Datewright><Script><MonthCal><Date><Year>"),
              "[$current_year]");
    // A container's line carries the line break and indentation after it.
    EXPECT_EQ(FlatXml::lookup(lines, "<Datewright><Script><MonthCal><Date>"), "\r\n        ");
    EXPECT_EQ(FlatXml::lookup(lines, "<Datewright><Script><MonthCal><Remark>"), "two\r\nlines");
    EXPECT_EQ(lines.size(), 25);  // one line per element, the declaration skipped
}

// Each case loads a file and compares its Dump. A nested line is indented two more blanks,
// "[disabled]" marks a disabled item, "(N)" shows a label and "#R" a remark.
TEST_F(CalendarFileTest, ReadingRules) {
    struct Case {
        const char* name;
        QByteArray file;
        const char* expected;  // Dump of the loaded document
    };
    // Only exact section names load, always in the fixed order. Enabled with any value other than
    // "yes" in some letter case disables an item, while an item without Enabled stays enabled. A
    // line nested deeper than a group's member is skipped, and that member becomes a parameter
    // holding the rest of its own line, here the CR LF.
    const std::vector<Case> cases = {
        {"sections in any order come out in the fixed order",
         CalendarWith({"  <Script>", "    <Line>", "    </Line>", "  </Script>", "  <Defaults>",
                       "    <Information>", "      <Author>me</Author>", "    </Information>",
                       "  </Defaults>"}),
         "Defaults\n  Information\n    Author=me\nVariables\nScript\n  Line\n"},
        {"unknown sections and section names in other case are ignored",
         CalendarWith({"  <Extra>", "    <Text>", "    </Text>", "  </Extra>", "  <script>",
                       "    <Text>", "    </Text>", "  </script>"}),
         "Defaults\nVariables\nScript\n"},
        {"a group keeps only its name",
         CalendarWith({"  <Script>", "    <MonthCal>", "      <Date>", "        <Month>3</Month>",
                       "      </Date>", "    </MonthCal>", "  </Script>"}),
         "Defaults\nVariables\nScript\n  MonthCal\n    Date\n      Month=3\n"},
        {"disabled rule on load",
         CalendarWith({"  <Script>", "    <A>", "      <Enabled>YES</Enabled>", "    </A>",
                       "    <B>", "      <Enabled>1</Enabled>", "    </B>", "    <C>",
                       "      <Enabled></Enabled>", "    </C>", "    <D>", "    </D>",
                       "  </Script>"}),
         "Defaults\nVariables\nScript\n  A\n    Enabled=YES\n  B [disabled]\n    Enabled=1\n"
         "  C [disabled]\n    Enabled=\n  D\n"},
        {"variables take their name as label, the later of Name and Label wins",
         CalendarWith({"  <Variables>", "    <User>", "      <Label>L</Label>",
                       "      <Name>N</Name>", "      <Remark>R</Remark>", "    </User>",
                       "  </Variables>", "  <Script>", "    <Text>", "      <Name>N</Name>",
                       "    </Text>", "  </Script>"}),
         "Defaults\nVariables\n  User (N) #R\n    Label=L\n    Name=N\n    Remark=R\n"
         "Script\n  Text\n    Name=N\n"},
        {"a root differing in case passes the version check but loads nothing",
         FileOf({"<?xml version=\"1.0\"?>", "<DATEWRIGHT>", "  <Version>2.00</Version>",
                 "  <Script>", "    <Text>", "    </Text>", "  </Script>", "</DATEWRIGHT>"}),
         "Defaults\nVariables\nScript\n"},
        {"parameters before any item or group before any parameter are dropped",
         CalendarWith({"  <Script>", "    <x<y/>", "    <Text>", "      <a<b/>", "    </Text>",
                       "  </Script>"}),
         "Defaults\nVariables\nScript\n  Text\n"},
        {"deeper lines are ignored",
         CalendarWith({"  <Script>", "    <A>", "      <G>", "        <M>", "<Deep>1</Deep>",
                       "        </M>", "      </G>", "    </A>", "  </Script>"}),
         "Defaults\nVariables\nScript\n  A\n    G\n      M=\r\n\n"},
        {"a group named Remark takes the item's remark from its own line",
         CalendarWith({"  <Script>", "    <Text>", "      <Remark>note<Inner>1</Inner>",
                       "      </Remark>", "    </Text>", "  </Script>"}),
         "Defaults\nVariables\nScript\n  Text #note\n    Remark\n      Inner=1\n"},
        {"file without CR LF line ends",
         "<?xml version=\"1.0\"?>\n<Datewright><Version>2.00</Version><Script><Text>"
         "<Caption>x</Caption></Text></Script></Datewright>\n",
         "Defaults\nVariables\nScript\n  Text\n    Caption=x\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Dump(load(c.file)), QString::fromLatin1(c.expected));
    }
}

// The limit applies to the line built from the tag chain starting at the item, then an equals sign
// and the value. The cut keeps the start of the value.
TEST_F(CalendarFileTest, LinesAreCutAfterNineThousandNineHundredNinetyNineCharacters) {
    const QByteArray longValue(20000, 'v');
    const CalendarDocument doc = load(CalendarWith(
        {"  <Script>", "    <Text>", ("      <Caption>" + longValue + "</Caption>").constData(),
         "      <Date>", ("        <Month>" + longValue + "</Month>").constData(), "      </Date>",
         "    </Text>", "  </Script>"}));
    const DocNode* item = FindSection(doc, kScriptSection)->child(0);
    // The limit counts from the item's tag: "<Text><Caption>=" is 16 characters.
    EXPECT_EQ(item->child(0)->data.item, "Caption=" + QString(9999 - 16, u'v'));
    // Inside a group the chain is longer: "<Text><Date><Month>=" is 20 characters, which leaves
    // 9979 for the value.
    EXPECT_EQ(item->child(1)->child(0)->data.item, "Month=" + QString(9999 - 20, u'v'));

    // A value that fits exactly survives.
    const QByteArray fits(9999 - 16, 'w');
    const CalendarDocument exact = load(CalendarWith(
        {"  <Script>", "    <Text>", ("      <Caption>" + fits + "</Caption>").constData(),
         "    </Text>", "  </Script>"}));
    EXPECT_EQ(FindSection(exact, kScriptSection)->child(0)->child(0)->data.item,
              "Caption=" + QString::fromLatin1(fits));
}

// Each case loads into a copy of the golden document. A failure must give one error message and
// leave the document equal to the golden one. The first script item must even stay the same node,
// so the tree is not replaced. The message and its reason are split by a lone CR. The version must
// be exactly "2.00", and anything else is quoted as found, leading blank included.
TEST_F(CalendarFileTest, LoadFailuresShowTheirMessageAndChangeNothing) {
    struct Case {
        const char* name;
        const char* file;  // null: no such file
        QByteArray bytes;
        QString expected;  // "%1" stands for the path
    };
    const std::vector<Case> cases = {
        {"missing file", nullptr, {}, "Error opening %1\rThe file does not exist."},
        {"empty file", "empty.dw2", "", "Error opening %1\rThe file is empty."},
        {"no version line", "noversion.dw2",
         FileOf({"<?xml version=\"1.0\"?>", "<Datewright>", "  <Script>", "  </Script>",
                 "</Datewright>"}),
         "Invalid file format for %1"},
        {"other root", "root.dw2",
         FileOf({"<Calendar>", "  <Version>2.00</Version>", "</Calendar>"}),
         "Invalid file format for %1"},
        {"empty version", "emptyversion.dw2",
         FileOf({"<Datewright>", "  <Version></Version>", "</Datewright>"}),
         "Invalid file format for %1"},
        {"text without tags", "text.dw2", "just some text", "Invalid file format for %1"},
        {"binary junk", "junk.dw2", QByteArray("\x00\xff<\x01>\x80", 6),
         "Invalid file format for %1"},
        {"version 2.0", "v20.dw2",
         FileOf({"<Datewright>", "  <Version>2.0</Version>", "</Datewright>"}),
         "Unknown file version found: 2.0"},
        {"version with blanks", "vblank.dw2",
         FileOf({"<Datewright>", "  <Version> 2.00</Version>", "</Datewright>"}),
         "Unknown file version found:  2.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.file ? write(c.file, c.bytes) : pathOf("missing.dw2");
        CalendarDocument doc = test::GoldenDocument();
        const DocNode* firstScriptItem = FindSection(doc, kScriptSection)->child(0);
        RecordingMessageSink sink;
        EXPECT_FALSE(LoadCalendar(doc, path, sink));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);
        EXPECT_EQ(sink.messages[0].text, QString(c.expected).replace("%1", path));
        EXPECT_EQ(doc, test::GoldenDocument());
        EXPECT_EQ(FindSection(doc, kScriptSection)->child(0), firstScriptItem);
    }
}

// What is no regular file is refused before it is opened, with the reason
// on the line after the message: a pipe without a writer does not block.
TEST_F(CalendarFileTest, LoadRefusesWhatIsNoRegularFileAndSaysWhy) {
    // Each path is refused by its type or size, and the message gives the reason after a CR.
    ASSERT_TRUE(QDir().mkdir(pathOf("folder.dw2")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pathOf("pipe.dw2")).constData(), 0600), 0);
    QFile big(pathOf("big.dw2"));  // sparse: larger than the limit, no disk used
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(kMaxInputFileSize + 1));
    big.close();
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {pathOf("folder.dw2"), "It is a folder, not a file."},
        {pathOf("pipe.dw2"), "It is not a regular file but a device, a pipe or a socket."},
        {"/dev/zero", "It is not a regular file but a device, a pipe or a socket."},
        {pathOf("big.dw2"), "The file is larger than the 64 MiB limit (67108865 bytes)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        CalendarDocument doc = test::GoldenDocument();
        RecordingMessageSink sink;
        EXPECT_FALSE(LoadCalendar(doc, c.path, sink));
        // The limit is 64 MiB, 67108864 bytes, and the sparse file is one byte more.
        EXPECT_EQ(sink.texts(), QStringList{"Error opening " + c.path + "\r" + c.reason});
        EXPECT_EQ(doc, test::GoldenDocument());
    }
}

// The reason names the file's whole parent folder, even though already its first part is missing.
TEST_F(CalendarFileTest, SaveFailureShowsErrorCreating) {
    RecordingMessageSink sink;
    const QString path = pathOf("no/such/folder/cal.dw2");
    EXPECT_FALSE(SaveCalendar(test::GoldenDocument(), path, sink));
    EXPECT_EQ(sink.texts(), QStringList({"Error creating " + path + "\rThe folder " +
                                         pathOf("no/such/folder") + " does not exist."}));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);
}

// Makes writes beyond `bytes` fail for as long as it lives, as a full disk
// would; works for every user, root included.
class FileSizeLimit {
  public:
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of ending the
    // process. Only the soft limit is lowered and the hard limit is kept, so the destructor can
    // raise it again.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit saved_{};
    sighandler_t oldHandler_ = SIG_DFL;
};

// A 200000-character caption cannot fit under 4096 bytes, so the save fails part-way. The old file
// must keep its bytes and no other file may remain in the folder. The session keeps its modified
// flag and its earlier path.
TEST_F(CalendarFileTest, FailedSaveLeavesTheOldFileIntact) {
    const QByteArray old = test::readBytes(test::dataPath("document/golden.dw2"));
    const QString path = write("cal.dw2", old);
    CalendarSession session;
    AddItem(session.document, kScriptSection, "Text",
            {{false, ParamKind::Text, "Caption", QString(200000, u'x')}});
    session.modified = true;
    session.path = "elsewhere.dw2";
    RecordingMessageSink sink;
    {
        // The enclosing braces lift the limit again before the file is read back.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(session.save(path, sink));
    }
    // The message, then the system's reason on the next line.
    ASSERT_EQ(sink.texts().size(), 1);
    const QStringList lines = sink.texts()[0].split(u'\r');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "Error creating " + path);
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_EQ(test::readBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"cal.dw2"}));
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(session.path, "elsewhere.dw2");
}

// When the text holds characters outside Windows-1252, the file is written as UTF-8 after a byte
// order mark. The bytes after those three are then exactly the UTF-8 of CalendarFileText.
TEST_F(CalendarFileTest, CharactersBeyondWindows1252AreKeptAsUtf8) {
    CalendarDocument doc;
    AddItem(doc, kScriptSection, "Text",
            Rows({"Caption=\u65e5\u672c \u03a9 \u20ac caf\u00e9", "Label=\u00e9t\u00e9"}));
    RecordingMessageSink sink;
    const QString path = pathOf("utf8.dw2");
    ASSERT_TRUE(SaveCalendar(doc, path, sink));
    const QByteArray bytes = test::readBytes(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n"));
    EXPECT_EQ(bytes.mid(3), CalendarFileText(doc).toUtf8());
    EXPECT_EQ(roundTrip(doc), doc);

    // Without such characters the file stays single-byte.
    CalendarDocument plain;
    AddItem(plain, kScriptSection, "Text", Rows({"Caption=\u20ac caf\u00e9"}));
    ASSERT_TRUE(SaveCalendar(plain, path, sink));
    EXPECT_FALSE(test::readBytes(path).startsWith("\xEF\xBB\xBF"));
    // In Windows-1252 the euro sign is byte 0x80 and é is 0xE9.
    EXPECT_TRUE(test::readBytes(path).contains("<Caption>\x80 caf\xE9</Caption>\r\n"));
}

// Each input must either load with no message and a top-level Script section, or fail with exactly
// one message starting with one of the three known openings.
TEST_F(CalendarFileTest, MalformedFilesNeverBreakTheReader) {
    const QByteArray golden = test::readBytes(test::dataPath("document/golden.dw2"));
    const QStringList known = {"Error opening ", "Invalid file format for ",
                               "Unknown file version found: "};
    auto check = [&](const QByteArray& bytes) {
        CalendarDocument doc;
        RecordingMessageSink sink;
        const bool ok = LoadCalendar(doc, write("bad.dw2", bytes), sink);
        if (ok) {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_EQ(FindSection(doc, kScriptSection)->level(), 0);
        } else {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_TRUE(std::any_of(known.begin(), known.end(), [&](const QString& start) {
                return sink.messages[0].text.startsWith(start);
            })) << sink.messages[0].text.toStdString();
        }
    };
    {
        SCOPED_TRACE("every prefix of a calendar file");
        // Every prefix of the golden file, from empty to complete, cuts it inside tags, values and
        // line ends.
        for (qsizetype n = 0; n <= golden.size(); ++n) check(golden.left(n));
    }
    {
        SCOPED_TRACE("nesting far deeper than ten");
        QByteArray deep = CalendarWith({"  <Script>", "    <Text>"});
        // Five thousand open tags nested on one line must not break the reader, whatever the
        // depth.
        for (int i = 0; i < 5000; ++i) deep += "<a" + QByteArray::number(i) + ">x";
        check(deep);
    }
    {
        SCOPED_TRACE("unbalanced tags");
        check(CalendarWith({"</a></b></c>", "  <Script>", "    <Text>", "</Text></Text></Text>",
                            "      <Caption>x</Caption>", "  <Script>"}));
    }
    {
        // The file holds a 3 MiB line after a 100000-character caption. It must still load, with
        // the caption cut to the 8 characters of "Caption=" plus 9999 − 16 of value.
        SCOPED_TRACE("megabytes of text and a huge value");
        const QByteArray caption = "<Caption>" + QByteArray(100000, 'v') + "</Caption>";
        const QByteArray text(3 * 1024 * 1024, 'z');
        const QByteArray big =
            CalendarWith({"  <Script>", "    <Text>", caption.constData(), text.constData()});
        check(big);
        const CalendarDocument doc = load(big);
        EXPECT_EQ(FindSection(doc, kScriptSection)->child(0)->child(0)->data.item.size(),
                  qsizetype(8 + 9999 - 16));
    }
}

// Reuses the temporary folder and helpers for the session tests.
class CalendarSessionTest : public CalendarFileTest {};

// A successful load clears modified and takes the path, whose file name becomes the caption. It
// also focuses the Script section and rebuilds the label table from the loaded Text item labelled
// Start.
TEST_F(CalendarSessionTest, LoadRebuildsTablesAndTakesThePath) {
    CalendarSession session;
    EXPECT_EQ(session.captionName(), "Untitled");
    session.modified = true;
    const QString path =
        write("golden copy.dw2", test::readBytes(test::dataPath("document/golden.dw2")));
    RecordingMessageSink sink;
    ASSERT_TRUE(session.load(path, sink));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(session.modified);
    EXPECT_EQ(session.path, path);
    EXPECT_EQ(session.captionName(), "golden copy.dw2");
    EXPECT_EQ(session.focus.node, FindSection(session.document, kScriptSection));
    ASSERT_EQ(session.labels.size(), 1u);
    EXPECT_EQ(session.labels[0].xlabel, "Start");
    EXPECT_EQ(session.labels[0].node, FindSection(session.document, kScriptSection)->child(0));

    // A failed load keeps everything, the label table's nodes included.
    session.modified = true;
    // This copy keeps the node pointers, so they can be compared after the failed load.
    const LabelTable labels = session.labels;
    EXPECT_FALSE(session.load(pathOf("missing.dw2"), sink));
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(session.path, path);
    EXPECT_EQ(session.labels[0].node, labels[0].node);
    EXPECT_EQ(session.document, test::GoldenDocument());

    // newDocument returns to an empty document with no labels, an untitled caption and a clean
    // state.
    session.newDocument();
    EXPECT_EQ(session.document, CalendarDocument());
    EXPECT_TRUE(session.labels.empty());
    EXPECT_EQ(session.captionName(), "Untitled");
    EXPECT_FALSE(session.modified);
}

// The question is asked only when a thumbnail maker is set and no .dwtn file exists beside the
// calendar. Answering Yes calls the maker, with the session path already set to the new file. Each
// case uses its own numbered file, so a thumbnail from an earlier case cannot interfere.
TEST_F(CalendarSessionTest, SaveOffersAThumbnailOnlyWhenNoneExists) {
    struct Case {
        const char* name;
        bool withMaker;
        bool thumbnailExists;
        std::vector<MsgButton> answers;
        bool expectQuestion;
        int expectMade;
    };
    const std::vector<Case> cases = {
        {"yes makes one", true, false, {MsgButton::Yes}, true, 1},
        {"no makes none", true, false, {MsgButton::No}, true, 0},
        {"thumbnail already there", true, true, {}, false, 0},
        {"no thumbnail maker", false, false, {}, false, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathOf(QStringLiteral("cal%1.dw2").arg(++n));
        if (c.thumbnailExists) write(QStringLiteral("cal%1.dwtn").arg(n), "jpeg");
        CalendarSession session;
        session.document = test::GoldenDocument();
        session.modified = true;
        int made = 0;
        if (c.withMaker)
            session.makeThumbnail = [&made, &path](CalendarSession& s) {
                EXPECT_EQ(s.path, path);
                ++made;
            };
        RecordingMessageSink sink;
        sink.answers = c.answers;
        ASSERT_TRUE(session.save(path, sink));
        EXPECT_FALSE(session.modified);
        EXPECT_EQ(session.path, path);
        EXPECT_EQ(session.document, test::GoldenDocument());
        EXPECT_EQ(made, c.expectMade);
        if (c.expectQuestion) {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].kind, MsgKind::Confirmation);
            EXPECT_EQ(sink.messages[0].text,
                      "No thumbnail image exists for this calendar. Would you like to create one "
                      "now?");
        } else {
            EXPECT_TRUE(sink.messages.empty());
        }
    }
}

// Only the last suffix of the file name is replaced, and dots in folder names are left alone. A
// name without a suffix gets .dwtn appended.
TEST(ThumbnailPath, ReplacesTheExtension) {
    EXPECT_EQ(ThumbnailPathFor("/a/b.c/cal.dw2"), "/a/b.c/cal.dwtn");
    EXPECT_EQ(ThumbnailPathFor("/a/my.cal.dw2"), "/a/my.cal.dwtn");
    EXPECT_EQ(ThumbnailPathFor("/a/b.c/cal"), "/a/b.c/cal.dwtn");
    EXPECT_EQ(ThumbnailPathFor("cal.dw2"), "cal.dwtn");
}

}  // namespace
}  // namespace dw
