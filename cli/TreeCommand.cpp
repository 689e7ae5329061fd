// datewright-cli tree: prints a calendar's tree as the editor shows it.
#include "Command.h"
#include "core/MessageSink.h"
#include "document/CalendarFile.h"

namespace dw::cli {
namespace {

// Appends the Data column text of a node at `level`: its text, the label in
// brackets, a mark for a switched-off item and the remark after a tab. Line
// breaks inside values are shown as "\n" so that every node stays on one
// line.
void AppendNodeLine(const DocNode& node, int level, QString& out) {
    const qsizetype start = out.size();
    out.append(QString(2 * level, u' '));
    out += node.data.item;
    if (!node.data.xlabel.isEmpty()) out += QLatin1String(" (") + node.data.xlabel + u')';
    if (node.data.disabled) out += QLatin1String(" [disabled]");
    if (!node.data.remark.isEmpty()) out += u'\t' + node.data.remark;
    if (QStringView(out).mid(start).indexOf(u'\r') >= 0 ||
        QStringView(out).mid(start).indexOf(u'\n') >= 0) {
        QString text = out.mid(start);
        text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
        text.replace(u'\r', QLatin1String("\\n"));
        text.replace(u'\n', QLatin1String("\\n"));
        out.truncate(start);
        out += text;
    }
    out += u'\n';
}

// Prints the tree below `node` in pieces, so that a large tree never exists
// a second time as one text (and a third time in the output encoding).
void PrintTree(const DocNode& node, int level, QString& pending) {
    for (int i = 0; i < node.childCount(); ++i) {
        AppendNodeLine(*node.child(i), level, pending);
        if (pending.size() > 64 * 1024) {
            out(pending);
            pending.truncate(0);
        }
        PrintTree(*node.child(i), level + 1, pending);
    }
}

int runTree(const QStringList& args) {
    Options opts(args, {}, {});
    if (opts.helpRequested()) return ShowUsage(QStringLiteral("tree"));
    if (!opts.ok() || opts.positional().size() != 1) {
        err(QStringLiteral("tree: %1\nUsage: datewright-cli tree FILE.dw2\n")
                .arg(opts.ok() ? QStringLiteral("needs one calendar file") : opts.error()));
        return 1;
    }
    CalendarDocument doc;
    StderrMessageSink sink;
    if (!LoadCalendar(doc, opts.positional()[0], sink)) return 1;
    QString pending;
    PrintTree(doc.root(), 0, pending);
    out(pending);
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
