#pragma once

#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QDialog>
#include <QFutureWatcher>
#include <QSet>

#include "CalendarFolder.h"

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

// The file list: name, category and author of each listed file.
class CalendarListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit CalendarListModel(CalendarFolder& folder, QObject* parent = nullptr)
        : QAbstractTableModel(parent), folder_(folder) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // The folder's records changed as a whole.
    void refresh();

  private:
    CalendarFolder& folder_;
};

// The thumbnail grid: group headers, thumbnails with their shadows and
// names, the selection. Thumbnails are read in the background for the cells
// on screen; a "?" stands in until each arrives.
class ThumbnailGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit ThumbnailGrid(CalendarFolder& folder, QWidget* parent = nullptr);
    ~ThumbnailGrid() override;

    // Lays the grid out again for the current records (after a read or a
    // sort); the scroll position goes to 0.
    void relayout();
    // Scrolls the selected record into view and repaints.
    void showSelection();
    // Forgets the thumbnails read (a new folder).
    void forgetThumbnails();
    int pendingThumbnails() const { return static_cast<int>(pending_.size()); }

  Q_SIGNALS:
    void selectionChanged();
    void activated();
    void menuRequested(const QPoint& globalPos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void requestVisibleThumbnails();
    void thumbnailArrived(const QString& folder, const QString& name, const QImage& image);

    CalendarFolder& folder_;
    QImage placeholder_;
    QSet<QString> loaded_;   // file names whose thumbnail was read (or found missing)
    QSet<QString> pending_;  // file names being read
    std::vector<QFutureWatcher<QImage>*> watchers_;
};

// The calendar browser: "Open Calendar".
class TOpenCalForm : public QDialog {
    Q_OBJECT
  public:
    TOpenCalForm(AppSettings& prefs, MainWindowSettings& settings, QSettings& store,
                 MessageSink& sink, QWidget* parent = nullptr);
    ~TOpenCalForm() override;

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
    // Asks for a new name (prefilled); empty when cancelled. Tests answer it.
    std::function<QString(const QString& current)> askName;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void selectionChanged();
    void resort();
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
};

}  // namespace dw
