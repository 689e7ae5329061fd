#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "document/LabelTable.h"
#include "document/Variables.h"

class QWidget;

namespace dw {

class CommonDialogs;
class MessageSink;
struct MainWindowSettings;

// What the item dialogs read and call. The tables are the open calendar's,
// rebuilt in place after every change, so the references stay good for the
// calendar's life. A picker or help left unset disables its button.
struct ItemDialogContext {
    const LabelTable& labels;
    const UserVariableTable& users;
    const LocalVariableTable& locals;
    MessageSink& sink;
    CommonDialogs& dialogs;        // colour and picture dialogs
    MainWindowSettings& settings;  // LastImageDir
    // The variable picker, opened with `current` selected where the list
    // has it; the chosen reference ("[$current_year]"), none on Cancel.
    std::function<std::optional<QString>(QWidget* parent, const QString& current)> pickVariable;
    // The event file selection over an EventFiles text (it keeps
    // LastEventDir itself); true on Ok with `value` changed.
    std::function<bool(QWidget* parent, QString& value)> pickEventFiles;
    // Opens the help at a topic ("Jump.htm#jumpref").
    std::function<void(const QString& topic)> showHelp;
};

}  // namespace dw
