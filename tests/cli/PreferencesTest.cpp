#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"

namespace {

// The command-line tool reads the desktop program's settings file; each test
// writes its own into a private configuration folder.
class CliPreferences : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        QDir().mkpath(dir.filePath("config/Quillmoor"));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }
    void settings(const QByteArray& text) {
        ASSERT_TRUE(dw::test::writeBytes(dir.filePath("config/Quillmoor/Datewright 2.conf"), text));
    }
    // The page of the wall calendar for December 2024 with the extra
    // options; its bytes, empty when the tool failed.
    QByteArray page(const QString& name, const QStringList& extra, QString* errors = nullptr) {
        const QString out = dir.filePath(name + ".png");
        QStringList args{
            "render", dw::test::examplePath("monthly-wall.dw2"), "-o", out, "--date", "2024-12-01"};
        const auto run = dw::test::RunProgram(QStringLiteral(DW_CLI_PATH), args + extra,
                                              dw::test::examplePath(".."));
        if (errors) *errors = run.err;
        return run.status == 0 ? dw::test::readBytes(out) : QByteArray();
    }

    QTemporaryDir dir;
    QByteArray saved;
};

TEST_F(CliPreferences, TheSettingsFileDrawsThePageAsTheDesktopDoes) {
    const QByteArray builtIn = page("builtin", {"--no-settings"});
    ASSERT_FALSE(builtIn.isEmpty());

    settings("[General]\nWeekStart=1\nOverrideEventColors=1\n");
    QString errors;
    const QByteArray fromFile = page("file", {}, &errors);
    ASSERT_FALSE(fromFile.isEmpty());
    EXPECT_FALSE(errors.contains("warning")) << errors.toStdString();
    EXPECT_NE(fromFile, builtIn);
    // The same preferences given as options draw the same bytes.
    EXPECT_EQ(
        page("options", {"--no-settings", "--weekstart", "1", "--event-color-override", "yes"}),
        fromFile);
    // Options override the file one by one; --no-settings ignores it.
    EXPECT_EQ(page("back", {"--weekstart", "0", "--event-color-override", "no"}), builtIn);
    EXPECT_EQ(page("ignored", {"--no-settings"}), builtIn);
}

TEST_F(CliPreferences, GarbageGivesTheDefaultsWithOneWarning) {
    const QByteArray builtIn = page("builtin", {"--no-settings"});
    settings("[General]\nWeekStart=Monday\nMaxJumps=lots\nImageWidth=wide\n");
    QString errors;
    EXPECT_EQ(page("garbage", {}, &errors), builtIn);
    EXPECT_EQ(errors.count('\n'), 2) << errors.toStdString();  // the warning and the saved line
    EXPECT_TRUE(errors.startsWith("warning: the settings file ")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("WeekStart")) << errors.toStdString();
}

// A settings file that is no file (a pipe would block every command) is
// refused with one line naming it, and the page drawn with the defaults; an
// export size the program cannot make is named with the file.
TEST_F(CliPreferences, SettingsFilesThatCannotBeReadAreNamedAndPassedOver) {
    const QByteArray builtIn = page("builtin", {"--no-settings"});
    ASSERT_FALSE(builtIn.isEmpty());
    const QString file = dir.filePath("config/Quillmoor/Datewright 2.conf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    QString errors;
    EXPECT_EQ(page("pipe", {}, &errors), builtIn);
    EXPECT_TRUE(errors.startsWith("warning: The settings file " + file +
                                  " cannot be read: It is not a regular file but a device, a "
                                  "pipe or a socket. The defaults are used and settings are not "
                                  "saved.\n"))
        << errors.toStdString();
    ASSERT_TRUE(QFile::remove(file));

    settings("[General]\nImageWidth=2147483647\nImageHeight=-5\n");
    const auto run = dw::test::RunProgram(QStringLiteral(DW_CLI_PATH),
                                          {"render", dw::test::examplePath("monthly-wall.dw2"),
                                           "-o", dir.filePath("size.png"), "--date", "2024-12-01"},
                                          dw::test::examplePath(".."));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("warning: the settings file " + file +
                                   " holds values that cannot be read (ImageWidth, "
                                   "ImageHeight); their defaults are used\n"))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("QVariant")) << run.err.toStdString();

    settings("[General]\nMaxJumps=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6Nothing\\0)\n");
    EXPECT_EQ(page("typed", {}, &errors), builtIn);
    EXPECT_FALSE(errors.contains("QVariant")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("(MaxJumps)")) << errors.toStdString();
}

TEST_F(CliPreferences, OptionValuesOutOfRangeAreUsageErrors) {
    const struct {
        const char* option;
        const char* value;
    } cases[] = {{"--weekstart", "7"},
                 {"--tz", "15"},
                 {"--language", "klingon"},
                 {"--max-jumps", "-1"},
                 {"--event-color-override", "maybe"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        QString errors;
        EXPECT_TRUE(page("bad", {"--no-settings", c.option, c.value}, &errors).isEmpty());
        EXPECT_TRUE(errors.contains(c.option)) << errors.toStdString();
    }
    // The events command takes them too.
    const auto run = dw::test::RunProgram(
        QStringLiteral(DW_CLI_PATH),
        {"events", "--from", "2024-03-01", "--to", "2024-03-31", "--no-settings", "--tz", "1",
         dw::test::examplePath("events/seasons.ev2")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("2024-03-20")) << run.out.toStdString();
}

}  // namespace
