#!/usr/bin/env bash
# Runs every Google Benchmark target of a build once, briefly, as a smoke run:
# each must start, run each of its benchmarks to the end and report no error.
# The times are printed for reading, never compared with anything.
# usage: run-benchmarks.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
list="$build/benchmarks.txt"
[ -s "$list" ] || { echo "no benchmarks in $build" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
export ADSL_MACHINE_SETTINGS=$work/machine.reg ADSL_USER_SETTINGS=$work/user.reg
export RIREDUR_STATE_DIR=$work/line
# Data a benchmark writes once and keeps is kept with the build, so a second
# run skips writing it; anything else they leave goes with the scratch folder.
export HISTORY_BENCH_DATABASE=${HISTORY_BENCH_DATABASE:-$build/history-month.sqlite}
cd "$work"
passed=0
failed=0
while read -r name; do
    [ -n "$name" ] || continue
    echo "benchmark $name (one short repetition)"
    # --benchmark_min_time is a plain number of seconds in the packaged library.
    if "$build/bin/$name" --benchmark_min_time=0.01 --benchmark_repetitions=1 \
        --benchmark_out="$work/$name.json" --benchmark_out_format=json \
        >"$work/$name.log" 2>&1 &&
        python3 - "$work/$name.json" <<'PY'; then
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
errors = [r["name"] + ": " + r.get("error_message", "") for r in runs if r.get("error_occurred")]
for error in errors:
    print("  error in", error)
if not runs:
    print("  no benchmark ran")
sys.exit(1 if errors or not runs else 0)
PY
        passed=$((passed + 1))
        grep -E '^[A-Za-z_].*(ns|us|ms|s) ' "$work/$name.log" | sed 's/^/  /' || true
    else
        failed=$((failed + 1))
        tail -n 40 "$work/$name.log"
    fi
done <"$list"
echo "benchmarks: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
