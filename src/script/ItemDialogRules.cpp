/*
 * Converts between an item's parameter rows and the state of its dialog, and supplies the choice
 * lists and focus rules those dialogs use. For Jump, JumpFieldsOf reads rows into JumpFields and
 * applies ApplyConditionalRule, CheckJump decides whether Ok may proceed, and JumpRowsOf writes
 * the fields back. For Function, FunctionDialogRows gives the rows, TakeValuesByName fills them
 * from an existing item, FunctionValueEditorFor picks each row's editor and CheckFunctionRows
 * validates. RowValue is the shared name lookup, and no state is kept apart from the static
 * category list.
 */
#include "script/ItemDialogRules.h"

#include <QCoreApplication>

#include "document/ComponentSchemas.h"
#include "script/ScriptRun.h"

namespace dw {

namespace {

// The one text for true, written by JumpRowsOf and compared by JumpFieldsOf, so Yes/No rows read
// back as they were written.
const QString kYes = QStringLiteral("Yes");

TParamRec TextRow(ParamKind kind, const char* name, const QString& value) {
    return {false, kind, QString::fromLatin1(name), value};
}

QString Bracketed(const QString& name) {
    return QLatin1Char('[') + name + QLatin1Char(']');
}

}  // namespace

QString RowValue(const ItemRows& rows, QStringView name, bool* found) {
    // A linear scan that returns the first exact match.
    for (const TParamRec& row : rows) {
        if (row.pname == name) {
            if (found) *found = true;
            return row.pvalue;
        }
    }
    if (found) *found = false;
    return {};
}

ItemRows NamedRows(const QStringList& names, const QStringList& values) {
    ItemRows rows;
    for (qsizetype i = 0; i < names.size(); ++i)
        rows.push_back({false, ParamKind::Text, names[i], values.value(i)});
    return rows;
}

QStringList DateSetChoices(DatePart part) {
    QStringList choices = {QStringLiteral("No change"), QStringLiteral("PC clock")};
    // The two fixed entries come first, so the numbers start at index 2. For example, year 1600 is
    // entry 2 and month 12 is entry 13.
    const auto [first, last] = part == DatePart::Year    ? std::pair{1600, 3999}
                               : part == DatePart::Month ? std::pair{1, 12}
                                                         : std::pair{1, 31};
    for (int n = first; n <= last; ++n) choices << QString::number(n);
    return choices;
}

const QStringList& InfoCategories() {
    // Built once on first call and shared by reference.
    static const QStringList categories = {QStringLiteral("Daily"), QStringLiteral("Weekly"),
                                           QStringLiteral("Monthly"), QStringLiteral("Yearly"),
                                           QStringLiteral("Misc")};
    return categories;
}

int DateSetFocusField(int position) {
    // Positions 1..4 map to fields 0..3, so position 3 focuses the day. Position 0 or 5 focuses
    // the year.
    return position >= 1 && position <= 4 ? position - 1 : 0;
}

int InfoFocusField(int position) {
    // Positions 2 and 3 map to author and remark. Position 1, 0 and anything else focus the
    // category.
    return position >= 2 && position <= 3 ? position - 1 : 0;
}

// Any other type gets all flags false and an empty initial value. Image and Events get a picker
// but no initial value.
UserTypeEditing UserTypeEditingOf(const QString& type) {
    UserTypeEditing e;
    if (type == QLatin1String("Color")) {
        e.picker = true;
        e.initial = QStringLiteral("0.0.0");
    } else if (type == QLatin1String("Font")) {
        e.fontList = true;
        e.initial = QStringLiteral("Arial");
    } else if (type == QLatin1String("Image") || type == QLatin1String("Events")) {
        e.picker = true;
    } else if (type == QLatin1String("Picklist")) {
        e.picklist = true;
    }
    return e;
}

UserVarField UserVarFocusField(int position, bool picklistEnabled) {
    // Without a pick list, position 2 (the description line) becomes 3, Description.
    if (!picklistEnabled && position > 1) ++position;
    if (position < 0 || position > static_cast<int>(UserVarField::Remark))
        return UserVarField::Name;
    return static_cast<UserVarField>(position);
}

QStringList MemoLines(const QString& text) {
    if (text.isEmpty()) return {};
    QString normal = text;
    // CRLF is replaced first so it counts as one line end; lone CRs are then treated as line ends
    // too.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normal.split(QLatin1Char('\n'));
    // "a\n" gives one line, while "a\n\n" gives "a" and an empty line. A non-empty text always
    // splits into at least one entry, so last() has one.
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList JumpTargetChoices(const LabelTable& labels) {
    QStringList choices;
    for (const TLabelRec& label : labels) choices << label.xlabel;
    return choices;
}

QStringList JumpValueChoices(const UserVariableTable& users, const LocalVariableTable& locals) {
    QStringList choices = {QStringLiteral("[$current_day]"), QStringLiteral("[$current_month]"),
                           QStringLiteral("[$current_month_name]"),
                           QStringLiteral("[$current_year]")};
    for (const TUserVarRec& u : users) choices << Bracketed(u.varname);
    for (const TLocalVarRec& l : locals) choices << Bracketed(l.varname);
    return choices;
}

JumpFields JumpFieldsOf(const ItemRows& rows, const QStringList& targets) {
    JumpFields f;
    for (const TParamRec& row : rows) {
        const QString& v = row.pvalue;
        if (row.pname == QLatin1String("Target"))
            f.target = targets.contains(v) ? v : QString();
        else if (row.pname == QLatin1String("Conditional"))
            f.conditional = v == kYes;
        else if (row.pname == QLatin1String("Enabled"))
            f.enabled = v == kYes;
        else if (row.pname == QLatin1String("Value1"))
            f.value1 = v;
        else if (row.pname == QLatin1String("Value2"))
            f.value2 = v;
        else if (row.pname == QLatin1String("Test"))
            f.test = JumpTestNames().contains(v) ? v : QString();
        else if (row.pname == QLatin1String("Type"))
            f.strings = v == QLatin1String("Strings");
        else if (row.pname == QLatin1String("Label"))
            f.label = v;
        else if (row.pname == QLatin1String("Remark"))
            f.remark = v;
    }
    // Applied after every row is read, so the result does not depend on the order of the rows.
    ApplyConditionalRule(f);
    return f;
}

void ApplyConditionalRule(JumpFields& f) {
    if (f.conditional) return;
    f.value1.clear();
    f.value2.clear();
    // The first test name is the default.
    f.test = JumpTestNames().first();
    f.strings = false;
}

QString CheckJump(const JumpFields& f) {
    return f.target.isEmpty() ? QCoreApplication::translate("Script", "No target label specified")
                              : QString();
}

ItemRows JumpRowsOf(const JumpFields& f) {
    auto yesNo = [](bool b) { return b ? kYes : QStringLiteral("No"); };
    ItemRows rows = {TextRow(ParamKind::Text, "Target", f.target),
                     TextRow(ParamKind::Boolean, "Conditional", yesNo(f.conditional)),
                     TextRow(ParamKind::Boolean, "Enabled", yesNo(f.enabled))};
    // The condition rows are written only for a conditional jump, matching the emptied fields of
    // ApplyConditionalRule.
    if (f.conditional) {
        rows.push_back(TextRow(ParamKind::Text, "Value1", f.value1));
        rows.push_back(TextRow(ParamKind::Text, "Test", f.test));
        rows.push_back(TextRow(ParamKind::Text, "Value2", f.value2));
        rows.push_back(TextRow(ParamKind::Text, "Type",
                               f.strings ? QStringLiteral("Strings") : QStringLiteral("Numbers")));
    }
    rows.push_back(TextRow(ParamKind::Text, "Label", f.label));
    rows.push_back(TextRow(ParamKind::Text, "Remark", f.remark));
    return rows;
}

ItemRows FunctionDialogRows(const QString& function) {
    ItemRows rows;
    if (std::optional<ItemRows> item = FunctionItemRows(function)) {
        rows = std::move(*item);
    } else {
        // The rows every function has: those of any function without its
        // own arguments.
        const ItemRows any = *FunctionItemRows(FunctionNames().first());
        for (const TParamRec& row : any)
            if (row.ptype != ParamKind::Param) rows.push_back(row);
    }
    // Only a leading Name row is dropped; one further down stays.
    if (!rows.empty() && rows.front().pname == QLatin1String("Name")) rows.erase(rows.begin());
    return rows;
}

void TakeValuesByName(ItemRows& rows, const ItemRows& from) {
    // Matched by name, not by position, so rows in a different order or of another function still
    // take their values.
    for (TParamRec& row : rows) row.pvalue = RowValue(from, row.pname);
}

std::optional<FunctionValueEditor> FunctionValueEditorFor(ParamKind kind,
                                                          const LocalVariableTable& locals) {
    // Param, DateType and Events can be typed and offer the variable button. Enabled is limited to
    // Yes/No. Result offers only the bracketed local variables.
    switch (kind) {
        case ParamKind::Param:
            return FunctionValueEditor{true, {}, true};
        case ParamKind::DateType:
            return FunctionValueEditor{true,
                                       {QStringLiteral("Year"), QStringLiteral("Month"),
                                        QStringLiteral("Day"), QStringLiteral("Week")},
                                       true};
        case ParamKind::Events:
            return FunctionValueEditor{
                true,
                {QStringLiteral("Caption"), QStringLiteral("Time"), QStringLiteral("Image")},
                true};
        case ParamKind::Enabled:
            return FunctionValueEditor{false, {kYes, QStringLiteral("No")}, false};
        case ParamKind::Label:
        case ParamKind::Remark:
            return FunctionValueEditor{true, {}, false};
        case ParamKind::Result: {
            FunctionValueEditor e{false, {}, false};
            for (const TLocalVarRec& l : locals) e.list << Bracketed(l.varname);
            return e;
        }
        default:
            return std::nullopt;
    }
}

QString UnknownTypeMessage(ParamKind kind) {
    return QCoreApplication::translate("Script", "Unknown type: %1").arg(ParamKindName(kind));
}

QString CheckFunctionRows(const ItemRows& rows) {
    // A missing Result row reads as empty as well, so both are refused.
    if (RowValue(rows, u"Result").isEmpty())
        return QCoreApplication::translate("Script", "No Result variable specified");
    return {};
}

}  // namespace dw
