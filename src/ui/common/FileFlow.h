#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace dw {

class CommonDialogs;
class MessageSink;

// The one file a window edits, as its file commands see it.
class EditedFile {
  public:
    virtual ~EditedFile() = default;
    // The file's path; empty until it is first saved.
    virtual QString path() const = 0;
    virtual bool modified() const = 0;
    // Writes the file to `path` (after its message on failure); on success
    // `path` is the file's path and the contents count as saved.
    virtual bool writeTo(const QString& path, MessageSink& sink) = 0;
};

// How the save dialog asks for the file.
struct FileFlowTexts {
    QString saveTitle;  // "Save Calendar File"
    QString filter;     // the program's filter form: "Text (*.x)|*.x|..."
    QString extension;  // the default extension, without the dot
};

// The file commands that every window editing one file shares: the name an
// untitled file carries, the caption with its modified mark, Save (Save as
// for a file never saved), Save as, and the prompt before the contents are
// replaced or the window closes.
class FileFlow {
    Q_DECLARE_TR_FUNCTIONS(FileFlow)

  public:
    // The name as the settings keep it; windows show it translated.
    static constexpr const char* kUntitled = QT_TRANSLATE_NOOP("FileFlow", "Untitled");

    // `lastFolder` is the settings' folder of the last file saved or opened
    // (ending in "/"); Save as starts there and moves it.
    FileFlow(EditedFile& file, MessageSink& sink, CommonDialogs& dialogs, FileFlowTexts texts,
             QString& lastFolder)
        : file_(file),
          sink_(sink),
          dialogs_(dialogs),
          texts_(std::move(texts)),
          lastFolder_(lastFolder) {}

    // The path, or "Untitled" for a file never saved (as the settings keep
    // it, untranslated).
    QString displayPath() const;
    // The path, or "Untitled" in the user's language.
    QString shownPath() const;
    // `base` + " - " + the file name + " *" while there are unsaved changes.
    QString caption(const QString& base) const;

    // Save and Save as answer whether the file was written.
    bool save(QWidget* parent);
    bool saveAs(QWidget* parent);
    // True when the contents may be replaced: nothing unsaved, saved now on
    // Yes, or dropped on No. "The contents of NAME have changed." and "Save
    // changes?" with Yes, No and Cancel.
    bool confirmDiscard(QWidget* parent);

  private:
    EditedFile& file_;
    MessageSink& sink_;
    CommonDialogs& dialogs_;
    FileFlowTexts texts_;
    QString& lastFolder_;
};

}  // namespace dw
