#pragma once

#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QDialog>
#include <QFutureWatcher>
#include <QSet>

#include "output/CalendarFolder.h"

namespace dw {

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

}  // namespace dw
