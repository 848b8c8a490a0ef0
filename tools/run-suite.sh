#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts it on the simulated modem:
# the line starts training and the control panel opens on it. Without a display
# the terminal shows the live line (adslstat --watch) until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset dev
cmake --build --preset dev

bin="$PWD/build/bin"
# The shutdown broadcast travels on the D-Bus session bus; without one (a bare
# terminal, a container) start a bus for the suite and say how to reach it.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-launch >/dev/null; then
    eval "$(dbus-launch --sh-syntax)"
    echo "Session bus for the suite: export DBUS_SESSION_BUS_ADDRESS='$DBUS_SESSION_BUS_ADDRESS'"
fi

"$bin/riredur-sim" start
"$bin/riredur-sim" status

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    # Nobody could see a window: show the live line here instead.
    cat <<EOF

No display: the windows cannot open here. The live line follows (Ctrl-C ends it).
From a desktop session, open the windows with:
  $bin/control linkpanel.cpl     the modem panel
  $bin/linescope                 a snapshot of the line's carriers
  $bin/profilekit                the connection profiles

EOF
    exec "$bin/adslstat" --watch
fi
exec "$bin/control" linkpanel.cpl
