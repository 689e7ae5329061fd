/*
 * Provides the building blocks of item dialogs: captioned controls, lists whose entries may show a
 * translated word but keep the file's English word as item data, line edits, the Ok, Cancel and
 * Help row, dialog sizes, and colour and image pickers that go through CommonDialogs. ShowInList
 * and ListText are the pair that puts a stored word into a list and reads it back, matching data
 * before shown text and passing typed text through for editable lists. The word table is never
 * read at run time; it marks the English words for the translation files, and ShownListWord
 * translates them.
 */
#include "ui/common/ItemDialogParts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/SettingsStore.h"
#include "core/Values.h"
#include "render/RenderTarget.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/ParamEditing.h"

namespace dw {

QLabel* AddCaptioned(QBoxLayout* layout, const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption);
    // The label becomes the control's buddy so its mnemonic moves focus there, and the caption
    // doubles as the control's accessible name.
    label->setBuddy(control);
    control->setAccessibleName(caption);
    layout->addWidget(label);
    layout->addWidget(control);
    return label;
}

QComboBox* MakeList(const QString& objectName, const QStringList& entries, bool editable,
                    ListEntries shown) {
    auto* list = new QComboBox;
    list->setObjectName(objectName);
    list->setEditable(editable);
    // NoInsert keeps typed text out of the entries, so ListText can tell typed text from a chosen
    // entry.
    if (editable) list->setInsertPolicy(QComboBox::NoInsert);
    for (const QString& entry : entries)
        list->addItem(shown == ListEntries::Translated ? ShownListWord(entry) : entry, entry);
    list->setMaxVisibleItems(16);
    return list;
}

namespace {

// The words files keep in English that lists show translated, marked here
// for the translation files; ShownListWord() looks each up.
[[maybe_unused]] const char* const kListWords[] = {
    QT_TRANSLATE_NOOP("ListWords", "Yes"),
    QT_TRANSLATE_NOOP("ListWords", "No"),
    // Repeat intervals of events.
    QT_TRANSLATE_NOOP("ListWords", "Year"),
    QT_TRANSLATE_NOOP("ListWords", "Month"),
    QT_TRANSLATE_NOOP("ListWords", "Week"),
    QT_TRANSLATE_NOOP("ListWords", "Day"),
    QT_TRANSLATE_NOOP("ListWords", "Easter"),
    QT_TRANSLATE_NOOP("ListWords", "Mar Equinox"),
    QT_TRANSLATE_NOOP("ListWords", "Jun Solstice"),
    QT_TRANSLATE_NOOP("ListWords", "Sep Equinox"),
    QT_TRANSLATE_NOOP("ListWords", "Dec Solstice"),
    QT_TRANSLATE_NOOP("ListWords", "New Moon"),
    QT_TRANSLATE_NOOP("ListWords", "First Qtr Moon"),
    QT_TRANSLATE_NOOP("ListWords", "Full Moon"),
    QT_TRANSLATE_NOOP("ListWords", "Last Qtr Moon"),
    // Months.
    QT_TRANSLATE_NOOP("ListWords", "January"),
    QT_TRANSLATE_NOOP("ListWords", "February"),
    QT_TRANSLATE_NOOP("ListWords", "March"),
    QT_TRANSLATE_NOOP("ListWords", "April"),
    QT_TRANSLATE_NOOP("ListWords", "May"),
    QT_TRANSLATE_NOOP("ListWords", "June"),
    QT_TRANSLATE_NOOP("ListWords", "July"),
    QT_TRANSLATE_NOOP("ListWords", "August"),
    QT_TRANSLATE_NOOP("ListWords", "September"),
    QT_TRANSLATE_NOOP("ListWords", "October"),
    QT_TRANSLATE_NOOP("ListWords", "November"),
    QT_TRANSLATE_NOOP("ListWords", "December"),
    // Weekdays.
    QT_TRANSLATE_NOOP("ListWords", "Sunday"),
    QT_TRANSLATE_NOOP("ListWords", "Monday"),
    QT_TRANSLATE_NOOP("ListWords", "Tuesday"),
    QT_TRANSLATE_NOOP("ListWords", "Wednesday"),
    QT_TRANSLATE_NOOP("ListWords", "Thursday"),
    QT_TRANSLATE_NOOP("ListWords", "Friday"),
    QT_TRANSLATE_NOOP("ListWords", "Saturday"),
    // Weekdays as events write them and the event dialog lists dates.
    QT_TRANSLATE_NOOP("ListWords", "Sun"),
    QT_TRANSLATE_NOOP("ListWords", "Mon"),
    QT_TRANSLATE_NOOP("ListWords", "Tue"),
    QT_TRANSLATE_NOOP("ListWords", "Wed"),
    QT_TRANSLATE_NOOP("ListWords", "Thu"),
    QT_TRANSLATE_NOOP("ListWords", "Fri"),
    QT_TRANSLATE_NOOP("ListWords", "Sat"),
    // Days of a month an event falls on.
    QT_TRANSLATE_NOOP("ListWords", "Last Day"),
    QT_TRANSLATE_NOOP("ListWords", "1st Sunday"),
    QT_TRANSLATE_NOOP("ListWords", "1st Monday"),
    QT_TRANSLATE_NOOP("ListWords", "1st Tuesday"),
    QT_TRANSLATE_NOOP("ListWords", "1st Wednesday"),
    QT_TRANSLATE_NOOP("ListWords", "1st Thursday"),
    QT_TRANSLATE_NOOP("ListWords", "1st Friday"),
    QT_TRANSLATE_NOOP("ListWords", "1st Saturday"),
    QT_TRANSLATE_NOOP("ListWords", "2nd Sunday"),
    QT_TRANSLATE_NOOP("ListWords", "2nd Monday"),
    QT_TRANSLATE_NOOP("ListWords", "2nd Tuesday"),
    QT_TRANSLATE_NOOP("ListWords", "2nd Wednesday"),
    QT_TRANSLATE_NOOP("ListWords", "2nd Thursday"),
    QT_TRANSLATE_NOOP("ListWords", "2nd Friday"),
    QT_TRANSLATE_NOOP("ListWords", "2nd Saturday"),
    QT_TRANSLATE_NOOP("ListWords", "3rd Sunday"),
    QT_TRANSLATE_NOOP("ListWords", "3rd Monday"),
    QT_TRANSLATE_NOOP("ListWords", "3rd Tuesday"),
    QT_TRANSLATE_NOOP("ListWords", "3rd Wednesday"),
    QT_TRANSLATE_NOOP("ListWords", "3rd Thursday"),
    QT_TRANSLATE_NOOP("ListWords", "3rd Friday"),
    QT_TRANSLATE_NOOP("ListWords", "3rd Saturday"),
    QT_TRANSLATE_NOOP("ListWords", "4th Sunday"),
    QT_TRANSLATE_NOOP("ListWords", "4th Monday"),
    QT_TRANSLATE_NOOP("ListWords", "4th Tuesday"),
    QT_TRANSLATE_NOOP("ListWords", "4th Wednesday"),
    QT_TRANSLATE_NOOP("ListWords", "4th Thursday"),
    QT_TRANSLATE_NOOP("ListWords", "4th Friday"),
    QT_TRANSLATE_NOOP("ListWords", "4th Saturday"),
    QT_TRANSLATE_NOOP("ListWords", "Last Sunday"),
    QT_TRANSLATE_NOOP("ListWords", "Last Monday"),
    QT_TRANSLATE_NOOP("ListWords", "Last Tuesday"),
    QT_TRANSLATE_NOOP("ListWords", "Last Wednesday"),
    QT_TRANSLATE_NOOP("ListWords", "Last Thursday"),
    QT_TRANSLATE_NOOP("ListWords", "Last Friday"),
    QT_TRANSLATE_NOOP("ListWords", "Last Saturday"),
    // The date a DateSet item sets; printer presets.
    QT_TRANSLATE_NOOP("ListWords", "No change"),
    QT_TRANSLATE_NOOP("ListWords", "Default"),
    QT_TRANSLATE_NOOP("ListWords", "Portrait"),
    QT_TRANSLATE_NOOP("ListWords", "Landscape"),
    QT_TRANSLATE_NOOP("ListWords", "PC clock"),
    // Information categories.
    QT_TRANSLATE_NOOP("ListWords", "Daily"),
    QT_TRANSLATE_NOOP("ListWords", "Weekly"),
    QT_TRANSLATE_NOOP("ListWords", "Monthly"),
    QT_TRANSLATE_NOOP("ListWords", "Yearly"),
    QT_TRANSLATE_NOOP("ListWords", "Misc"),
    // Jump tests.
    QT_TRANSLATE_NOOP("ListWords", "equal to"),
    QT_TRANSLATE_NOOP("ListWords", "not equal to"),
    QT_TRANSLATE_NOOP("ListWords", "greater than"),
    QT_TRANSLATE_NOOP("ListWords", "greater than or equal to"),
    QT_TRANSLATE_NOOP("ListWords", "less than"),
    QT_TRANSLATE_NOOP("ListWords", "less than or equal to"),
    // User variable types.
    QT_TRANSLATE_NOOP("ListWords", "Text"),
    QT_TRANSLATE_NOOP("ListWords", "Color"),
    QT_TRANSLATE_NOOP("ListWords", "Font"),
    QT_TRANSLATE_NOOP("ListWords", "Image"),
    QT_TRANSLATE_NOOP("ListWords", "Events"),
    QT_TRANSLATE_NOOP("ListWords", "Picklist"),
};

}  // namespace

QString ShownListWord(const QString& word) {
    // Looks the word up in the ListWords context; a word with no translation comes back unchanged.
    return QCoreApplication::translate("ListWords", word.toUtf8().constData());
}

QLineEdit* MakeEdit(const QString& objectName) {
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    return edit;
}

void ShowInList(QComboBox* list, const QString& text) {
    // Data is searched first, so a stored English word finds its translated entry; shown text is
    // the fallback, both exact and case-sensitive.
    int found = list->findData(text, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0) found = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // With no match the index becomes -1 and no entry is selected; an editable list then shows the
    // text as given, so an unknown value is not lost.
    list->setCurrentIndex(found);
    if (found < 0 && list->isEditable()) list->setEditText(text);
}

QString ListText(const QComboBox* list) {
    const int at = list->currentIndex();
    const QString written = at < 0 ? QString() : list->itemData(at).toString();
    if (!list->isEditable()) return written;
    const QString typed = list->currentText();
    // An editable list answers the entry's data only while its text still equals the entry's shown
    // text: entry "Monday" left as chosen answers "Monday", while typed "Mon 2" answers "Mon 2".
    return at >= 0 && list->itemText(at) == typed ? written : typed;
}

QBoxLayout* DialogButtons(QDialog* dialog, const std::function<void()>& ok,
                          const QString& helpTopic,
                          const std::function<void(const QString&)>& showHelp) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    // These buttons are not auto-default, so Enter in a field does not press them; only Ok is made
    // the default.
    auto add = [&](const QString& text, const char* name) {
        auto* button = new QPushButton(text, dialog);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    QPushButton* okButton = add(QCoreApplication::translate("FormParts", "Ok"), "OkBtn");
    okButton->setDefault(true);
    // Ok runs the caller's function instead of accept, so the dialog closes only if that function
    // closes it; the dialog as context drops the connection with the dialog.
    QObject::connect(okButton, &QPushButton::clicked, dialog, ok);
    QObject::connect(add(QCoreApplication::translate("FormParts", "Cancel"), "CancelBtn"),
                     &QPushButton::clicked, dialog, &QDialog::reject);
    // The Help button appears only with a topic, and stays disabled when no function to show help
    // was given.
    if (!helpTopic.isEmpty()) {
        QPushButton* help = add(QCoreApplication::translate("FormParts", "Help"), "HelpBtn");
        help->setEnabled(bool(showHelp));
        // The topic and function are captured by value, so they outlive this call.
        QObject::connect(help, &QPushButton::clicked, dialog,
                         [showHelp, helpTopic] { showHelp(helpTopic); });
    }
    row->addStretch();
    return row;
}

void FixDialogSize(QDialog* dialog, QSize design) {
    // The design size grows to the size hint in whichever dimension the hint is larger, so
    // translated texts are not clipped; design 300 by 200 with hint 340 by 180 gives 340 by 200.
    dialog->setFixedSize(design.expandedTo(dialog->sizeHint()));
}

QString PickColorText(CommonDialogs& dialogs, QWidget* parent, const QString& text) {
    const ColorValue c = TextToColor(text);
    // When the text converts to kNoColor the dialog starts at white; cancel answers the empty
    // text.
    const QColor initial = c == kNoColor ? QColor(Qt::white) : ToQColor(c);
    const std::optional<QColor> picked = dialogs.color(parent, initial);
    return picked ? ColorTextOf(*picked) : QString();
}

QString PickImageFile(CommonDialogs& dialogs, MainWindowSettings& settings, QWidget* parent,
                      const QString& text) {
    const QString chosen =
        dialogs.openFile(parent, PictureFileRequest(text, settings.lastImageDir));
    if (!chosen.isEmpty()) settings.lastImageDir = FolderOfFile(chosen);
    return chosen;
}

}  // namespace dw
