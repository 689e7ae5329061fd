// Loads arbitrary bytes as a calendar file, saves what was loaded and loads
// that again. A failed load must say why with one of its messages; whatever
// loads must save and load again, and a document whose names are ordinary
// must come back unchanged.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "core/MessageSink.h"
#include "core/Values.h"
#include "document/CalendarFile.h"

namespace {

using namespace dw;

// Names the writer can put into a tag and the reader gives back as they are:
// the program's own names are short words. A leading or trailing "/" would
// make a tag an end tag or an empty element, blanks at the ends are trimmed.
bool OrdinaryName(const QString& name) {
    return name.size() <= 16 && TrimBlanks(name) == name && !name.startsWith(u'/') &&
           !name.endsWith(u'/') && !name.startsWith(QLatin1String("?xml version"));
}

// The line of a group named like a mirrored parameter sets the item's record
// from the group's own content (the blanks after its start tag), which the
// file it came from may have had other text in.
bool MirroredName(const QString& name) {
    return name == QLatin1String("Label") || name == QLatin1String("Remark") ||
           name == QLatin1String("Enabled") || name == QLatin1String("Name");
}

// Reading keeps only so many characters of a line after the section's prefix.
bool FitsLine(qsizetype pathLength, const QString& text) {
    return pathLength + 1 + ParameterValue(text).size() <= kMaxCalendarLineLength;
}

// True when every name is ordinary and no written line would be cut.
bool Ordinary(const CalendarDocument& doc) {
    const DocNode& root = doc.root();
    for (int s = 0; s < root.childCount(); ++s) {
        const DocNode* section = root.child(s);
        for (int i = 0; i < section->childCount(); ++i) {
            const DocNode* item = section->child(i);
            if (!OrdinaryName(item->data.item)) return false;
            const qsizetype itemPath = item->data.item.size() + 2;
            for (int p = 0; p < item->childCount(); ++p) {
                const DocNode* param = item->child(p);
                const QString name = ParameterName(param->data.item);
                if (!OrdinaryName(name)) return false;
                const qsizetype paramPath = itemPath + name.size() + 2;
                if (!param->hasChildren()) {
                    if (!FitsLine(paramPath, param->data.item)) return false;
                    continue;
                }
                if (MirroredName(name)) return false;
                for (int m = 0; m < param->childCount(); ++m) {
                    const QString& member = param->child(m)->data.item;
                    const QString memberName = ParameterName(member);
                    if (!OrdinaryName(memberName)) return false;
                    if (!FitsLine(paramPath + memberName.size() + 2, member)) return false;
                }
            }
        }
    }
    return true;
}

bool KnownLoadMessage(const RecordingMessageSink& sink) {
    if (sink.messages.size() != 1 || sink.messages[0].kind != MsgKind::Error) return false;
    const QString& text = sink.messages[0].text;
    return text.startsWith(QLatin1String("Error opening ")) ||
           text.startsWith(QLatin1String("Invalid file format for ")) ||
           text.startsWith(QLatin1String("Unknown file version found: "));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    static const QString in = dir.filePath(QStringLiteral("in.dw2"));
    static const QString out = dir.filePath(QStringLiteral("out.dw2"));
    {
        QFile file(in);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    RecordingMessageSink sink;
    CalendarDocument loaded;
    if (!LoadCalendar(loaded, in, sink)) {
        if (!KnownLoadMessage(sink) || !(loaded == CalendarDocument())) std::abort();
        return 0;
    }
    if (!sink.messages.empty()) std::abort();

    if (!SaveCalendar(loaded, out, sink)) std::abort();
    CalendarDocument again;
    if (!LoadCalendar(again, out, sink) || !sink.messages.empty()) std::abort();
    if (Ordinary(loaded) && !(again == loaded)) std::abort();
    return 0;
}
