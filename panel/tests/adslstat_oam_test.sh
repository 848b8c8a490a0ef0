#!/bin/sh
# adslstat oam on a line pinned in SHOWTIME_L0: loopback cells come back on
# the provisioned circuit 8/35 and on no other, and every run ends with the
# stop. The simulated modem counts one far-end cell for each request that
# carries the generation bit, so a run of N seconds that makes N + 1 calls
# and counts N cells sent its last call without it.
#   adslstat_oam_test.sh ADSLSTAT SCENARIO WORKDIR
set -eu
adslstat=$1
export RIREDUR_SCENARIO=$2
work=$3
rm -rf "$work"
mkdir -p "$work/state"
export RIREDUR_STATE_DIR="$work/state"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# run NAME CIRCUIT SECONDS: the output in $work/NAME.out, the trace in $work/NAME.trace
run() {
    RIREDUR_TRACE="$work/$1.trace" "$adslstat" oam "$2" --seconds "$3" >"$work/$1.out" ||
        fail "adslstat oam $2 exited with $?"
}

expect_line() {
    grep -qx "$2" "$work/$1.out" || { cat "$work/$1.out" >&2; fail "$1: no line '$2'"; }
}

calls() {
    grep -c '^AtmOamCtrl -> 0$' "$work/$1.trace" || true
}

run provisioned 8/35 2
expect_line provisioned "OAM F5 loopback on VPI 8, VCI 35: 2 cells sent"
expect_line provisioned "far-end loopback cells received: 2"
expect_line provisioned "near-end loopback cells received: 0"
[ "$(calls provisioned)" = 3 ] || fail "provisioned: $(calls provisioned) AtmOamCtrl calls, not 2 and the stop"
[ "$(tail -n 1 "$work/provisioned.trace")" = ExitAdsl ] || fail "provisioned: the run did not end the library"
[ "$(tail -n 3 "$work/provisioned.trace" | head -n 1)" = OpenAdsl ] ||
    fail "provisioned: the stop is not the last call before ExitAdsl"

# The counters stay with the circuit: one more second adds one cell, the stop none.
run again 8/35 1
expect_line again "far-end loopback cells received: 3"
[ "$(calls again)" = 2 ] || fail "again: $(calls again) AtmOamCtrl calls"

run other 1/32 1
expect_line other "far-end loopback cells received: 0"
[ "$(calls other)" = 2 ] || fail "other: $(calls other) AtmOamCtrl calls"
# Refused circuits: the Test page's prompts on one line, exit 2, no call.
refuse() {
    status=0
    RIREDUR_TRACE="$work/refused.trace" "$adslstat" oam "$1" >"$work/refused.out" 2>"$work/refused.err" ||
        status=$?
    [ "$status" = 2 ] || fail "oam $1 exited with $status, not 2"
    [ "$(cat "$work/refused.err")" = "adslstat oam: $2" ] ||
        fail "oam $1 said '$(cat "$work/refused.err")'"
}
refuse 256/35 'invalid VPI "256": Please enter an integer between 0 and 255.'
refuse 8/65536 'invalid VCI "65536": Please enter an integer between 0 and 65535.'
refuse 8/x 'invalid VCI "x": Please enter a positive integer.'
refuse -1/35 'invalid VPI "-1": Please enter a positive integer.'
refuse 0/0 'loopback cells cannot be sent on VPI 0 / VCI 0'
refuse 8 'not a circuit VPI/VCI: "8"'
[ ! -e "$work/refused.trace" ] || fail "a refused circuit reached the modem library"
echo "adslstat oam: ok"
