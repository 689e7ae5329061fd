#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "document/TreeCommands.h"

class QSettings;
class QWidget;

namespace dw {

class CalendarSession;
class CommonDialogs;
class FunctionDialog;
class MessageSink;
class ParameterEditor;
class PrinterDevice;
class VariablePicker;
struct AppSettings;
struct ItemDialogContext;
struct MainWindowSettings;

// What the item editors work with.
struct ItemEditorWindowsContext {
    QWidget* window;  // the parent of every editor
    AppSettings& prefs;
    MainWindowSettings& settings;
    QSettings& store;  // the long-lived editors' own geometry
    MessageSink& sink;
    CommonDialogs& dialogs;
    CalendarSession& session;  // its tables
    PrinterDevice& printer;    // the Printer default's choices
    std::function<void(const QString& topic)> showHelp;
    // A whole-value variable reference as the page would read it now.
    std::function<QString(const QString& value)> resolveValue;
    // The page on screen, which the parameter editor opens beside.
    std::function<QRect()> pageArea = {};
};

// The windows the tree's commands open, by kind of item: the parameter
// editor for drawing components, the Jump, Function and variable dialogs,
// and a dialog for each Defaults item. The parameter editor, the Function
// dialog and the variable picker live as long as the main window; the
// other dialogs are made for each use.
class ItemEditorWindows : public ItemEditors {
    Q_DECLARE_TR_FUNCTIONS(ItemEditorWindows)

  public:
    explicit ItemEditorWindows(ItemEditorWindowsContext context);
    ~ItemEditorWindows() override;

    bool editScriptItem(const QString& type, ItemRows& rows, const QString& focusName,
                        const QString& helpTopic,
                        const std::function<void(const ItemRows&)>& onRowsChanged) override;
    bool editDefaultsItem(const QString& type, ItemRows& rows, int focusPosition) override;
    bool editVariable(VariableKind kind, VariableFields& fields, const QString& originalName,
                      int focusPosition) override;

    ParameterEditor* parameterEditor() const { return parameterEditor_; }
    VariablePicker* variablePicker() const { return variablePicker_; }

  private:
    bool editPrinterDefault(ItemRows& rows, int focusPosition);
    bool editExportImageDefault(ItemRows& rows, int focusPosition);

    ItemEditorWindowsContext ctx_;
    std::unique_ptr<ItemDialogContext> dialogContext_;
    VariablePicker* variablePicker_ = nullptr;
    ParameterEditor* parameterEditor_ = nullptr;
    FunctionDialog* functionDialog_ = nullptr;
};

}  // namespace dw
