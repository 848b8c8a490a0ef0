#!/usr/bin/env bash
# linescope's headless commands against the simulated modem library pinned by
# scenario files: what is written, what is printed, and the library calls made.
# usage: linescope_cli_test.sh LINESCOPE RIREDUR_LIBRARY
set -euo pipefail
linescope=${1:?linescope}
export RIREDUR_LIBRARY=${2:?libriredur.so}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export RIREDUR_STATE_DIR="$work/state"
mkdir -p "$RIREDUR_STATE_DIR"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# acquire NAME EXPECTED_RC: runs --acquire with scenario NAME.ini and trace NAME.trace
acquire() {
    local name=$1 expected=$2 rc=0
    RIREDUR_SCENARIO="$work/$name.ini" RIREDUR_TRACE="$work/$name.trace" \
        "$linescope" --acquire "$work/$name.cht" 2>"$work/$name.err" || rc=$?
    [ "$rc" -eq "$expected" ] || fail "$name: exit $rc, expected $expected"
}

expect_trace() {
    local name=$1
    shift
    printf '%s\n' "$@" >"$work/$name.expected"
    diff -u "$work/$name.expected" "$work/$name.trace" || fail "$name: call trace"
}

full_trace=(OpenAdsl "MswGetState -> 9" "GetManufInfo -> 0" "MswGetData 10 -> 0"
    "MswGetIconInfo -> 0" "MswGetData 3 -> 0" "MswGetData 6 -> 0" "MswGetData 7 -> 0"
    "MswGetData 8 -> 0" "MswGetData 9 -> 0" "MswGetData 4 -> 0" "MswGetData 5 -> 0"
    "MswGetData 0 -> 0" "MswGetData 12 -> 0" CloseAdsl)

# A line in showtime: a 3488-byte file with the new header, every call once.
printf '[modem]\nstate=9\ntimeConnected=36610000000\n' >"$work/up.ini"
acquire up 0
[ "$(stat -c %s "$work/up.cht")" -eq 3488 ] || fail "up: file size"
[ "$(head -c 8 "$work/up.cht" | od -An -tx1 | tr -d ' \n')" = a00d000000020000 ] ||
    fail "up: header"
expect_trace up "${full_trace[@]}"
"$linescope" --report "$work/up.cht" >"$work/up.report"
grep -q $'^TIME CONNECTED      :\t01:01:01$' "$work/up.report" || fail "up: report time"
[ "$(tail -c 1 "$work/up.report" | od -An -c | tr -d ' ')" != '\n' ] ||
    fail "up: report ends in a line break"
"$linescope" --table load "$work/up.cht" >"$work/up.table"
[ "$(wc -l <"$work/up.table")" -eq 258 ] || fail "up: table rows"
[ "$(head -n 1 "$work/up.table")" = "up.cht - Carrier Load" ] || fail "up: table title"

# The line retraining: no file, OpenAdsl and CloseAdsl once each.
printf '[modem]\nstate=8\n' >"$work/retrain.ini"
acquire retrain 1
[ ! -e "$work/retrain.cht" ] || fail "retrain: file written"
expect_trace retrain OpenAdsl "MswGetState -> 8" CloseAdsl
grep -q "not up" "$work/retrain.err" || fail "retrain: message"

# A modem model the viewer does not take.
manuf=$(printf '0451AB12%0136d' 0)
printf '[modem]\nstate=9\n[records]\nmanuf=%s\n' "$manuf" >"$work/model.ini"
acquire model 1
[ ! -e "$work/model.cht" ] || fail "model: file written"
expect_trace model OpenAdsl "MswGetState -> 9" "GetManufInfo -> 0" CloseAdsl
grep -q "12AB5104" "$work/model.err" || fail "model: message"

# A failing data call ends the acquisition there; an existing file is kept.
printf '[modem]\nstate=9\n[fail]\nselector.12=7\n' >"$work/carriers.ini"
printf 'kept' >"$work/carriers.cht"
acquire carriers 1
[ "$(cat "$work/carriers.cht")" = kept ] || fail "carriers: existing file replaced"
expect_trace carriers "${full_trace[@]:0:13}" "MswGetData 12 -> 7" CloseAdsl
grep -q "MswGetData 12 failed" "$work/carriers.err" || fail "carriers: message"
[ -z "$(find "$work" -name 'carriers.cht.*')" ] || fail "carriers: temporary left"

# Usage errors.
for args in "--table" "--table noise $work/up.cht" "--report" "--acquire"; do
    rc=0
    # shellcheck disable=SC2086
    "$linescope" $args >/dev/null 2>&1 || rc=$?
    [ "$rc" -eq 2 ] || fail "usage '$args': exit $rc"
done

# Answered before any window: no display is needed, nothing is opened.
for args in "--help" "--version"; do
    rc=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$linescope" $args >"$work/out" 2>"$work/err" || rc=$?
    [ "$rc" -eq 0 ] || fail "'$args': exit $rc"
    [ -s "$work/out" ] && [ ! -s "$work/err" ] || fail "'$args': output"
done
env -u DISPLAY "$linescope" --help | grep -q -- "--print-to PRINTER FILE" || fail "--help: print-to"
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY "$linescope" --help "$work/up.cht" >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" -eq 2 ] && [ ! -s "$work/out" ] && grep -q "^usage:" "$work/err" || fail "--help FILE: exit $rc"
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY "$linescope" --frobnicate >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" -eq 2 ] && [ ! -s "$work/out" ] || fail "unknown option: exit $rc"
grep -q "unknown option --frobnicate" "$work/err" || fail "unknown option: message"

# Printing on a printer that does not exist: a message and exit 1, no window.
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY "$linescope" --print-to no-such-printer "$work/up.cht" \
    >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" -eq 1 ] || fail "print-to: exit $rc"
grep -q "no printer named no-such-printer" "$work/err" || fail "print-to: message"

[ "$failures" -eq 0 ] && echo "linescope headless commands: all passed"
exit "$failures"
