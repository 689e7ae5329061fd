// datewright-cli tree: prints a calendar's tree as the editor shows it.
#include "CalendarFile.h"
#include "Command.h"
#include "MessageSink.h"

namespace dw::cli {
namespace {

// The Data column text of a node: its text, the label in brackets, a mark for
// a switched-off item and the remark after a tab. Line breaks inside values
// are shown as "\n" so that every node stays on one line.
QString NodeLine(const DocNode& node) {
    QString text = QString(2 * node.level(), u' ') + node.data.item;
    if (!node.data.xlabel.isEmpty()) text += QLatin1String(" (") + node.data.xlabel + u')';
    if (node.data.disabled) text += QLatin1String(" [disabled]");
    if (!node.data.remark.isEmpty()) text += u'\t' + node.data.remark;
    text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    text.replace(u'\r', QLatin1String("\\n"));
    text.replace(u'\n', QLatin1String("\\n"));
    return text + u'\n';
}

void PrintTree(const DocNode& node, QString& out) {
    for (int i = 0; i < node.childCount(); ++i) {
        out += NodeLine(*node.child(i));
        PrintTree(*node.child(i), out);
    }
}

int runTree(const QStringList& args) {
    Options opts(args, {}, {});
    if (!opts.ok() || opts.positional().size() != 1) {
        err(QStringLiteral("tree: %1\nUsage: datewright-cli tree FILE.dw2\n")
                .arg(opts.ok() ? QStringLiteral("needs one calendar file") : opts.error()));
        return 1;
    }
    CalendarDocument doc;
    StderrMessageSink sink;
    if (!LoadCalendar(doc, opts.positional()[0], sink)) return 1;
    QString text;
    PrintTree(doc.root(), text);
    out(text);
    return 0;
}

const CommandRegistration reg{
    {QStringLiteral("tree"), QStringLiteral("print the tree of a calendar file"),
     QStringLiteral(
         "Usage: datewright-cli tree FILE.dw2\n\n"
         "Loads the calendar and prints its tree, one line per node, indented two blanks per\n"
         "level: the sections Defaults, Variables and Script, their items, the items'\n"
         "parameters (Name=Value) and groups. An item shows its label in brackets, \" "
         "[disabled]\"\n"
         "when it is switched off, and its remark after a tab. Line breaks inside values are\n"
         "shown as \\n.\n\n"
         "Exits with status 1, after the reason on stderr, when the file cannot be loaded.\n"),
     runTree}};

}  // namespace
}  // namespace dw::cli
