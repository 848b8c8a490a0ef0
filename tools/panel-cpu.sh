#!/usr/bin/env bash
# What the panel costs while it is left open on one page: starts
# `control linkpanel.cpl` in a private X server on the simulated line, selects
# the page, lets the line settle, and reports the CPU time the process used
# over the measured seconds (all its threads, from /proc/PID/task/*/schedstat)
# as a share of one core.
#
# usage: tools/panel-cpu.sh [--page N] [--seconds S] [--build DIR]
#   --page N     0 Status, 1 Line (default), 2 Errors, 3 Defects, ...
#   --seconds S  measured time, default 60
# Needs: xvfb, xdotool. Set RIREDUR_SCENARIO to pin the line instead.
set -euo pipefail
page=1 seconds=60 build="$(cd "$(dirname "$0")/.." && pwd)/build"
while [ $# -gt 0 ]; do
    case $1 in
    --page) page=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "usage: $0 [--page N] [--seconds S] [--build DIR]" >&2; exit 2 ;;
    esac
done
work=$(mktemp -d)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work} RIREDUR_STATE_DIR=$work/line
export ADSL_MACHINE_SETTINGS=$work/machine.reg ADSL_USER_SETTINGS=$work/user.reg
n=170; while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n+1)); done
Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
trap 'kill $apid $xpid 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=:$n QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
"$build/bin/control" linkpanel.cpl >/dev/null 2>&1 & apid=$!
window=""
for _ in $(seq 50); do
    window=$(xdotool search --name "ADSL modem information" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "the panel did not open" >&2; exit 1; }
for _ in $(seq "$page"); do xdotool key --window "$window" ctrl+Tab; sleep 0.3; done
sleep 10 # the simulated line trains into SHOWTIME_L0

# Each thread's own run time in nanoseconds (schedstat), summed over the
# threads alive at the end, less what each had at the start (0 for a thread
# started meanwhile): a thread that ended meanwhile takes its time along, but
# the figure can no longer go down. The process's own count in /proc/PID/stat
# keeps those threads but comes in 10 ms clock ticks, sampled, too coarse for
# a panel that runs a few milliseconds a second.
declare -A start_ns=()
thread_times() { # prints "TID NS" for each thread
    local t ns
    for t in /proc/$apid/task/*; do
        read -r ns _ <"$t/schedstat" 2>/dev/null && echo "${t##*/} $ns"
    done
}
while read -r tid ns; do start_ns[$tid]=$ns; done < <(thread_times)
cpu_ns() {
    local total=0 tid ns
    while read -r tid ns; do total=$((total + ns - ${start_ns[$tid]:-0})); done < <(thread_times)
    echo $total
}
c0=0; w0=$(date +%s%N)
sleep "$seconds"
c1=$(cpu_ns); w1=$(date +%s%N)
python3 -c "
cpu, wall = ($c1 - $c0) / 1e9, ($w1 - $w0) / 1e9
print(f'page {$page}: {cpu:.3f} s of CPU in {wall:.1f} s = {100 * cpu / wall:.3f} % of one core')"
"$build/bin/riredur-sim" status | head -1
