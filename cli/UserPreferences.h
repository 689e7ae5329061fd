#pragma once

#include <QString>
#include <QStringList>

#include "core/AppSettings.h"
#include "core/Dates.h"
#include "output/PageGeometry.h"

namespace dw::cli {

class Options;

// Every command that draws or lists reads the preferences the desktop
// program reads (the settings file of the user running it), so that a page
// comes out the same from both; these options override them one by one.
const QStringList& PreferenceValueOptions();  // --weekstart --tz --language ...
const QStringList& PreferenceFlagOptions();   // --no-settings
// The options' lines for a command's --help.
extern const QString kPreferenceHelp;

// Fills `prefs`, `names` and, when given, the export image from the
// settings file (the built-in defaults with --no-settings; a file that
// cannot be read, or values that cannot, give the defaults for those
// values with one warning line on stderr), then applies the options. False,
// with the usage error in `error`, for an option value out of range.
bool LoadPreferences(const Options& opts, AppSettings& prefs, NameTables& names,
                     ExportSettings* exportImage, QString& error);

}  // namespace dw::cli
