// Feeds arbitrary file bytes through the text decoding and the flat XML
// reader. Beyond not crashing, hanging or exploding in memory, every line
// must have the shape consumers rely on.
#include <cstdint>
#include <cstdlib>

#include "core/FlatXml.h"
#include "core/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = dw::DecodeFileText(bytes);
    const QStringList lines = dw::FlatXml::parse(text);
    // At most one line per "<"; each is a path of tags, "=", then the content.
    if (lines.size() > text.count(u'<')) std::abort();
    for (const QString& line : lines)
        if (!line.startsWith(u'<') || !line.contains(QLatin1String(">="))) std::abort();
    return 0;
}
