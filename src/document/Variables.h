#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "document/Document.h"
#include "document/ItemParameters.h"

namespace dw {

class MessageSink;
struct TreeFocus;

// The options of a design (User items) and the scratch values of its script
// (Local items), as the script engine reads them. Both tables are rebuilt
// from the Variables section after every load, New and change to a
// Variables item.

struct TUserVarRec {
    QString vartype;  // "Text", "Color", "Font", "Image", "Events" or "Picklist"
    QString varpick;  // the Picklist choices joined by "|"
    QString varname;
    QString varlabel;  // the Description shown on the options page
    QString vardefault;
    QString varcurrent;  // the value in force
    // The item's first "Current=" parameter, where the options page and
    // Reset write the value (through the calendar editor); null when the item
    // has none. Valid while the document is unchanged: the editor rebuilds
    // the table with every change.
    DocNode* varnode = nullptr;
};

struct TLocalVarRec {
    QString varname;
    QString vardefault;
    QString varcurrent;  // empty when built; the runner sets it to the default per page
};

using UserVariableTable = std::vector<TUserVarRec>;
using LocalVariableTable = std::vector<TLocalVarRec>;

enum class VariableKind { User, Local };

inline constexpr QStringView kUserItem = u"User";
inline constexpr QStringView kLocalItem = u"Local";

// The six user variable types, in the dialog's order.
const QStringList& UserVariableTypes();

void RebuildUserVariables(CalendarDocument& doc, UserVariableTable& users);
void RebuildLocalVariables(const CalendarDocument& doc, LocalVariableTable& locals);

// True when a user or a local variable has this name, ignoring letter case.
bool IsVariableName(const QString& name, const UserVariableTable& users,
                    const LocalVariableTable& locals);

// A variable as its dialog edits it.
struct VariableFields {
    QString name;
    QString type;          // user variables only
    QStringList picklist;  // user variables of type "Picklist" only: one choice per line
    QString description;   // user variables only
    QString defaultValue;
    QString current;  // user variables only
    QString remark;

    bool operator==(const VariableFields&) const = default;
};

// The checks a variable dialog makes when it is confirmed, in order; answers
// the message of the first that fails, or the empty text. `originalName` is
// the name the variable had before editing (empty for a new one); keeping it,
// in any letter case, is allowed.
QString CheckVariable(VariableKind kind, const VariableFields& fields, const QString& originalName,
                      const UserVariableTable& users, const LocalVariableTable& locals);

// The parameters of a variable item in their stored order: User: Name, Type,
// Picklist (only for a Picklist), Description, Default, Current, Remark;
// Local: Name, Default, Remark.
ItemRows VariableItemRows(VariableKind kind, const VariableFields& fields);
// Reads a variable item back into dialog fields (a Picklist split at "|").
VariableFields VariableFieldsOf(const DocNode& item);

}  // namespace dw
