#include "CalendarFile.h"

#include "FlatXml.h"
#include "ItemParameters.h"
#include "MessageSink.h"
#include "TextCodec.h"

namespace dw {

namespace {

class Writer {
  public:
    void line(int indent, const QString& text) {
        out_.append(QString(indent, QLatin1Char(' ')));
        out_.append(text);
        out_.append(QLatin1String("\r\n"));
    }
    void start(int indent, const QString& name) { line(indent, u'<' + name + u'>'); }
    void end(int indent, const QString& name) { line(indent, QLatin1String("</") + name + u'>'); }
    // A Name=Value node as one element; a text without "=" is an empty value.
    void parameter(int indent, const QString& text) {
        const QString name = ParameterName(text);
        line(indent, u'<' + name + u'>' + EncodeXmlEntities(ParameterValue(text)) +
                         QLatin1String("</") + name + u'>');
    }
    QString take() { return std::move(out_); }

  private:
    QString out_;
};

// Adds the lines of one section: every line beginning with the section's
// prefix, in file order. The number of "<" before a line's first "=" tells
// what it is: 1 an item, 2 a parameter of the last item, 3 a member of that
// item's last parameter, which thereby becomes a group.
void ReadSection(const QStringList& lines, DocNode& section) {
    const QString prefix = QLatin1String("<Datewright><") + section.data.item + u'>';
    const bool inVariables = section.data.item == kVariablesSection;
    for (const QString& line : lines) {
        if (!line.startsWith(prefix)) continue;
        const QStringView rest = QStringView(line).mid(prefix.size()).left(kMaxCalendarLineLength);
        const qsizetype eq = rest.indexOf(u'=');
        if (eq < 0) continue;  // a path longer than the cut: nothing to take
        const QStringView path = rest.left(eq);
        const qsizetype depth = path.count(u'<');
        if (depth < 1 || depth > 3) continue;
        QStringView name = path.mid(path.lastIndexOf(u'<') + 1);
        if (name.endsWith(u'>')) name.chop(1);
        const QString value = rest.mid(eq + 1).toString();

        if (depth == 1) {
            section.appendChild(name.toString());
            continue;
        }
        DocNode* item = section.lastChild();
        if (!item) continue;  // a parameter before any item has nowhere to go
        if (depth == 2) {
            ApplyKeepInStep(item->data, inVariables, name, value);
            item->appendChild(name.toString() + u'=' + value);
            continue;
        }
        DocNode* group = item->lastChild();
        if (!group) continue;
        if (!group->hasChildren()) group->data.item = ParameterName(group->data.item);
        group->appendChild(name.toString() + u'=' + value);
    }
}

}  // namespace

QString CalendarFileText(const CalendarDocument& doc) {
    Writer w;
    w.line(0, QStringLiteral("<?xml version=\"1.0\"?>"));
    w.line(0, QStringLiteral("<Datewright>"));
    w.line(2, QStringLiteral("<Version>2.00</Version>"));
    const DocNode& root = doc.root();
    for (int s = 0; s < root.childCount(); ++s) {
        const DocNode* section = root.child(s);
        w.start(2, section->data.item);
        for (int i = 0; i < section->childCount(); ++i) {
            const DocNode* item = section->child(i);
            w.start(4, item->data.item);
            for (int p = 0; p < item->childCount(); ++p) {
                const DocNode* param = item->child(p);
                if (!param->hasChildren()) {
                    w.parameter(6, param->data.item);
                    continue;
                }
                w.start(6, param->data.item);
                for (int m = 0; m < param->childCount(); ++m)
                    w.parameter(8, param->child(m)->data.item);
                w.end(6, param->data.item);
            }
            w.end(4, item->data.item);
        }
        w.end(2, section->data.item);
    }
    w.line(0, QStringLiteral("</Datewright>"));
    return w.take();
}

bool SaveCalendar(const CalendarDocument& doc, const QString& path, MessageSink& sink) {
    if (!WriteFileAtomically(path, EncodeFileText(CalendarFileText(doc)))) {
        sink.error(QStringLiteral("Error creating ") + path);
        return false;
    }
    return true;
}

bool CalendarFromLines(const QStringList& lines, const QString& path, CalendarDocument& doc,
                       MessageSink& sink) {
    bool found = false;
    const QString version = FlatXml::lookup(lines, QStringLiteral("<Datewright><Version>"),
                                            Qt::CaseInsensitive, &found);
    if (!found || version.isEmpty()) {
        sink.error(QStringLiteral("Invalid file format for ") + path);
        return false;
    }
    if (version != kCalendarFileVersion) {
        sink.error(QStringLiteral("Unknown file version found: ") + version);
        return false;
    }
    // Build aside and swap, so a document is only ever replaced whole.
    CalendarDocument fresh;
    DocNode& root = fresh.root();
    for (int s = 0; s < root.childCount(); ++s) ReadSection(lines, *root.child(s));
    doc = std::move(fresh);
    return true;
}

bool LoadCalendar(CalendarDocument& doc, const QString& path, MessageSink& sink) {
    QStringList lines;
    if (!FlatXml::read(path, lines)) {
        sink.error(QStringLiteral("Error opening ") + path);
        return false;
    }
    return CalendarFromLines(lines, path, doc, sink);
}

}  // namespace dw
