#!/usr/bin/env bash
# Runs every fuzz target of a build for a bounded time on a copy of its seed corpus.
# usage: run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build=${1:?build folder}
seconds=${2:-30}
list="$build/fuzzers.txt"
[ -s "$list" ] || { echo "no fuzz targets in $build"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
while read -r name corpus; do
    [ -n "$name" ] || continue
    mkdir -p "$work/$name"
    if [ -n "$corpus" ] && [ -d "$corpus" ]; then
        cp -r "$corpus"/. "$work/$name/"
    fi
    echo "fuzzing $name for ${seconds}s"
    if ASAN_OPTIONS=detect_leaks=1 "$build/bin/$name" -max_total_time="$seconds" \
        -artifact_prefix="$work/" "$work/$name" >"$work/$name.log" 2>&1; then
        passed=$((passed + 1))
        tail -n 1 "$work/$name.log"
    else
        failed=$((failed + 1))
        tail -n 60 "$work/$name.log"
    fi
done <"$list"
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
