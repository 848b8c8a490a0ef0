#!/usr/bin/env bash
# Runs every fuzz target of a build for a long time, one after the other, each
# on a copy of its seed corpus grown by earlier runs, and reports per target
# the executions, the coverage reached and what was found.
#
# usage: fuzz-long.sh HOURS [BUILD_DIR]
#   HOURS      the whole run's length, shared equally between the targets
#              (a decimal number: 0.1 is six minutes)
#   BUILD_DIR  a build with the fuzz targets (default build-asan; the asan
#              preset builds them)
# Environment:
#   FUZZ_WORK  where corpora and findings are kept across runs
#              (default .fuzz-long in the source tree)
#   FUZZ_JOBS  parallel fuzzing jobs per target (default 1)
# Exit status: 0 when no target found anything, 1 when one did, 2 on a usage
# error.
set -euo pipefail
cd "$(dirname "$0")/.."

hours=${1:-}
build=${2:-build-asan}
if ! [[ "$hours" =~ ^[0-9]+([.][0-9]+)?$ ]] || [ "$(awk -v h="$hours" 'BEGIN{print (h>0)}')" != 1 ]; then
    echo "usage: fuzz-long.sh HOURS [BUILD_DIR]" >&2
    exit 2
fi
list="$build/fuzzers.txt"
if [ ! -s "$list" ]; then
    echo "fuzz-long: no fuzz targets in $build (build it with the asan preset)" >&2
    exit 2
fi
work=${FUZZ_WORK:-.fuzz-long}
jobs=${FUZZ_JOBS:-1}
mkdir -p "$work"

targets=$(grep -c . "$list")
seconds=$(awk -v h="$hours" -v n="$targets" 'BEGIN{s=int(h*3600/n); print (s<1?1:s)}')
echo "fuzz-long: $targets targets, ${seconds}s each, $jobs job(s)"

summary="$work/summary.txt"
printf '%-28s %12s %8s %8s %8s  %s\n' target executions cov ft corpus findings >"$summary"
found=0
while read -r name corpus; do
    [ -n "$name" ] || continue
    binary="$build/bin/$name"
    if [ ! -x "$binary" ]; then
        echo "fuzz-long: $binary is not built" >&2
        found=1
        continue
    fi
    grown="$work/$name/corpus"
    findings="$work/$name/findings"
    mkdir -p "$grown" "$findings"
    if [ -n "$corpus" ] && [ -d "$corpus" ]; then
        cp -rn "$corpus"/. "$grown/"
    fi
    log="$work/$name/run.log"
    echo "fuzz-long: $name for ${seconds}s"
    status=0
    # -fork keeps fuzzing past a finding, so a long run reports all of them.
    ASAN_OPTIONS=detect_leaks=1 "$binary" -max_total_time="$seconds" -print_final_stats=1 \
        -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
        -artifact_prefix="$findings/" "$grown" >"$log" 2>&1 || status=$?

    # The fork mode's last status line carries the totals: "#N: cov: C ft: F corp: K ...".
    last=$(grep -E '^#[0-9]+:? .*cov: ' "$log" | tail -n 1 || true)
    executions=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$last")
    cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
    ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")
    units=$(find "$grown" -type f | wc -l)
    crashes=$(find "$findings" -type f | wc -l)
    printf '%-28s %12s %8s %8s %8s  %s\n' "$name" "${executions:-?}" "${cov:-?}" "${ft:-?}" \
        "$units" "$crashes" | tee -a "$summary"
    if [ "$crashes" -gt 0 ] || [ "$status" -ne 0 ] || [ -z "$executions" ]; then
        found=1
        ls "$findings" | sed 's/^/    /'
        grep -E 'ERROR: |SUMMARY: |==[0-9]+==' "$log" | sort -u | head -n 20 | sed 's/^/    /'
    fi
done <"$list"
echo
cat "$summary"
exit "$found"
