#include "core/ProcessLimits.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define DW_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DW_ADDRESS_SANITIZER 1
#endif
#endif

namespace dw {

namespace {

// The line said when memory runs out, made before it does: the handlers
// below run where nothing may be allocated any more. The process has one
// such handler, so the line is the process's too.
char outOfMemoryLine[512];

[[noreturn]] void EndOutOfMemory() {
    const ssize_t written = ::write(2, outOfMemoryLine, std::strlen(outOfMemoryLine));
    (void)written;
    ::_exit(1);
}

// An exception nobody caught: running out of memory ends as above, anything
// else as it would have.
[[noreturn]] void EndUncaught() {
    try {
        if (const std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
        EndOutOfMemory();
    } catch (...) {
    }
    std::abort();
}

}  // namespace

ProcessLimits::ProcessLimits(const QString& command, std::chrono::milliseconds wallTime,
                             std::int64_t addressSpace) {
    const QByteArray memoryLine =
        QStringLiteral(
            "%1: stopped: not enough memory within the limit of %2 MB; nothing "
            "written\n")
            .arg(command)
            .arg(addressSpace / (1024 * 1024))
            .toLocal8Bit();
    std::snprintf(outOfMemoryLine, sizeof outOfMemoryLine, "%s", memoryLine.constData());
    std::set_new_handler(&EndOutOfMemory);
    std::set_terminate(&EndUncaught);
#ifndef DW_ADDRESS_SANITIZER
    // AddressSanitizer needs a huge address space for its shadow memory, so
    // builds with it leave the limit out.
    struct rlimit limit;
    if (::getrlimit(RLIMIT_AS, &limit) == 0) {
        const rlim_t wanted = static_cast<rlim_t>(addressSpace);
        if (limit.rlim_max == RLIM_INFINITY || wanted <= limit.rlim_max) {
            limit.rlim_cur = wanted;
            addressSpaceLimited_ = ::setrlimit(RLIMIT_AS, &limit) == 0;
        }
    }
#endif
    const QByteArray timeLine =
        QStringLiteral("%1: stopped: the time limit of %2 seconds was reached; nothing written\n")
            .arg(command)
            .arg(double(wallTime.count()) / 1000.0)
            .toLocal8Bit();
    watchdog_ = std::thread([this, wallTime, timeLine] {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, wallTime, [this] { return ended_ || writing_; })) return;
        const ssize_t written = ::write(2, timeLine.constData(), size_t(timeLine.size()));
        (void)written;
        ::_exit(1);
    });
}

bool ProcessLimits::limitsAddressSpace() {
#ifdef DW_ADDRESS_SANITIZER
    return false;
#else
    return true;
#endif
}

ProcessLimits::~ProcessLimits() {
    {
        std::lock_guard lock(mutex_);
        ended_ = true;
    }
    wake_.notify_all();
    watchdog_.join();
}

void ProcessLimits::writing() {
    {
        std::lock_guard lock(mutex_);
        writing_ = true;
    }
    wake_.notify_all();
}

}  // namespace dw
