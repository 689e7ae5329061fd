#pragma once

#include "core/MessageSink.h"

class QWidget;

namespace dw {

// Shows the engine's messages and questions as modal message boxes over
// `parent` (the main window, or the active window when none is set). The
// application's title is the boxes' caption.
class MessageBoxSink : public MessageSink {
  public:
    explicit MessageBoxSink(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void error(const QString& text) override;
    void information(const QString& text) override;
    // The reason goes into the box's detail text, under the message.
    void errorWithDetail(const QString& text, const QString& detail) override;
    MsgButton confirm(const QString& text, const std::vector<MsgButton>& buttons,
                      MsgButton defaultButton) override;

  private:
    QWidget* owner() const;
    QWidget* parent_;
};

}  // namespace dw
