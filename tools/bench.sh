#!/usr/bin/env bash
# Side-by-side timings of the suite's commands and what a user would compare
# them with, measured as a new user meets them: whole processes, release
# build, the median of several runs in one invocation, and the ratio.
#
#   linescope --render OUT.png FILE   gnuplot drawing the same 3 power and 2
#                                     load series (from linescope --table)
#                                     into a 1024x1200 PNG
#   linescope --report FILE           cat FILE
#   profilekit show FILE              cat FILE
#   profilekit upgrade FILE           cp FILE
#   adslstat --json                   riredur-sim status (the line read alone)
#   cold start to the first window    (no alternative: the target is 80 ms)
#   the panel left open on each page  CPU share of one core over 30 s (/proc)
#
# usage: tools/bench.sh [--runs N] [--panel-seconds S] [--no-panel] [--build DIR]
# Builds the release preset when DIR (default build-release) has no programs;
# installs gnuplot (gnuplot-nox) when missing. Needs xvfb and xdotool for the
# window rows.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
runs=15 panel_seconds=30 panel=1 build=$root/build-release
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --panel-seconds) panel_seconds=$2; shift 2 ;;
    --no-panel) panel=0; shift ;;
    --build) build=$2; shift 2 ;;
    *) sed -n 's/^# usage: //p' "$0" >&2; exit 2 ;;
    esac
done
bin=$build/bin
programs=(linescope liblinescope-windows.so liblinescope-picture.so profilekit adslstat riredur-sim libriredur.so control linkpanel.cpl)

missing=0
for p in "${programs[@]}"; do [ -e "$bin/$p" ] || missing=1; done
if [ "$missing" = 1 ]; then
    echo "building the release preset in $build ..." >&2
    if [ "$build" = "$root/build-release" ]; then
        [ -f "$build/build.ninja" ] || cmake --preset release -S "$root" >/dev/null
        cmake --build --preset release -j2 --target linescope profilekit adslstat riredur \
            riredur-sim control linkpanel >/dev/null
    else
        cmake --build "$build" -j2 --target linescope profilekit adslstat riredur \
            riredur-sim control linkpanel >/dev/null
    fi
fi
if ! command -v gnuplot >/dev/null; then
    echo "installing gnuplot ..." >&2
    sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq gnuplot-nox >/dev/null
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/run RIREDUR_STATE_DIR=$work/line
export ADSL_MACHINE_SETTINGS=$work/machine.reg ADSL_USER_SETTINGS=$work/user.reg
export ADSL_SYSTEM_DIR=$work/system RIREDUR_LIBRARY=$bin/libriredur.so
mkdir -p -m700 "$XDG_RUNTIME_DIR" && mkdir -p "$RIREDUR_STATE_DIR" "$ADSL_SYSTEM_DIR"
# A line in showtime, the same on every run.
printf '[modem]\nstate=9\ntimeConnected=36610000000\n' >"$work/up.ini"
cd "$work"

# median_ms CMD...: the median wall time of `runs` runs of CMD, in ms.
median_ms() {
    local times=() i start end
    "$@" >/dev/null 2>&1 || { echo "bench: $* failed" >&2; return 1; }
    for ((i = 0; i < runs; i++)); do
        start=${EPOCHREALTIME//[.,]/}
        "$@" >/dev/null 2>&1
        end=${EPOCHREALTIME//[.,]/}
        times+=($((end - start)))
    done
    printf '%s\n' "${times[@]}" | sort -n |
        awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.2f\n", m / 1000 }'
}

row() { # row WHAT OURS_MS ALTERNATIVE ALT_MS
    awk -v what="$1" -v ours="$2" -v alt="$3" -v altms="$4" 'BEGIN {
        printf "%-34s %9.2f ms  %-26s %9.2f ms  %6.2fx\n", what, ours, alt, altms, ours / altms }'
}

RIREDUR_SCENARIO=$work/up.ini "$bin/linescope" --acquire line.cht
"$bin/linescope" --table power line.cht | tail -n +3 >power.tsv
"$bin/linescope" --table load line.cht | tail -n +3 >load.tsv
cat >charts.gp <<'GP'
set terminal pngcairo size 1024,1200
set output 'gnuplot.png'
set multiplot layout 2,1
set title 'Carrier Load'
set xlabel 'Frequency (kHz)'
plot 'load.tsv' using 1:2 with lines title 'Upstream', '' using 1:3 with lines title 'Downstream'
set title 'Power'
plot 'power.tsv' using 1:2 with lines title 'Echo+Noise', \
     '' using 1:3 with lines title 'Receive Path', '' using 1:4 with lines title 'Signal/Noise'
unset multiplot
GP
cp "$root/resources/editor/sample/Sample-PPPoA.ins" profile.ins

echo "median of $runs runs each, wall time of the whole process"
printf '%-34s %12s  %-26s %12s  %7s\n' "ours" "" "alternative" "" "ratio"
row "linescope --render (1024x1200)" "$(median_ms "$bin/linescope" --render out.png line.cht)" \
    "gnuplot, same series" "$(median_ms gnuplot charts.gp)"
row "linescope --report" "$(median_ms "$bin/linescope" --report line.cht)" \
    "cat FILE" "$(median_ms cat line.cht)"
row "profilekit show" "$(median_ms "$bin/profilekit" show profile.ins)" \
    "cat FILE" "$(median_ms cat profile.ins)"
row "profilekit upgrade" "$(median_ms "$bin/profilekit" upgrade profile.ins)" \
    "cp FILE" "$(median_ms cp profile.ins copy.ins)"
export RIREDUR_SCENARIO=$work/up.ini
row "adslstat --json" "$(median_ms "$bin/adslstat" --json)" \
    "riredur-sim status" "$(median_ms "$bin/riredur-sim" status)"

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "(no Xvfb or xdotool: the window rows are left out)"
    exit 0
fi
n=180; while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
export DISPLAY=:$n QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done

# cold_ms CAPTION CMD...: from the start of CMD until a window whose caption
# begins with CAPTION is mapped (checked every few ms), the median over runs.
cold_ms() {
    local caption=$1 times=() i start end pid ended
    shift
    for ((i = 0; i < runs; i++)); do
        start=${EPOCHREALTIME//[.,]/} ended=0
        "$@" >/dev/null 2>&1 & pid=$!
        until xdotool search --onlyvisible --name "^$caption" >/dev/null 2>&1; do
            kill -0 "$pid" 2>/dev/null || { ended=1; break; }
        done
        end=${EPOCHREALTIME//[.,]/}
        kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
        if [ "$ended" = 1 ]; then
            echo "bench: run $((i + 1)) of $* ended before its window showed" >&2
        else
            times+=($((end - start)))
        fi
    done
    [ "${#times[@]}" -gt 0 ] || return 1
    printf '%s\n' "${times[@]}" | sort -n |
        awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.2f\n", m / 1000 }'
}
echo
echo "cold start to the first visible window (median of $runs, target under 80 ms;"
echo "includes the few ms of each xdotool look-up)"
printf '  %-32s %9.2f ms\n' "panel (control linkpanel.cpl)" \
    "$(cold_ms "ADSL modem information" "$bin/control" linkpanel.cpl)"
printf '  %-32s %9.2f ms\n' "linescope FILE" "$(cold_ms "ADSL Modem Line Operational Data" "$bin/linescope" line.cht)"

[ "$panel" = 1 ] || exit 0
echo
echo "the panel left open, CPU share of one core over $panel_seconds s (target under 0.2 %)"
unset RIREDUR_SCENARIO
for page in 0 1 2 3 4 5 6; do
    result=$("$root/tools/panel-cpu.sh" --page "$page" --seconds "$panel_seconds" \
        --build "$build" 2>&1) || true
    line=$(grep -m1 '^page' <<<"$result") || line="page $page: not measured: ${result##*$'\n'}"
    printf '  %s\n' "$line"
done
