#!/usr/bin/env bash
# Sets up the machine, builds Datewright and starts the desktop program with
# the Welcome calendar. Without a display it renders the example wall
# calendar to a PNG instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDW_BUILD_TESTS=OFF
cmake --build "$BUILD" --parallel 2
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "demo: starting the desktop program ($BUILD/app/datewright)"
  exec "$BUILD/app/datewright" "$@"
fi
"$BUILD/cli/datewright-cli" render examples/monthly-wall.dw2 -o monthly-wall.png --date 2024-12-01
echo "demo: no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so instead of starting"
echo "demo: the desktop program the December 2024 page of examples/monthly-wall.dw2 went to monthly-wall.png"
