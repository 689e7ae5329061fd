#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "AppSettings.h"
#include "Dates.h"
#include "Values.h"

class QSettings;

namespace dw {

class MessageSink;

// The main window's group of settings beyond the preferences record: window
// geometry, last folders, the last calendar and the export image. Sizes of 0
// mean "keep the design size".
struct MainWindowSettings {
    QString programPath;  // written only
    int mainWidth = 0;
    int mainHeight = 0;
    bool mainMax = false;
    int pageWidth = 0;
    int descColWidth = 0;
    int dataColWidth = 0;
    QStringList customColors;  // the colour dialog's custom colours, one per line
    QString lastCalendarDir;
    QString lastImageDir;
    QString lastEventDir;
    int imageWidth = 640;
    int imageHeight = 480;
    int imageLeftMargin = 10;
    int imageRightMargin = 10;
    int imageTopMargin = 10;
    int imageBottomMargin = 10;
    ColorValue imageColor = 16777215;
    QString lastCalendar = QStringLiteral("Welcome.dw2");
};

// The program's settings file: INI form, organisation "Quillmoor",
// application "Datewright 2" (~/.config/Quillmoor/Datewright 2.conf).
std::unique_ptr<QSettings> OpenProgramSettings();

// Reads the main window's group. Missing values and integers that are not
// decimal numbers give the defaults; a TimeZone of -1 takes the system's
// offset; a Language outside 1-3 reads as English; CustomMonths and
// CustomDows fill the custom names line by line.
void ReadMainSettings(QSettings& store, AppSettings& prefs, MainWindowSettings& main,
                      NameTables& names);
// Writes the same group back, every value as a string.
void WriteMainSettings(QSettings& store, const AppSettings& prefs, const MainWindowSettings& main,
                       const NameTables& names);

// Custom language files: 19 lines, the twelve months then the seven
// weekdays. Reading answers false after its message ("Error loading " +
// path, or path + " is not a valid custom language file"); writing answers
// false after "Error saving to " + path.
bool ReadCustomLanguageFile(const QString& path, QStringList& months, QStringList& dows,
                            MessageSink& sink);
bool WriteCustomLanguageFile(const QString& path, const QStringList& months,
                             const QStringList& dows, MessageSink& sink);

}  // namespace dw
