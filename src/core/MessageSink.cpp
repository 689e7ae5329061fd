/*
 * Provides the three message sinks. RecordingMessageSink stores each message and answers
 * confirmations from its prepared queue. StderrMessageSink prints each message and counts the
 * errors. RelayMessageSink forwards each call to its target, except between keep() and takeKept(),
 * when it stores the calls as Kept records; pass() later replays such records on the target in
 * their stored order.
 */
#include "core/MessageSink.h"

#include <cstdio>
#include <utility>

namespace dw {

void RecordingMessageSink::error(const QString& text) {
    messages.push_back({MsgKind::Error, text});
}

void RecordingMessageSink::information(const QString& text) {
    messages.push_back({MsgKind::Information, text});
}

MsgButton RecordingMessageSink::confirm(const QString& text, const std::vector<MsgButton>& buttons,
                                        MsgButton defaultButton) {
    messages.push_back({MsgKind::Confirmation, text});
    // With no prepared answer left, the default is returned; the offered buttons are never checked
    // against the answer.
    if (answers.empty()) return defaultButton;
    MsgButton answer = answers.front();
    // The front answer is removed so the next confirmation gets the next one.
    answers.erase(answers.begin());
    return answer;
}

QStringList RecordingMessageSink::texts() const {
    QStringList out;
    for (const auto& m : messages) out << m.text;
    return out;
}

namespace {
void printLine(const char* prefix, const QString& text) {
    // Message texts use a carriage return between lines; a terminal wants a
    // line feed.
    QString shown = text;
    // Pairs go first: "a\r\nb" becomes "a\nb", whereas replacing lone carriage returns first would
    // give "a\n\nb".
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s%s\n", prefix, shown.toLocal8Bit().constData());
}

const char* buttonName(MsgButton b) {
    switch (b) {
        case MsgButton::Ok:
            return "OK";
        case MsgButton::Cancel:
            return "Cancel";
        case MsgButton::Yes:
            return "Yes";
        case MsgButton::No:
            return "No";
    }
    // Reached only for a value outside the four enumerators, since each case returns.
    return "?";
}
}  // namespace

void StderrMessageSink::error(const QString& text) {
    // Only errors are counted; information and confirmations leave the count alone.
    ++errorCount;
    printLine("", text);
}

void StderrMessageSink::information(const QString& text) {
    printLine("", text);
}

MsgButton StderrMessageSink::confirm(const QString& text, const std::vector<MsgButton>& buttons,
                                     MsgButton defaultButton) {
    printLine("", text);
    // The default answer is printed after the question, so the log shows which answer was taken.
    std::fprintf(stderr, "  -> %s\n", buttonName(defaultButton));
    return defaultButton;
}

void RelayMessageSink::error(const QString& text) {
    if (keeping_)
        kept_.push_back({MsgKind::Error, text, {}, false, {}, MsgButton::Ok});
    else
        target_.error(text);
}

void RelayMessageSink::errorWithDetail(const QString& text, const QString& detail) {
    if (keeping_)
        kept_.push_back({MsgKind::Error, text, detail, true, {}, MsgButton::Ok});
    else
        target_.errorWithDetail(text, detail);
}

void RelayMessageSink::information(const QString& text) {
    if (keeping_)
        kept_.push_back({MsgKind::Information, text, {}, false, {}, MsgButton::Ok});
    else
        target_.information(text);
}

MsgButton RelayMessageSink::confirm(const QString& text, const std::vector<MsgButton>& buttons,
                                    MsgButton defaultButton) {
    // While keeping, the default is answered at once; the question reaches the target only through
    // pass(), which discards the target's answer.
    if (!keeping_) return target_.confirm(text, buttons, defaultButton);
    kept_.push_back({MsgKind::Confirmation, text, {}, false, buttons, defaultButton});
    return defaultButton;
}

void RelayMessageSink::keep() {
    keeping_ = true;
}

std::vector<RelayMessageSink::Kept> RelayMessageSink::takeKept() {
    keeping_ = false;
    // The exchange leaves kept_ empty, so the next keep() starts with nothing stored.
    return std::exchange(kept_, {});
}

void RelayMessageSink::pass(const std::vector<Kept>& messages) {
    for (const Kept& m : messages) {
        switch (m.kind) {
            case MsgKind::Error:
                // An error that came through errorWithDetail() is replayed the same way, so the
                // target formats its detail itself.
                if (m.withDetail)
                    target_.errorWithDetail(m.text, m.detail);
                else
                    target_.error(m.text);
                break;
            case MsgKind::Information:
                target_.information(m.text);
                break;
            case MsgKind::Confirmation:
                target_.confirm(m.text, m.buttons, m.defaultButton);
                break;
        }
    }
}

}  // namespace dw
