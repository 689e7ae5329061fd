#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "document/ItemParameters.h"

namespace dw {

class MessageSink;

// The twelve component types of the Script section, in the order the editor
// offers them.
const QStringList& ComponentTypeNames();
bool IsComponentType(QStringView type);

// The rows of a new component of `type` with their default values; none for
// a type that is not a component type. A new Function is an "Assign".
std::optional<ItemRows> NewItemRows(QStringView type);

// The rows of an existing Script item for its editor: the schema of its type,
// in schema order, each row with the value of the item's parameter of the
// same name (ignoring letter case, the first one found, including group
// members), the empty text when the item lacks it. Parameters the schema does
// not name are left out. A Function takes the rows of the function its Name
// parameter chooses. None when the item's type is not a component type.
std::optional<ItemRows> EditItemRows(const DocNode& item);

// "Unknown component type: " + type, the message for an item that can be
// neither created nor edited; Report... shows it as an error.
QString UnknownComponentTypeMessage(const QString& type);
void ReportUnknownComponentType(MessageSink& sink, const QString& type);

// The functions a Function item can compute.
enum class ScriptFunction {
    Assign,
    DateCreate,
    DateFormat,
    DateIncrement,
    DateMonthDays,
    DateYearDays,
    EventCount,
    EventExtract,
    EventLoad,
    NumAdd,
    NumDivide,
    NumModulo,
    NumMultiply,
    NumRound,
    NumSubtract,
    StrAppend,
    StrCapital,
    StrCopy,
    StrDelete,
    StrInsert,
    StrLength,
    StrLower,
    StrPosition,
    StrUpper,
};
// Their names, in the order of the Function dialog's list.
const QStringList& FunctionNames();
// The function of that name (exact match); none for other names.
std::optional<ScriptFunction> FunctionOf(const QString& name);

// The rows of a Function item computing `function` with the defaults of a new
// one: Name, Result, the function's own arguments, Enabled, Label, Remark.
// None for a name that is not one of FunctionNames (exact match).
std::optional<ItemRows> FunctionItemRows(QStringView function);

}  // namespace dw
