/*
 * Routes each kind of tree item to the window that edits its rows. Jump rows go to the Jump
 * dialog, Function rows to a Function dialog kept for the object's whole life, component types to
 * the parameter editor, the four Defaults types to their own dialogs, and variables to the
 * variable dialogs. The constructor builds one shared dialog context from the session's tables and
 * the window's services. Two callbacks in that context call back into this object, for the
 * variable picker and for event file selection. Each edit method returns false for a type it does
 * not handle and for a cancelled dialog.
 */
#include "ui/mainwindow/ItemEditorWindows.h"

#include <QDialog>

#include "document/CalendarSession.h"
#include "document/ComponentSchemas.h"
#include "output/Printer.h"
#include "ui/common/ItemDialogParts.h"
#include "ui/events/EventFileSelectionDialog.h"
#include "ui/itemdialogs/DateSetDialog.h"
#include "ui/itemdialogs/FunctionDialog.h"
#include "ui/itemdialogs/InformationDialog.h"
#include "ui/itemdialogs/ItemDialogContext.h"
#include "ui/itemdialogs/JumpDialog.h"
#include "ui/itemdialogs/VariableDialogs.h"
#include "ui/output/ExportImageSettingsDialog.h"
#include "ui/output/PrinterDefaultDialog.h"
#include "ui/parameters/ParameterEditor.h"
#include "ui/parameters/VariablePicker.h"

namespace dw {

namespace {

// Returns the value of the first row whose name matches exactly, case included, or an empty string
// when no row does. A parameter missing from the file therefore reaches the dialog as empty.
QString RowValue(const ItemRows& rows, const char* name) {
    for (const TParamRec& r : rows)
        if (r.pname == QLatin1String(name)) return r.pvalue;
    return {};
}

// Makes one Text row per pair, in the pairs' order, with each row's leading flag false.
ItemRows TextRows(const std::vector<std::pair<const char*, QString>>& values) {
    ItemRows rows;
    for (const auto& [name, value] : values)
        rows.push_back({false, ParamKind::Text, QString::fromLatin1(name), value});
    return rows;
}

}  // namespace

// The picker is created before the dialog context because the context's first callback calls it.
// Both callbacks capture this and read ctx_ when they run, so they use the session's user and
// local tables as they are at that moment.
ItemEditorWindows::ItemEditorWindows(ItemEditorWindowsContext context) : ctx_(std::move(context)) {
    CalendarSession& s = ctx_.session;
    variablePicker_ = new VariablePicker(ctx_.prefs, ctx_.window);
    // The context sits behind a unique_ptr, so its address stays fixed while this object lives,
    // and the Function dialog can take it by reference.
    dialogContext_ = std::make_unique<ItemDialogContext>(ItemDialogContext{
        s.labels, s.users, s.locals, ctx_.sink, ctx_.dialogs, ctx_.settings,
        [this](QWidget*, const QString& current) {
            return variablePicker_->pick(current, ctx_.session.users, ctx_.session.locals);
        },
        [this](QWidget* parent, QString& value) {
            return SelectEventFiles(parent, value, ctx_.prefs, ctx_.settings, ctx_.sink);
        },
        ctx_.showHelp});
    functionDialog_ = new FunctionDialog(*dialogContext_, ctx_.window);
    parameterEditor_ = new ParameterEditor(
        ParameterEditorContext{ctx_.prefs, ctx_.settings, ctx_.store, ctx_.dialogs, ctx_.sink,
                               s.users, s.locals, ctx_.showHelp, *variablePicker_,
                               ctx_.resolveValue, ctx_.pageArea},
        ctx_.window);
}

ItemEditorWindows::~ItemEditorWindows() {
    // The parameter editor keeps its size in the store when it goes, which
    // must still be there: it goes now, before the window's other children.
    delete parameterEditor_;
}

// Jump and Function are tested before the component check. Any other type that IsComponentType
// rejects returns false without opening a window.
bool ItemEditorWindows::editScriptItem(const QString& type, ItemRows& rows,
                                       const QString& focusName, const QString& helpTopic,
                                       const std::function<void(const ItemRows&)>& shown) {
    if (type == QLatin1String("Jump"))
        return EditJumpRows(*dialogContext_, rows, focusName, ctx_.window);
    if (type == QLatin1String("Function")) return functionDialog_->edit(rows, focusName);
    // The caption puts the type into the translated text: a Text item gets "Text Parameters".
    if (!IsComponentType(type)) return false;
    //: Caption of the parameter editor; %1 is the component's type as files name it
    //: (MonthCal, Text, ...).
    return parameterEditor_->edit(rows, tr("%1 Parameters").arg(type), focusName, helpTopic, shown);
}

// Types match exactly and case-sensitively; an unknown type returns false.
bool ItemEditorWindows::editDefaultsItem(const QString& type, ItemRows& rows, int focusPosition) {
    if (type == QLatin1String("DateSet"))
        return EditDefaultsRows<DateSetDialog>(rows, focusPosition, ctx_.window);
    if (type == QLatin1String("Information"))
        return EditDefaultsRows<InformationDialog>(rows, focusPosition, ctx_.window);
    if (type == QLatin1String("Printer")) return editPrinterDefault(rows, focusPosition);
    if (type == QLatin1String("ExportImage")) return editExportImageDefault(rows, focusPosition);
    return false;
}

bool ItemEditorWindows::editVariable(VariableKind kind, VariableFields& fields,
                                     const QString& originalName, int focusPosition) {
    return EditVariableFields(*dialogContext_, kind, fields, originalName, focusPosition,
                              ctx_.window);
}

// The Printer and ExportImage default items in the printer and export image
// dialogs, their parameters in the calendar file's order.
bool ItemEditorWindows::editPrinterDefault(ItemRows& rows, int focusPosition) {
    PrinterDefaultDialog dialog(ctx_.printer, ctx_.window);
    // Fields are looked up by name, so the rows' order does not matter and any missing field
    // starts empty.
    dialog.setValues({RowValue(rows, "PrinterName"), RowValue(rows, "PaperSize"),
                      RowValue(rows, "PaperSource"), RowValue(rows, "Orientation")},
                     RowValue(rows, "Remark"));
    dialog.setFocusPosition(focusPosition);
    // A cancelled dialog leaves the caller's rows untouched.
    if (dialog.exec() != QDialog::Accepted) return false;
    const PrinterPreset p = dialog.preset();
    // On accept, the rows are replaced whole with exactly these five Text rows in this order, and
    // any other rows that came in are dropped.
    rows = TextRows({{"PrinterName", p.printerName},
                     {"PaperSize", p.paperSize},
                     {"PaperSource", p.paperSource},
                     {"Orientation", p.orientation},
                     {"Remark", dialog.remark()}});
    return true;
}

bool ItemEditorWindows::editExportImageDefault(ItemRows& rows, int focusPosition) {
    ExportImageSettingsDialog dialog(ctx_.dialogs, ctx_.sink, ctx_.window);
    // Unlike the plain export settings, this default item also carries a remark, so the field is
    // shown.
    dialog.setRemarkShown(true);
    // The eight values are passed by position and must follow the order the dialog expects.
    dialog.setValues({RowValue(rows, "ImageWidth"), RowValue(rows, "ImageHeight"),
                      RowValue(rows, "LeftMargin"), RowValue(rows, "RightMargin"),
                      RowValue(rows, "TopMargin"), RowValue(rows, "BottomMargin"),
                      RowValue(rows, "ImageColor"), RowValue(rows, "Remark")});
    dialog.setFocusPosition(focusPosition);
    if (dialog.exec() != QDialog::Accepted) return false;
    const ExportImageSettingsValues v = dialog.values();
    // As with the printer default, the rows become exactly these eight Text rows, and anything
    // else is discarded.
    rows = TextRows({{"ImageWidth", v.width},
                     {"ImageHeight", v.height},
                     {"LeftMargin", v.left},
                     {"RightMargin", v.right},
                     {"TopMargin", v.top},
                     {"BottomMargin", v.bottom},
                     {"ImageColor", v.color},
                     {"Remark", v.remark}});
    return true;
}

}  // namespace dw
