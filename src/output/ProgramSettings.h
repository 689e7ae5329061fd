#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include "core/AppSettings.h"
#include "core/Dates.h"
#include "core/SettingsStore.h"
#include "output/PageGeometry.h"

namespace dw {

// What reading the program's settings found.
struct ProgramSettingsRead {
    // False when the store could not be read at all: everything is default.
    bool readable = true;
    // The keys whose values could not be read; their defaults are used.
    QStringList unreadable;
};

// Reads the preferences, the main window's group and the names from the
// settings `store` as the desktop program and the command-line tool both
// do: over the defaults, with the folders the file does not name taken from
// `documentsFolder`, and an export image size beyond the program's pixel
// limit counted unreadable (ImageWidth, ImageHeight) and put back to its
// default. A store that cannot be read gives the defaults.
ProgramSettingsRead LoadProgramSettings(QSettings& store, const QString& documentsFolder,
                                        AppSettings& prefs, MainWindowSettings& main,
                                        NameTables& names);

// The export image the settings keep, and back.
ExportSettings ExportSettingsOf(const MainWindowSettings& main);
void StoreExportSettings(const ExportSettings& exportImage, MainWindowSettings& main);

}  // namespace dw
