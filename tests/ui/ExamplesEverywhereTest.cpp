// Every shipped example draws completely wherever it is: in the source tree,
// installed, and in the user's folders after the first start's copy, with
// the program run from some other folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "output/CalendarFolder.h"
#include "output/PageContext.h"
#include "ui/app/FirstStart.h"

using namespace dw;

namespace {

struct Drawn {
    QStringList messages;
    bool anythingDrawn = false;
};

// Opens `calendar` as the program does and draws its export page for the
// date its date bar starts at.
Drawn DrawExample(const QString& calendar, const AppSettings& prefs) {
    RecordingMessageSink sink;
    AppSettings settings = prefs;
    NameTables names{QLocale(QLocale::English, QLocale::UnitedStates)};
    PageContext page(settings, names, sink);
    Drawn drawn;
    if (page.open(calendar)) {
        const QImage image = RenderPageBitmap(
            page.environment(page.dateControls.current()), page.exportSettings.geometry,
            RGBColor(255, 255, 255), RGBColor(255, 255, 255), {}, PictureDetail::DrawnSize);
        for (int y = 0; y < image.height() && !drawn.anythingDrawn; y += 4)
            for (int x = 0; x < image.width() && !drawn.anythingDrawn; x += 4)
                drawn.anythingDrawn = image.pixel(x, y) != qRgb(255, 255, 255);
    }
    drawn.messages = sink.texts();
    return drawn;
}

QStringList Designs(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.dw2")}, QDir::Files, QDir::Name);
}

// Draws every design of `folder` from a working folder that holds nothing;
// each must draw without a single message.
void ExpectAllDraw(const QString& folder, const AppSettings& settings, const char* where) {
    const QTemporaryDir elsewhere;
    const test::WorkingFolder working(elsewhere.path());
    const QStringList designs = Designs(folder);
    // Every example of the source tree is there.
    EXPECT_EQ(designs, Designs(test::examplePath(QStringLiteral(".")))) << where;
    for (const QString& name : designs) {
        SCOPED_TRACE(std::string(where) + ": " + name.toStdString());
        const Drawn drawn = DrawExample(QDir(folder).filePath(name), settings);
        EXPECT_TRUE(drawn.messages.isEmpty()) << drawn.messages.join('\n').toStdString();
        EXPECT_TRUE(drawn.anythingDrawn);
    }
}

// Each design of `folder` has its thumbnail beside it, a picture the
// browser shows.
void ExpectThumbnails(const QString& folder) {
    for (const QString& name : Designs(folder)) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(ReadThumbnail(folder + QLatin1Char('/'), name).isNull());
    }
}

// Default folders nobody has: a name looked up there is not found.
AppSettings EmptyDefaultFolders(const QTemporaryDir& home) {
    AppSettings settings = AppSettings::defaults();
    settings.efolder = home.path() + QStringLiteral("/no-events/");
    settings.ifolder = home.path() + QStringLiteral("/no-images/");
    return settings;
}

}  // namespace

TEST(ExamplesEverywhere, DrawFromTheSourceTree) {
    const QTemporaryDir home;
    ExpectAllDraw(test::examplePath(QStringLiteral(".")), EmptyDefaultFolders(home), "source tree");
}

TEST(ExamplesEverywhere, DrawFromAnInstallation) {
    const QTemporaryDir prefix;
    const test::ProgramRun install =
        test::RunProgram(QStringLiteral(DW_CMAKE_COMMAND),
                         {QStringLiteral("--install"), QStringLiteral(DW_BUILD_DIR),
                          QStringLiteral("--prefix"), prefix.path()});
    ASSERT_EQ(install.status, 0) << install.err.toStdString();
    const QString examples = prefix.path() + QStringLiteral("/share/datewright/examples");
    const QTemporaryDir home;
    ExpectAllDraw(examples, EmptyDefaultFolders(home), "installation");
    ExpectThumbnails(examples);
}

// The examples folder of the build, as a program run from it copies it.
TEST(ExamplesEverywhere, DrawAfterTheFirstStartsCopyWithTheirThumbnails) {
    const QTemporaryDir documents;
    const FirstStartResult copied =
        PrepareFirstStart(documents.path(), QStringLiteral(DW_BUILD_DIR "/examples"));
    ASSERT_TRUE(copied.created);
    ASSERT_TRUE(copied.failed.isEmpty()) << copied.failed.join('\n').toStdString();
    const QString base = documents.path() + QStringLiteral("/Datewright/");
    AppSettings settings = AppSettings::defaults();
    settings.efolder = base + QStringLiteral("Events/");
    settings.ifolder = base + QStringLiteral("Images/");
    ExpectAllDraw(base + QStringLiteral("Calendars"), settings, "first start");
    ExpectThumbnails(base + QStringLiteral("Calendars"));
}
