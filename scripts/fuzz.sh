#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them.
#   scripts/fuzz.sh TARGET SECONDS     e.g. scripts/fuzz.sh fuzz_flatxml 300
#   scripts/fuzz.sh --list
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDW_BUILD_FUZZ=ON -DDW_BUILD_TESTS=OFF -DDW_BUILD_GUI=OFF >/dev/null
if [ "${1:-}" = "--list" ]; then
  cmake --build "$BUILD" --target help | sed -n 's/^\(fuzz_[a-z0-9_]*\):.*/\1/p'
  exit 0
fi
TARGET=${1:?usage: scripts/fuzz.sh TARGET SECONDS}
SECONDS_TO_RUN=${2:-60}
cmake --build "$BUILD" --target "$TARGET" --parallel 2
WORK="fuzz-out/$TARGET"
mkdir -p "$WORK/corpus"
SEEDS="tests/fuzz/corpus/$TARGET"
ARGS=("$WORK/corpus")
[ -d "$SEEDS" ] && ARGS+=("$SEEDS")
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/lsan.supp
"$BUILD/tests/fuzz/$TARGET" -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=4096 \
  -max_len=1048576 -artifact_prefix="$WORK/" "${ARGS[@]}"
