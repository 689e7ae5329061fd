#include "document/CalendarFile.h"

#include <QCoreApplication>
#include <unordered_set>

#include "core/FlatXml.h"
#include "core/MessageSink.h"
#include "core/TextCodec.h"
#include "document/ItemParameters.h"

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

// Texts that many nodes hold alike ("Rectangle", "Enabled=Yes") share one
// copy: a design of a million items then needs memory for its nodes, not for
// a million copies of the same few texts. Short texts only, and a bounded
// number of them, so unique texts cost nothing extra.
class SharedTexts {
  public:
    QString take(QStringView text) {
        if (text.size() > 64) return text.toString();
        if (auto it = texts_.find(text); it != texts_.end()) return *it;
        if (texts_.size() >= 65536) return text.toString();
        return *texts_.insert(text.toString()).first;
    }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(QStringView v) const { return qHash(v); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const { return a == b; }
    };
    std::unordered_set<QString, Hash, Equal> texts_;
};

// Builds a document from the lines of a calendar file as they come, in file
// order. A line belongs to the section its path starts with; the number of
// "<" before its first "=" tells what it is: 1 an item, 2 a parameter of the
// section's last item, 3 a member of that item's last parameter, which
// thereby becomes a group.
class CalendarBuilder {
  public:
    explicit CalendarBuilder(CalendarDocument& doc) {
        DocNode& root = doc.root();
        for (int s = 0; s < root.childCount(); ++s) {
            DocNode* section = root.child(s);
            sections_.push_back({QLatin1String("<Datewright><") + section->data.item + u'>',
                                 section, section->data.item == kVariablesSection});
        }
    }

    void take(QStringView line) {
        if (!versionFound_) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq >= 0 && line.left(eq).compare(kVersionPath, Qt::CaseInsensitive) == 0) {
                versionFound_ = true;
                version_ = line.mid(eq + 1).toString();
            }
        }
        for (const Section& section : sections_) {
            if (line.startsWith(section.prefix)) {
                add(section, line.mid(section.prefix.size()).left(kMaxCalendarLineLength));
                return;
            }
        }
    }

    bool versionFound() const { return versionFound_; }
    const QString& version() const { return version_; }

  private:
    struct Section {
        QString prefix;
        DocNode* node;
        bool isVariables;
    };
    static constexpr QLatin1String kVersionPath{"<Datewright><Version>"};

    void add(const Section& section, QStringView rest) {
        const qsizetype eq = rest.indexOf(u'=');
        if (eq < 0) return;  // a path longer than the cut: nothing to take
        const QStringView path = rest.left(eq);
        const qsizetype depth = path.count(u'<');
        if (depth < 1 || depth > 3) return;
        QStringView name = path.mid(path.lastIndexOf(u'<') + 1);
        if (name.endsWith(u'>')) name.chop(1);
        const QStringView value = rest.mid(eq + 1);

        if (depth == 1) {
            section.node->appendChild(texts_.take(name));
            return;
        }
        DocNode* item = section.node->lastChild();
        if (!item) return;  // a parameter before any item has nowhere to go
        param_.truncate(0);
        param_ += name;
        param_ += u'=';
        param_ += value;
        if (depth == 2) {
            ApplyKeepInStep(item->data, section.isVariables, name, value);
            item->appendChild(texts_.take(param_));
            return;
        }
        DocNode* group = item->lastChild();
        if (!group) return;
        if (!group->hasChildren()) group->data.item = ParameterName(group->data.item);
        group->appendChild(texts_.take(param_));
    }

    std::vector<Section> sections_;
    SharedTexts texts_;
    QString param_;  // reused for every parameter's Name=Value
    bool versionFound_ = false;
    QString version_;
};

// Checks the version a builder found and, when it is right, makes the built
// document the caller's.
bool AcceptBuilt(const CalendarBuilder& builder, CalendarDocument& built, const QString& path,
                 CalendarDocument& doc, MessageSink& sink) {
    if (!builder.versionFound() || builder.version().isEmpty()) {
        sink.error(QCoreApplication::translate("Document", "Invalid file format for %1").arg(path));
        return false;
    }
    if (builder.version() != kCalendarFileVersion) {
        sink.error(QCoreApplication::translate("Document", "Unknown file version found: %1")
                       .arg(builder.version()));
        return false;
    }
    doc = std::move(built);
    return true;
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
    QString problem;
    if (!WriteFileAtomically(path, EncodeFileText(CalendarFileText(doc)), &problem)) {
        sink.errorWithDetail(QCoreApplication::translate("Document", "Error creating %1").arg(path),
                             problem);
        return false;
    }
    return true;
}

bool CalendarFromLines(const QStringList& lines, const QString& path, CalendarDocument& doc,
                       MessageSink& sink) {
    // Built aside, so a document is only ever replaced whole.
    CalendarDocument fresh;
    CalendarBuilder builder(fresh);
    for (const QString& line : lines) builder.take(line);
    return AcceptBuilt(builder, fresh, path, doc, sink);
}

bool LoadCalendar(CalendarDocument& doc, const QString& path, MessageSink& sink) {
    QString text, problem;
    if (!FlatXml::readText(path, text, &problem)) {
        sink.errorWithDetail(QCoreApplication::translate("Document", "Error opening %1").arg(path),
                             problem);
        return false;
    }
    // The lines go straight into the document: a large file is never held
    // as a list of lines besides its text and its tree.
    CalendarDocument fresh;
    CalendarBuilder builder(fresh);
    FlatXml::parse(text, [&](QStringView line) { builder.take(line); });
    text.clear();
    return AcceptBuilt(builder, fresh, path, doc, sink);
}

}  // namespace dw
