/*
 * Handles the preference options shared by page-drawing commands. It supplies their names for the
 * Options parser, the help text, and LoadPreferences, which builds the settings in layers. The
 * layers are built-in defaults first, then the desktop program's settings file unless
 * --no-settings is given, then each override given on the command line. Problems with the settings
 * file only print warnings. An invalid override value stops the load with an error text. Commands
 * add these option names to their own, append kPreferenceHelp to their help, and call
 * LoadPreferences before opening a calendar.
 */
#include "UserPreferences.h"

#include <QDir>
#include <QSettings>

#include "Command.h"
#include "core/SettingsStore.h"
#include "output/ProgramSettings.h"

namespace dw::cli {

namespace {
const QString kWeekStart = QStringLiteral("--weekstart");
const QString kTimeZone = QStringLiteral("--tz");
const QString kLanguage = QStringLiteral("--language");
const QString kOverride = QStringLiteral("--event-color-override");
const QString kMaxJumps = QStringLiteral("--max-jumps");
const QString kNoSettings = QStringLiteral("--no-settings");

// Accepts only a whole number from low to high inclusive and leaves `value` untouched otherwise.
// For example, "7" with the range 0 to 6 is refused.
bool ReadWhole(const QString& text, int low, int high, std::int32_t& value) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high) return false;
    value = v;
    return true;
}
}  // namespace

// The list is built once on first use and returned by reference, so callers can concatenate it
// without rebuilding it.
const QStringList& PreferenceValueOptions() {
    static const QStringList names{kWeekStart, kTimeZone, kLanguage, kOverride, kMaxJumps};
    return names;
}

const QStringList& PreferenceFlagOptions() {
    static const QStringList names{kNoSettings};
    return names;
}

const QString kPreferenceHelp = QStringLiteral(
    "\nPreferences come from the desktop program's settings file "
    "(~/.config/Quillmoor/Datewright 2.conf);\nthese options override them:\n"
    "  --weekstart N     first day of the week, 0 (Sunday) ... 6 (Saturday)\n"
    "  --tz H            time zone of seasons and moon phases, whole hours -12 ... 14\n"
    "  --language L      month and weekday names: english, local or custom\n"
    "  --event-color-override yes|no   draw every event in the calendar's event colour\n"
    "  --max-jumps N     jump limit of a script, 0 ... 1000000\n"
    "  --no-settings     ignore the settings file: the built-in defaults\n");

bool LoadPreferences(const Options& opts, AppSettings& prefs, NameTables& names,
                     ExportSettings* exportImage, QString& error) {
    // Starting from the defaults on every call means nothing left in `prefs` by the caller
    // survives.
    prefs = AppSettings::defaults();
    if (!opts.has(kNoSettings)) {
        // A settings file that cannot be read is refused with one line (a
        // pipe would otherwise block the command); the defaults are used.
        QStringList notes;
        const auto store = OpenProgramSettings(&notes);
        for (const QString& note : notes) err(QStringLiteral("warning: %1\n").arg(note));
        const QString file = QDir::toNativeSeparators(ProgramSettingsPath());
        MainWindowSettings main;
        // Folders the file does not name are the desktop program's defaults.
        const ProgramSettingsRead read =
            LoadProgramSettings(*store, DocumentsFolder(), prefs, main, names);
        // The "cannot be read" warning is printed only when no note from opening the file already
        // reported a problem, so one problem gives one line.
        if (!read.readable) {
            if (notes.isEmpty())
                err(QStringLiteral("warning: the settings file %1 cannot be read; the defaults "
                                   "are used\n")
                        .arg(file));
        } else if (!read.unreadable.isEmpty()) {
            err(QStringLiteral("warning: the settings file %1 holds values that cannot be read "
                               "(%2); their defaults are used\n")
                    .arg(file, read.unreadable.join(QStringLiteral(", "))));
        }
        // Export settings are replaced only when the caller asks for them and the file was
        // readable; otherwise they stay as they were.
        if (exportImage && read.readable) *exportImage = ExportSettingsOf(main);
    }
    // Overrides come after the file, so the command line wins. They are checked in order, and the
    // first bad one returns false with the overrides before it already applied to `prefs`.
    if (opts.has(kWeekStart) && !ReadWhole(opts.value(kWeekStart), 0, 6, prefs.weekstart)) {
        error = QStringLiteral("--weekstart takes 0 (Sunday) to 6 (Saturday)");
        return false;
    }
    if (opts.has(kTimeZone) && !ReadWhole(opts.value(kTimeZone), -12, 14, prefs.timezone)) {
        error = QStringLiteral("--tz takes whole hours from -12 to 14");
        return false;
    }
    if (opts.has(kMaxJumps) &&
        !ReadWhole(opts.value(kMaxJumps), 0, kMaxJumpsLimit, prefs.maxjumps)) {
        error = QStringLiteral("--max-jumps takes 0 ... %1").arg(kMaxJumpsLimit);
        return false;
    }
    if (opts.has(kLanguage)) {
        // The value is matched without regard to case, so "English" and "LOCAL" are accepted.
        const QString l = opts.value(kLanguage).toLower();
        if (l == QLatin1String("english"))
            names.language = Language::English;
        else if (l == QLatin1String("local"))
            names.language = Language::Local;
        else if (l == QLatin1String("custom"))
            names.language = Language::Custom;
        else {
            error = QStringLiteral("--language takes english, local or custom");
            return false;
        }
    }
    if (opts.has(kOverride)) {
        const QString o = opts.value(kOverride).toLower();
        if (o != QLatin1String("yes") && o != QLatin1String("no")) {
            error = QStringLiteral("--event-color-override takes yes or no");
            return false;
        }
        // Only "yes" and "no", in any case, get this far, so the comparison decides the flag.
        prefs.eventcoloroverride = o == QLatin1String("yes");
    }
    return true;
}

}  // namespace dw::cli
