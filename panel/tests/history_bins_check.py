#!/usr/bin/env python3
"""Recomputes the 15-minute bins of a line history from its raw samples and
compares them with the bins the recorder stored.

    history_bins_check.py RAW.csv QUARTERS.csv

RAW.csv is `adslstat history --bins raw --format csv`, QUARTERS.csv the same
with --bins 15min. Counter deltas: modulo 65536, unless after a retrain most of
the counters that had counted anything fell (a modem that starts afresh at
link up), which makes each delta the new value. Prints the totals and exits
1 on the first bin that differs."""

import csv
import sys
from datetime import datetime

QUARTER = 900.0
COUNTERS = ["nearFecFast", "nearCrcFast", "nearHecFast", "nearFecInterleaved",
            "nearCrcInterleaved", "nearHecInterleaved", "farFecFast", "farCrcFast",
            "farHecFast", "farFecInterleaved", "farCrcInterleaved", "farHecInterleaved"]
CRC = ["nearCrcFast", "nearCrcInterleaved", "farCrcFast", "farCrcInterleaved"]


def seconds(text):
    return datetime.fromisoformat(text).timestamp()


def new_bin():
    return {"counters": {name: 0 for name in COUNTERS}, "showtime": 0.0, "errored": 0.0,
            "retrains": 0, "marginDown": []}


def main(raw_path, quarter_path):
    samples = list(csv.DictReader(open(raw_path)))
    bins = {}

    def bin_of(t):
        start = int(t // QUARTER) * QUARTER
        return bins.setdefault(start, new_bin())

    previous = None
    last_up = None
    for row in samples:
        t = seconds(row["time"])
        state = int(row["modemState"])
        connected = int(row["timeConnectedTicks"]) / 1e7
        here = bin_of(t)
        if previous is not None:
            if int(previous["modemState"]) == 9 and 2 <= state <= 8:
                here["retrains"] += 1
            if state == 9:
                up = min(t - seconds(previous["time"]), connected)
                start = t - up
                while start < t - 1e-9:
                    edge = min(t, (int(start // QUARTER) + 1) * QUARTER)
                    bin_of(start)["showtime"] += edge - start
                    start = edge
        if state == 9:
            if last_up is not None:
                passed = t - seconds(last_up["time"])
                was_up = previous is not None and int(previous["modemState"]) == 9
                unseen = was_up and connected < int(last_up["timeConnectedTicks"]) / 1e7 + passed / 2
                here["retrains"] += 1 if unseen else 0
                # After a retrain the counters began afresh if most of those
                # that had counted anything fell; otherwise a fall is a wrap.
                counted = [n for n in COUNTERS if int(last_up[n]) > 0]
                fell = [n for n in counted if int(row[n]) < int(last_up[n])]
                afresh = (unseen or not was_up) and 2 * len(fell) > len(counted)
                crc = 0
                for name in COUNTERS:
                    before, after = int(last_up[name]), int(row[name])
                    delta = after if afresh else (after - before) % 65536
                    here["counters"][name] += delta
                    crc += delta if name in CRC else 0
                if previous is not None:
                    here["errored"] += min(t - seconds(previous["time"]), crc)
            here["marginDown"].append(round(float(row["noiseMarginDown"]) * 2))
            last_up = row
        previous = row

    stored = list(csv.DictReader(open(quarter_path)))
    if len(stored) != len(bins):
        print(f"{len(stored)} bins stored, {len(bins)} recomputed")
        return 1
    totals = {"wraps": 0, "retrains": 0, "fec": 0}
    for row in stored:
        start = seconds(row["start"])
        mine = bins.get(start)
        if mine is None:
            print(f"bin {row['start']} was not recomputed")
            return 1
        for name in COUNTERS:
            if int(row[name]) != mine["counters"][name]:
                print(f"bin {row['start']}: {name} {row[name]} stored, {mine['counters'][name]} recomputed")
                return 1
        checks = [("retrains", int(row["retrains"]), mine["retrains"], 0),
                  ("showtimeSeconds", float(row["showtimeSeconds"]), mine["showtime"], 1.0),
                  ("erroredSeconds", float(row["erroredSeconds"]), mine["errored"], 1.0)]
        if mine["marginDown"]:
            checks.append(("noiseMarginDownMin", round(float(row["noiseMarginDownMin"]) * 2),
                           min(mine["marginDown"]), 0))
            checks.append(("noiseMarginDownMax", round(float(row["noiseMarginDownMax"]) * 2),
                           max(mine["marginDown"]), 0))
        for name, theirs, ours, tolerance in checks:
            if abs(theirs - ours) > tolerance:
                print(f"bin {row['start']}: {name} {theirs} stored, {ours} recomputed")
                return 1
        totals["retrains"] += mine["retrains"]
        totals["fec"] += mine["counters"]["nearFecInterleaved"] + mine["counters"]["nearFecFast"]
    up = [row for row in samples if int(row["modemState"]) == 9]
    for a, b in zip(up, up[1:]):
        totals["wraps"] += sum(int(b[n]) < int(a[n]) for n in COUNTERS)
    print(f"{len(samples)} samples, {len(bins)} bins agree: {totals['retrains']} retrains, "
          f"{totals['fec']} near-end FEC, {totals['wraps']} counter wraps")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
