/*
 * Helpers that build and print test documents. Rows turns compact texts into ItemRows, AddItem
 * appends an item and hands those rows to SetItemParameters, Dump writes the tree as indented text
 * for failure output, and GoldenDocument builds a fixed sample document through AddItem.
 */
#include "DocumentTestSupport.h"

namespace dw::test {

// A text ending in ':' becomes a group row with an empty value and is never a member. Otherwise
// exactly two leading blanks mark a member and are removed, and the rest is split at the first
// '=', so "  Month=1" gives the member Month with the value 1.
ItemRows Rows(const std::vector<const char*>& texts) {
    ItemRows rows;
    for (const char* raw : texts) {
        QString text = QString::fromUtf8(raw);
        if (text.endsWith(u':')) {
            text.chop(1);
            rows.push_back({false, ParamKind::Group, text, QString()});
            continue;
        }
        const bool member = text.startsWith(QLatin1String("  "));
        if (member) text = text.mid(2);
        rows.push_back({member, ParamKind::Text, ParameterName(text), ParameterValue(text)});
    }
    return rows;
}

DocNode* AddItem(CalendarDocument& doc, QStringView section, const QString& type,
                 const ItemRows& rows) {
    // The section must exist in doc, because the result of FindSection is dereferenced unchecked.
    DocNode* item = FindSection(doc, section)->appendChild(type);
    SetItemParameters(*item, rows);
    return item;
}

namespace {
void DumpNode(const DocNode& node, QString& out) {
    // Only nodes of level 0 or more print a line, indented two blanks per level. The disabled
    // mark, the label in parentheses and the remark after '#' are each added only when set;
    // children follow their parent depth first.
    if (node.level() >= 0) {
        out += QString(2 * node.level(), u' ') + node.data.item;
        if (node.data.disabled) out += QLatin1String(" [disabled]");
        if (!node.data.xlabel.isEmpty()) out += QLatin1String(" (") + node.data.xlabel + u')';
        if (!node.data.remark.isEmpty()) out += QLatin1String(" #") + node.data.remark;
        out += u'\n';
    }
    for (int i = 0; i < node.childCount(); ++i) DumpNode(*node.child(i), out);
}
}  // namespace

QString Dump(const CalendarDocument& doc) {
    QString out;
    DumpNode(doc.root(), out);
    return out;
}

// The values mix markup characters, non-ASCII text, blank-padded and CRLF-split values, '=' and
// quotes inside a value, and an empty remark, and one item is disabled.
CalendarDocument GoldenDocument() {
    CalendarDocument doc;
    AddItem(doc, kVariablesSection, QStringLiteral("Local"),
            Rows({"Name=Counter", "Default=1", "Remark=counts pages"}));
    AddItem(doc, kScriptSection, QStringLiteral("Text"),
            Rows({"Caption=a<b & c>d \u20ac caf\u00e9", "Label=Start", "Left=  10  ", "Enabled=No",
                  "Note=&lt;"}));
    AddItem(doc, kScriptSection, QStringLiteral("MonthCal"),
            Rows({"Date:", "  Month=[$current_month]", "  Year=[$current_year]", "Height=90",
                  "Remark=two\r\nlines"}));
    AddItem(doc, kScriptSection, QStringLiteral("Function"),
            Rows({"Name=DateFormat", "Format=mm=dd \"quoted\" 'x'", "Remark="}));
    return doc;
}

}  // namespace dw::test
