#!/bin/sh
# linescope --history without a display: the table Copy puts on the
# clipboard, the printed page and the charts of a recorded history, and the
# refusals.
#   linescope_history_test.sh LINESCOPE HISTORY_SAMPLE WORKDIR
set -eu
linescope=$1
sample=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
db="$work/history.sqlite"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$sample" "$db" 2 || fail "no sample history"

"$linescope" --history "$db" --range day --table >"$work/day.txt" || fail "--table exited with $?"
head -1 "$work/day.txt" | grep -qx "Line History - Last Day" || fail "no title"
sed -n 2p "$work/day.txt" | grep -q "^Time	Margin down (dB)	" || fail "no header"
# 288 five-minute columns, then the events.
rows=$(grep -c '^[0-9-]* [0-9:]*	[0-9.]*	' "$work/day.txt" || true)
[ "$rows" -ge 280 ] || fail "only $rows rows with values"
grep -qx 'Time	Event' "$work/day.txt" || fail "no events heading"
# The sample line retrains at 03:00 each day; the last day's window ends at
# the next two-hour mark, so between 02:00 and 03:00 its retrain is yet to
# come. The last week always holds some.
"$linescope" --history "$db" --range week --table >"$work/week.txt" || fail "week --table exited with $?"
grep -q '	Retrain$' "$work/week.txt" || fail "no retrain in the week's events"

"$linescope" --history "$db" --range week --render "$work/week.pdf" || fail "--render pdf"
pages=$(grep -a -E -c '/Type ?/Page($|[^s])' "$work/week.pdf" || true)
[ "$pages" -eq 1 ] || fail "the page is $pages pages"
"$linescope" --history "$db" --range week --render "$work/week.png" || fail "--render png"
head -c 8 "$work/week.png" | od -An -tx1 | grep -q '89 50 4e 47' || fail "not a PNG"

status=0
"$linescope" --history "$db" --render "$work/week.txt" 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "--render .txt exited with $status"
status=0
"$linescope" --history "$db" --range year 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "--range year exited with $status"
status=0
"$linescope" --history "$work/missing.sqlite" --table >/dev/null 2>"$work/missing.err" || status=$?
[ "$status" -eq 1 ] || fail "a missing database exited with $status"
grep -q "adslstat record" "$work/missing.err" || fail "no hint to record"
[ ! -e "$work/missing.sqlite" ] || fail "reading created the database"
echo "linescope --history: all checks passed"
