#pragma once

#include <QDialog>
#include <QString>

#include "ui/events/EventFileList.h"
#include "ui/events/EventFileListModel.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QPushButton;

namespace dw {

struct AppSettings;
struct MainWindowSettings;
class MessageSink;

// The event file selection: builds an EventFiles value (event files joined
// by "|") by browsing folders and adding files to an ordered list. Made for
// one use; `value` is the text it starts from, `folder` the folder its file
// view shows first, `defaultFolder` where "Locate default folder" goes.
class EventFileSelectionDialog : public QDialog {
    Q_OBJECT
  public:
    EventFileSelectionDialog(const QString& value, const QString& folder,
                             const QString& defaultFolder, MessageSink& sink,
                             QWidget* parent = nullptr);

    // The value the list makes (what Ok hands back).
    QString value() const { return list_.text(); }
    // The folder the file view shows, ending in "/".
    QString folder() const;
    // Shows `path` in the file view and the folder box.
    void setFolder(const QString& path);

  private:
    void folderChosen(int index);
    void upOneLevel();
    void typeChosen(int index);
    void fileActivated(const QModelIndex& index);
    void addSelectedFiles();
    void removeEntry();
    void moveEntry(bool up);
    int selectedEntry() const;
    void selectEntry(int position);
    void updateControls();

    MessageSink& sink_;
    QString defaultFolder_;
    EventFileList list_;
    EventFileListModel* listModel_ = nullptr;
    QFileSystemModel* files_ = nullptr;
    QString folder_;

    QComboBox* folderCombo_ = nullptr;
    QComboBox* typeCombo_ = nullptr;
    QListView* fileView_ = nullptr;
    QListView* eventList_ = nullptr;
    QPushButton* okBtn_ = nullptr;
    QPushButton* upBtn_ = nullptr;
    QPushButton* downBtn_ = nullptr;
    QPushButton* removeBtn_ = nullptr;
    QLabel* status_ = nullptr;
};

// Opens the event file selection over the EventFiles text `value`, its file
// view at settings.lastEventDir and its default folder prefs.efolder. On Ok
// answers true with `value` replaced and settings.lastEventDir set to the
// folder the view showed; Cancel changes nothing.
bool SelectEventFiles(QWidget* parent, QString& value, const AppSettings& prefs,
                      MainWindowSettings& settings, MessageSink& sink);

}  // namespace dw
