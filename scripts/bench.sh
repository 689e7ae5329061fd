#!/usr/bin/env bash
# Builds the benchmarks in a Release build and runs every one of them, then
# prints each figure (real time per iteration) beside its target from
# bench/targets.tsv. Arguments are passed to every benchmark program, e.g.
#   bash scripts/bench.sh --benchmark_filter=Month
# The figures are for the machine at hand: a loaded machine misses targets
# that an idle one meets, so missed targets are marked OVER, not failed. A
# benchmark whose result check fails, or a program that fails, fails the run.
# Without arguments the run ends with bench/render-vs-pcal.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BENCH_BUILD_DIR:-build-rel}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDW_BUILD_BENCH=ON \
  -DDW_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --parallel "${BENCH_JOBS:-2}"
export QT_QPA_PLATFORM=offscreen

RESULTS="$BUILD/bench-results"
rm -rf "$RESULTS"
mkdir -p "$RESULTS"
status=0
for program in $(find "$BUILD/bench" -type f -executable -name '*bench*' | sort); do
  name=$(basename "$program")
  echo "bench: $name" >&2
  if ! "$program" --benchmark_out="$RESULTS/$name.json" --benchmark_out_format=json "$@" \
      >"$RESULTS/$name.txt" 2>&1; then
    echo "bench: $name failed; its output is in $RESULTS/$name.txt" >&2
    status=1
  fi
done

python3 - bench/targets.tsv "$RESULTS" <<'PY' || status=1
import json, os, re, sys

targets = []
with open(sys.argv[1], encoding="utf-8") as f:
    for line in f:
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        pattern, ms, what = line.split("\t")
        targets.append((re.compile(pattern), float(ms), what))

to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
rows, seen = [], set()
for file in sorted(os.listdir(sys.argv[2])):
    if not file.endswith(".json"):
        continue
    with open(os.path.join(sys.argv[2], file), encoding="utf-8") as f:
        try:
            report = json.load(f)
        except ValueError:
            continue
    for b in report.get("benchmarks", []):
        name = b["name"]
        if b.get("error_occurred"):
            # Each repetition reports the error again; one line is enough.
            if (file, name) not in seen:
                seen.add((file, name))
                message = " / ".join(b.get("error_message", "").split())
                rows.append((file[:-5], name, "error: " + message, "", ""))
            continue
        # With repetitions only the aggregates that have a target are shown.
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        ms = b["real_time"] * to_ms[b.get("time_unit", "ns")]
        target = next((t for t in targets if t[0].fullmatch(name)), None)
        figure = f"{ms:.3f} ms" if ms < 10 else f"{ms:.1f} ms"
        if target is None:
            rows.append((file[:-5], name, figure, "", ""))
        else:
            verdict = "ok" if ms <= target[1] else "OVER"
            rows.append((file[:-5], name, figure, f"< {target[1]:g} ms", verdict))

widths = [max(len(r[i]) for r in rows + [("program", "benchmark", "figure", "target", "")])
          for i in range(5)]
header = ("program", "benchmark", "figure", "target", "")
for r in [header] + rows:
    print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
# A benchmark whose result is wrong has no figure worth reading.
sys.exit(1 if any(r[2].startswith("error: ") for r in rows) else 0)
PY
# The whole run also sets a page run against pcal and Ghostscript.
if [ $# -eq 0 ]; then
  bash bench/render-vs-pcal.sh "$BUILD" || status=1
fi
exit $status
