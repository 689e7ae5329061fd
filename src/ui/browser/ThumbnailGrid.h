#pragma once

#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QDialog>
#include <QFutureWatcher>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <deque>

#include "output/CalendarFolder.h"

namespace dw {

// The thumbnail grid: group headers, thumbnails with their shadows and
// names, the selection. Thumbnails are read in the background for the cells
// on screen: the calendar's own thumbnail file, else the picture of it in
// the shared thumbnail cache (see ThumbnailCache.h). A calendar with
// neither is drawn by the thumbnailer program (datewright-cli thumbnail, in
// a process of its own, one calendar at a time) and its picture kept in the
// cache; nothing is written beside the calendar. A "?" stands in while a
// picture is read or drawn, and for a file that cannot be drawn.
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
    // Reads and drawings not finished yet.
    int pendingThumbnails() const { return static_cast<int>(pending_.size()); }
    // The program that draws calendars without a thumbnail (empty: none are
    // drawn) and the cache folder their pictures are kept under. By default
    // datewright-cli beside the running program and the user's cache folder.
    void setThumbnailer(const QString& program, const QString& cacheFolder);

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
    // Starts the thumbnailer on the next calendar waiting, when none runs.
    void drawNext();
    void drawingFinished();

    CalendarFolder& folder_;
    QImage placeholder_;
    QSet<QString> loaded_;   // file names whose thumbnail was read (or found missing)
    QSet<QString> pending_;  // file names being read
    std::vector<QFutureWatcher<QImage>*> watchers_;
    QString thumbnailer_;
    QString cacheFolder_;
    QTemporaryDir drawings_;  // where the thumbnailer writes its pictures
    struct Drawing {
        QString folder;
        QString name;
    };
    std::deque<Drawing> waiting_;  // calendars to draw, in order
    QProcess* process_ = nullptr;  // the drawing running, if any
    Drawing drawing_;              // what it draws
};

}  // namespace dw
