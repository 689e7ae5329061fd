#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/Values.h"
#include "document/ItemParameters.h"
#include "ui/common/CommonDialogs.h"

namespace dw {

class MessageSink;

// How the parameter editor edits a value of one kind.
struct ParamEditorStyle {
    enum class Field {
        Text,          // a text field
        EditableList,  // a list whose entries are offered, any text allowed
        FixedList,     // only the list's entries
        None,          // not editable (a Group row)
    };
    enum class Picker { None, Color, Image, Events };

    Field field = Field::Text;
    QStringList list;              // the entries offered (for FontName: see fontList)
    bool fontList = false;         // the list is the installed font families
    Picker picker = Picker::None;  // what the "<" button opens
    bool variables = false;        // the "v" button offers the variable picker
};

// The editor of a parameter kind; none for a kind the parameter editor does
// not edit (the Function dialog's own kinds).
std::optional<ParamEditorStyle> EditorStyleFor(ParamKind kind);
// "Unknown type: " + the kind's name.
QString UnknownParamTypeMessage(ParamKind kind);

// The text the value preview shows for a row: its value, where a value that
// is one whole variable reference ("[" ... "]") is shown as `resolve`
// reads it, except in Remark and Label rows, which show it literally.
QString PreviewText(const TParamRec& row, const std::function<QString(const QString&)>& resolve);

// The picture dialog of the program, shared by every window that picks a
// picture for a value: title "Select Image File", the picture filter,
// `text` as file name, starting in `lastImageDir` unless the text holds a
// path separator ("/" or "\"), when the dialog starts at the text itself.
FileDialogRequest PictureFileRequest(const QString& text, const QString& lastImageDir);
// The folder of a chosen file as the settings keep folders: ending in "/".
QString FolderOfFile(const QString& path);
// How a calendar names a file picked in `path`: by its name alone when it
// lies in `defaultFolder` (where a name without a folder is looked for, so
// the calendar keeps working on another machine), else by its full path.
QString NameInFolder(const QString& path, const QString& defaultFolder);

// A colour text as the colour dialog starts with it, and a colour the
// dialog gave back as a colour text.
QColor ColorDialogStart(const QString& text);
QString ColorTextOf(const QColor& color);
// A colour as typed into a colour field, as the calendar stores colours
// ("R.G.B"): red.green.blue with each 0 ... 255, "#rrggbb" or a colour name
// ("red", "steelblue"). The empty text (no colour) and a variable reference
// ("[ink]") stay as they are. None for anything else.
std::optional<QString> ColorInputText(const QString& typed);

// The colour a stored value draws in, for the swatch beside it: none for
// the empty text, a variable reference or a text that names no colour.
std::optional<QColor> ColorSwatchOf(const QString& value);

// Takes a colour typed into the field named `field`: `value` becomes the
// stored form (ColorInputText) and the answer is true; a text that names no
// colour (it would draw black) is refused with a message naming the field.
bool TakeColorInput(QString& value, const QString& field, MessageSink& sink);

}  // namespace dw
