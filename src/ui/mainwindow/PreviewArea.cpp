#include "ui/mainwindow/PreviewArea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace dw {

PreviewArea::PreviewArea(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("PreviewBox"));
    setAccessibleName(tr("Page preview"));
    // No frame: the page fits the outer size without scroll bars at "Fit".
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void PreviewArea::setMode(PreviewMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    pageValid_ = false;
    if (mode == PreviewMode::Off) {
        page_ = QImage();
        viewport()->update();
    } else {
        relayout();
    }
}

void PreviewArea::setZoom(int zoom) {
    zoom = std::clamp(zoom, kZoomFit, kZoomMax);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    holdView(false);
}

void PreviewArea::setMarginsShown(bool shown) {
    if (shown == marginsShown_) return;
    marginsShown_ = shown;
    invalidate();
}

void PreviewArea::invalidate() {
    pageValid_ = false;
    scheduleRender();
}

void PreviewArea::scheduleRender() {
    if (renderPending_) return;
    renderPending_ = true;
    QMetaObject::invokeMethod(this, &PreviewArea::renderNow, Qt::QueuedConnection);
}

void PreviewArea::renderNow() {
    renderPending_ = false;
    if (pageValid_ || !laidOut_ || mode_ == PreviewMode::Off) return;
    if (rendering_) {
        // A message box of the run being drawn lets events through; draw
        // again once it has finished.
        scheduleRender();
        return;
    }
    rendering_ = true;
    pageValid_ = true;
    // On a high-density screen the page is drawn with every pixel the
    // screen has, not drawn small and blown up.
    const double ratio = devicePixelRatioF();
    const PreviewBox device = DevicePreviewBox(box_, ratio);
    // A source that draws on a thread of its own answers later; the last
    // page stays on show until then.
    if (source_ && device.width > 0 && device.height > 0 && source_->requestPreview(device)) {
        rendering_ = false;
        awaiting_ = true;
        return;
    }
    // A large zoom of a printer page takes a moment to draw: say so.
    const bool large = qint64{device.width} * device.height > 4'000'000;
    if (large) QApplication::setOverrideCursor(Qt::WaitCursor);
    QImage image = source_ && device.width > 0 && device.height > 0 ? source_->renderPreview(device)
                                                                    : QImage();
    if (!image.isNull()) image.setDevicePixelRatio(ratio);
    if (large) QApplication::restoreOverrideCursor();
    rendering_ = false;
    page_ = std::move(image);
    ++renders_;
    viewport()->update();
    Q_EMIT pageDrawn();
}

void PreviewArea::relayout() {
    if (!laidOut_) return;
    const PageGeometry page = source_ ? source_->previewGeometry() : PageGeometry{};
    const PreviewBox box = LayoutPreview(page, zoom_, width(), height());
    if (!(box == box_)) {
        box_ = box;
        pageValid_ = false;
    }
    if (!pageValid_) scheduleRender();
    updateScrollBars();
    updateCursor();
    viewport()->update();
}

void PreviewArea::holdView(bool reset) {
    if (!laidOut_) return;
    const double fx = fx_, fy = fy_;
    if (reset) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
    relayout();
    horizontalScrollBar()->setValue(ScrollForViewCentre(fx, box_.width, viewport()->width()));
    verticalScrollBar()->setValue(ScrollForViewCentre(fy, box_.height, viewport()->height()));
    fx_ = fx;
    fy_ = fy;
}

void PreviewArea::updateScrollBars() {
    // The box is laid out in the outer size; the scroll bars cover what of
    // it does not fit the viewport.
    const QSize client = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, box_.width - client.width()));
    horizontalScrollBar()->setPageStep(std::max(1, client.width()));
    verticalScrollBar()->setRange(0, std::max(0, box_.height - client.height()));
    verticalScrollBar()->setPageStep(std::max(1, client.height()));
}

void PreviewArea::updateCursor() {
    const bool scrolls = horizontalScrollBar()->maximum() > 0 || verticalScrollBar()->maximum() > 0;
    if (scrolls)
        viewport()->setCursor(Qt::SizeAllCursor);
    else if (source_ && source_->readOutActive())
        viewport()->setCursor(Qt::CrossCursor);
    else
        viewport()->unsetCursor();
}

QPoint PreviewArea::boxOrigin() const {
    return QPoint(box_.left - horizontalScrollBar()->value(),
                  box_.top - verticalScrollBar()->value());
}

void PreviewArea::showPage(QImage page, const PreviewBox& deviceBox) {
    awaiting_ = false;
    if (!page.isNull() && box_.width > 0)
        page.setDevicePixelRatio(double(deviceBox.width) / double(box_.width));
    page_ = std::move(page);
    ++renders_;
    viewport()->update();
    Q_EMIT pageDrawn();
}

void PreviewArea::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    const QPoint origin = boxOrigin();
    const QRect boxRect(origin, QSize(box_.width, box_.height));
    if (mode_ == PreviewMode::Off) {
        p.fillRect(boxRect, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(boxRect.isEmpty() ? viewport()->rect() : boxRect, Qt::AlignCenter,
                   tr("** Canvas/Preview is off **"));
        return;
    }
    // Until an out-of-date page is drawn again, the last one stands in,
    // scaled to the box.
    if (!page_.isNull() && page_.deviceIndependentSize().toSize() == boxRect.size())
        p.drawImage(origin, page_);
    else if (!page_.isNull())
        p.drawImage(boxRect, page_);
    else
        p.fillRect(boxRect, Qt::white);
    // The view centre, for keeping it when the zoom or the window changes.
    fx_ = ViewCentreFraction(horizontalScrollBar()->maximum() > 0, viewport()->width(),
                             horizontalScrollBar()->value(), box_.width);
    fy_ = ViewCentreFraction(verticalScrollBar()->maximum() > 0, viewport()->height(),
                             verticalScrollBar()->value(), box_.height);
}

void PreviewArea::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (laidOut_) holdView(true);
}

void PreviewArea::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    if (!laidOut_) {
        laidOut_ = true;
        relayout();
    }
}

void PreviewArea::scrollContentsBy(int, int) {
    viewport()->update();
}

void PreviewArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        dragFrom_ = event->globalPosition().toPoint();
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void PreviewArea::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        const QPoint now = event->globalPosition().toPoint();
        const QPoint delta = dragFrom_ - now;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() + delta.y());
        dragFrom_ = now;
    }
    if (source_ && source_->readOutActive() && mode_ != PreviewMode::Off) {
        const QPoint inBox = event->position().toPoint() - boxOrigin();
        Q_EMIT positionText(PreviewPositionText(box_, inBox.x(), inBox.y()));
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void PreviewArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void PreviewArea::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A notch is 120 eighths of a degree; touchpads send less at a time.
    wheelZoom_ += event->angleDelta().y();
    const int steps = wheelZoom_ / 120;
    wheelZoom_ -= steps * 120;
    if (steps != 0) Q_EMIT zoomStepped(steps);
    event->accept();
}

}  // namespace dw
