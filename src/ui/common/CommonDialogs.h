#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace dw {

// What a file dialog is asked: its title, the folder or file it starts at,
// and its filter in the program's "Description|*.a;*.b|..." form.
struct FileDialogRequest {
    QString title;
    QString start;  // a folder, or a file name to propose
    QString filter;
    QString defaultSuffix;  // save dialogs only, without the dot
};

// The system's common dialogs (file, folder and colour pickers). Windows
// take them by reference so that tests can answer them without a dialog.
class CommonDialogs {
  public:
    virtual ~CommonDialogs() = default;

    // The chosen file, or the empty text when cancelled.
    virtual QString openFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // Save dialogs ask before overwriting an existing file.
    virtual QString saveFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // The chosen folder without a trailing separator, or empty when cancelled.
    virtual QString folder(QWidget* parent, const QString& title, const QString& start) = 0;
    // A colour from the colour dialog starting at `initial`; none when
    // cancelled. The dialog's custom colours are shared by every caller.
    virtual std::optional<QColor> color(QWidget* parent, const QColor& initial) = 0;

    // The colour dialog's custom colours as text lines ("#rrggbb"), for the
    // settings; setting them gives the dialog those colours.
    virtual QStringList customColors() const = 0;
    virtual void setCustomColors(const QStringList& lines) = 0;
};

// Qt's dialogs.
class SystemDialogs : public CommonDialogs {
  public:
    QString openFile(QWidget* parent, const FileDialogRequest& request) override;
    QString saveFile(QWidget* parent, const FileDialogRequest& request) override;
    QString folder(QWidget* parent, const QString& title, const QString& start) override;
    std::optional<QColor> color(QWidget* parent, const QColor& initial) override;
    QStringList customColors() const override;
    void setCustomColors(const QStringList& lines) override;
};

// The program's filter text ("Datewright files (*.dw2)|*.dw2|All files
// (*.*)|*.*") in Qt's form ("Datewright files (*.dw2);;All files (*)").
QString QtFilter(const QString& programFilter);

}  // namespace dw
