// The settings as the desktop program and the command-line tool both read
// them: the defaults under what the file holds, folders from the Documents
// folder in use, and an export image too large to make named as unreadable.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "output/ProgramSettings.h"

namespace dw {
namespace {

class ProgramSettingsFile : public ::testing::Test {
  protected:
    ProgramSettingsRead load(const QByteArray& content) {
        const QString path = dir.filePath("Datewright 2.conf");
        EXPECT_TRUE(test::writeBytes(path, content));
        QSettings store(path, QSettings::IniFormat);
        return LoadProgramSettings(store, documents, prefs, main, names);
    }

    QTemporaryDir dir;
    QString documents = dir.path() + "/Documents/";
    AppSettings prefs;
    MainWindowSettings main;
    NameTables names;
};

TEST_F(ProgramSettingsFile, FoldersTheFileDoesNotNameComeFromTheDocumentsFolder) {
    const ProgramSettingsRead read = load("[General]\nDefaultEventDir=/srv/events/\n");
    EXPECT_TRUE(read.readable);
    EXPECT_TRUE(read.unreadable.isEmpty());
    EXPECT_EQ(prefs.efolder, "/srv/events/");
    EXPECT_EQ(prefs.cfolder, documents + "Datewright/Calendars/");
    EXPECT_EQ(prefs.ifolder, documents + "Datewright/Images/");
}

TEST_F(ProgramSettingsFile, AnExportImageBeyondThePixelLimitIsNamedAndPutBack) {
    // Each side alone is within its range; together they are too many pixels.
    const ProgramSettingsRead read = load("[General]\nImageWidth=65000\nImageHeight=65000\n");
    EXPECT_TRUE(read.readable);
    EXPECT_EQ(read.unreadable, (QStringList{"ImageWidth", "ImageHeight"}));
    EXPECT_EQ(ExportSettingsOf(main), ExportSettings{});
}

TEST_F(ProgramSettingsFile, ExportImageGoesToTheSettingsAndBack) {
    ExportSettings e;
    e.geometry = {1200, 800, 5, 6, 7, 8};
    e.imageColor = RGBColor(1, 2, 3);
    MainWindowSettings kept;
    StoreExportSettings(e, kept);
    EXPECT_EQ(kept.imageWidth, 1200);
    EXPECT_EQ(kept.imageBottomMargin, 8);
    EXPECT_EQ(ExportSettingsOf(kept), e);
}

}  // namespace
}  // namespace dw
