#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace dw {

// Limits a command run unattended (the thumbnailer file managers start for
// every calendar they show) puts on its own process, so that no file can
// make it run or grow without end. While the object lives:
// - once `wallTime` has passed, the process ends with status 1 after one
//   line on stderr, unless a file is being put in place (see writing());
// - the address space is limited to `addressSpace` bytes, and running out
//   of memory (an allocation that fails, an exception nobody catches) ends
//   the process the same way instead of aborting it.
// The address space is left alone in builds with AddressSanitizer, which
// reserves terabytes of address space for its shadow memory; the time limit
// and the memory handling hold there too.
class ProcessLimits {
  public:
    // `command` begins the line said when a limit is reached.
    ProcessLimits(const QString& command, std::chrono::milliseconds wallTime,
                  std::int64_t addressSpace);
    ~ProcessLimits();
    ProcessLimits(const ProcessLimits&) = delete;
    ProcessLimits& operator=(const ProcessLimits&) = delete;

    // From now on the time limit no longer ends the process: the output is
    // being written (in one short step, through a temporary file) and is
    // finished whole.
    void writing();
    // Whether this build sets the address space limit at all.
    static bool limitsAddressSpace();
    // Whether the address space limit was set (false with AddressSanitizer
    // or when the system refused it).
    bool addressSpaceLimited() const { return addressSpaceLimited_; }

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool ended_ = false;
    bool writing_ = false;
    bool addressSpaceLimited_ = false;
    std::thread watchdog_;
};

}  // namespace dw
