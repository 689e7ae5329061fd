#pragma once

#include <QObject>
#include <QThreadPool>
#include <deque>
#include <memory>
#include <optional>

#include "output/PreviewSnapshot.h"

namespace dw {

class MessageSink;

// Draws preview pages on a thread of its own, so that the window never
// waits for a page: each request is a snapshot of the calendar; while one
// is being drawn, a newer request waits in its place (older waiting ones are
// dropped), and a page finished after a newer request was made is thrown
// away. The messages a page's drawing gave are shown on the window's thread,
// once, before the page.
class PreviewDrawer : public QObject {
    Q_OBJECT
  public:
    PreviewDrawer(MessageSink& sink, QObject* parent = nullptr);
    ~PreviewDrawer() override;

    // Asks for a page; its number goes into the snapshot.
    void request(PreviewSnapshot snapshot);
    // A page is being drawn or waits to be.
    bool busy() const { return drawing_ || waiting_.has_value(); }
    // Pages drawn and thrown away because a newer one was asked for.
    int discarded() const { return discarded_; }
    // The drawing thread's pictures; read only while it is idle.
    const ImageCache& pictures() const { return painter_->pictures(); }

  Q_SIGNALS:
    // The newest page asked for is ready.
    void drawn(const DrawnPreview& page);

  private:
    void start(PreviewSnapshot snapshot);
    void finished(DrawnPreview page);
    void showMessages(std::vector<RecordedMessage> messages);

    MessageSink& sink_;
    QThreadPool pool_;
    // Used by the pool's one thread only, one page at a time.
    std::unique_ptr<SnapshotPainter> painter_;
    std::uint64_t newest_ = 0;
    bool drawing_ = false;
    std::optional<PreviewSnapshot> waiting_;
    int discarded_ = 0;
    // Messages waiting while a message box of earlier ones is open.
    std::deque<RecordedMessage> toShow_;
    bool showing_ = false;
};

}  // namespace dw
