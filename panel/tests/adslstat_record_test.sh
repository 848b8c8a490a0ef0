#!/bin/sh
# adslstat record on a noisy simulated line run 2000 times faster than real
# time: hours of the line with retrains and 16-bit counter wraps. The stored
# 15-minute bins must agree with a computation of their own from the raw
# samples, also after the recorder was killed in the middle of its writes;
# a second recorder on the same database ends, and a damaged database is
# moved aside for a new one.
#   adslstat_record_test.sh ADSLSTAT RIREDUR_SIM CHECK_SCRIPT WORKDIR
set -eu
adslstat=$1
sim=$2
check=$3
work=$4
rm -rf "$work"
mkdir -p "$work/state"
export RIREDUR_STATE_DIR="$work/state"
export RIREDUR_SCENARIO="$work/noisy.ini"
printf '[line]\nimpairment=noise\nstopDelay=0\n' >"$RIREDUR_SCENARIO"
db="$work/history.sqlite"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

ADSL_TIME_SCALE=2000 "$sim" reset
"$sim" start
"$sim" status | grep -qx "time scale: 2000" || fail "the line does not run faster"

# About two hours of the line, then a recorder killed while it writes.
"$adslstat" record --database "$db" --samples 700 || fail "adslstat record exited with $?"
"$adslstat" record --database "$db" --interval 1 &
recorder=$!
sleep 1
kill -9 "$recorder"
wait "$recorder" 2>/dev/null || true

# A second recorder while one runs ends with a message.
"$adslstat" record --database "$db" &
recorder=$!
sleep 0.5
if "$adslstat" record --database "$db" --samples 1 2>"$work/second.err"; then
    kill "$recorder"
    fail "a second recorder ran"
fi
grep -q "another recorder is already writing" "$work/second.err" || fail "no message from the second recorder"
kill -INT "$recorder"
wait "$recorder" || fail "the interrupted recorder exited with $?"

"$adslstat" history --database "$db" --since @0 --format csv >"$work/raw.csv"
"$adslstat" history --database "$db" --since @0 --bins 15min --format csv >"$work/quarters.csv"
python3 "$check" "$work/raw.csv" "$work/quarters.csv" || fail "the bins differ from the samples"
"$adslstat" events --database "$db" --since @0 >"$work/events.txt"
grep -q "retrain" "$work/events.txt" || fail "no retrain among the events"

# A damaged database is moved aside and a new history begins.
head -c 4096 /dev/urandom >"$db"
rm -f "$db-wal" "$db-shm"
"$adslstat" record --database "$db" --samples 1 2>"$work/damaged.err" || fail "no recorder on a damaged database"
grep -q "is damaged" "$work/damaged.err" || fail "no message about the damaged database"
ls "$work" | grep -q "history.sqlite.corrupt-" || fail "the damaged database was not kept aside"
[ "$("$adslstat" history --database "$db" --since @0 --format csv | wc -l)" -eq 2 ] || fail "the new history does not hold one sample"
echo "PASS"
