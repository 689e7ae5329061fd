#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "document/ItemParameters.h"
#include "document/LabelTable.h"
#include "document/Variables.h"

// The rules of the item dialogs (Jump, Function, User and Local variable,
// DateSet, Information), kept apart from their windows: what the lists
// offer, how rows become controls and controls rows, and what Ok checks.

namespace dw {

// --- Rows of the field dialogs ---------------------------------------------

// The value of the first row named `name` (exact match); the empty text,
// and `found` false, when there is none.
QString RowValue(const ItemRows& rows, QStringView name, bool* found = nullptr);
// Name=Value rows (psub false, kind Text) from parallel lists of names and
// values, in that order.
ItemRows NamedRows(const QStringList& names, const QStringList& values);

// --- DateSet and Information -------------------------------------------------

enum class DatePart { Year, Month, Day };
// "No change", "PC clock", then the numbers the part takes (years 1600 to
// 3999, months 1 to 12, days 1 to 31).
QStringList DateSetChoices(DatePart part);
// The categories the Information dialog offers.
const QStringList& InfoCategories();

// The control a field dialog focuses for a focused parameter's position
// (from 1; 0 when the item itself was focused or it is new), as an index
// into the dialog's fields in their order: DateSet year, month, day,
// remark; Information category, author, remark. Positions outside the item
// focus the first field.
int DateSetFocusField(int position);
int InfoFocusField(int position);

// --- Variables ---------------------------------------------------------------

// How the User Variable dialog edits Default and Current for a type.
struct UserTypeEditing {
    bool fontList = false;  // fixed lists of the installed fonts instead of text fields
    bool picker = false;    // a "<" button beside each field
    bool picklist = false;  // the pick list is enabled
    QString initial;        // the value both fields start with
};
UserTypeEditing UserTypeEditingOf(const QString& type);

// The User Variable dialog's fields in their order.
enum class UserVarField { Name, Type, Picklist, Description, Default, Current, Remark };
// The field a focus position (from 0) names: 0 name, 1 type, 2 pick list,
// 3 description, 4 default, 5 current, 6 remark; while the pick list is
// disabled the item has no Picklist line, so positions above 1 count one
// further. Positions outside the item focus the name.
UserVarField UserVarFocusField(int position, bool picklistEnabled);

// The lines of a multi-line text as a list control counts them: split at
// line ends, a last empty line (after a final line end) not counted, so the
// empty text has none.
QStringList MemoLines(const QString& text);

// --- Jump --------------------------------------------------------------------

// What the Jump dialog's controls hold.
struct JumpFields {
    QString target;  // a label, or empty for none chosen
    bool conditional = true;
    bool enabled = true;
    QString value1;
    QString test;  // an entry of JumpTestNames, or empty for none
    QString value2;
    bool strings = false;  // "Compare as strings" rather than as numbers
    QString label;
    QString remark;
};

// The labels the dialog offers as targets: those of the label table, in
// Script order.
QStringList JumpTargetChoices(const LabelTable& labels);
// What "First variable/value" and "Second variable/value" offer: the four
// date variables, then every user and every local variable, bracketed.
QStringList JumpValueChoices(const UserVariableTable& users, const LocalVariableTable& locals);

// The controls filled from an item's rows over their state at design
// (both boxes ticked, numbers), each known row setting its control; a
// Target or Test that is not offered selects none. The conditional rule
// follows.
JumpFields JumpFieldsOf(const ItemRows& rows, const QStringList& targets);
// Without a conditional jump the condition is emptied: no values, "equal
// to", as numbers.
void ApplyConditionalRule(JumpFields& fields);
// The message Ok refuses with, or the empty text.
QString CheckJump(const JumpFields& fields);
// The rows Ok writes: Target, Conditional, Enabled, then only for a
// conditional jump Value1, Test, Value2 and Type, then Label and Remark.
ItemRows JumpRowsOf(const JumpFields& fields);

// --- Function ----------------------------------------------------------------

// The rows the Function dialog shows for `function`: Result, its own
// arguments with their defaults, Enabled, Label, Remark (no Name row). A
// name that is not a function gives the rows without arguments.
ItemRows FunctionDialogRows(const QString& function);
// Every row of `rows` takes the value of the row of the same name in
// `from`, the empty text when `from` has none.
void TakeValuesByName(ItemRows& rows, const ItemRows& from);

// The in-place editor of a Function row's value.
struct FunctionValueEditor {
    bool editable = true;  // any text may be typed, or only an entry of `list`
    QStringList list;
    bool variableButton = false;  // the "v" button offers the variable picker
};
// The editor for a row kind; none for a kind outside the dialog's table.
std::optional<FunctionValueEditor> FunctionValueEditorFor(ParamKind kind,
                                                          const LocalVariableTable& locals);
// "Unknown type: " + the kind's name.
QString UnknownTypeMessage(ParamKind kind);
// The message Ok refuses with ("No Result variable specified" while the
// first Result row is empty or missing), or the empty text.
QString CheckFunctionRows(const ItemRows& rows);

}  // namespace dw
