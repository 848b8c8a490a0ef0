#!/usr/bin/env bash
# Installs what is missing, builds the suite with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test, then each fuzz target for a
# bounded time, a short soak of the panel, LINESCOPE and adslstat on the chaos
# line (the sanitizer build), the threaded tests under ThreadSanitizer, and
# each benchmark once as a smoke run (never timed).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
bash tools/run-fuzzers.sh build-asan "${ADSL_FUZZ_SECONDS:-30}"
# A fixed seed keeps the soak the same from run to run; tools/soak.sh with
# another seed or more minutes is the longer check.
bash tools/soak.sh "${ADSL_SOAK_MINUTES:-2}" --build build-asan --seed "${ADSL_SOAK_SEED:-1212}"
# The stop worker, the applet lock, the closing flag, the Setup page's worker
# and the simulated line's shared state, under ThreadSanitizer.
cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan
# The benchmarks run once, briefly, as smoke runs: optimised, only their targets.
cmake --preset release
cmake --build --preset release --target benchmarks
bash tools/run-benchmarks.sh build-release
