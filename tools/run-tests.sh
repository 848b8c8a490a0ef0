#!/usr/bin/env bash
# Installs what is missing, builds the suite with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test, then each fuzz target for a
# bounded time, then each benchmark once as a smoke run (never timed).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
bash tools/run-fuzzers.sh build-asan "${ADSL_FUZZ_SECONDS:-30}"
# The benchmarks run once, briefly, as smoke runs: optimised, only their targets.
cmake --preset release
cmake --build --preset release --target benchmarks
bash tools/run-benchmarks.sh build-release
