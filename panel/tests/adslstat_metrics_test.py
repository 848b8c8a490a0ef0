#!/usr/bin/env python3
"""adslstat metrics and adslstat serve on a line pinned in SHOWTIME_L0.

The text passes promtool's check of the exposition format, every sample
carries the value adslstat --json prints for the same reading, German number
formatting changes nothing, --output writes the same text, and the server
answers /metrics with it, listens on loopback only unless told otherwise and
stops cleanly on SIGTERM.

    adslstat_metrics_test.py ADSLSTAT PROMTOOL SCENARIO WORKDIR
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import urllib.error
import urllib.request

adslstat, promtool, scenario, work = sys.argv[1:5]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work + "/state")
env = dict(os.environ, RIREDUR_SCENARIO=scenario, RIREDUR_STATE_DIR=work + "/state")
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def run(*arguments, extra_env=None):
    return subprocess.run([adslstat, *arguments], env=dict(env, **(extra_env or {})),
                          capture_output=True, text=True, timeout=30)


def promtool_check(text, what):
    result = subprocess.run([promtool, "check", "metrics"], input=text, capture_output=True,
                            text=True, timeout=30)
    check(result.returncode == 0,
          f"promtool check metrics refuses {what}: {result.stdout}{result.stderr}")


SAMPLE = re.compile(r'^([a-z_]+)(?:\{(.*)\})? (\S+)$')
LABEL = re.compile(r'([a-z_]+)="((?:[^"\\]|\\.)*)"')


def samples(text):
    out = {}
    for line in text.splitlines():
        if line.startswith("#"):
            continue
        match = SAMPLE.match(line)
        check(match is not None, f"not a sample line: {line!r}")
        if match:
            labels = tuple(sorted(LABEL.findall(match.group(2) or "")))
            out[(match.group(1), labels)] = match.group(3)
    return out


def key(name, **labels):
    return (name, tuple(sorted(labels.items())))


if not shutil.which(promtool):
    sys.exit(f"FAIL: promtool not found ({promtool}); it comes with Debian's prometheus package")

metrics = run("metrics")
check(metrics.returncode == 0, f"adslstat metrics exited {metrics.returncode}: {metrics.stderr}")
promtool_check(metrics.stdout, "adslstat metrics")
reading = json.loads(run("--json").stdout)
got = samples(metrics.stdout)

# Every value of the JSON reading and the sample that carries it.
line = reading["line"]
expected = {
    key("adsl_line_state"): reading["modemState"]["code"],
    key("adsl_remote_report"): reading["remoteReport"]["code"],
    key("adsl_last_failure_code"): reading["lastFailure"]["failureCode"],
    key("adsl_last_failure_kind"): reading["lastFailure"]["failureKind"],
    key("adsl_showtime_seconds_total"): reading["timeConnected"]["ticks"] / 1e7,
    key("adsl_modulation"): line["modulation"]["code"],
    key("adsl_line_info", modulation=line["modulation"]["text"].strip(),
        subscriber_line=line["subscriberLine"]): 1,
    key("adsl_modem_info", package_name=reading["package"]["name"],
        package_version=reading["package"]["version"],
        firmware_version=reading["firmwareVersion"]): 1,
    key("adsl_far_end_info", vendor_code=reading["farEndIdentity"]["vendorCode"],
        vendor_country_code=reading["farEndIdentity"]["vendorCountryCode"],
        itu_revision_number=reading["farEndIdentity"]["ituRevisionNumber"],
        vendor_specific_info=reading["farEndIdentity"]["vendorSpecificInfo"]): 1,
}
ends = {"nearEnd": "down", "farEnd": "up", "Fast": "fast", "Interleaved": "interleaved"}
for name, value in reading["bitRates"].items():
    end, channel = re.match(r"(nearEnd|farEnd)(Fast|Interleaved)", name).groups()
    expected[key("adsl_bit_rate_kbps", direction=ends[end], channel=ends[channel])] = value
for direction, values in (("down", line["downstream"]), ("up", line["upstream"])):
    for field, metric in (("capacityOccupation", "adsl_capacity_occupation_percent"),
                          ("noiseMargin", "adsl_noise_margin_db"),
                          ("attenuation", "adsl_attenuation_db"),
                          ("outputPower", "adsl_output_power_dbm")):
        expected[key(metric, direction=direction)] = float(values[field])
for name, value in reading["errorCounters"].items():
    end, kind, channel = re.match(r"(near|far)(Fec|Crc|Hec)(Fast|Interleaved)", name).groups()
    expected[key(f"adsl_{kind.lower()}_errors_total",
                 direction="down" if end == "near" else "up", channel=channel.lower())] = value
for end, direction in (("nearEnd", "down"), ("farEnd", "up")):
    for defect, present in reading["defects"][end].items():
        expected[key("adsl_defect", direction=direction, defect=defect)] = int(present)

check(set(got) == set(expected),
      f"samples differ from the JSON reading: only in metrics {set(got) - set(expected)}, "
      f"only in JSON {set(expected) - set(got)}")
for sample, value in expected.items():
    if sample in got:
        check(float(got[sample]) == float(value), f"{sample}: {got[sample]} in metrics, {value} in JSON")
# The pinned line is not all zeros, so the comparison above means something.
check(float(got[key("adsl_noise_margin_db", direction="down")]) == 6.5, "pinned margin")
check(float(got[key("adsl_fec_errors_total", direction="down", channel="fast")]) == 65535,
      "pinned counter")

# A German desktop prints the same text.
german = run("metrics", extra_env={"LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"})
check(german.stdout == metrics.stdout, "adslstat metrics differs under LC_ALL=de_DE.UTF-8")

# --output replaces the file with the same text.
target = work + "/adsl.prom"
with open(target, "w") as stale:
    stale.write("stale\n")
written = run("metrics", "--output", target)
check(written.returncode == 0 and written.stdout == "", f"--output: {written.stderr}")
with open(target) as f:
    check(f.read() == metrics.stdout, "--output wrote another text")
check(run("metrics", "--bogus").returncode == 2, "an unknown argument is bad usage")

# Refused listen addresses end before anything is served.
for refused in ("example.org:9100", "127.0.0.1:70000", "::1:9100", "[::1]"):
    result = run("serve", "--listen", refused)
    check(result.returncode == 2 and "adslstat serve:" in result.stderr,
          f"--listen {refused}: exit {result.returncode}, {result.stderr!r}")

# The server on a free loopback port, on a copy of the line that changes.
line = work + "/line.ini"
shutil.copyfile(scenario, line)
server = subprocess.Popen([adslstat, "serve", "--listen", "127.0.0.1:0"],
                          env=dict(env, RIREDUR_SCENARIO=line),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
try:
    banner = server.stdout.readline()
    match = re.search(r"at (http://127\.0\.0\.1:(\d+)/metrics)$", banner.strip())
    check(match is not None, f"no address announced: {banner!r}")
    if match:
        url = match.group(1)
        with urllib.request.urlopen(url, timeout=10) as response:
            served = response.read().decode()
            check(response.headers["Content-Type"].startswith("text/plain; version=0.0.4"),
                  f"content type {response.headers['Content-Type']}")
        check(served == metrics.stdout, "/metrics serves another text than adslstat metrics")
        promtool_check(served, "/metrics")
        # The link retrains unseen between two scrapes and comes up faster:
        # the next scrape reads the new rate.
        with open(line, "a") as f:
            f.write("selector.8=1027\n")  # 10000 kbps, near end interleaved
        with urllib.request.urlopen(url, timeout=10) as response:
            again = samples(response.read().decode())
        rate = key("adsl_bit_rate_kbps", direction="down", channel="interleaved")
        check(again.get(rate) == "10000", f"the rate after the retrain: {again.get(rate)}")
        try:
            urllib.request.urlopen(url.replace("/metrics", "/other"), timeout=10)
            check(False, "/other answered")
        except urllib.error.HTTPError as error:
            check(error.code == 404, f"/other answered {error.code}")
finally:
    server.send_signal(signal.SIGTERM)
    try:
        status = server.wait(timeout=10)
        check(status == 0, f"the server ended with {status} on SIGTERM: {server.stderr.read()}")
    except subprocess.TimeoutExpired:
        server.kill()
        check(False, "the server did not stop on SIGTERM")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print(f"{len(failures)} failed" if failures else "adslstat metrics and serve: all checks passed")
sys.exit(1 if failures else 0)
