#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/AppSettings.h"
#include "core/Dates.h"
#include "core/Values.h"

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
    // Where the window was last (MainLeft, MainTop); none before the first
    // exit.
    std::optional<QPoint> mainPosition;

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
    // Where the window was last put (prefix + "Left", "Top"); none until it
    // was shown.
    std::optional<QPoint> position = std::nullopt;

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

// The export image's sizes the settings may hold: sides of 1 ... 65500
// pixels (the largest bitmap the program makes), margins of 0 ... 65500.
constexpr int kMaxImageSettingSide = 65500;

// The program's settings file: INI form, organisation "Quillmoor",
// application "Datewright 2" ($XDG_CONFIG_HOME, normally ~/.config, then
// Quillmoor/Datewright 2.conf).
QString ProgramSettingsPath();

// Opens the settings file at `path` after the checks every input file
// passes. A file that cannot be read as settings is not given to Qt: a
// folder, a pipe, a device or a file beyond the input size limit, and a
// symbolic link to nothing. The store then starts empty (so the defaults
// are used) and is never written, and `notes` gets one sentence naming the
// file and why. A regular file that is not INI text (binary junk) is read
// as far as Qt can; `notes` says that it is kept as PATH.bad when the
// settings are next saved (see WriteMainSettings). Without `notes` the
// sentences go to the program's warning output. Values in Qt's own
// "@Variant" form that name an unknown type read as unreadable without a
// line of Qt's own on the error output.
std::unique_ptr<QSettings> OpenSettingsFile(const QString& path, QStringList* notes = nullptr);
// OpenSettingsFile(ProgramSettingsPath(), notes).
std::unique_ptr<QSettings> OpenProgramSettings(QStringList* notes = nullptr);
// The name an unreadable settings file is kept under: path + ".bad".
QString UnreadableSettingsCopy(const QString& path);

// Reads the main window's group. Missing values and integers that are not
// decimal numbers give the defaults; a TimeZone of -1 takes the system's
// offset; a Language outside 1-3 reads as English; CustomMonths and
// CustomDows fill the custom names line by line (lines beyond the 12th or
// 7th are ignored, names without a line keep what they held). Values the
// program cannot hold count as unreadable too: a WeekStart outside 0-6, a
// TimeZone outside -12 ... +14, a MaxJumps outside 0 ... 1,000,000, an
// ImageWidth or ImageHeight outside 1 ... kMaxImageSettingSide and an image
// margin outside 0 ... kMaxImageSettingSide. Folders
// are read as stored, empty when missing: the main window fills in the
// default folders. `main.programPath` is written only and keeps its value.
// `unreadable`, when given, collects the keys whose values were not read
// (not numbers, or outside what the program holds).
void ReadMainSettings(QSettings& store, AppSettings& prefs, MainWindowSettings& main,
                      NameTables& names, QStringList* unreadable = nullptr);
// Writes the same group back, every value as a string, and flushes the
// file (a file that cannot be written is not reported). A file Qt found
// unreadable is first renamed to UnreadableSettingsCopy(), so the fresh
// file does not destroy what was in it.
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
