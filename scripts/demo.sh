#!/usr/bin/env bash
# Sets up the machine, builds Datewright and runs its main job on the bundled
# example calendar.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDW_BUILD_TESTS=OFF
cmake --build "$BUILD" --parallel 2
"$BUILD/cli/datewright-cli" render examples/monthly-wall.dw2 -o monthly-wall.png --date 2024-12-01
echo "demo: the December 2024 page of examples/monthly-wall.dw2 is in monthly-wall.png"
