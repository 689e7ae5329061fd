#!/usr/bin/env bash
# Twelve A4 pages at 300 dpi as PNG: `datewright-cli render` of
# examples/monthly-wall.dw2 against pcal's twelve months piped into
# Ghostscript's png16m device, on the same machine in the same run. The two
# alternate RUNS times (default 7); the medians and their ratio are printed
# beside the target (render at most 0.2 of pcal + Ghostscript).
#   bash bench/render-vs-pcal.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-${BENCH_BUILD_DIR:-build-rel}}
CLI="$BUILD/cli/datewright-cli"
RUNS=${RUNS:-7}
if ! command -v pcal >/dev/null || ! command -v gs >/dev/null; then
  echo "render-vs-pcal: pcal or gs is not installed; nothing compared" >&2
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/dw" "$work/gs"
millis() {  # the wall-clock milliseconds of a command, its output dropped
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "render-vs-pcal: '$*' failed" >&2; exit 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
render() {
  "$CLI" render examples/monthly-wall.dw2 -o "$work/dw/page-%02d.png" --pages 12 \
    --size 2480x3508 --date 2027-01-01 --no-settings
}
pcal_gs() {
  pcal 1 2027 12 | gs -q -sDEVICE=png16m -r300 -o "$work/gs/page-%02d.png" -
}
ours=() theirs=()
for _ in $(seq "$RUNS"); do
  ours+=("$(millis render)")
  theirs+=("$(millis pcal_gs)")
done
[ "$(ls "$work/dw" | wc -l)" = 12 ] || { echo "render-vs-pcal: render did not write 12 pages" >&2; exit 1; }
python3 - "${ours[*]}" "${theirs[*]}" <<'PY'
import statistics, sys
ours = [float(x) for x in sys.argv[1].split()]
theirs = [float(x) for x in sys.argv[2].split()]
a, b = statistics.median(ours), statistics.median(theirs)
ratio = a / b
print(f"render 12 A4 pages as PNG: {a:.0f} ms; pcal | gs png16m: {b:.0f} ms "
      f"(medians of {len(ours)}); ratio {ratio:.2f}, target <= 0.2: "
      + ("ok" if ratio <= 0.2 else "OVER"))
PY
