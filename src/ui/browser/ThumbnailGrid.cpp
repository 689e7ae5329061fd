/*
 * Paints folder_'s group headers and files as a vertically scrolled grid of pictures with names,
 * at positions computed by CalendarFolder::layout. Pictures are fetched only for cells in view.
 * Each fetch reads the file's own thumbnail, or else the cached one, on a pool thread through a
 * QFutureWatcher. A calendar with neither is queued in waiting_ and drawn by the external
 * thumbnailer, one process at a time, into a PNG in drawings_ that then goes into the cache.
 * loaded_ and pending_, keyed by name, keep each file from being requested twice. Results for a
 * folder no longer shown are dropped. Mouse and keys move folder_'s selection and signal the
 * browser.
 */
#include "ui/browser/ThumbnailGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "output/ThumbnailCache.h"

namespace dw {

namespace {

QImage MakePlaceholder() {
    // kSquare wide and 96 high: a grey "?" on white, shown for any file without a picture.
    QImage image(CalendarFolder::kSquare, 96, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(48);
    p.setFont(font);
    p.setPen(QColor(192, 192, 192));
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

// The thumbnailer's pictures are this size: the grid's square.
constexpr CachedThumbnailSize kCacheSize = CachedThumbnailSize::Normal;

// A listed file's picture: its own thumbnail file, else the cached one.
// Safe to call from any thread.
QImage StoredThumbnail(const QString& folder, const QString& name, const QString& cacheFolder) {
    // The file's own thumbnail comes first; the cache is read only when a cache folder is known.
    QImage own = ReadThumbnail(folder, name);
    if (!own.isNull() || cacheFolder.isEmpty()) return own;
    return ReadCachedThumbnail(folder + name, kCacheSize, cacheFolder);
}

// datewright-cli beside the program (an installation), else the one built
// with it (a program run from its build folder), else the one on the PATH.
QString DefaultThumbnailer() {
    // Found in this order: beside the running program, then the build's copy, then the PATH. Empty
    // when there is none, and nothing is drawn then.
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("datewright-cli"));
    if (QFileInfo(beside).isExecutable()) return beside;
#ifdef DW_BUILD_CLI_PATH
    const QString built = QStringLiteral(DW_BUILD_CLI_PATH);
    if (QFileInfo(built).isExecutable()) return built;
#endif
    return QStandardPaths::findExecutable(QStringLiteral("datewright-cli"));
}

// The name without its extension, shortened with ".." to fit `width`.
QString FittedName(const QString& name, const QFontMetrics& metrics, int width) {
    // completeBaseName drops only the last suffix. A name with no base, such as ".dw2", is shown
    // whole.
    QString base = QFileInfo(name).completeBaseName();
    if (base.isEmpty()) base = name;
    if (metrics.horizontalAdvance(base) <= width) return base;
    // Drops one character at a time until the name plus ".." fits. If even ".." is too wide, only
    // ".." is left.
    while (!base.isEmpty() && metrics.horizontalAdvance(base + QStringLiteral("..")) > width)
        base.chop(1);
    return base + QStringLiteral("..");
}

}  // namespace

ThumbnailGrid::ThumbnailGrid(CalendarFolder& folder, QWidget* parent)
    : QAbstractScrollArea(parent),
      folder_(folder),
      placeholder_(MakePlaceholder()),
      thumbnailer_(DefaultThumbnailer()),
      cacheFolder_(UserCacheFolder()) {
    setObjectName(QStringLiteral("ThumbnailGrid"));
    setAccessibleName(tr("Thumbnails"));
    setFocusPolicy(Qt::StrongFocus);
    // With the vertical bar always shown, its appearing cannot change the viewport's width and so
    // the layout.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Base);
}

ThumbnailGrid::~ThumbnailGrid() {
    // Disconnecting first keeps drawingFinished from running during destruction. The process is
    // killed and waited for so it does not outlive the widget.
    if (process_) {
        process_->disconnect();
        process_->kill();
        process_->waitForFinished();
    }
    // A read still running finishes into a watcher nobody listens to.
    for (auto* w : watchers_) {
        // Each disconnected watcher is waited for, so no finished handler can reach this widget
        // after it is gone.
        w->disconnect();
        w->waitForFinished();
    }
}

void ThumbnailGrid::forgetThumbnails() {
    loaded_.clear();
    pending_.clear();
    waiting_.clear();
    // A drawing running finishes into the cache, not into this folder.
}

void ThumbnailGrid::setThumbnailer(const QString& program, const QString& cacheFolder) {
    thumbnailer_ = program;
    cacheFolder_ = cacheFolder;
}

void ThumbnailGrid::relayout() {
    // Lays out the cells for this width and gives the grid's total height.
    folder_.layout(viewport()->width());
    QScrollBar* bar = verticalScrollBar();
    const int area = viewport()->height();
    if (area < folder_.gridHeight()) {
        bar->setEnabled(true);
        // Scrolls as far as the grid is taller than the view, plus a margin. A grid 900 high in a
        // 320 view gives 0 to 580 + kMargin.
        bar->setRange(0, folder_.gridHeight() - area + CalendarFolder::kMargin);
        bar->setPageStep(area);
        bar->setSingleStep(CalendarFolder::kCellHeight);
    } else {
        bar->setRange(0, 0);
        bar->setEnabled(false);
    }
    // Every relayout, including a resize, returns to the top.
    bar->setValue(0);
    viewport()->update();
    requestVisibleThumbnails();
}

void ThumbnailGrid::showSelection() {
    QScrollBar* bar = verticalScrollBar();
    // Moves to the value folder_.scrollFor derives from the current position and the view's
    // height.
    bar->setValue(folder_.scrollFor(bar->value(), viewport()->height()));
    viewport()->update();
    requestVisibleThumbnails();
}

void ThumbnailGrid::requestVisibleThumbnails() {
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    for (const tfiledata& f : folder_.files()) {
        // Skips cells whose square lies wholly above or below the visible band.
        if (f.top + CalendarFolder::kSquare < top || f.top > bottom) continue;
        // Each name is requested once until forgetThumbnails clears the sets.
        if (loaded_.contains(f.name) || pending_.contains(f.name)) continue;
        pending_.insert(f.name);
        auto* watcher = new QFutureWatcher<QImage>(this);
        watchers_.push_back(watcher);
        // Copies, because the folder may be read again before the future ends.
        const QString folder = f.path, name = f.name;
        // Only calendars are drawn, and only when a thumbnailer was found.
        const bool drawable = f.iscal && !thumbnailer_.isEmpty();
        connect(watcher, &QFutureWatcherBase::finished, this,
                [this, watcher, folder, name, drawable] {
                    const QImage image = watcher->result();
                    watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), watcher),
                                    watchers_.end());
                    watcher->deleteLater();
                    // Passed on when a picture was found, when drawing is impossible (the
                    // placeholder then), or when the folder has changed (thumbnailArrived drops
                    // it).
                    if (!image.isNull() || !drawable || folder != folder_.folder()) {
                        thumbnailArrived(folder, name, image);
                        return;
                    }
                    // Still pending: drawn next.
                    waiting_.push_back({folder, name});
                    drawNext();
                });
        // Runs StoredThumbnail on a pool thread with a copy of the current cache folder.
        watcher->setFuture(QtConcurrent::run(StoredThumbnail, folder, name, cacheFolder_));
    }
}

void ThumbnailGrid::drawNext() {
    // One process at a time; drawingFinished calls this again for the next in the queue.
    if (process_ || waiting_.empty()) return;
    drawing_ = waiting_.front();
    waiting_.pop_front();
    // Without a usable drawings folder nothing can be drawn. Each queued file gets the
    // placeholder, and the recursion drains the queue.
    if (!drawings_.isValid()) {
        thumbnailArrived(drawing_.folder, drawing_.name, {});
        drawNext();
        return;
    }
    process_ = new QProcess(this);
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(QProcess::nullDevice());
    connect(process_, &QProcess::finished, this, &ThumbnailGrid::drawingFinished);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A program that fails to start does not emit finished, so its drawing is ended here.
        // After other errors, finished still follows.
        if (error == QProcess::FailedToStart) drawingFinished();
    });
    // Removing the old picture keeps a failed run from leaving the previous calendar's page to be
    // read.
    QFile::remove(drawings_.filePath(QStringLiteral("page.png")));
    // The thumbnailer's command line as file managers run it; it stops
    // itself on a calendar that takes too long or too much memory.
    process_->start(thumbnailer_,
                    {QStringLiteral("thumbnail"), drawing_.folder + drawing_.name,
                     QStringLiteral("--output"), drawings_.filePath(QStringLiteral("page.png")),
                     QStringLiteral("--size"), QString::number(CachedThumbnailSide(kCacheSize))});
}

void ThumbnailGrid::drawingFinished() {
    // Guards against a second call for the same process.
    if (!process_) return;
    process_->disconnect();
    // deleteLater, because this runs inside the process's own signal.
    process_->deleteLater();
    // Status 2: drawn, with messages about parts of the page.
    const bool drawn = process_->exitStatus() == QProcess::NormalExit &&
                       (process_->exitCode() == 0 || process_->exitCode() == 2);
    process_ = nullptr;
    QImage picture;
    if (drawn) {
        QImageReader reader(drawings_.filePath(QStringLiteral("page.png")), "png");
        const int side = CachedThumbnailSide(kCacheSize);
        // Only the header's size is read first, so a picture larger than the cache side is
        // rejected without being decoded.
        if (reader.size().isValid() && reader.size().width() <= side &&
            reader.size().height() <= side)
            picture = reader.read();
    }
    const QString path = drawing_.folder + drawing_.name;
    // Cached even if the folder has changed, so a later visit finds the picture.
    if (!picture.isNull()) StoreCachedThumbnail(path, picture, kCacheSize, cacheFolder_);
    // A name no longer pending was forgotten by forgetThumbnails and gets nothing.
    if (pending_.contains(drawing_.name)) thumbnailArrived(drawing_.folder, drawing_.name, picture);
    drawNext();
}

void ThumbnailGrid::thumbnailArrived(const QString& folder, const QString& name,
                                     const QImage& image) {
    // Results for a folder shown before are dropped, and their names stay unmarked.
    if (folder != folder_.folder()) return;  // from a folder shown before
    pending_.remove(name);
    loaded_.insert(name);
    for (tfiledata& f : folder_.files())
        if (f.name == name) f.thumb = image.isNull() ? placeholder_ : image;
    viewport()->update();
}

void ThumbnailGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const int scroll = verticalScrollBar()->value();
    const int width = viewport()->width();
    QFont headerFont(QStringLiteral("Arial"));
    headerFont.setPixelSize(20);
    headerFont.setBold(true);
    for (const tgroupdata& g : folder_.groups()) {
        // Each header band is kHeaderHeight high, from the group's top moved up by the scroll, and
        // is drawn only if it reaches into the view.
        const QRect band(0, g.top - scroll, width - CalendarFolder::kMargin,
                         CalendarFolder::kHeaderHeight);
        if (!band.intersects(viewport()->rect())) continue;
        p.fillRect(band, QColor(255, 255, 240));
        p.setFont(headerFont);
        p.setPen(Qt::black);
        p.drawText(band.adjusted(CalendarFolder::kMargin, 0, 0, 0),
                   Qt::AlignVCenter | Qt::AlignLeft, g.text);
    }
    QFont nameFont = font();
    nameFont.setPixelSize(12);
    p.setFont(nameFont);
    const QFontMetrics metrics(nameFont);
    const auto& files = folder_.files();
    for (size_t i = 0; i < files.size(); ++i) {
        const tfiledata& f = files[i];
        const QRect square(f.left, f.top - scroll, CalendarFolder::kSquare,
                           CalendarFolder::kSquare);
        if (!square.intersects(viewport()->rect())) continue;
        const QImage& thumb = f.thumb.isNull() ? placeholder_ : f.thumb;
        // Centres the picture in its square; the 96-high placeholder, for example, sits in the
        // middle vertically.
        const QRect picture(square.left() + (square.width() - thumb.width()) / 2,
                            square.top() + (square.height() - thumb.height()) / 2, thumb.width(),
                            thumb.height());
        // A grey shadow offset 4 px right and down, reaching 2 px past the picture. It is drawn
        // first so the picture covers all but its edges.
        p.fillRect(QRect(picture.topLeft() + QPoint(4, 4), picture.bottomRight() + QPoint(2, 2)),
                   Qt::gray);
        p.drawImage(picture.topLeft(), thumb);
        if (static_cast<int>(i) == folder_.selected()) {
            // Blue while the grid has focus, grey otherwise; the focus events repaint so the frame
            // changes colour.
            p.setPen(QPen(hasFocus() ? QColor(Qt::blue) : QColor(Qt::gray), 3));
            p.setBrush(Qt::NoBrush);
            p.drawRect(picture.adjusted(-2, -2, 1, 1));
        }
        p.setPen(Qt::black);
        p.drawText(QRect(square.left(), f.top - scroll + 133, CalendarFolder::kSquare, 16),
                   Qt::AlignHCenter | Qt::AlignTop,
                   FittedName(f.name, metrics, CalendarFolder::kSquare));
    }
}

void ThumbnailGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

// Painting always reads the scroll bar's value, so a full repaint replaces pixel scrolling; cells
// that come into view are requested.
void ThumbnailGrid::scrollContentsBy(int, int) {
    viewport()->update();
    requestVisibleThumbnails();
}

void ThumbnailGrid::mousePressEvent(QMouseEvent* event) {
    setFocus();
    // Adding the scroll value turns the viewport's y into the grid's coordinates; fileAt gives a
    // negative value on a miss.
    const int hit = folder_.fileAt(event->position().toPoint().x(),
                                   event->position().toPoint().y() + verticalScrollBar()->value());
    if (hit >= 0) {
        folder_.select(hit);
        Q_EMIT selectionChanged();
    }
    // The menu opens even on a miss and then acts on the existing selection.
    if (event->button() == Qt::RightButton) Q_EMIT menuRequested(event->globalPosition().toPoint());
}

void ThumbnailGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press that came before the double-click has already selected the file.
    if (event->button() == Qt::LeftButton) Q_EMIT activated();
}

void ThumbnailGrid::keyPressEvent(QKeyEvent* event) {
    // With nothing listed, every key goes to the scroll area.
    if (folder_.files().empty()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    int target = -1;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Q_EMIT activated();
            return;
        case Qt::Key_Left:
            target = folder_.previous();
            break;
        case Qt::Key_Right:
            target = folder_.next();
            break;
        case Qt::Key_Up:
            target = folder_.above();
            break;
        case Qt::Key_Down:
            target = folder_.below();
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    // The target from previous, next, above or below is selected, and the browser is told.
    folder_.select(target);
    Q_EMIT selectionChanged();
}

void ThumbnailGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ThumbnailGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

}  // namespace dw
