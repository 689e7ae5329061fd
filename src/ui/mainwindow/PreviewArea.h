#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <functional>

#include "output/PageGeometry.h"
#include "output/PreviewLayout.h"

namespace dw {

// What the preview shows: the owner of the page answers.
class PreviewSource {
  public:
    virtual ~PreviewSource() = default;
    // The page geometry of the current mode; asked at every relayout.
    virtual PageGeometry previewGeometry() const = 0;
    // Draws the page for a box in device pixels (DevicePreviewBox) here and
    // now, for a source that does not draw on a thread of its own; asked
    // when the cached image is out of date.
    virtual QImage renderPreview(const PreviewBox& box) {
        (void)box;
        return {};
    }
    // Starts drawing the page for a box in device pixels away from the
    // window's thread and answers true; the page comes back through
    // PreviewArea::showPage. False: renderPreview draws it here and now.
    virtual bool requestPreview(const PreviewBox& box) {
        (void)box;
        return false;
    }
    // Whether the position read-out is wanted (the Editor tab is active).
    virtual bool readOutActive() const = 0;
};

// The page preview: a box the size of the page at the chosen zoom, inside a
// scrolling viewport. The page is drawn into an image of the box's size only
// when something on it changed (invalidate); painting, scrolling and
// exposing copy that image. The view can be dragged with the mouse, and the
// mouse position is read out in the percentages item parameters take.
class PreviewArea : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(bool awaitingPage READ awaitingPage)
  public:
    explicit PreviewArea(QWidget* parent = nullptr);

    // Without a source the preview is an empty page.
    void setSource(PreviewSource* source) { source_ = source; }

    PreviewMode mode() const { return mode_; }
    int zoom() const { return zoom_; }
    bool marginsShown() const { return marginsShown_; }
    const PreviewBox& box() const { return box_; }
    // The page image as last drawn (null before the first paint), in
    // device pixels: the box's size times the screen's device pixel ratio.
    const QImage& pageImage() const { return page_; }
    int renderCount() const { return renders_; }
    double viewCentreX() const { return fx_; }
    double viewCentreY() const { return fy_; }

    void setMode(PreviewMode mode);
    void setZoom(int zoom);
    void setMarginsShown(bool shown);
    // The page changed: it is drawn again as soon as the program is idle
    // (never inside a paint, since drawing may show a message box).
    void invalidate();
    // Draws an out-of-date page now, or asks the source for it.
    void renderNow();
    // A page the source drew away from the window's thread, for a box in
    // device pixels; shown at once (scaled when the box has changed since,
    // until the page for the new box comes).
    void showPage(QImage page, const PreviewBox& deviceBox);
    // A page asked for has not come yet.
    bool awaitingPage() const { return awaiting_; }
    // Recomputes the box from the geometry and the zoom.
    void relayout();
    // Relayouts keeping the remembered view centre in the middle; with
    // `reset` the scroll positions go to 0 first.
    void holdView(bool reset);
    // Sets the cursor for the read-out state and the scroll bars.
    void updateCursor();

  Q_SIGNALS:
    void positionText(const QString& text);
    // After each paint that drew the page anew.
    void pageDrawn();
    // Ctrl and the mouse wheel: steps up (closer) or down.
    void zoomStepped(int steps);

  protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    PreviewSource* source_ = nullptr;
    int wheelZoom_ = 0;  // wheel turns not yet a whole step
    void updateScrollBars();
    void scheduleRender();
    QPoint boxOrigin() const;

    PreviewMode mode_ = PreviewMode::Printer;
    int zoom_ = kZoomFit;
    bool marginsShown_ = false;
    bool laidOut_ = false;
    bool pageValid_ = false;
    bool renderPending_ = false;
    bool rendering_ = false;
    bool awaiting_ = false;
    PreviewBox box_;
    QImage page_;
    double fx_ = 0.5;
    double fy_ = 0.5;
    bool dragging_ = false;
    QPoint dragFrom_;
    int renders_ = 0;
};

}  // namespace dw
