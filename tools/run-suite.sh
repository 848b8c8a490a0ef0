#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts it on the simulated modem.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset dev
cmake --build --preset dev

bin=build/bin
export RIREDUR_STATE_DIR="${RIREDUR_STATE_DIR:-${XDG_RUNTIME_DIR:-/tmp}/riredur-sim}"
"$bin/riredur-sim" start
"$bin/riredur-sim" status

if [ -x "$bin/control" ] && [ -f "$bin/linkpanel.cpl" ]; then
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        echo "No display: starting the panel under a virtual X server."
        exec xvfb-run -a "$bin/control" linkpanel.cpl
    fi
    exec "$bin/control" linkpanel.cpl
fi
