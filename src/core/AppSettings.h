#pragma once

#include <QString>
#include <cstdint>

#include "core/Values.h"

namespace dw {

// The in-memory preferences record. One instance lives as long as the
// program and is passed by reference to whatever reads it; only the settings
// storage and the Preferences dialog write it.
struct AppSettings {
    bool ttgraphics = false;     // print TrueType fonts as graphics
    bool autoloadcal = true;     // reopen the last calendar at start
    bool autoloadevents = true;  // reopen the last event file in the events editor
    bool balancemargins = true;  // keep opposite printer margins equal
    bool eventcoloroverride = false;
    ColorValue sectioncolor = 128;      // dark red
    ColorValue remarkcolor = 16711680;  // blue
    ColorValue eventcolor = 255;        // red
    std::int32_t timezone = 0;          // whole hours from GMT, -12 ... +14
    std::int32_t maxjumps = 1000;
    std::int32_t weekstart = 0;  // 0 = Sunday ... 6 = Saturday
    QString cfolder;             // default calendar folder, ends in "/"
    QString efolder;             // default event folder, ends in "/"
    QString ifolder;             // default image folder, ends in "/"
    // The language of the windows, menus and messages (a code of
    // ShippedInterfaceLanguages()); empty: the system's. Takes effect at the
    // next start.
    QString interfaceLanguage;

    // A record with every default, the time zone and folders taken from this
    // system.
    static AppSettings defaults();

    bool operator==(const AppSettings&) const = default;
};

// The user's Documents folder with a trailing "/" (the home folder when the
// system names none).
QString DocumentsFolder();

// Whole hours of a UTC offset in seconds, truncated toward zero
// (+05:30 gives 5, -03:30 gives -3).
std::int32_t TimezoneHoursFromOffset(int offsetSeconds);
// The system's current offset from UTC in whole hours; 0 when unknown.
std::int32_t SystemTimezoneHours();

}  // namespace dw
