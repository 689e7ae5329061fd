// The limits an unattended command sets itself, each reached in a child
// process of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "core/ProcessLimits.h"

using namespace dw;
using namespace std::chrono_literals;

namespace {

// One gigabyte, which the memory message reports as 1024 MB.
constexpr std::int64_t kGigabyte = std::int64_t{1} << 30;

class ProcessLimitsDeathTest : public ::testing::Test {
  protected:
    // The threadsafe style starts each death-test child by running the test binary anew, instead
    // of only forking the current process.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

}  // namespace

TEST_F(ProcessLimitsDeathTest, TheTimeLimitEndsTheProcessWithStatusOne) {
    // A 300 ms limit must end a 20 s sleep with status 1 and this message. Calling writing() first
    // keeps the limit from firing during the following 600 ms.
    EXPECT_EXIT(
        {
            ProcessLimits limits(QStringLiteral("thumbnail"), 300ms, kGigabyte);
            std::this_thread::sleep_for(20s);
            std::exit(0);
        },
        testing::ExitedWithCode(1),
        "thumbnail: stopped: the time limit of 0.3 seconds was reached; nothing written");
    // Writing the output holds the limit off; ending in time leaves it.
    EXPECT_EXIT(
        {
            ProcessLimits limits(QStringLiteral("thumbnail"), 300ms, kGigabyte);
            limits.writing();
            std::this_thread::sleep_for(600ms);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // Limits destroyed before the sleep no longer act, so the child exits 0.
    EXPECT_EXIT(
        {
            { ProcessLimits limits(QStringLiteral("thumbnail"), 300ms, kGigabyte); }
            std::this_thread::sleep_for(600ms);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(ProcessLimitsDeathTest, RunningOutOfMemoryEndsWithStatusOne) {
    // Without an address-space limit, the allocation loop below would never be stopped, so the
    // test is skipped.
    if (!ProcessLimits::limitsAddressSpace())
        GTEST_SKIP() << "AddressSanitizer builds leave the address space unlimited";
    // Exit 3 marks a child in which the limit was not applied. Otherwise 64 MiB blocks are
    // allocated until the 1 GB cap stops them, and that must end with status 1 and this message.
    EXPECT_EXIT(
        {
            ProcessLimits limits(QStringLiteral("thumbnail"), 20s, kGigabyte);
            if (!limits.addressSpaceLimited()) std::exit(3);
            std::vector<std::unique_ptr<char[]>> blocks;
            for (;;) blocks.push_back(std::make_unique<char[]>(64 << 20));
        },
        testing::ExitedWithCode(1),
        "thumbnail: stopped: not enough memory within the limit of 1024 MB; nothing written");
}
