#pragma once

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>

#include "core/AppSettings.h"
#include "core/Dates.h"
#include "core/Values.h"

namespace dw {

class MessageSink;

// The three default folders the Preferences dialog edits, in its order.
enum class PrefFolder { Calendar = 0, Event = 1, Image = 2 };

// What the Preferences dialog holds while it is open, and its rules. The
// dialog shows these values in its controls and hands them back; nothing
// reaches the preferences record or the name tables before `accept`.
class PreferencesEdit {
    Q_DECLARE_TR_FUNCTIONS(PreferencesEdit)

  public:
    // Rows of the Language list: the twelve months, then the seven weekdays.
    static constexpr int kNameRows = 19;
    // Entries of the time zone list, "GMT-12:00" ... "GMT+14:00".
    static constexpr int kTimezoneEntries = 27;

    PreferencesEdit(const AppSettings& prefs, const NameTables& names);

    ColorValue sectionColor;
    ColorValue remarkColor;
    ColorValue eventColor;
    bool overrideEventColors;
    bool autoLoadCal;
    bool autoLoadEvents;
    bool trueTypeGraphics;
    int timezoneEntry;  // 0 = GMT-12:00 ... 26 = GMT+14:00
    int maxJumps;
    int weekStartEntry;              // 0 = Sunday ... 6 = Saturday
    int languageEntry;               // 0 = English, 1 = Local, 2 = Custom
    std::array<QString, 3> folders;  // by PrefFolder, as typed
    // A code of ShippedInterfaceLanguages(); empty: the system's languages.
    QString interfaceLanguage;

    // The Language list's names of `row` (0-18); the custom ones are the
    // working copy, which only `accept` makes current.
    QString englishName(int row) const;
    QString localName(int row) const;
    QString customName(int row) const;
    void setCustomName(int row, const QString& name);

    // Custom language files read into and written from the working copy;
    // failures are reported on `sink` and leave the working copy alone.
    bool loadCustom(const QString& path, MessageSink& sink);
    bool saveCustom(const QString& path, MessageSink& sink) const;

    // The folder picker starts at the field's folder, or at Documents when
    // the field is empty; a chosen folder goes into the field with a
    // trailing separator. An empty choice (cancelled) changes nothing.
    QString browseStart(PrefFolder folder) const;
    void setChosenFolder(PrefFolder folder, const QString& chosen);
    void resetFolder(PrefFolder folder);

    // OK: with "Custom" chosen, a custom name that is blank once trimmed
    // refuses with "Custom entry for " + its English name + " is blank"
    // (months first) and stores nothing. Otherwise every value goes into
    // `prefs` and `names` (the custom names trimmed when "Custom" is chosen,
    // as typed otherwise) and the answer is true.
    bool accept(AppSettings& prefs, NameTables& names, MessageSink& sink) const;

    static QStringList TimezoneNames();
    static QString FolderDefault(PrefFolder folder);
    static QString FolderPickerTitle(PrefFolder folder);
    // Folders always end in a separator once stored: a cleared field gives "/".
    static QString WithTrailingSeparator(const QString& folder);
    // The caption colour on a colour panel: white on dark colours (mean of
    // red, green and blue below 160), black otherwise.
    static ColorValue CaptionColor(ColorValue background);

  private:
    QStringList englishMonths_, englishDows_;
    QStringList localMonths_, localDows_;
    QStringList customMonths_, customDows_;
};

}  // namespace dw
