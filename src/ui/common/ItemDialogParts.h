#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "document/ItemParameters.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace dw {

class CommonDialogs;
struct MainWindowSettings;

// Pieces the item dialogs share.

// A caption above its control; the caption is the control's buddy and names
// it for assistive tools.
QLabel* AddCaptioned(QBoxLayout* layout, const QString& caption, QWidget* control);

// How a list shows its entries: as they are written (names, numbers), or
// translated into the windows' language (the fixed words files keep in
// English: "Yes", "Full Moon", "PC clock"). Either way the list reads and
// gives the written entries.
enum class ListEntries { AsWritten, Translated };

// A list offering `entries`: fixed (only its entries) or editable (any
// text, so a variable reference can stand there).
QComboBox* MakeList(const QString& objectName, const QStringList& entries, bool editable,
                    ListEntries shown = ListEntries::AsWritten);
// `word` (one of the fixed words files keep in English) in the windows'
// language.
QString ShownListWord(const QString& word);
QLineEdit* MakeEdit(const QString& objectName);

// Shows `text` in a list: the entry equal to it is selected; a fixed list
// without such an entry selects none, an editable one shows the text.
void ShowInList(QComboBox* list, const QString& text);
// The entry a list holds as written: the selected entry of a fixed list
// (empty for none); for an editable one the selected entry while its shown
// text stands unchanged, else the typed text.
QString ListText(const QComboBox* list);

// "Ok" (running `ok`, which accepts the dialog when its checks pass),
// "Cancel", and with a help topic "Help", centred in a row. Help is off
// while `showHelp` is unset.
QBoxLayout* DialogButtons(QDialog* dialog, const std::function<void()>& ok,
                          const QString& helpTopic = {},
                          const std::function<void(const QString&)>& showHelp = {});

// A dialog with a fixed border: its design size, or what its contents
// need when the system's fonts want more.
void FixDialogSize(QDialog* dialog, QSize design);

// The colour dialog at the colour of `text` (a ColorText); the chosen
// colour as ColorText, or the empty text when cancelled.
QString PickColorText(CommonDialogs& dialogs, QWidget* parent, const QString& text);
// The picture dialog with `text` as file name, starting in LastImageDir
// unless the text names a folder; the chosen path, which also becomes
// LastImageDir's folder, or the empty text when cancelled.
QString PickImageFile(CommonDialogs& dialogs, MainWindowSettings& settings, QWidget* parent,
                      const QString& text);

// Shows a Defaults item's dialog (made from the item's rows and the focus
// position); on Ok `rows` become the dialog's lines.
template <typename Form>
bool EditDefaultsRows(ItemRows& rows, int focusPosition, QWidget* parent) {
    Form form(rows, focusPosition, parent);
    if (form.exec() != QDialog::Accepted) return false;
    rows = form.rows();
    return true;
}

}  // namespace dw
