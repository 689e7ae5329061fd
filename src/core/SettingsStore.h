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

    bool operator==(const MainWindowSettings&) const = default;
};

// The size of a long-lived window that keeps its own geometry (the parameter
// editor "Param", the events editor "Event", the calendar browser "Open"):
// the values prefix + "Width", "Height" and "Max". Sizes of 0 mean "keep the
// design size".
struct WindowGeometrySettings {
    int width = 0;
    int height = 0;
    bool maximized = false;

    bool operator==(const WindowGeometrySettings&) const = default;
};

// The stored TimeZone that asks for the system's offset.
constexpr int kSystemTimezone = -1;
// The range of time zones (whole hours from GMT) and of the jump limit the
// program offers.
constexpr int kFirstTimezone = -12;
constexpr int kLastTimezone = 14;
constexpr int kMaxJumpsLimit = 1000000;
// Lines a custom language file needs: twelve months, then seven weekdays.
constexpr int kCustomLanguageLines = 19;

// The program's settings file: INI form, organisation "Quillmoor",
// application "Datewright 2" (~/.config/Quillmoor/Datewright 2.conf).
std::unique_ptr<QSettings> OpenProgramSettings();

// Reads the main window's group. Missing values and integers that are not
// decimal numbers give the defaults; a TimeZone of -1 takes the system's
// offset; a Language outside 1-3 reads as English; CustomMonths and
// CustomDows fill the custom names line by line (lines beyond the 12th or
// 7th are ignored, names without a line keep what they held). Values the
// program cannot hold count as unreadable too: a WeekStart outside 0-6, a
// TimeZone outside -12 ... +14, a MaxJumps outside 0 ... 1,000,000. Folders
// are read as stored, empty when missing: the main window fills in the
// default folders. `main.programPath` is written only and keeps its value.
// `unreadable`, when given, collects the keys whose values were not read
// (not numbers, or outside what the program holds).
void ReadMainSettings(QSettings& store, AppSettings& prefs, MainWindowSettings& main,
                      NameTables& names, QStringList* unreadable = nullptr);
// Writes the same group back, every value as a string, and flushes the
// file (a file that cannot be written is not reported).
void WriteMainSettings(QSettings& store, const AppSettings& prefs, const MainWindowSettings& main,
                       const NameTables& names);

// A window's own geometry group, read with the same rules; `prefix` is
// "Param", "Event" or "Open".
WindowGeometrySettings ReadWindowGeometry(QSettings& store, const QString& prefix);
// The folder preferences a start fills in when they are empty, in order:
// the three default folders under Documents/Datewright/, then the last
// folders from them. A LastCalendar of exactly "Welcome.dw2" (its default)
// becomes the Welcome calendar in the default calendar folder.
void ApplyFolderDefaults(AppSettings& prefs, MainWindowSettings& settings,
                         const QString& documentsFolder);

// One integer value of a window's own group ("OpenSort", ...), read by the
// same rules as the main group: missing or unreadable gives `fallback`.
int ReadSettingInteger(QSettings& store, const QString& key, int fallback);
void WriteSettingInteger(QSettings& store, const QString& key, int value);
// The same for a Boolean and a text value.
bool ReadSettingBoolean(QSettings& store, const QString& key, bool fallback);
void WriteSettingBoolean(QSettings& store, const QString& key, bool value);
QString ReadSettingText(QSettings& store, const QString& key, const QString& fallback);
void WriteSettingText(QSettings& store, const QString& key, const QString& value);
void WriteWindowGeometry(QSettings& store, const QString& prefix,
                         const WindowGeometrySettings& geometry);

// Custom language files: 19 lines ended by CR LF, the twelve months then the
// seven weekdays, in Windows-1252 like the program's other text files (UTF-8
// behind a byte-order mark when a name has no Windows-1252 character; see
// TextCodec.h). Reading accepts any line ends and ignores lines after the
// 19th; it answers false after its message ("Error loading " + path, or
// path + " is not a valid custom language file" for fewer than 19 lines)
// and leaves `months` and `dows` alone then. Writing replaces the file
// atomically and answers false after "Error saving to " + path.
bool ReadCustomLanguageFile(const QString& path, QStringList& months, QStringList& dows,
                            MessageSink& sink);
bool WriteCustomLanguageFile(const QString& path, const QStringList& months,
                             const QStringList& dows, MessageSink& sink);

}  // namespace dw
