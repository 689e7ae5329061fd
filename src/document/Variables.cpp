/*
 * Builds the user and local variable tables from the items of the Variables section, checks a
 * variable dialog's input, and converts between a variable item's parameters and the dialog's
 * fields. The rebuild functions clear and refill their tables in section order, reading each
 * item's named parameters. CheckVariable looks names up in those tables, so they must match the
 * current document before input is checked. VariableItemRows and VariableFieldsOf are the two
 * directions of one mapping, joining and splitting the Picklist at "|".
 */
#include "document/Variables.h"

#include <QCoreApplication>

#include "core/MessageSink.h"
#include "core/Values.h"
#include "document/TreeFocus.h"

namespace dw {

namespace {

// Only plain A–Z and a–z count, so an accented or other Unicode letter is refused as the first
// character.
bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// After the first character, names may also hold digits, underscore and period; a blank or a
// hyphen makes the name invalid.
bool isNameCharacter(QChar c) {
    const char16_t u = c.unicode();
    return isAsciiLetter(c) || (u >= u'0' && u <= u'9') || u == u'_' || u == u'.';
}

template <typename Fn>
void forEachItem(const CalendarDocument& doc, QStringView type, Fn fn) {
    // A document without a Variables section gives no calls, so both rebuilt tables stay empty.
    const DocNode* section = FindSection(doc, kVariablesSection);
    if (!section) return;
    for (int i = 0; i < section->childCount(); ++i) {
        const DocNode* item = section->child(i);
        // Items are matched by their type text with letter case significant, and visited in
        // section order.
        if (item->data.item == type) fn(*item);
    }
}

DocNode* currentParameter(DocNode& item) {
    // The first parameter whose text begins with "Current=": a plain parameter
    // or a group member, in tree order.
    for (int i = 0; i < item.childCount(); ++i) {
        DocNode* param = item.child(i);
        // A node without children is a plain parameter; a node with children is a group, searched
        // one level deep only.
        if (!param->hasChildren()) {
            if (param->data.item.startsWith(QLatin1String("Current="))) return param;
            continue;
        }
        for (int j = 0; j < param->childCount(); ++j)
            if (param->child(j)->data.item.startsWith(QLatin1String("Current=")))
                return param->child(j);
    }
    return nullptr;
}

}  // namespace

const QStringList& UserVariableTypes() {
    static const QStringList types = {QStringLiteral("Text"),   QStringLiteral("Color"),
                                      QStringLiteral("Font"),   QStringLiteral("Image"),
                                      QStringLiteral("Events"), QStringLiteral("Picklist")};
    return types;
}

void RebuildUserVariables(CalendarDocument& doc, UserVariableTable& users) {
    // Cleared first, so a missing or empty section leaves no rows from an earlier build.
    users.clear();
    forEachItem(doc, kUserItem, [&](const DocNode& constItem) {
        // The table keeps a writable reference to the Current parameter.
        DocNode& item = const_cast<DocNode&>(constItem);
        TUserVarRec rec;
        rec.vartype = ItemParameterValue(item, u"Type");
        rec.varpick = ItemParameterValue(item, u"Picklist");
        rec.varname = ItemParameterValue(item, u"Name");
        rec.varlabel = ItemParameterValue(item, u"Description");
        rec.vardefault = ItemParameterValue(item, u"Default");
        rec.varcurrent = ItemParameterValue(item, u"Current");
        rec.varnode = currentParameter(item);
        users.push_back(std::move(rec));
    });
}

void RebuildLocalVariables(const CalendarDocument& doc, LocalVariableTable& locals) {
    locals.clear();
    forEachItem(doc, kLocalItem, [&](const DocNode& item) {
        locals.push_back(
            {ItemParameterValue(item, u"Name"), ItemParameterValue(item, u"Default"), {}});
    });
}

bool IsVariableName(const QString& name, const UserVariableTable& users,
                    const LocalVariableTable& locals) {
    // Users are searched before locals; a match in either answers true, so "Year" matches a local
    // named "YEAR".
    for (const auto& u : users)
        if (u.varname.compare(name, Qt::CaseInsensitive) == 0) return true;
    for (const auto& l : locals)
        if (l.varname.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString CheckVariable(VariableKind kind, const VariableFields& f, const QString& originalName,
                      const UserVariableTable& users, const LocalVariableTable& locals) {
    const bool user = kind == VariableKind::User;
    // Checks run in this order and only the first failure is reported: an empty name gives the
    // name message even when the description is empty too.
    if (f.name.isEmpty())
        return QCoreApplication::translate("Document", "Variable name is required");
    if (!isAsciiLetter(f.name[0]))
        return QCoreApplication::translate("Document", "Variable must begin with a letter");
    // Scanning starts at 1 because the first character already passed the letter check; the first
    // invalid character ends the check, so "a-b" fails at the hyphen.
    for (qsizetype i = 1; i < f.name.size(); ++i) {
        if (isNameCharacter(f.name[i])) continue;
        return user ? QCoreApplication::translate(
                          "Document",
                          "Invalid variable name. Only letters, numbers, and underscores "
                          "and period allowed.")
                    : QCoreApplication::translate(
                          "Document",
                          "Invalid variable name. Only letters, numbers, underscores, "
                          "and period allowed.");
    }
    // Renaming "Color" to "COLOR" counts as unchanged and skips the duplicate check, which would
    // otherwise find the variable's own entry; a new variable, with an empty originalName, is
    // always checked.
    const bool unchanged =
        !originalName.isEmpty() && f.name.compare(originalName, Qt::CaseInsensitive) == 0;
    if (!unchanged && IsVariableName(f.name, users, locals))
        return QCoreApplication::translate("Document", "Variable %1 is already assigned")
            .arg(f.name);
    // A description of only blanks counts as missing, because it is empty after TrimBlanks.
    if (user && TrimBlanks(f.description).isEmpty())
        return QCoreApplication::translate("Document", "Description is required");
    // A Picklist with one choice or none is refused; other types ignore the picklist field.
    if (user && f.type == QLatin1String("Picklist") && f.picklist.size() < 2)
        return QCoreApplication::translate("Document", "Picklist must contain at least 2 values");
    return {};
}

ItemRows VariableItemRows(VariableKind kind, const VariableFields& f) {
    auto row = [](const char16_t* name, const QString& value) {
        // Every row gets the same false flag and ParamKind::Text, so rows differ only in name and
        // value.
        return TParamRec{false, ParamKind::Text, QString::fromUtf16(name), value};
    };
    ItemRows rows;
    rows.push_back(row(u"Name", f.name));
    if (kind == VariableKind::User) {
        rows.push_back(row(u"Type", f.type));
        // Choices are joined with "|": {"Red", "Blue"} is stored as "Red|Blue". The Picklist row
        // exists only for that type.
        if (f.type == QLatin1String("Picklist"))
            rows.push_back(row(u"Picklist", f.picklist.join(QLatin1Char('|'))));
        rows.push_back(row(u"Description", f.description));
        rows.push_back(row(u"Default", f.defaultValue));
        rows.push_back(row(u"Current", f.current));
    } else {
        // Local items keep only Name, Default and Remark; their type, picklist, description and
        // current fields are not stored.
        rows.push_back(row(u"Default", f.defaultValue));
    }
    rows.push_back(row(u"Remark", f.remark));
    return rows;
}

VariableFields VariableFieldsOf(const DocNode& item) {
    VariableFields f;
    f.name = ItemParameterValue(item, u"Name");
    f.type = ItemParameterValue(item, u"Type");
    bool hasPicklist = false;
    // A missing and an empty Picklist both leave picklist empty; splitting an empty text would
    // give one empty choice.
    const QString pick = ItemParameterValue(item, u"Picklist", &hasPicklist);
    if (hasPicklist && !pick.isEmpty()) f.picklist = pick.split(QLatin1Char('|'));
    f.description = ItemParameterValue(item, u"Description");
    f.defaultValue = ItemParameterValue(item, u"Default");
    f.current = ItemParameterValue(item, u"Current");
    f.remark = ItemParameterValue(item, u"Remark");
    return f;
}

}  // namespace dw
