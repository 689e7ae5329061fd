#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "core/SettingsStore.h"
#include "document/ItemParameters.h"
#include "document/Variables.h"
#include "ui/common/ParamEditing.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QToolButton;
class QWidget;

namespace dw {

struct AppSettings;
class CommonDialogs;
class MessageSink;
class ParamRowsModel;
class ParamTreeView;
class VariablePicker;
class ValuePreviewPanel;

// What the parameter editor works with and does not own.
struct ParameterEditorContext {
    AppSettings& prefs;
    MainWindowSettings& settings;  // LastImageDir and LastEventDir
    QSettings& store;              // the window's size, group "Param"
    CommonDialogs& dialogs;
    MessageSink& sink;
    // The open calendar's tables: the objects stay, their contents change.
    const UserVariableTable& users;
    const LocalVariableTable& locals;
    // Opens a help topic; when empty the Help button is disabled.
    std::function<void(const QString& topic)> showHelp;
    // The variable picker the program shares between its editors.
    VariablePicker& varPicker;
    // A whole-value variable reference as the page would read it now, for
    // the value preview; when empty, references are shown as written.
    std::function<QString(const QString& value)> resolveValue;
    // The page the edits show on, in screen coordinates: the editor opens
    // beside it, not over it. Empty: centred over its parent.
    std::function<QRect()> pageArea = {};
};

// The parameter editor of a drawing component: its parameter rows as a
// two-column tree, an in-place editor by the focused row's kind with its
// pickers, and a preview of the focused value. Long-lived: the main window
// makes one and reuses it; it keeps its size in the "Param" settings group
// (read when made, written when destroyed).
class ParameterEditor : public QDialog {
    Q_OBJECT
  public:
    explicit ParameterEditor(ParameterEditorContext context, QWidget* parent = nullptr);
    ~ParameterEditor() override;

    // Opens modally over `rows`, which it edits in place, with the row named
    // `focusName` focused (none when empty or absent); answers true on Ok.
    // On Cancel the rows are given back as they were. `onRowsChanged`, when
    // set, gets the rows after every change of a value while the dialog is
    // open (every keystroke, every pick), so the caller can show the page
    // with them.
    bool edit(ItemRows& rows, const QString& caption, const QString& focusName,
              const QString& helpTopic,
              const std::function<void(const ItemRows&)>& onRowsChanged = {});

    // The in-place editor, for the tree's keys and clicks.
    void openEditor();
    void closeEditor(bool focusTree);
    bool editorOpen() const { return editingRow_ >= 0; }

  public Q_SLOTS:
    // Ok: colours typed as #rrggbb or as names are stored as the calendar
    // writes them; one that names no colour is refused by the field's name
    // and the window stays open on it.
    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Puts the window where it was last, or beside the page.
    void place();
    void buildEditors();
    void placeEditor();
    void editorTextChanged(const QString& text);
    QString editorText() const;
    void setEditorText(const QString& text);
    // Stores a picked value into the focused row and closes the editor.
    void takePicked(const QString& value);
    void pickValue();
    void pickVariable();
    void valuesChanged();
    void updatePreview();
    int focusedRow() const;

    ParameterEditorContext ctx_;
    WindowGeometrySettings geometry_;
    ParamRowsModel* model_ = nullptr;
    ParamTreeView* tree_ = nullptr;
    QLineEdit* edit_ = nullptr;   // the editor of text-field kinds
    QComboBox* combo_ = nullptr;  // the editor of list kinds
    QPushButton* pickBtn_ = nullptr;
    QPushButton* varBtn_ = nullptr;
    QLabel* typePanel_ = nullptr;
    ValuePreviewPanel* valuePanel_ = nullptr;
    QWidget* buttonPanel_ = nullptr;
    QPushButton* okBtn_ = nullptr;
    QPushButton* helpBtn_ = nullptr;

    ItemRows* rows_ = nullptr;
    QString helpTopic_;
    std::function<void(const ItemRows&)> onRowsChanged_;
    int editingRow_ = -1;  // the row being edited in place, -1 for none
    std::optional<ParamEditorStyle> editingStyle_;
    bool loadingEditor_ = false;
};

}  // namespace dw
