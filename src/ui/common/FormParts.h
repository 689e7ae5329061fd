#pragma once

#include <QString>
#include <initializer_list>

class QAction;
class QIcon;
class QBoxLayout;
class QDialog;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace dw {

// Small pieces the dialogs share.

// A push button with its object name. Buttons are never the dialog's
// default, so Enter in a field only takes that field's value.
QPushButton* FormButton(QWidget* parent, const QString& text, const QString& name);

// A tool-bar button showing `action`: the action's icon text as caption under
// its 32-pixel picture, its tool tip as hint, the caption (trimmed) as
// accessible name and `name` as object name (the same in every language,
// where the caption is translated). It follows the action's enabled and
// checked state.
QToolButton* ToolBarButton(QWidget* parent, QAction* action, const QString& name);
// Gives an action CommandIcon(themeIcon, fallback).
void SetActionIcon(QAction* action, int fallback, const char* themeIcon);
// The icon of a command by its freedesktop name: the desktop theme's, else
// the program's own of that name, else the style's `fallback`.
QIcon CommandIcon(const char* themeIcon, int fallback);

// "Ok", the dialog's default button, accepting it; "Cancel" rejecting it.
QPushButton* OkButton(QDialog* dialog);
QPushButton* CancelButton(QDialog* dialog);

// The dialog's layout: a column whose size the dialog keeps.
QVBoxLayout* FixedColumn(QDialog* dialog);

// A row of buttons centred at the bottom of a dialog.
QBoxLayout* CentredButtons(std::initializer_list<QPushButton*> buttons);

// A sunken panel of text, as the dialogs' headers and status lines are.
QLabel* TextPanel(QWidget* parent, const QString& name);

// The name a font is drawn under when it is not installed: "Arial →
// Liberation Sans" for the face fontconfig puts in its place; the name alone
// for an installed face, the empty text or a variable reference.
QString FontShownAs(const QString& family);

// Fills a font list with the installed faces and, first, `current` when it
// is not installed, shown as FontShownAs says. Each entry carries its face's
// own name as data, which FontChoice answers.
void AddFontChoices(QComboBox* list, const QString& current);
QString FontChoice(const QComboBox* list);

}  // namespace dw
