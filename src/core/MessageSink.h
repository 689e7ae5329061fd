#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace dw {

// The buttons a message box can offer. Confirmations name the buttons they
// show and the one that is the default answer.
enum class MsgButton { Ok, Cancel, Yes, No };

enum class MsgKind { Error, Information, Confirmation };

// The single place where the engine's problems and questions become the
// program's message boxes. The desktop program shows real dialogs, the
// command-line tool prints to stderr, tests record what was said.
class MessageSink {
  public:
    virtual ~MessageSink() = default;

    // An error box with an OK button.
    virtual void error(const QString& text) = 0;
    // An error whose `text` is the message and `detail` the reason behind it
    // (the box's detail text). Sinks without a place for details show both,
    // the detail on the next line; an empty detail adds nothing.
    virtual void errorWithDetail(const QString& text, const QString& detail) {
        error(detail.isEmpty() ? text : text + QLatin1Char('\r') + detail);
    }
    // An information box with an OK button.
    virtual void information(const QString& text) = 0;
    // A confirmation box offering `buttons`; answers the button chosen.
    virtual MsgButton confirm(const QString& text, const std::vector<MsgButton>& buttons,
                              MsgButton defaultButton) = 0;
};

// One message as shown, kept by RecordingMessageSink.
struct RecordedMessage {
    MsgKind kind;
    QString text;
};

// Keeps every message and answers confirmations from a queue of prepared
// answers (the default button once the queue is empty). Used by tests and by
// code that wants to collect messages before showing them.
class RecordingMessageSink : public MessageSink {
  public:
    void error(const QString& text) override;
    void information(const QString& text) override;
    MsgButton confirm(const QString& text, const std::vector<MsgButton>& buttons,
                      MsgButton defaultButton) override;

    std::vector<RecordedMessage> messages;
    std::vector<MsgButton> answers;  // consumed front to back

    QStringList texts() const;
    void clear() { messages.clear(); }
};

// Prints every message on stderr; confirmations take their default answer.
class StderrMessageSink : public MessageSink {
  public:
    void error(const QString& text) override;
    void information(const QString& text) override;
    MsgButton confirm(const QString& text, const std::vector<MsgButton>& buttons,
                      MsgButton defaultButton) override;

    int errorCount = 0;
};

// Passes every message on to `target`, except between keep() and
// takeKept(): then messages are kept in order (confirmations take their
// default answer), to be passed on later with pass() or dropped. A run that
// draws a page while earlier pages are still being written keeps the page's
// messages until the pages before it are done, so they appear in page order
// and not at all for a page after a failed one.
class RelayMessageSink : public MessageSink {
  public:
    struct Kept {
        MsgKind kind;
        QString text;
        QString detail;
        bool withDetail = false;         // came through errorWithDetail()
        std::vector<MsgButton> buttons;  // a confirmation's
        MsgButton defaultButton = MsgButton::Ok;
    };

    explicit RelayMessageSink(MessageSink& target) : target_(target) {}

    void error(const QString& text) override;
    void errorWithDetail(const QString& text, const QString& detail) override;
    void information(const QString& text) override;
    MsgButton confirm(const QString& text, const std::vector<MsgButton>& buttons,
                      MsgButton defaultButton) override;

    void keep();
    // The messages kept since keep(); messages pass on again afterwards.
    std::vector<Kept> takeKept();
    // Passes kept messages on to the target, in their order.
    void pass(const std::vector<Kept>& messages);

  private:
    MessageSink& target_;
    bool keeping_ = false;
    std::vector<Kept> kept_;
};

}  // namespace dw
