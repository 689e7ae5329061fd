/*
 * Holds the Preferences dialog's working values, copied from the settings record and the name
 * tables at construction, and moves them back in accept. Values that the dialog's lists cannot
 * show are clamped to entries on the way in, and the offsets are added back on the way out. The
 * custom month and weekday names are edited per row through setCustomName, or replaced as a whole
 * by loadCustom. The English and Local names are kept only to be shown. Folder helpers apply the
 * same trailing-separator rule to the folders that accept stores.
 */
#include "ui/preferences/PreferencesEdit.h"

#include <algorithm>

#include "core/MessageSink.h"
#include "core/SettingsStore.h"

namespace dw {

namespace {

// Row r of a months-then-weekdays pair of lists.
QString NameOfRow(const QStringList& months, const QStringList& dows, int row) {
    // Rows 0-11 are months and rows 12-18 weekdays; for example, row 14 gives dows[2]. value()
    // gives an empty string when a list is shorter than expected.
    if (row < 0 || row >= PreferencesEdit::kNameRows) return QString();
    return row < 12 ? months.value(row) : dows.value(row - 12);
}

}  // namespace

PreferencesEdit::PreferencesEdit(const AppSettings& prefs, const NameTables& names)
    : sectionColor(prefs.sectioncolor),
      remarkColor(prefs.remarkcolor),
      eventColor(prefs.eventcolor),
      overrideEventColors(prefs.eventcoloroverride),
      autoLoadCal(prefs.autoloadcal),
      autoLoadEvents(prefs.autoloadevents),
      trueTypeGraphics(prefs.ttgraphics),
      // Values the lists cannot show are shown as their nearest entry.
      timezoneEntry(std::clamp(prefs.timezone - kFirstTimezone, 0, kTimezoneEntries - 1)),
      maxJumps(std::clamp(prefs.maxjumps, 0, kMaxJumpsLimit)),
      weekStartEntry(std::clamp(prefs.weekstart, 0, 6)),
      languageEntry(std::clamp(static_cast<int>(names.language) - 1, 0, 2)),
      folders{prefs.cfolder, prefs.efolder, prefs.ifolder},
      interfaceLanguage(prefs.interfaceLanguage),
      englishMonths_(names.months(Language::English)),
      englishDows_(names.dows(Language::English)),
      localMonths_(names.months(Language::Local)),
      localDows_(names.dows(Language::Local)),
      customMonths_(names.months(Language::Custom)),
      customDows_(names.dows(Language::Custom)) {}

QString PreferencesEdit::englishName(int row) const {
    return NameOfRow(englishMonths_, englishDows_, row);
}

QString PreferencesEdit::localName(int row) const {
    return NameOfRow(localMonths_, localDows_, row);
}

QString PreferencesEdit::customName(int row) const {
    return NameOfRow(customMonths_, customDows_, row);
}

void PreferencesEdit::setCustomName(int row, const QString& name) {
    if (row < 0 || row >= kNameRows) return;
    // Picks the month or weekday slot by the same split as NameOfRow; for example, row 12 writes
    // customDows_[0].
    QString& target = row < 12 ? customMonths_[row] : customDows_[row - 12];
    // Names are stored one per line: a pasted line break would shift every
    // later name.
    target = name;
    target.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

bool PreferencesEdit::loadCustom(const QString& path, MessageSink& sink) {
    QStringList months, dows;
    // Reads into temporaries, so a failed read leaves the working copy exactly as it was.
    if (!ReadCustomLanguageFile(path, months, dows, sink)) return false;
    customMonths_ = months;
    customDows_ = dows;
    return true;
}

bool PreferencesEdit::saveCustom(const QString& path, MessageSink& sink) const {
    // Writes the working copy as it stands, untrimmed, even when names are blank.
    return WriteCustomLanguageFile(path, customMonths_, customDows_, sink);
}

QString PreferencesEdit::browseStart(PrefFolder folder) const {
    const QString& field = folders[static_cast<int>(folder)];
    return field.isEmpty() ? DocumentsFolder() : field;
}

void PreferencesEdit::setChosenFolder(PrefFolder folder, const QString& chosen) {
    if (chosen.isEmpty()) return;
    // A non-empty choice is stored with a trailing '/'.
    folders[static_cast<int>(folder)] = WithTrailingSeparator(chosen);
}

void PreferencesEdit::resetFolder(PrefFolder folder) {
    folders[static_cast<int>(folder)] = FolderDefault(folder);
}

bool PreferencesEdit::accept(AppSettings& prefs, NameTables& names, MessageSink& sink) const {
    const Language language = LanguageFromInt(languageEntry + 1);
    // Works on copies, so the trimming below never alters the working copy of this const method.
    QStringList months = customMonths_, dows = customDows_;
    // Blank names are checked only when Custom is chosen; otherwise the names are stored as typed,
    // blanks included.
    if (language == Language::Custom) {
        for (int row = 0; row < kNameRows; ++row) {
            QString& name = row < 12 ? months[row] : dows[row - 12];
            name = TrimBlanks(name);
            if (name.isEmpty()) {
                // The first blank row in order is reported; for example, row 12 is named by the
                // first entry of the English weekdays.
                sink.error(tr("Custom entry for %1 is blank").arg(englishName(row)));
                return false;
            }
        }
    }
    // Reached only after every check has passed, so a refusal leaves both `names` and `prefs`
    // unchanged.
    names.setCustom(months, dows);
    names.language = language;
    prefs.sectioncolor = sectionColor;
    prefs.remarkcolor = remarkColor;
    prefs.eventcolor = eventColor;
    prefs.eventcoloroverride = overrideEventColors;
    prefs.autoloadcal = autoLoadCal;
    prefs.autoloadevents = autoLoadEvents;
    prefs.ttgraphics = trueTypeGraphics;
    // Reverses the constructor's offset, so entry 0 is stored as kFirstTimezone.
    prefs.timezone = timezoneEntry + kFirstTimezone;
    prefs.maxjumps = maxJumps;
    prefs.weekstart = weekStartEntry;
    prefs.cfolder = WithTrailingSeparator(folders[static_cast<int>(PrefFolder::Calendar)]);
    prefs.efolder = WithTrailingSeparator(folders[static_cast<int>(PrefFolder::Event)]);
    prefs.ifolder = WithTrailingSeparator(folders[static_cast<int>(PrefFolder::Image)]);
    prefs.interfaceLanguage = interfaceLanguage;
    return true;
}

QStringList PreferencesEdit::TimezoneNames() {
    QStringList names;
    // Each hour gives a sign and a two-digit value; for example, -5 gives "GMT-05:00". The count
    // must equal kTimezoneEntries for the constructor's clamp and the combo box to agree.
    for (int hours = kFirstTimezone; hours <= kLastTimezone; ++hours)
        names << QStringLiteral("GMT%1%2:00")
                     .arg(hours < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                     .arg(std::abs(hours), 2, 10, QLatin1Char('0'));
    return names;
}

QString PreferencesEdit::FolderDefault(PrefFolder folder) {
    // A fresh default record is built on every call, only to read one folder from it.
    const AppSettings defaults = AppSettings::defaults();
    switch (folder) {
        case PrefFolder::Calendar:
            return defaults.cfolder;
        case PrefFolder::Event:
            return defaults.efolder;
        case PrefFolder::Image:
            return defaults.ifolder;
    }
    return QString();
}

QString PreferencesEdit::FolderPickerTitle(PrefFolder folder) {
    switch (folder) {
        case PrefFolder::Calendar:
            return tr("Select Calendar Files Folder");
        case PrefFolder::Event:
            return tr("Select Event Files Folder");
        case PrefFolder::Image:
            return tr("Select Image Files Folder");
    }
    return QString();
}

QString PreferencesEdit::WithTrailingSeparator(const QString& folder) {
    // Only '/' counts as a separator, so "" becomes "/" and "a/" stays as it is.
    if (folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

ColorValue PreferencesEdit::CaptionColor(ColorValue background) {
    // Mean below 160, compared as the sum to stay in whole numbers.
    const int sum = ColorRed(background) + ColorGreen(background) + ColorBlue(background);
    return sum < 3 * 160 ? RGBColor(255, 255, 255) : RGBColor(0, 0, 0);
}

// The Language list.

}  // namespace dw
