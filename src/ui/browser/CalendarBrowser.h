#pragma once

#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QDialog>
#include <QFutureWatcher>
#include <QSet>

#include "output/CalendarFolder.h"
#include "ui/browser/CalendarListModel.h"
#include "ui/browser/ThumbnailGrid.h"

class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QSettings;
class QSplitter;
class QTreeView;

namespace dw {

class MessageSink;
struct AppSettings;
struct MainWindowSettings;

// The calendar browser: "Open Calendar".
class CalendarBrowser : public QDialog {
    Q_OBJECT
  public:
    CalendarBrowser(AppSettings& prefs, MainWindowSettings& settings, QSettings& store,
                    MessageSink& sink, QWidget* parent = nullptr);
    ~CalendarBrowser() override;

    // Shows the browser at LastCalendarDir with `calendarPath` preselected;
    // the chosen file on Ok, empty on Cancel.
    QString choose(const QString& calendarPath);

    // The folder shown now, read and sorted.
    void showFolder(const QString& folder);
    CalendarFolder& folder() { return folder_; }
    QTreeView* fileList() const { return list_; }
    ThumbnailGrid* grid() const { return grid_; }
    QLabel* status() const { return status_; }
    void setSort(CalendarSort mode);
    void setAllFiles(bool all);

    // The commands.
    void accept() override;
    void locateDefaultFolder();
    void renameSelected();
    void deleteSelected();
    // Asks for a new name (prefilled); none when cancelled, which is not the
    // same as an empty name confirmed. Tests answer it.
    std::function<std::optional<QString>(const QString& current)> askName;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void selectionChanged();
    void resort();
    // Roots the folder tree for the folder `shown`.
    void setTreeRoot(const QString& shown);
    void showOnlyTreeTop();
    void writeGeometry();

    AppSettings& prefs_;
    MainWindowSettings& settings_;
    QSettings& store_;
    MessageSink& sink_;
    CalendarFolder folder_;
    CalendarListModel* listModel_;
    QFileSystemModel* folders_;
    QTreeView* folderTree_;
    QTreeView* list_;
    ThumbnailGrid* grid_;
    QLabel* status_;
    QComboBox* type_;
    QButtonGroup* sortGroup_;
    QSplitter* topSplitter_;
    QSplitter* mainSplitter_;
    QString calendarPath_;
    QString chosen_;
    QSize normalSize_;
    bool syncing_ = false;
    // The folder the tree shows as its one top item; empty: the whole file
    // system.
    QString treeTop_;
};

}  // namespace dw
