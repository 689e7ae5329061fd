/*
 * Turns parameter kinds and typed values into what the parameter editor needs: the editor style
 * for each kind, a row's preview text, the picture-dialog request and how a chosen file is named,
 * and colour conversions between typed text, the stored R.G.B form and QColor. ColorInputText is
 * the one parser behind both the swatch (ColorSwatchOf) and the commit check (TakeColorInput), so
 * any value the swatch can draw is one the field accepts. User-visible texts are translated under
 * the "ParamEditing" context.
 */
#include "ui/common/ParamEditing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/MessageSink.h"
#include "render/RenderTarget.h"

namespace dw {

// The aggregates list their members in declaration order: field, list, fontList, picker,
// variables.
std::optional<ParamEditorStyle> EditorStyleFor(ParamKind kind) {
    using Field = ParamEditorStyle::Field;
    using Picker = ParamEditorStyle::Picker;
    const QStringList yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};
    switch (kind) {
        case ParamKind::Text:
            return ParamEditorStyle{Field::Text, {}, false, Picker::None, true};
        // Label and Remark differ from Text only in offering no variable button.
        case ParamKind::Label:
        case ParamKind::Remark:
            return ParamEditorStyle{Field::Text, {}, false, Picker::None, false};
        case ParamKind::Color:
            return ParamEditorStyle{Field::Text, {}, false, Picker::Color, true};
        case ParamKind::Image:
            return ParamEditorStyle{Field::Text, {}, false, Picker::Image, true};
        case ParamKind::Events:
            return ParamEditorStyle{Field::Text, {}, false, Picker::Events, true};
        case ParamKind::FontName:
            // FontName leaves `list` empty and sets fontList, so its entries come from the
            // installed font families.
            return ParamEditorStyle{Field::EditableList, {}, true, Picker::None, true};
        case ParamKind::Boolean:
            return ParamEditorStyle{Field::EditableList, yesNo, false, Picker::None, true};
        case ParamKind::Enabled:
            // Enabled is the only fixed list and offers no variables, so its value can only be Yes
            // or No.
            return ParamEditorStyle{Field::FixedList, yesNo, false, Picker::None, false};
        case ParamKind::Origin:
            return ParamEditorStyle{Field::EditableList, OriginNames(), false, Picker::None, true};
        case ParamKind::FontStyle:
            return ParamEditorStyle{Field::EditableList, FontStyleNames(), false, Picker::None,
                                    true};
        case ParamKind::VAlign:
            return ParamEditorStyle{Field::EditableList, VAlignNames(), false, Picker::None, true};
        case ParamKind::Group:
            return ParamEditorStyle{Field::None, {}, false, Picker::None, false};
        // Result, Param and DateType leave the switch and get no style.
        case ParamKind::Result:
        case ParamKind::Param:
        case ParamKind::DateType:
            break;
    }
    return std::nullopt;
}

QString UnknownParamTypeMessage(ParamKind kind) {
    return QCoreApplication::translate("ParamEditing", "Unknown type: %1").arg(ParamKindName(kind));
}

// The raw value comes back for Remark and Label rows, for values not wholly bracketed, and when no
// resolver is given. For example, "[ink]" in a Color row goes to resolve, while "[ink" does not.
QString PreviewText(const TParamRec& row, const std::function<QString(const QString&)>& resolve) {
    const QString& value = row.pvalue;
    const bool literal = row.ptype == ParamKind::Remark || row.ptype == ParamKind::Label;
    const bool reference =
        value.size() >= 2 && value.startsWith(QLatin1Char('[')) && value.endsWith(QLatin1Char(']'));
    if (literal || !reference || !resolve) return value;
    return resolve(value);
}

FileDialogRequest PictureFileRequest(const QString& text, const QString& lastImageDir) {
    // Either separator counts, so a Windows-style path also opens at the text itself. Without one,
    // the name is appended directly to lastImageDir, which needs that folder to end in "/", as
    // FolderOfFile gives it: "/pics/" + "moon.png" becomes "/pics/moon.png".
    const bool hasFolder = text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'));
    FileDialogRequest request;
    request.title = QCoreApplication::translate("ParamEditing", "Select Image File");
    //: Keep the pattern in parentheses unchanged.
    //: Keep the patterns after each | unchanged too.
    request.filter = QCoreApplication::translate(
        "ParamEditing",
        "All Images (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|"
        "Bitmap Images (*.bmp)|*.bmp|GIF Images (*.gif)|*.gif|"
        "JPEG Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Images (*.png)|*.png");
    // The start names the folder and the proposed file at once.
    request.start = hasFolder ? text : lastImageDir + text;
    return request;
}

// An empty default folder keeps the full path. The folders are compared first as cleaned absolute
// paths, then by canonical path when the default exists, so a symbolic link to the same folder
// still counts. For example, /home/u/cal/moon.png with default /home/u/cal gives moon.png.
QString NameInFolder(const QString& path, const QString& defaultFolder) {
    if (defaultFolder.isEmpty()) return path;
    const QFileInfo file(path);
    const QString folder = QDir::cleanPath(file.absolutePath());
    const QDir def(defaultFolder);
    const bool same = folder == QDir::cleanPath(def.absolutePath()) ||
                      (!def.canonicalPath().isEmpty() &&
                       QFileInfo(folder).canonicalFilePath() == def.canonicalPath());
    return same ? file.fileName() : path;
}

QString FolderOfFile(const QString& path) {
    QString folder = QFileInfo(path).absolutePath();
    // absolutePath ends in "/" only for a root folder, hence the check; /pics/a.png gives /pics/.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

QColor ColorDialogStart(const QString& text) {
    return ToQColor(TextToColor(text));
}

// Alpha is dropped; only red, green and blue reach the stored text.
QString ColorTextOf(const QColor& color) {
    return ColorToText(RGBColor(color.red(), color.green(), color.blue()));
}

std::optional<QString> ColorInputText(const QString& typed) {
    const QString text = typed.trimmed();
    // Blank text and any bracketed text pass through trimmed and otherwise unchecked.
    if (text.isEmpty() || (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))))
        return text;
    // Each part takes up to three digits and is then range-checked, so 256 is refused. The numbers
    // are rewritten through toInt, so 010.5.255 becomes 10.5.255.
    static const QRegularExpression rgb(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    if (const QRegularExpressionMatch m = rgb.match(text); m.hasMatch()) {
        for (int i = 1; i <= 3; ++i)
            if (m.captured(i).toInt() > 255) return std::nullopt;
        return QStringLiteral("%1.%2.%3")
            .arg(m.captured(1).toInt())
            .arg(m.captured(2).toInt())
            .arg(m.captured(3).toInt());
    }
    // The pattern needs exactly six hex digits. Short #rgb and #aarrggbb forms fail it, and
    // because they start with '#' they cannot count as names either.
    static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    const bool named = !text.startsWith(QLatin1Char('#')) &&
                       text.contains(QRegularExpression(QStringLiteral("^[A-Za-z]+$"))) &&
                       QColor::isValidColorName(text);
    // "transparent" is a name too, but no colour a page can be drawn in.
    const QColor colour = QColor::fromString(text);
    // A hex text converts through QColor and ColorTextOf, so #ff8000 becomes 255.128.0.
    if (hex.match(text).hasMatch() || (named && colour.alpha() == 255)) return ColorTextOf(colour);
    return std::nullopt;
}

std::optional<QColor> ColorSwatchOf(const QString& value) {
    const std::optional<QString> stored = ColorInputText(value);
    // Empty and reference texts pass ColorInputText unchanged but name no colour, so they give no
    // swatch.
    if (!stored || stored->isEmpty() || stored->startsWith(QLatin1Char('['))) return std::nullopt;
    return ToQColor(TextToColor(*stored));
}

// On refusal `value` keeps the typed text. On success it becomes the normalised form; for example,
// " #FF0000 " becomes 255.0.0.
bool TakeColorInput(QString& value, const QString& field, MessageSink& sink) {
    const std::optional<QString> colour = ColorInputText(value);
    if (!colour) {
        sink.error(
            QCoreApplication::translate("ParamEditing",
                                        "%1: \"%2\" is no colour. Write it as red.green.blue "
                                        "(0 to 255 each), as #rrggbb or as a colour name.")
                .arg(field, value));
        return false;
    }
    value = *colour;
    return true;
}

}  // namespace dw
