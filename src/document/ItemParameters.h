#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "document/Document.h"

namespace dw {

// The kind of a parameter row: the value form it takes and the editor the
// user gets for it. The last four are the argument kinds of the Function
// dialog; there `Events` is the choice "Caption" / "Time" / "Image", in the
// component schemas it is a list of event files.
enum class ParamKind {
    Text,
    Color,
    FontName,
    FontStyle,
    Boolean,
    Enabled,
    Origin,
    VAlign,
    Image,
    Events,
    Label,
    Remark,
    Group,
    Result,
    Param,
    DateType,
};

// The kind's name as written above ("FontName", "Group", ...).
QString ParamKindName(ParamKind kind);

// One row of an item's parameter list, the form in which parameters travel
// between the document and the editors.
struct TParamRec {
    bool psub = false;  // member of the group opened by the nearest Group row above
    ParamKind ptype = ParamKind::Text;
    QString pname;
    QString pvalue;  // empty for a Group row

    bool operator==(const TParamRec&) const = default;
};

using ItemRows = std::vector<TParamRec>;

// Replaces every child of `item` by `rows`: a Group row becomes a group node
// holding the following rows that have `psub` set, any other row a
// Name=Value node. The item's record follows its Label, Remark and Enabled
// parameters (and, in the Variables section, its Name) as
// ApplyKeepInStep says; fields without such a parameter start empty.
void SetItemParameters(DocNode& item, const ItemRows& rows);

// Mirrors one parameter into an item record: Label (and in the Variables
// section also Name, the later of the two winning) into `xlabel`, Remark into
// `remark`, Enabled into `disabled` (true unless the value is "yes" in any
// letter case). Other names leave the record alone. Names are compared
// exactly.
void ApplyKeepInStep(TTreeData& item, bool inVariablesSection, QStringView name, QStringView value);

// The first parameter node of `item` named `name`, ignoring letter case,
// searching plain parameters and group members in tree order (group nodes
// themselves are not parameters). Null when there is none.
DocNode* FindItemParameter(DocNode& item, QStringView name);
const DocNode* FindItemParameter(const DocNode& item, QStringView name);

// The value of that parameter; the empty text, and `found` false, when the
// item has none.
QString ItemParameterValue(const DocNode& item, QStringView name, bool* found = nullptr);

}  // namespace dw
