#include "ui/mainwindow/PreviewDrawer.h"

#include <QPointer>

#include "core/MessageSink.h"

namespace dw {

PreviewDrawer::PreviewDrawer(MessageSink& sink, QObject* parent)
    : QObject(parent), sink_(sink), painter_(std::make_unique<SnapshotPainter>()) {
    pool_.setMaxThreadCount(1);
    // The drawing thread keeps its fonts and caches warm between pages.
    pool_.setExpiryTimeout(-1);
}

PreviewDrawer::~PreviewDrawer() {
    // The page being drawn uses the painter: it finishes first.
    pool_.waitForDone();
}

void PreviewDrawer::request(PreviewSnapshot snapshot) {
    snapshot.generation = ++newest_;
    if (drawing_) {
        waiting_ = std::move(snapshot);
        return;
    }
    start(std::move(snapshot));
}

void PreviewDrawer::start(PreviewSnapshot snapshot) {
    drawing_ = true;
    QPointer<PreviewDrawer> self(this);
    SnapshotPainter* painter = painter_.get();
    pool_.start([self, painter, snapshot = std::move(snapshot)] {
        DrawnPreview page = painter->draw(snapshot);
        // Back on the window's thread; a drawer gone by then drops it.
        if (self)
            QMetaObject::invokeMethod(
                self.data(),
                [self, page = std::move(page)]() mutable {
                    if (self) self->finished(std::move(page));
                },
                Qt::QueuedConnection);
    });
}

void PreviewDrawer::finished(DrawnPreview page) {
    drawing_ = false;
    if (waiting_) {
        PreviewSnapshot next = std::move(*waiting_);
        waiting_.reset();
        start(std::move(next));
    }
    if (page.generation != newest_) {
        ++discarded_;
        return;
    }
    showMessages(std::move(page.messages));
    // A message box lets events through: a newer page may have been asked
    // for meanwhile, and this one is no longer wanted.
    if (page.generation != newest_) {
        ++discarded_;
        return;
    }
    Q_EMIT drawn(page);
}

void PreviewDrawer::showMessages(std::vector<RecordedMessage> messages) {
    for (RecordedMessage& m : messages) toShow_.push_back(std::move(m));
    if (showing_) return;
    showing_ = true;
    while (!toShow_.empty()) {
        const RecordedMessage m = std::move(toShow_.front());
        toShow_.pop_front();
        if (m.kind == MsgKind::Information)
            sink_.information(m.text);
        else
            sink_.error(m.text);
    }
    showing_ = false;
}

}  // namespace dw
