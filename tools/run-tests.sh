#!/usr/bin/env bash
# Installs what is missing, builds the suite with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test, then a short soak on the chaos
# line, the threaded tests under ThreadSanitizer, and each fuzz target for a
# bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
bash tools/soak.sh "${ADSL_SOAK_MINUTES:-2}" --build build-asan
cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan
bash tools/run-fuzzers.sh build-asan "${ADSL_FUZZ_SECONDS:-30}"
