#!/usr/bin/env bash
# Soak on the chaos line: the panel (cycling its pages, the line stopped and
# started now and then), LINESCOPE (New, Copy, Close in its window, now and
# then Save and Open through the file dialogs; --acquire, --report,
# --table and --render from the command line) and `adslstat --watch` run for
# MINUTES on a line that fails, answers garbage and stalls (riredur-sim chaos),
# each GUI program in a private X server. Every 10 s the resident memory of
# the panel, LINESCOPE and adslstat is sampled. At the end the shutdown
# broadcast must close the panel and LINESCOPE within CLOSE_BOUND seconds
# (the stop worker's longest wait on a chaos line, 10 s, with room).
#
# Fails on: a program that ended early or by a signal, a sanitizer report in
# any program's output, memory that grew by more than 5 % from the end of the
# first minute (the smallest of the last three samples is compared, so one
# sample taken mid-refresh does not decide), or a window that did not close.
#
# usage: tools/soak.sh MINUTES [--build DIR] [--seed SEED] [--rate RATE] [--keep]
# Needs: xvfb, xdotool, dbus-daemon. Prints the samples and a summary; the
# programs' logs stay in the work folder with --keep.
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
minutes="" build="$here/build" seed="" rate=0.1 keep=0
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --rate) rate=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    -h | --help) sed -n '2,20p' "$0"; exit 0 ;;
    -*) echo "usage: $0 MINUTES [--build DIR] [--seed SEED] [--rate RATE] [--keep]" >&2; exit 2 ;;
    *) minutes=$1; shift ;;
    esac
done
case $minutes in
'' | *[!0-9]*) echo "usage: $0 MINUTES [--build DIR] [--seed SEED] [--rate RATE] [--keep]" >&2; exit 2 ;;
esac
[ "$minutes" -ge 2 ] || { echo "soak: at least 2 minutes (the first one is the baseline)" >&2; exit 2; }
seed=${seed:-$(( $(date +%s) % 100000 ))}
bin=$build/bin
for program in control linescope adslstat riredur-sim; do
    [ -x "$bin/$program" ] || { echo "soak: $bin/$program is missing; build it first" >&2; exit 2; }
done
readonly CLOSE_BOUND=15 SAMPLE_SECONDS=10

work=$(mktemp -d /tmp/soak.XXXXXX)
export XDG_RUNTIME_DIR=$work/runtime RIREDUR_STATE_DIR=$work/line
export ADSL_MACHINE_SETTINGS=$work/machine.reg ADSL_USER_SETTINGS=$work/user.reg
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p -m700 "$XDG_RUNTIME_DIR" && mkdir -p "$HOME" "$work/files"
# Sanitizer builds: reports go to the logs and are looked for there. What
# AddressSanitizer keeps for itself must not look like growth: a small
# quarantine fills within the first minute, before the baseline is taken, and
# no allocation stacks are kept, because their store grows with every new call
# path a random line takes (a report still shows where the fault happened;
# replay the seed with a larger malloc_context_size for where the memory came
# from).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:quarantine_size_mb=2:malloc_context_size=0
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$here/tools/lsan.supp:print_suppressions=0
export TSAN_OPTIONS=suppressions=$here/tools/tsan.supp
unset RIREDUR_SCENARIO RIREDUR_CHAOS RIREDUR_TRACE

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    if [ "$keep" = 1 ]; then echo "soak: logs kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# A session bus of our own carries the shutdown broadcast.
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
    { read -r address; read -r pid; echo "DBUS_SESSION_BUS_ADDRESS='$address' DBUS_SESSION_BUS_PID=$pid"; })"
export DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID

start_x() { # start_x VAR: a private X server, its display number in VAR
    # Xvfb picks a free display itself and writes its number once it takes
    # connections, so a busy machine or another server starting cannot race it.
    local number_file
    number_file=$(mktemp "$work/xdisplay.XXXXXX")
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do [ -s "$number_file" ] && break; sleep 0.1; done
    [ -s "$number_file" ] || { echo "soak: FAIL no X server started" >&2; exit 1; }
    printf -v "$1" ':%s' "$(tr -d '\n' <"$number_file")"
}
find_window() { # find_window DISPLAY TITLE
    local window=""
    for _ in $(seq 100); do
        window=$(DISPLAY=$1 xdotool search --name "$2" 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.2
    done
    echo "$window"
}

"$bin/riredur-sim" reset
"$bin/riredur-sim" start >/dev/null # snapshots can be taken from the first rounds on
"$bin/riredur-sim" chaos "$seed,$rate" || exit 1
echo "soak: $minutes min on the chaos line, seed $seed, rate $rate, programs from $bin"

start_x panel_display
start_x scope_display
DISPLAY=$panel_display QT_QPA_PLATFORM=xcb "$bin/control" linkpanel.cpl >"$work/panel.log" 2>&1 &
panel=$!; pids+=($panel)
DISPLAY=$scope_display QT_QPA_PLATFORM=xcb "$bin/linescope" >"$work/linescope.log" 2>&1 &
scope=$!; pids+=($scope)
"$bin/adslstat" --watch >/dev/null 2>"$work/adslstat.log" &
watch=$!; pids+=($watch)

panel_window=$(find_window "$panel_display" "ADSL modem information")
scope_window=$(find_window "$scope_display" "ADSL Modem Line Operational Data")
[ -n "$panel_window" ] || { echo "soak: FAIL the panel did not open" >&2; cat "$work/panel.log" >&2; exit 1; }
[ -n "$scope_window" ] || { echo "soak: FAIL LINESCOPE did not open" >&2; cat "$work/linescope.log" >&2; exit 1; }

# The panel: the next page every 3 s; every minute or so the line is stopped
# (the chaos line may make that take 10 s) and started again.
drive_panel() {
    local round=0
    while kill -0 "$panel" 2>/dev/null; do
        DISPLAY=$panel_display xdotool key --window "$panel_window" ctrl+Tab 2>/dev/null
        round=$((round + 1))
        if [ $((round % 20)) = 0 ]; then
            "$bin/riredur-sim" stop >/dev/null 2>&1
            "$bin/riredur-sim" start >/dev/null 2>&1
        fi
        sleep 3
    done
}
# LINESCOPE's window: first a saved snapshot is opened, so the file dialog's
# one-time set-up (file system model, icons, file types: megabytes) falls into
# the first minute whatever the line does. Then New, Copy, Close every round;
# every tenth round also Save as a new file, Close, Open it again, Copy, Close
# (when the line gave a snapshot to save). The file
# dialogs are kept rare because Qt's own QFileDialog keeps about 20 kB per
# dialog shown (a bare Qt program opening one in a loop grows the same), which
# would otherwise pass for a leak of the program. Escape dismisses what a
# failed snapshot shows; a key that a message box or dialog swallowed is
# harmless.
drive_scope() {
    local round=0
    press() { # the main window takes the keys again (there is no window manager)
        DISPLAY=$scope_display xdotool windowfocus "$scope_window" key "$@" 2>/dev/null
        sleep 0.7
    }
    close_document() { # the toolbar's Close button (a click: without a window
        # manager the private X server gives Alt no menu and Ctrl+F4 no window)
        DISPLAY=$scope_display xdotool mousemove --window "$scope_window" 100 33 click 1 2>/dev/null
        sleep 0.7
    }
    dialog() { # the focused file dialog: a path and Return
        DISPLAY=$scope_display xdotool type --delay 5 "$1" 2>/dev/null
        DISPLAY=$scope_display xdotool key Return 2>/dev/null
        sleep 1
    }
    press ctrl+o; dialog "$work/files/seed.cht"
    if [ -n "$(DISPLAY=$scope_display xdotool search --name 'seed.cht' 2>/dev/null)" ]; then
        echo opened >"$work/seed-opened"
    fi
    press ctrl+c
    close_document
    while kill -0 "$scope" 2>/dev/null; do
        round=$((round + 1))
        local file=$work/files/window-$((round % 3)).cht
        rm -f "$file"
        press ctrl+n; sleep 3
        DISPLAY=$scope_display xdotool key Escape 2>/dev/null
        press ctrl+c
        if [ $((round % 10)) != 1 ]; then
            close_document
            continue
        fi
        press ctrl+s; dialog "$file"
        DISPLAY=$scope_display xdotool key Escape 2>/dev/null
        close_document
        if [ -e "$file" ]; then
            echo "$round" >>"$work/window-saves"
            press ctrl+o; dialog "$file"
            DISPLAY=$scope_display xdotool key Escape 2>/dev/null
            press ctrl+c
            close_document
        fi
    done
}
# LINESCOPE's command line: a snapshot saved, read back, copied, rendered.
drive_commands() {
    local round=0 status
    while kill -0 "$scope" 2>/dev/null; do
        round=$((round + 1))
        local file=$work/files/command.cht log=$work/commands.log
        for run in "--acquire $file" "--report $file" "--table load $file" \
            "--render $work/files/command.png $file" "--render $work/files/command.pdf $file"; do
            # shellcheck disable=SC2086
            QT_QPA_PLATFORM=offscreen timeout 120 "$bin/linescope" $run >/dev/null 2>>"$log"
            status=$?
            if [ "$status" -ge 124 ]; then
                echo "linescope $run ended with status $status" >>"$work/crashes"
            fi
        done
        sleep 2
    done
}
cp "$here/viewer/model/tests/fuzz_corpus/valid-3488.cht" "$work/files/seed.cht"
drive_panel & pids+=($!)
drive_scope & pids+=($!)
drive_commands & pids+=($!)

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }
declare -A baseline=() last1=() last2=() last3=()
names=(panel linescope adslstat)
declare -A pidof=([panel]=$panel [linescope]=$scope [adslstat]=$watch)
failed=0
samples=$((minutes * 60 / SAMPLE_SECONDS))
printf '%6s %12s %12s %12s  (kB resident)\n' seconds panel linescope adslstat
for sample in $(seq "$samples"); do
    sleep "$SAMPLE_SECONDS"
    line=""
    for name in "${names[@]}"; do
        pid=${pidof[$name]}
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "soak: FAIL $name ended during the run" >&2
            failed=1
            break 2
        fi
        kb=$(rss "$pid")
        line+=$(printf ' %12s' "$kb")
        last3[$name]=${last2[$name]:-$kb}; last2[$name]=${last1[$name]:-$kb}; last1[$name]=$kb
        [ $((sample * SAMPLE_SECONDS)) = 60 ] && baseline[$name]=$kb
    done
    printf '%6s%s\n' $((sample * SAMPLE_SECONDS)) "$line"
done

if [ "$failed" = 0 ]; then
    for name in "${names[@]}"; do
        base=${baseline[$name]}
        low=${last1[$name]}
        [ "${last2[$name]}" -lt "$low" ] && low=${last2[$name]}
        [ "${last3[$name]}" -lt "$low" ] && low=${last3[$name]}
        growth=$(awk -v b="$base" -v l="$low" 'BEGIN { printf "%.1f", 100 * (l - b) / b }')
        echo "soak: $name ${base} kB after the first minute, ${low} kB at the end ($growth %)"
        if awk -v b="$base" -v l="$low" 'BEGIN { exit !(l > 1.05 * b) }'; then
            echo "soak: FAIL $name's memory grew by more than 5 %" >&2
            failed=1
        fi
    done
fi

# The shutdown broadcast closes both windows; adslstat ends on SIGINT.
"$bin/riredur-sim" broadcast 3 0x46484C50 || failed=1
sent=$(date +%s%N)
for name in panel linescope; do
    pid=${pidof[$name]}
    for _ in $(seq $((CLOSE_BOUND * 10))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "soak: FAIL $name did not close within ${CLOSE_BOUND} s of the shutdown broadcast" >&2
        failed=1
    else
        wait "$pid"; status=$?
        echo "soak: $name closed $(( ($(date +%s%N) - sent) / 1000000 )) ms after the broadcast (exit $status)"
        [ "$status" -ge 128 ] && { echo "soak: FAIL $name ended by signal $((status - 128))" >&2; failed=1; }
    fi
done
kill -INT "$watch" 2>/dev/null; wait "$watch"; status=$?
[ "$status" -ge 128 ] && [ "$status" != 130 ] && { echo "soak: FAIL adslstat ended with $status" >&2; failed=1; }

if [ -s "$work/crashes" ]; then
    echo "soak: FAIL a command crashed or hung:" >&2; cat "$work/crashes" >&2; failed=1
fi
pattern='ERROR: AddressSanitizer|ERROR: LeakSanitizer|WARNING: ThreadSanitizer|runtime error:'
for log in "$work"/*.log; do
    if grep -Eq "$pattern" "$log"; then
        echo "soak: FAIL sanitizer report in $(basename "$log"):" >&2
        grep -E -A20 "$pattern" "$log" | head -60 >&2
        failed=1
    fi
done
[ -e "$work/seed-opened" ] || echo "soak: LINESCOPE's window did not open the first snapshot"
echo "soak: LINESCOPE's window saved and reopened a snapshot in $(cat "$work/window-saves" 2>/dev/null | wc -l) rounds"
if [ "$failed" = 0 ]; then echo "soak: PASS (seed $seed)"; else echo "soak: FAILED (seed $seed; replay with --seed $seed)" >&2; fi
exit "$failed"
