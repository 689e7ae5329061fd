#pragma once

#include "core/MessageSink.h"
#include "output/PageContext.h"

namespace dw::cli {

// The command-line tool's messages: stderr, and in front of it the relay
// that keeps a page's messages while later pages are drawn ahead of writing
// earlier ones. A base of CalendarPages so that it is made before the page
// context that reports to it.
struct CommandLineSinks {
    StderrMessageSink sink;
    RelayMessageSink pageMessages{sink};
};

// A calendar opened for drawing its pages, as the desktop program would open
// it (see PageContext), its messages on stderr.
class CalendarPages : public CommandLineSinks, public PageContext {
  public:
    CalendarPages() : PageContext(pageMessages) {}
};

}  // namespace dw::cli
