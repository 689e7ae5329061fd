#!/usr/bin/env bash
# Sets up the machine, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs all tests through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A CUPS queue that prints into PDF files, for the printing tests. Without it
# they skip on a developer's machine; on a CI run (CI=true) a failed set-up
# fails the run, and so would the printing tests.
if ! bash scripts/cups-setup.sh; then
  if [ "${CI:-}" = "true" ]; then
    echo "test: the CUPS set-up failed; a CI run needs the queue for the printing tests" >&2
    exit 1
  fi
  echo "test: no CUPS queue here; the printing tests will skip"
fi
# Every tracked C++ file formatted as .clang-format says.
bash scripts/check-format.sh
# Everything (tests, benchmarks, the desktop program) with warnings as errors.
BUILD=${BUILD_DIR:-build-test}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDW_SANITIZE=ON -DDW_BUILD_TESTS=ON -DDW_BUILD_BENCH=ON \
  -DDW_WERROR=ON
cmake --build "$BUILD" --parallel 2
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each test has its own time limit; --timeout is the one for a test that
# was added without.
ctest --test-dir "$BUILD" --output-on-failure --parallel 2 --timeout 300
