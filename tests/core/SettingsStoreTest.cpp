/*
 * Tests the settings store. ReadMainSettings fills three records (program preferences, main window
 * state and name tables) from an INI QSettings, and WriteMainSettings writes them back as plain
 * texts. OpenSettingsFile checks the path before Qt opens it, and ReadWindowGeometry and
 * WriteWindowGeometry handle per-window key groups. The custom language file functions move twelve
 * month and seven weekday names through a text file. Most tests write a file with fileWith, read
 * it into fresh Records, and compare against ExpectDefaults or explicit values: each unusable
 * value, range or file should fall back to its default and, when a list is passed, be named among
 * the unreadable keys.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"

using namespace dw;

namespace {

// The records as the main window holds them before reading: fresh, with
// custom names the user typed earlier in this run.
struct Records {
    AppSettings prefs;
    MainWindowSettings main;
    // A German locale makes the local month names differ from the English ones, so a name table
    // read back can be told apart from a fresh one.
    NameTables names{QLocale(QLocale::German)};
};

class SettingsStoreTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // Counts the files made by fileWith. path() is built from it, so before the first fileWith it
    // names settings0.conf, which does not exist.
    int files = 0;
    QString path() const { return dir.filePath(QStringLiteral("settings%1.conf").arg(files)); }

    // A settings file with exactly these lines in its [General] section. A
    // new file each time: QSettings keeps files it has read in a cache that
    // a quick rewrite of the same size can slip past.
    std::unique_ptr<QSettings> fileWith(const QByteArray& lines) {
        // Incremented before path() is called, so the calls write settings1.conf, settings2.conf
        // and so on, and each QSettings sees a file it never cached.
        ++files;
        // EXPECT rather than ASSERT because the helper returns a value; a failed write is reported
        // and the read then sees no file.
        EXPECT_TRUE(test::writeBytes(path(), "[General]\n" + lines));
        return std::make_unique<QSettings>(path(), QSettings::IniFormat);
    }
    // Reopens the newest path. Used after an earlier QSettings has gone out of scope, whose
    // destruction syncs its values to disk, so this one reads what was written.
    std::unique_ptr<QSettings> store() {
        return std::make_unique<QSettings>(path(), QSettings::IniFormat);
    }
    // Each call starts from fresh records, so every field not read from the file keeps its
    // default.
    Records read(QSettings& s) {
        Records r;
        ReadMainSettings(s, r.prefs, r.main, r.names);
        return r;
    }
};

// The exact set of keys WriteMainSettings leaves in the file. The round-trip test compares both
// lists sorted, so order does not matter.
const QStringList kMainKeys = {"ProgramPath",        "MainWidth",
                               "MainHeight",         "MainMax",
                               "MainLeft",           "MainTop",
                               "PageWidth",          "DescColWidth",
                               "DataColWidth",       "CustomColors",
                               "LastCalendarDir",    "LastImageDir",
                               "LastEventDir",       "DefaultCalendarDir",
                               "DefaultImageDir",    "DefaultEventDir",
                               "ImageWidth",         "ImageHeight",
                               "ImageLeftMargin",    "ImageRightMargin",
                               "ImageTopMargin",     "ImageBottomMargin",
                               "ImageColor",         "BalanceMargins",
                               "EditorSectionColor", "EditorRemarkColor",
                               "ModifiedEventColor", "OverrideEventColors",
                               "AutoLoadCal",        "AutoLoadEvents",
                               "TrueTypeGraphics",   "TimeZone",
                               "MaxJumps",           "WeekStart",
                               "LastCalendar",       "Language",
                               "CustomMonths",       "CustomDows",
                               "InterfaceLanguage"};

// The values a read must give when no usable setting is present. Colours are stored as integers,
// the time zone follows the system and the custom name tables are blank.
void ExpectDefaults(const Records& r) {
    EXPECT_EQ(r.main.mainWidth, 0);
    EXPECT_EQ(r.main.mainHeight, 0);
    EXPECT_FALSE(r.main.mainMax);
    EXPECT_EQ(r.main.pageWidth, 0);
    EXPECT_EQ(r.main.descColWidth, 0);
    EXPECT_EQ(r.main.dataColWidth, 0);
    EXPECT_TRUE(r.main.customColors.isEmpty());
    EXPECT_EQ(r.main.imageWidth, 640);
    EXPECT_EQ(r.main.imageHeight, 480);
    EXPECT_EQ(r.main.imageLeftMargin, 10);
    EXPECT_EQ(r.main.imageRightMargin, 10);
    EXPECT_EQ(r.main.imageTopMargin, 10);
    EXPECT_EQ(r.main.imageBottomMargin, 10);
    EXPECT_EQ(r.main.imageColor, 16777215);
    EXPECT_EQ(r.main.lastCalendar, "Welcome.dw2");
    EXPECT_EQ(r.main.lastCalendarDir, "");
    EXPECT_EQ(r.main.lastImageDir, "");
    EXPECT_EQ(r.main.lastEventDir, "");
    EXPECT_EQ(r.prefs.cfolder, "");
    EXPECT_EQ(r.prefs.efolder, "");
    EXPECT_EQ(r.prefs.ifolder, "");
    EXPECT_TRUE(r.prefs.balancemargins);
    EXPECT_EQ(r.prefs.sectioncolor, 128);
    EXPECT_EQ(r.prefs.remarkcolor, 16711680);
    EXPECT_EQ(r.prefs.eventcolor, 255);
    EXPECT_FALSE(r.prefs.eventcoloroverride);
    EXPECT_TRUE(r.prefs.autoloadcal);
    EXPECT_TRUE(r.prefs.autoloadevents);
    EXPECT_FALSE(r.prefs.ttgraphics);
    // Compared with the system's hours rather than a fixed number, so the test passes in any time
    // zone.
    EXPECT_EQ(r.prefs.timezone, SystemTimezoneHours());
    EXPECT_EQ(r.prefs.maxjumps, 1000);
    EXPECT_EQ(r.prefs.weekstart, 0);
    EXPECT_EQ(r.names.language, Language::English);
    // Custom tables default to twelve and seven empty names, not to empty lists.
    EXPECT_EQ(r.names.months(Language::Custom), QStringList(12, QString()));
    EXPECT_EQ(r.names.dows(Language::Custom), QStringList(7, QString()));
}

TEST_F(SettingsStoreTest, NoFileGivesTheDefaults) {
    auto s = store();
    ExpectDefaults(read(*s));
}

TEST_F(SettingsStoreTest, ProgramSettingsLiveInTheUsersConfigFolder) {
    // The environment variable is saved and restored so later tests see the user's real
    // configuration folder.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    EXPECT_EQ(ProgramSettingsPath(), dir.filePath("Quillmoor/Datewright 2.conf"));
    {
        // Scoped so the QSettings is destroyed, and its value synced to disk, before the raw bytes
        // are read.
        const auto s = OpenProgramSettings();
        EXPECT_EQ(QDir::cleanPath(s->fileName()), dir.filePath("Quillmoor/Datewright 2.conf"));
        s->setValue("MaxJumps", "5");
    }
    qputenv("XDG_CONFIG_HOME", saved);
    // An INI text file under the [General] section.
    EXPECT_EQ(test::readBytes(dir.filePath("Quillmoor/Datewright 2.conf")),
              "[General]\nMaxJumps=5\n");
}

namespace {

// Qt's own lines on the warning output while it lives.
class QtLines {
  public:
    // Installs the handler and keeps the previous one, which the destructor puts back, so only
    // messages raised while the object lives are recorded.
    QtLines() { previous_ = qInstallMessageHandler(&record); }
    ~QtLines() { qInstallMessageHandler(previous_); }
    // A function-local static, because record is a plain function pointer with no object to reach.
    // The list outlives each QtLines, so a test clears it before use.
    static QStringList& lines() {
        static QStringList seen;
        return seen;
    }

  private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& text) {
        lines() << text;
    }
    QtMessageHandler previous_;
};

}  // namespace

// A settings file that is no regular file is refused unopened with one
// sentence naming it (a pipe would block every start), the defaults are
// used and nothing is written; a link to nothing says that settings cannot
// be saved instead of losing them.
TEST_F(SettingsStoreTest, SettingsFilesThatAreNoFilesAreRefusedUnopened) {
    // Four kinds of path that are not a readable settings file: a folder, a named pipe, a link to
    // nothing and a file that is too large.
    const QString folder = dir.filePath("folder.conf");
    const QString pipe = dir.filePath("pipe.conf");
    const QString dangling = dir.filePath("dangling.conf");
    const QString large = dir.filePath("large.conf");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The link target's folder does not exist, so the link dangles from the start.
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere/x.conf"), dangling));
    {
        QFile f(large);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte past kMaxInputFileSize. The expected note gives 67108865 bytes, that is 64 ×
        // 1024 × 1024 + 1.
        ASSERT_TRUE(f.resize(kMaxInputFileSize + 1));
    }
    const struct {
        QString path;
        QString note;
    } cases[] = {
        {folder, "The settings file " + folder +
                     " cannot be read: It is a folder, not a file. The defaults are used and "
                     "settings are not saved."},
        {pipe, "The settings file " + pipe +
                   " cannot be read: It is not a regular file but a device, a pipe or a "
                   "socket. The defaults are used and settings are not saved."},
        {"/dev/zero",
         "The settings file /dev/zero cannot be read: It is not a regular file but "
         "a device, a pipe or a socket. The defaults are used and settings are not "
         "saved."},
        {large, "The settings file " + large +
                    " cannot be read: The file is larger than the 64 MiB limit (67108865 "
                    "bytes). The defaults are used and settings are not saved."},
        {dangling, "The settings file " + dangling + " is a symbolic link to " +
                       dir.filePath("nowhere/x.conf") +
                       ", which does not exist: the defaults are used and settings cannot be "
                       "saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QStringList notes;
        // Each path must yield exactly one note, and the note lists are compared whole, so a
        // second or empty note fails.
        const auto s = OpenSettingsFile(c.path, &notes);
        EXPECT_EQ(notes, QStringList{c.note});
        Records r = read(*s);
        ExpectDefaults(r);
        r.prefs.maxjumps = 77;
        // Writing is attempted so that the refusal to write is tested, not only the refusal to
        // read; the status must report an error.
        WriteMainSettings(*s, r.prefs, r.main, r.names);
        EXPECT_NE(s->status(), QSettings::NoError);  // nothing was written
    }
    // After the failed writes, the folder is still a folder, the link still dangles and its
    // target's folder was not created.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFileInfo::exists(dangling));  // still a link to nothing
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere")));
}

// Binary junk reads as the defaults, said once, and is kept as NAME.bad
// when the settings are saved, not written over; values in Qt's "@Variant"
// form of an unknown type read as unreadable without a line of Qt's own.
TEST_F(SettingsStoreTest, UnreadableFilesAreKeptBesideTheFreshOne) {
    QByteArray junk;
    // 4096 bytes from a fixed formula, the same in every run, followed by a [General] section with
    // a bad value, an empty key and a stray bracket.
    for (int i = 0; i < 4096; ++i) junk += char((i * 7919 + 13) % 256);
    const QString file = dir.filePath("junk.conf");
    ASSERT_TRUE(test::writeBytes(file, junk + "\n[General]\nMaxJumps=\xff\xfe\n=\n==\n[\n"));
    QStringList notes;
    // Only one note is expected for the whole file, naming the .bad file it will be kept as.
    auto s = OpenSettingsFile(file, &notes);
    EXPECT_EQ(notes, QStringList{"The settings file " + file +
                                 " cannot be read; the defaults are used. It is kept as " + file +
                                 ".bad when settings are saved."});
    Records r = read(*s);
    r.prefs.maxjumps = 77;
    WriteMainSettings(*s, r.prefs, r.main, r.names);
    // Only the first 4096 bytes are compared, because the appended text lines follow the junk in
    // the kept file.
    EXPECT_EQ(test::readBytes(file + ".bad").left(4096), junk);
    // The writer's QSettings is destroyed before the file is reopened. The fresh file then opens
    // without a note and holds the saved 77.
    s.reset();
    QStringList again;
    s = OpenSettingsFile(file, &again);
    EXPECT_TRUE(again.isEmpty());
    EXPECT_EQ(read(*s).prefs.maxjumps, 77);

    const QString typed = dir.filePath("typed.conf");
    // A value in Qt's typed form whose type cannot be rebuilt, next to an ordinary line.
    ASSERT_TRUE(test::writeBytes(typed,
                                 "[General]\nMaxJumps=@Variant(\\0\\0\\0\\x7f\\0\\0\\0"
                                 "\\x6Nothing\\0)\nWeekStart=3\n"));
    // Installed before the file is opened, so a Qt warning raised while parsing or reading would
    // be caught. The clear drops lines kept from earlier use of the static list.
    QtLines qt;
    QtLines::lines().clear();
    s = OpenSettingsFile(typed);
    QStringList unreadable;
    Records t;
    // The optional list collects keys whose values were present but unusable. WeekStart in the
    // same file still reads as 3.
    ReadMainSettings(*s, t.prefs, t.main, t.names, &unreadable);
    EXPECT_EQ(t.prefs.maxjumps, 1000);
    EXPECT_EQ(t.prefs.weekstart, 3);
    EXPECT_EQ(unreadable, QStringList{"MaxJumps"});
    EXPECT_EQ(QtLines::lines(), QStringList{});
}

// An export image the program cannot make from the settings: its keys are
// listed among the unreadable values and their defaults used.
TEST_F(SettingsStoreTest, ExportImageSizesOutsideWhatTheProgramMakes) {
    // The accepted margin range ends at 65500: 65501 is refused while 65500 is kept. Negative
    // sizes and margins are refused too. ImageRightMargin is absent, and a missing key is not
    // listed.
    auto s = fileWith(
        "ImageWidth=2147483647\nImageHeight=-5\nImageLeftMargin=65501\n"
        "ImageTopMargin=65500\nImageBottomMargin=-1\n");
    Records r;
    QStringList unreadable;
    ReadMainSettings(*s, r.prefs, r.main, r.names, &unreadable);
    EXPECT_EQ(unreadable,
              (QStringList{"ImageWidth", "ImageHeight", "ImageLeftMargin", "ImageBottomMargin"}));
    EXPECT_EQ(r.main.imageWidth, 640);
    EXPECT_EQ(r.main.imageHeight, 480);
    EXPECT_EQ(r.main.imageLeftMargin, 10);
    EXPECT_EQ(r.main.imageTopMargin, 65500);
    EXPECT_EQ(r.main.imageBottomMargin, 10);
}

TEST_F(SettingsStoreTest, EveryValueRoundTripsAsATextAndNothingElseIsWritten) {
    Records out;
    // Brace initialisation follows the member order of MainWindowSettings. The calendar name holds
    // a comma, quotes and an equals sign, which INI text must carry through unchanged.
    out.main = {"/opt/datewright/datewright",
                1024,
                700,
                true,
                310,
                220,
                180,
                {"#ff0000", "#00ff00"},
                "/c/last/",
                "/i/last/",
                "/e/last/",
                800,
                600,
                1,
                2,
                3,
                4,
                RGBColor(1, 2, 3),
                "/c/My, \"odd\" = calendar.dw2",
                QPoint(-20, 35)};
    out.prefs.ttgraphics = true;
    out.prefs.autoloadcal = false;
    out.prefs.autoloadevents = false;
    out.prefs.balancemargins = false;
    out.prefs.eventcoloroverride = true;
    out.prefs.sectioncolor = RGBColor(10, 20, 30);
    out.prefs.remarkcolor = RGBColor(40, 50, 60);
    out.prefs.eventcolor = RGBColor(70, 80, 90);
    out.prefs.timezone = -7;
    out.prefs.maxjumps = 123456;
    out.prefs.weekstart = 6;
    out.prefs.cfolder = "/c/";
    out.prefs.efolder = "/e/";
    out.prefs.ifolder = "/i/";
    out.prefs.interfaceLanguage = "pt_BR";
    out.names.language = Language::Custom;
    QStringList months, dows;
    // Each month name holds a non-ASCII letter, so the text must survive the file's encoding.
    for (int i = 1; i <= 12; ++i) months << QStringLiteral("Mon %1 ä").arg(i);
    for (int i = 1; i <= 7; ++i) dows << QStringLiteral("Dow %1").arg(i);
    months[3] = "";  // a blank name keeps its line
    out.names.setCustom(months, dows);
    {
        // Scoped so the writer is destroyed and synced before a second QSettings reads the file.
        auto s = store();
        WriteMainSettings(*s, out.prefs, out.main, out.names);
    }

    auto s = store();
    // Sorting both sides makes the check a set comparison: no missing key and no extra one.
    QStringList keys = s->allKeys(), expectedKeys = kMainKeys;
    keys.sort();
    expectedKeys.sort();
    EXPECT_EQ(keys, expectedKeys);
    for (const QString& key : kMainKeys) {
        SCOPED_TRACE(key.toStdString());
        // Every value comes back as a QString, never as one of Qt's typed variant forms.
        EXPECT_EQ(s->value(key).typeId(), QMetaType::QString);
    }
    // Booleans become "1" or "0", the Custom language becomes "3", and lists are joined with CR
    // LF.
    EXPECT_EQ(s->value("MainMax").toString(), "1");
    EXPECT_EQ(s->value("AutoLoadCal").toString(), "0");
    EXPECT_EQ(s->value("TimeZone").toString(), "-7");
    EXPECT_EQ(s->value("ImageColor").toString(), "197121");
    EXPECT_EQ(s->value("Language").toString(), "3");
    EXPECT_EQ(s->value("InterfaceLanguage").toString(), "pt_BR");
    EXPECT_EQ(s->value("CustomColors").toString(), "#ff0000\r\n#00ff00");
    EXPECT_EQ(s->value("CustomDows").toString(),
              "Dow 1\r\nDow 2\r\nDow 3\r\nDow 4\r\nDow 5\r\nDow 6\r\nDow 7");

    Records in;
    in.main.programPath = "kept";  // written only, never read
    ReadMainSettings(*s, in.prefs, in.main, in.names);
    EXPECT_EQ(in.main.programPath, "kept");
    in.main.programPath = out.main.programPath;
    // The program path was copied across first, so the whole structures can be compared although
    // that field is never read.
    EXPECT_TRUE(in.main == out.main);
    EXPECT_TRUE(in.prefs == out.prefs);
    EXPECT_EQ(in.names.language, Language::Custom);
    EXPECT_EQ(in.names.months(Language::Custom), months);
    EXPECT_EQ(in.names.dows(Language::Custom), dows);
}

TEST_F(SettingsStoreTest, GarbageValuesGiveTheirDefaults) {
    // Each value of the group with texts that are not what it holds; every
    // row must read as if the value were missing.
    const char* garbage[] = {"abc",
                             "12abc",
                             "1.5",
                             "0x10",
                             "\" 7\"",
                             "",
                             "99999999999",
                             "a, b",
                             "@Invalid()",
                             "@Variant(\\0\\x1)",
                             "@ByteArray(zz)",
                             "\"\\x7f\\0\"",
                             "--1",
                             "+"};
    const char* integerKeys[] = {"MainWidth",         "MainHeight",         "MainMax",
                                 "PageWidth",         "DescColWidth",       "DataColWidth",
                                 "ImageWidth",        "ImageHeight",        "ImageLeftMargin",
                                 "ImageRightMargin",  "ImageTopMargin",     "ImageBottomMargin",
                                 "ImageColor",        "BalanceMargins",     "EditorSectionColor",
                                 "EditorRemarkColor", "ModifiedEventColor", "OverrideEventColors",
                                 "AutoLoadCal",       "AutoLoadEvents",     "TrueTypeGraphics",
                                 "TimeZone",          "MaxJumps",           "WeekStart",
                                 "Language"};
    for (const char* value : garbage) {
        SCOPED_TRACE(value);
        QByteArray lines;
        // The same garbage goes on every integer key at once, so one read checks them all against
        // ExpectDefaults.
        for (const char* key : integerKeys) lines += QByteArray(key) + "=" + value + "\n";
        auto s = fileWith(lines);
        ExpectDefaults(read(*s));
    }
}

TEST_F(SettingsStoreTest, ValuesOutsideWhatTheProgramHoldsGiveTheirDefaults) {
    // The accepted ranges shown are WeekStart 0 to 6, MaxJumps 0 to 1000000 and TimeZone -12 to
    // 14. When systemZone is set, the timezone column is not used and the system's hours are
    // expected.
    const struct {
        const char* line;
        int weekstart, maxjumps;
        bool systemZone;
        int timezone;
    } cases[] = {
        {"WeekStart=7", 0, 1000, true, 0},      {"WeekStart=-1", 0, 1000, true, 0},
        {"WeekStart=6", 6, 1000, true, 0},      {"MaxJumps=-1", 0, 1000, true, 0},
        {"MaxJumps=1000001", 0, 1000, true, 0}, {"MaxJumps=1000000", 0, 1000000, true, 0},
        {"MaxJumps=0", 0, 0, true, 0},          {"TimeZone=15", 0, 1000, true, 0},
        {"TimeZone=-13", 0, 1000, true, 0},     {"TimeZone=14", 0, 1000, false, 14},
        {"TimeZone=-12", 0, 1000, false, -12},  {"TimeZone=0", 0, 1000, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto s = fileWith(QByteArray(c.line) + "\n");
        const Records r = read(*s);
        EXPECT_EQ(r.prefs.weekstart, c.weekstart);
        EXPECT_EQ(r.prefs.maxjumps, c.maxjumps);
        EXPECT_EQ(r.prefs.timezone, c.systemZone ? SystemTimezoneHours() : c.timezone);
    }
}

TEST_F(SettingsStoreTest, AFileOfBinaryJunkReadsAsDefaults) {
    QByteArray junk;
    for (int i = 0; i < 4096; ++i) junk += char((i * 7919 + 13) % 256);
    // Written to path() and opened with a plain QSettings, not through OpenSettingsFile, so this
    // checks the reader alone on a junk-prefixed file.
    ASSERT_TRUE(test::writeBytes(path(), junk + "\n[General]\nMaxJumps=\xff\xfe\n=\n==\n[\n"));
    auto s = store();
    const Records r = read(*s);
    EXPECT_EQ(r.prefs.maxjumps, 1000);
    EXPECT_EQ(r.main.imageWidth, 640);
}

TEST_F(SettingsStoreTest, BooleansAreTrueForEveryIntegerButZero) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"0", false}, {"1", true}, {"-1", true}, {"2", true}, {"00", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto s = fileWith(QByteArray("MainMax=") + c.text + "\nAutoLoadCal=" + c.text + "\n");
        const Records r = read(*s);
        EXPECT_EQ(r.main.mainMax, c.value);
        EXPECT_EQ(r.prefs.autoloadcal, c.value);
    }
}

TEST_F(SettingsStoreTest, SystemTimeZoneIsTakenAndWrittenBack) {
    {
        // -1 is inside the accepted time zone range, yet it must read as the system's hours, and
        // that resolved number is what gets written back.
        auto s = fileWith("TimeZone=-1\n");
        Records r = read(*s);
        EXPECT_EQ(r.prefs.timezone, SystemTimezoneHours());
        WriteMainSettings(*s, r.prefs, r.main, r.names);
    }
    // store() reopens the same file because fileWith's counter has not moved since.
    EXPECT_EQ(store()->value("TimeZone").toString(), QString::number(SystemTimezoneHours()));
}

TEST_F(SettingsStoreTest, LanguageOutsideOneToThreeReadsAsEnglish) {
    const struct {
        const char* text;
        Language language;
    } cases[] = {{"1", Language::English}, {"2", Language::Local},   {"3", Language::Custom},
                 {"0", Language::English}, {"7", Language::English}, {"-3", Language::English},
                 {"x", Language::English}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto s = fileWith(QByteArray("Language=") + c.text + "\n");
        EXPECT_EQ(read(*s).names.language, c.language);
    }
}

TEST_F(SettingsStoreTest, ListsAreLinesAndMissingNamesStayAsTheyWere) {
    const QStringList earlierMonths = {"m1", "m2", "m3", "m4",  "m5",  "m6",
                                       "m7", "m8", "m9", "m10", "m11", "m12"};
    const QStringList earlierDows = {"d1", "d2", "d3", "d4", "d5", "d6", "d7"};
    const struct {
        const char* name;
        QString months, dows, colors;
        QStringList expectedMonths, expectedDows, expectedColors;
    } cases[] = {
        {"fourteen months, nine weekdays: extra lines ignored",
         "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL\r\nM\r\nN",
         "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9",
         "#010203",
         {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"},
         {"1", "2", "3", "4", "5", "6", "7"},
         {"#010203"}},
        {"three months, two weekdays: the others keep their names",
         "A\r\n\r\nC",
         "Sun\r\nMon",
         "#010203\r\n#040506\r\n",
         {"A", "", "C", "m4", "m5", "m6", "m7", "m8", "m9", "m10", "m11", "m12"},
         {"Sun", "Mon", "d3", "d4", "d5", "d6", "d7"},
         {"#010203", "#040506", ""}},
        {"lone line feeds count as line ends",
         "A\nB",
         "Sun\rMon",
         "",
         {"A", "B", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10", "m11", "m12"},
         {"Sun", "Mon", "d3", "d4", "d5", "d6", "d7"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto s = store();
            // The file is cleared first so nothing from the previous case survives; the scope then
            // syncs the raw texts.
            s->clear();
            s->setValue("CustomMonths", c.months);
            s->setValue("CustomDows", c.dows);
            s->setValue("CustomColors", c.colors);
        }
        Records r;
        // Names set before reading, so the cases can show which of them a short list leaves in
        // place.
        r.names.setCustom(earlierMonths, earlierDows);
        auto s = store();
        ReadMainSettings(*s, r.prefs, r.main, r.names);
        EXPECT_EQ(r.names.months(Language::Custom), c.expectedMonths);
        EXPECT_EQ(r.names.dows(Language::Custom), c.expectedDows);
        EXPECT_EQ(r.main.customColors, c.expectedColors);
    }
}

TEST_F(SettingsStoreTest, WindowGeometryGroupsRoundTripAndFallBack) {
    {
        // A group is read from its prefix plus Width, Height, Max, Left and Top. "12x" falls back
        // to 0, OpenMax=5 counts as true, and the absent Param group gives all defaults and no
        // position.
        auto s = fileWith("OpenWidth=12x\nOpenHeight=300\nOpenMax=5\n");
        const WindowGeometrySettings open = ReadWindowGeometry(*s, "Open");
        EXPECT_EQ(open.width, 0);
        EXPECT_EQ(open.height, 300);
        EXPECT_TRUE(open.maximized);
        const WindowGeometrySettings param = ReadWindowGeometry(*s, "Param");
        EXPECT_EQ(param.width, 0);
        EXPECT_EQ(param.height, 0);
        EXPECT_FALSE(param.maximized);
        EXPECT_FALSE(param.position);
        WriteWindowGeometry(*s, "Event", {900, 650, false, QPoint(12, -4)});
        // With no position, no Left or Top key is written for the group.
        WriteWindowGeometry(*s, "Open", {10, 20, false, std::nullopt});
    }
    auto s = store();
    EXPECT_EQ(s->value("EventWidth").toString(), "900");
    EXPECT_EQ(s->value("EventHeight").toString(), "650");
    EXPECT_EQ(s->value("EventMax").toString(), "0");
    EXPECT_EQ(s->value("EventLeft").toString(), "12");
    EXPECT_EQ(s->value("EventTop").toString(), "-4");
    EXPECT_FALSE(s->contains("OpenLeft"));
    EXPECT_TRUE(ReadWindowGeometry(*s, "Event") ==
                (WindowGeometrySettings{900, 650, false, QPoint(12, -4)}));
    // A place half written or garbled is no place.
    s->setValue("EventTop", "up");
    // Only Top is garbled and Left is still valid, yet the position is dropped whole.
    EXPECT_FALSE(ReadWindowGeometry(*s, "Event").position);
}

// Custom language files.

class CustomLanguageFileTest : public SettingsStoreTest {
  protected:
    QString file() const { return dir.filePath(QStringLiteral("custom.txt")); }
    // Sentinel lists that show a refused read leaves both outputs untouched.
    QStringList months{"keep"}, dows{"keep"};
    RecordingMessageSink sink;
};

// Lines "L1" to "Lcount", each with the given ending; a count of 0 gives an empty array.
QByteArray NumberedLines(int count, const char* ending) {
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) bytes += "L" + QByteArray::number(i) + ending;
    return bytes;
}

TEST_F(CustomLanguageFileTest, NineteenLinesOrMoreAreAccepted) {
    const struct {
        const char* name;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"18 lines", NumberedLines(18, "\r\n"), false},
        {"18 lines and an empty line end", NumberedLines(18, "\r\n") + "\r\n", true},
        {"19 lines", NumberedLines(19, "\r\n"), true},
        {"19 lines, the last without a line end", NumberedLines(19, "\r\n").chopped(2), true},
        {"19 lines with lone line feeds", NumberedLines(19, "\n"), true},
        {"25 lines", NumberedLines(25, "\r\n"), true},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.clear();
        // The sentinels are reset for each case, because an accepted read in the previous case
        // replaced them.
        months = dows = {"keep"};
        ASSERT_TRUE(test::writeBytes(file(), c.bytes));
        EXPECT_EQ(ReadCustomLanguageFile(file(), months, dows, sink), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_EQ(months.size(), 12);
            EXPECT_EQ(months.first(), "L1");
            EXPECT_EQ(months.last(), "L12");
            EXPECT_EQ(dows.first(), "L13");
            EXPECT_EQ(dows.size(), 7);
        } else {
            EXPECT_EQ(sink.texts(), QStringList{file() + " is not a valid custom language file"});
            EXPECT_EQ(months, QStringList{"keep"});
            EXPECT_EQ(dows, QStringList{"keep"});
        }
    }
    // The 25-line file's last six lines are ignored.
    ASSERT_TRUE(test::writeBytes(file(), NumberedLines(25, "\r\n")));
    ASSERT_TRUE(ReadCustomLanguageFile(file(), months, dows, sink));
    EXPECT_EQ(dows.last(), "L19");
}

TEST_F(CustomLanguageFileTest, WritesNineteenWindows1252LinesAndReadsThemBack) {
    // German month names include "März", whose letter Windows-1252 can hold, and the English days
    // are plain ASCII.
    QStringList m = NameTables(QLocale(QLocale::German)).months(Language::Local);
    QStringList d = NameTables::englishDays();
    ASSERT_TRUE(m.contains(QStringLiteral("März")));
    ASSERT_TRUE(WriteCustomLanguageFile(file(), m, d, sink));
    const QByteArray bytes = test::readBytes(file());
    // Twelve months and seven weekdays give nineteen CR LF endings, including one after the last
    // name.
    EXPECT_EQ(bytes.count("\r\n"), 19);
    EXPECT_TRUE(bytes.endsWith("Saturday\r\n"));
    // The umlaut is written as the single byte 0xE4, the Windows-1252 form, not as UTF-8.
    EXPECT_TRUE(bytes.contains("M\xe4rz\r\n"));

    ASSERT_TRUE(ReadCustomLanguageFile(file(), months, dows, sink));
    EXPECT_EQ(months, m);
    EXPECT_EQ(dows, d);

    // Names without a Windows-1252 character survive too; short lists are
    // padded with empty lines.
    ASSERT_TRUE(WriteCustomLanguageFile(file(), {QStringLiteral("一月")}, {}, sink));
    ASSERT_TRUE(ReadCustomLanguageFile(file(), months, dows, sink));
    EXPECT_EQ(months.first(), QStringLiteral("一月"));
    EXPECT_EQ(months.last(), "");
    // Seven empty lines come back as seven empty names, not as an empty list.
    EXPECT_EQ(dows, QStringList(7, QString()));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CustomLanguageFileTest, UnreadableAndUnwritablePathsAreReported) {
    const QString missing = dir.filePath("no such folder/custom.txt");
    EXPECT_FALSE(ReadCustomLanguageFile(missing, months, dows, sink));
    // Passing the temporary folder itself as a file path must fail both when reading and when
    // writing.
    EXPECT_FALSE(ReadCustomLanguageFile(dir.path(), months, dows, sink));
    EXPECT_EQ(months, QStringList{"keep"});
    EXPECT_FALSE(WriteCustomLanguageFile(missing, {}, {}, sink));
    EXPECT_FALSE(WriteCustomLanguageFile(dir.path(), {}, {}, sink));
    // One message per failed call, in call order, with separate wording for loading and for
    // saving.
    EXPECT_EQ(sink.texts(),
              (QStringList{"Error loading " + missing, "Error loading " + dir.path(),
                           "Error saving to " + missing, "Error saving to " + dir.path()}));
    // The failed write did not replace the folder.
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

}  // namespace
