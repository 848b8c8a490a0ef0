#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts it on the simulated modem:
# the line starts training and the control panel opens on it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset dev
cmake --build --preset dev

bin=build/bin
# The shutdown broadcast travels on the D-Bus session bus; without one (a bare
# terminal, a container) start a bus for the suite and say how to reach it.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-launch >/dev/null; then
    eval "$(dbus-launch --sh-syntax)"
    echo "Session bus for the suite: export DBUS_SESSION_BUS_ADDRESS='$DBUS_SESSION_BUS_ADDRESS'"
fi

"$bin/riredur-sim" start
"$bin/riredur-sim" status

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting the panel under a virtual X server."
    exec xvfb-run -a "$bin/control" linkpanel.cpl
fi
exec "$bin/control" linkpanel.cpl
