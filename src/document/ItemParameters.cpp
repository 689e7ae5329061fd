/*
 * Converts between a flat list of parameter rows and an item's children in the document tree,
 * keeping the item's display record (disabled, xlabel, remark) in step with its Enabled, Label,
 * Name and Remark parameters. SetItemParameters rebuilds the children from the rows.
 * FindItemParameter and ItemParameterValue search them back out, looking one level into groups.
 * ParamKindName gives each ParamKind its text name.
 */
#include "document/ItemParameters.h"

#include <utility>

#include "core/Values.h"

namespace dw {

QString ParamKindName(ParamKind kind) {
    switch (kind) {
        case ParamKind::Text:
            return QStringLiteral("Text");
        case ParamKind::Color:
            return QStringLiteral("Color");
        case ParamKind::FontName:
            return QStringLiteral("FontName");
        case ParamKind::FontStyle:
            return QStringLiteral("FontStyle");
        case ParamKind::Boolean:
            return QStringLiteral("Boolean");
        case ParamKind::Enabled:
            return QStringLiteral("Enabled");
        case ParamKind::Origin:
            return QStringLiteral("Origin");
        case ParamKind::VAlign:
            return QStringLiteral("VAlign");
        case ParamKind::Image:
            return QStringLiteral("Image");
        case ParamKind::Events:
            return QStringLiteral("Events");
        case ParamKind::Label:
            return QStringLiteral("Label");
        case ParamKind::Remark:
            return QStringLiteral("Remark");
        case ParamKind::Group:
            return QStringLiteral("Group");
        case ParamKind::Result:
            return QStringLiteral("Result");
        case ParamKind::Param:
            return QStringLiteral("Param");
        case ParamKind::DateType:
            return QStringLiteral("DateType");
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

void ApplyKeepInStep(TTreeData& item, bool inVariablesSection, QStringView name,
                     QStringView value) {
    // Each match overwrites xlabel, so in the Variables section whichever of Label and Name comes
    // later sets it.
    if (name == QLatin1String("Label") || (inVariablesSection && name == QLatin1String("Name")))
        item.xlabel = value.toString();
    else if (name == QLatin1String("Remark"))
        item.remark = value.toString();
    else if (name == QLatin1String("Enabled"))
        item.disabled = !TextToBool(value.toString());
}

void SetItemParameters(DocNode& item, const ItemRows& rows) {
    // The record is reset before any row is read, so an item without an Enabled row counts as
    // enabled and one without Label or Remark shows empty fields.
    item.clearChildren();
    item.data.disabled = false;
    item.data.xlabel.clear();
    item.data.remark.clear();
    const DocNode* section = item.parent();
    // The section is the item's parent, so a detached item is never treated as a variable.
    const bool inVariables = section && section->data.item == kVariablesSection;

    DocNode* parent = &item;
    for (const TParamRec& row : rows) {
        // A non-member row goes back to item level and closes any open group. A member row before
        // any Group row lands directly under the item, because parent starts there. Rows A, Group
        // G, B (member), C give the children A=..., G holding B=..., C=....
        if (!row.psub) parent = &item;
        if (row.ptype == ParamKind::Group) {
            // Groups hold only plain parameters: a group row always starts a
            // new group of the item, even when it is marked as a member.
            parent = item.appendChild(row.pname);
            continue;
        }
        parent->appendChild(row.pname + QLatin1Char('=') + row.pvalue);
        // Group members also pass through here, so a Label inside a group still sets xlabel; Group
        // rows skip it.
        ApplyKeepInStep(item.data, inVariables, row.pname, row.pvalue);
    }
}

const DocNode* FindItemParameter(const DocNode& item, QStringView name) {
    auto named = [name](const DocNode* node) {
        const QString& text = node->data.item;
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        // The name is the text before the first "="; a text without one is compared whole, which
        // is how group names are matched.
        const QStringView paramName = eq < 0 ? QStringView(text) : QStringView(text).left(eq);
        return paramName.compare(name, Qt::CaseInsensitive) == 0;
    };
    for (int i = 0; i < item.childCount(); ++i) {
        const DocNode* param = item.child(i);
        // A node with children is a group and is not returned itself; only its members are
        // searched, in order, before the next child.
        if (!param->hasChildren() && named(param)) return param;
        for (int j = 0; j < param->childCount(); ++j)
            if (named(param->child(j))) return param->child(j);
    }
    return nullptr;
}

DocNode* FindItemParameter(DocNode& item, QStringView name) {
    return const_cast<DocNode*>(FindItemParameter(std::as_const(item), name));
}

QString ItemParameterValue(const DocNode& item, QStringView name, bool* found) {
    const DocNode* param = FindItemParameter(item, name);
    // found only says whether the node exists: a parameter with an empty value gives found true
    // and the empty text.
    if (found) *found = param != nullptr;
    return param ? ParameterValue(param->data.item) : QString();
}

}  // namespace dw
