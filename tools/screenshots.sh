#!/usr/bin/env bash
# Takes the README's screenshots from the simulated line: the panel, LINESCOPE,
# PROFILEKIT and the tray icon, each in a private virtual X server.
#
#   bash tools/screenshots.sh [BIN_DIR] [OUT_DIR]   (defaults: build/bin, docs/screenshots)
#
# Needs xvfb, xdotool and ImageMagick (import). The programs run on a line of
# their own (a private RIREDUR_STATE_DIR) that trains to showtime first.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build/bin}")
out=$(realpath -m "${2:-docs/screenshots}")
mkdir -p "$out"

if [ -z "${SCREENSHOTS_IN_XVFB:-}" ]; then
    export SCREENSHOTS_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x900x24" bash "$0" "$bin" "$out"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$work/runtime" RIREDUR_STATE_DIR="$work/line"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export ADSL_MACHINE_SETTINGS="$work/machine.reg" ADSL_USER_SETTINGS="$work/user.reg"
mkdir -p -m700 "$XDG_RUNTIME_DIR"
mkdir -p "$work/profiles"
cp resources/editor/sample/Sample-PPPoA.ins "$work/profiles/"
cat > "$ADSL_MACHINE_SETTINGS" <<REG
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\\SOFTWARE\\{3F6C1D20-7A45-4B9E-8C12-5D0E9A7B2C64}]
"InsSourcePath"="$work/profiles/"
REG

# The line trains through the activation states; the pictures show it in showtime.
"$bin/riredur-sim" start
for _ in $(seq 120); do
    "$bin/riredur-sim" status | grep -q '^state: SHOWTIME_L0' && break
    sleep 0.5
done

# capture NAME WINDOW_TITLE_PATTERN PROGRAM ARGS...: starts the program, waits
# for its window, lets it poll a few times and saves the window.
capture() {
    local name=$1 pattern=$2 window pid
    shift 2
    "$@" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "$pattern" | head -n 1)
    sleep 3
    import -window "$window" "$out/$name.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$out/$name.png"
}

capture panel '^ADSL' "$bin/control" linkpanel.cpl
capture linescope '^ADSL Modem Line Operational Data' "$bin/linescope"
capture profilekit '^ADSL Profile Editor' "$bin/profilekit"
QT_QPA_PLATFORM=offscreen "$bin/riredur-tray" --render "$out/tray.png" >/dev/null
echo "$out/tray.png"
