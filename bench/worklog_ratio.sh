#!/usr/bin/env bash
# Signed-in start on the month's work log: the application started over a data file with the
# demo data only, beside the same start over a file with 10,000 more entries and 5,000 photos
# (written by bench_local_store --write-data), as the foreman, on /plan, 1440x900, until its
# first frame is grabbed to PNG; alternating runs in one go. Prints the median wall time and
# peak memory of each and their ratios (targets: time within 1.3x, memory within 1.5x).
#   bench/worklog_ratio.sh [BUILD_DIR] [RUNS]     (default: build/bench, 5 runs)
set -euo pipefail
build=${1:-build/bench}
runs=${2:-5}
app="$build/src/ostrelo"
writer="$build/bench/bench_local_store"
for f in "$app" "$writer"; do
  [ -x "$f" ] || { echo "missing $f (cmake --preset bench && cmake --build --preset bench)" >&2; exit 2; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
"$writer" --write-data "$out/data" >/dev/null
measure() { # name, data file
  /usr/bin/time -f "%e %M" -a -o "$out/$1.txt" "$app" --data "$2" --demo-user foreman --route /plan \
    --size 1440x900 --screenshot "$out/$1.png" >/dev/null 2>>"$out/$1.err"
}
measure warmup "$out/data/demo.db"
measure warmup "$out/data/big.db"
for _ in $(seq "$runs"); do
  measure demo "$out/data/demo.db"
  measure big "$out/data/big.db"
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
demo_s=$(awk '{print $1}' "$out/demo.txt" | median)
big_s=$(awk '{print $1}' "$out/big.txt" | median)
demo_kb=$(awk '{print $2}' "$out/demo.txt" | median)
big_kb=$(awk '{print $2}' "$out/big.txt" | median)
awk -v ds="$demo_s" -v bs="$big_s" -v dk="$demo_kb" -v bk="$big_kb" -v n="$runs" 'BEGIN {
  printf "signed-in start on the work log (median of %d): 10,000 entries %.3f s, demo only %.3f s, ratio %.2fx\n", n, bs, ds, bs / ds
  printf "peak memory (median): 10,000 entries and 5,000 photos %.1f MiB, demo only %.1f MiB, ratio %.2fx\n", bk / 1024, dk / 1024, bk / dk
}'
