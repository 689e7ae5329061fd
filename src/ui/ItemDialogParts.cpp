/*
 * Shared helpers for the item dialogs: they build captioned controls, combo lists and line edits,
 * read and show list text, lay out the Ok/Cancel/Help row, size a dialog, and ask CommonDialogs
 * for a colour or an image file and turn the answer into text. Both pickers return an empty string
 * when nothing was chosen, so callers can keep the old value. The image picker also remembers the
 * chosen file's folder in the settings and starts there next time.
 */
#include "ItemDialogParts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CommonDialogs.h"
#include "SettingsStore.h"
#include "Values.h"

namespace dw {

// The label is the control's buddy, so its mnemonic moves focus to the control, and the caption
// doubles as the accessible name; the label is added first, so it sits before the control in the
// layout's direction.
QLabel* AddCaptioned(QBoxLayout* layout, const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption);
    label->setBuddy(control);
    control->setAccessibleName(caption);
    layout->addWidget(label);
    layout->addWidget(control);
    return label;
}

QComboBox* MakeList(const QString& objectName, const QStringList& entries, bool editable) {
    auto* list = new QComboBox;
    list->setObjectName(objectName);
    list->setEditable(editable);
    // With NoInsert, typed text never becomes a new entry; ListText still returns it through
    // currentText.
    if (editable) list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(entries);
    list->setMaxVisibleItems(16);
    return list;
}

QLineEdit* MakeEdit(const QString& objectName) {
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    return edit;
}

void ShowInList(QComboBox* list, const QString& text) {
    // The match is exact and case-sensitive: "Red" does not find "red".
    const int found = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // When nothing matches, index -1 clears the selection; a non-editable list then shows nothing
    // and ListText gives an empty string.
    list->setCurrentIndex(found);
    if (found < 0 && list->isEditable()) list->setEditText(text);
}

QString ListText(const QComboBox* list) {
    if (list->isEditable()) return list->currentText();
    // A non-editable list with no current entry reads as an empty string rather than as an item's
    // text.
    return list->currentIndex() < 0 ? QString() : list->itemText(list->currentIndex());
}

QBoxLayout* DialogButtons(QDialog* dialog, const std::function<void()>& ok,
                          const QString& helpTopic,
                          const std::function<void(const QString&)>& showHelp) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    // The lambda captures row and dialog by reference and is used only while this function runs.
    auto add = [&](const char* text, const char* name) {
        auto* button = new QPushButton(QString::fromLatin1(text), dialog);
        button->setObjectName(QString::fromLatin1(name));
        // Only Ok is the default button, so Enter triggers Ok and not whichever button last had
        // focus.
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    QPushButton* okButton = add("Ok", "OkBtn");
    okButton->setDefault(true);
    // Ok only calls `ok`; it does not accept the dialog itself, so the callback decides whether
    // the dialog closes.
    QObject::connect(okButton, &QPushButton::clicked, dialog, ok);
    QObject::connect(add("Cancel", "CancelBtn"), &QPushButton::clicked, dialog, &QDialog::reject);
    if (!helpTopic.isEmpty()) {
        QPushButton* help = add("Help", "HelpBtn");
        // The Help button appears whenever a topic is given, but stays disabled when no showHelp
        // callback was passed.
        help->setEnabled(bool(showHelp));
        QObject::connect(help, &QPushButton::clicked, dialog,
                         [showHelp, helpTopic] { showHelp(helpTopic); });
    }
    row->addStretch();
    return row;
}

void FixDialogSize(QDialog* dialog, QSize design) {
    // The dialog is never smaller than its layout needs: a design of 400x300 with a size hint of
    // 420x280 gives a fixed 420x300.
    dialog->setFixedSize(design.expandedTo(dialog->sizeHint()));
}

QString PickColorText(CommonDialogs& dialogs, QWidget* parent, const QString& text) {
    const ColorValue c = TextToColor(text);
    // Text that gives kNoColor opens the picker on white.
    const QColor initial =
        c == kNoColor ? QColor(Qt::white) : QColor(ColorRed(c), ColorGreen(c), ColorBlue(c));
    const std::optional<QColor> picked = dialogs.color(parent, initial);
    // A cancelled picker gives empty text.
    if (!picked) return {};
    return ColorToText(RGBColor(picked->red(), picked->green(), picked->blue()));
}

QString PickImageFile(CommonDialogs& dialogs, MainWindowSettings& settings, QWidget* parent,
                      const QString& text) {
    // Each description is followed by its patterns, separated by '|', in the form CommonDialogs
    // takes.
    static const QString filter = QStringLiteral(
        "All Images (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|Bitmap "
        "Images (*.bmp)|*.bmp|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
        "PNG Images (*.png)|*.png");
    // Text with a folder separator is used as the start as it stands; a bare name is joined to the
    // last image folder, so "a.png" with "/pics/" starts at "/pics/a.png".
    const bool hasFolder = text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'));
    const QString start = hasFolder ? text : settings.lastImageDir + text;
    const QString chosen =
        dialogs.openFile(parent, {QStringLiteral("Select Image File"), start, filter, QString()});
    if (!chosen.isEmpty()) {
        QString dir = QFileInfo(chosen).absolutePath();
        // The folder keeps its trailing '/' so that the join of a bare name above yields a valid
        // path.
        if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
        settings.lastImageDir = dir;
    }
    return chosen;
}

}  // namespace dw
