#!/usr/bin/env bash
# Start to the first frame: the application's sign-in screen (in memory, 390x844, grabbed to
# PNG) beside the bare Qt Quick window of bare_window.cpp, started and grabbed the same way,
# in one run. Prints the median time from the launch to the written picture, the median time
# until the process has ended (with its teardown), the peak memory of each and their ratios,
# and (with valgrind) the instructions each start executes: a count that stays the same on a
# busy machine.
#   bench/start_ratio.sh [BUILD_DIR] [RUNS]     (default: build/bench, 7 runs)
set -euo pipefail
build=${1:-build/bench}
runs=${2:-7}
app="$build/src/ostrelo"
bare="$build/bench/bare_window"
for f in "$app" "$bare"; do
  [ -x "$f" ] || { echo "missing $f (cmake --preset bench && cmake --build --preset bench)" >&2; exit 2; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
measure() { # name, command... (its last argument: the picture it writes)
  local name=$1; shift
  local picture=${*: -1}
  rm -f "$picture"
  local launched
  launched=$(date +%s.%N)
  /usr/bin/time -f "%e %M" -a -o "$out/$name.txt" "$@" >/dev/null 2>>"$out/$name.err"
  # Launch to the picture on disk: the first frame, grabbed and written, without the teardown.
  awk -v a="$launched" -v b="$(stat -c %.9Y "$picture")" 'BEGIN {printf "%.4f\n", b - a}' \
    >>"$out/$name.frame"
}
# One warm-up each (page cache, font cache), then alternating runs.
measure warmup "$bare" --size 390x844 --screenshot "$out/bare.png"
measure warmup "$app" --in-memory --size 390x844 --screenshot "$out/app.png"
for _ in $(seq "$runs"); do
  measure bare "$bare" --size 390x844 --screenshot "$out/bare.png"
  measure app "$app" --in-memory --size 390x844 --screenshot "$out/app.png"
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
bare_s=$(median <"$out/bare.frame")
app_s=$(median <"$out/app.frame")
bare_end=$(awk '{print $1}' "$out/bare.txt" | median)
app_end=$(awk '{print $1}' "$out/app.txt" | median)
bare_kb=$(awk '{print $2}' "$out/bare.txt" | median)
app_kb=$(awk '{print $2}' "$out/app.txt" | median)
awk -v bs="$bare_s" -v as="$app_s" -v be="$bare_end" -v ae="$app_end" -v bk="$bare_kb" -v ak="$app_kb" -v n="$runs" 'BEGIN {
  printf "start to first frame on disk (median of %d): ostrelo %.3f s, bare window %.3f s, ratio %.2fx\n", n, as, bs, as / bs
  printf "start to process end (median): ostrelo %.3f s, bare window %.3f s, ratio %.2fx\n", ae, be, ae / be
  printf "peak memory (median): ostrelo %.1f MiB, bare window %.1f MiB, ratio %.2fx\n", ak / 1024, bk / 1024, ak / bk
}'
if command -v valgrind >/dev/null 2>&1; then
  count() { # name, command...: instructions of one run under callgrind
    local name=$1; shift
    valgrind --tool=callgrind --callgrind-out-file="$out/$name.cg" "$@" >/dev/null 2>&1
    awk '/^totals:/ {print $2}' "$out/$name.cg"
  }
  bare_ir=$(count bare "$bare" --size 390x844 --screenshot "$out/bare.png")
  app_ir=$(count app "$app" --in-memory --size 390x844 --screenshot "$out/app.png")
  awk -v b="$bare_ir" -v a="$app_ir" 'BEGIN {
    printf "instructions (callgrind): ostrelo %.0fM, bare window %.0fM, ratio %.2fx\n", a / 1e6, b / 1e6, a / b
  }'
fi
