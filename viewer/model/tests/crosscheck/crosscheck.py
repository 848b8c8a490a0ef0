#!/usr/bin/env python3
"""Cross-check of `linescope --report`, `linescope --table load|power` and
`linescope --compare A B --table load|power`.

Generates random .cht files (current 3488-byte layout, old 3480-byte layout,
and broken files), builds the report and the two clipboard tables from the
file bytes with an implementation of its own, runs the linescope binary on
each file and compares the outputs byte for byte.

    crosscheck.py LINESCOPE [--seed N] [--count N] [--keep DIR]

Exit status 0 when every output matches, 1 when some differ, 2 on bad usage.
Only the Python standard library is used; log10 and sqrt come from the C
math library through ctypes so that infinities come out as in a C program.
A NaN prints as "nan" whatever its sign.
"""

import argparse
import ctypes
import ctypes.util
import math
import os
import random
import struct
import subprocess
import sys
import tempfile

SNAPSHOT_SIZE = 3488
OLD_SIZE = 3480
KNOWN_HARDWARE = (0x3B6E5104, 0x3B6E5105, 0x2C957888)

_libm = ctypes.CDLL(ctypes.util.find_library("m") or "libm.so.6")
_libm.log10.restype = ctypes.c_double
_libm.log10.argtypes = [ctypes.c_double]
_libm.sqrt.restype = ctypes.c_double
_libm.sqrt.argtypes = [ctypes.c_double]


def c_log10(x):
    return _libm.log10(x)


def c_sqrt(x):
    return _libm.sqrt(x)


# ---------------------------------------------------------------------------
# printf as C does it

def c_float(fmt, value):
    """fmt is a '%.Nf' format; C spells infinities inf and -inf. A NaN prints
    as "nan" whatever its sign bit, which depends on how a compiler ordered
    the arithmetic."""
    if math.isnan(value):
        return "nan"
    if math.isinf(value):
        return "-inf" if value < 0 else "inf"
    return fmt % value


# ---------------------------------------------------------------------------
# Reading a .cht file into the 3488-byte snapshot

def load_snapshot(data):
    """Returns the 3488-byte snapshot a document holds after opening `data`."""
    snap = bytearray(SNAPSHOT_SIZE)
    head = data[:8]
    snap[0:len(head)] = head
    if len(head) < 8:
        snap[0:4] = b"\0\0\0\0"
        return bytes(snap)
    size, version = struct.unpack_from("<II", data, 0)
    if size == 3488 and version == 512:
        body = data[8:SNAPSHOT_SIZE]
        snap[8:8 + len(body)] = body
        if len(body) < SNAPSHOT_SIZE - 8:
            snap[0:4] = b"\0\0\0\0"
        return bytes(snap)
    if size == 3480 and version == 256:
        if len(data) < OLD_SIZE:
            snap[0:4] = b"\0\0\0\0"
            return bytes(snap)
        old = data[:OLD_SIZE]
        struct.pack_into("<II", snap, 0, 3488, 512)
        snap[8:80] = old[8:80]              # ManufInfo
        snap[80:110] = old[80:100] + bytes(10)  # firmware text, 20 of 30
        snap[112:136] = old[100:124]        # FarEndIdentity
        snap[144:152] = old[136:144]        # four bit rates
        snap[152:164] = old[144:156]        # NearEndLineData
        snap[164:298] = old[156:290]        # FarEndLineData
        snap[298:346] = old[290:338]        # ErrorCounters
        snap[348:3488] = old[340:3480]      # CarrierMeasurements
        return bytes(snap)
    snap[0:4] = b"\0\0\0\0"
    return bytes(snap)


def is_valid(snap):
    return struct.unpack_from("<I", snap, 0)[0] != 0


def c_text(field):
    """A NUL-terminated text bounded by its field."""
    return field.split(b"\0", 1)[0]


# ---------------------------------------------------------------------------
# Report text

def u8(s, o):
    return s[o]


def s8(s, o):
    return struct.unpack_from("<b", s, o)[0]


def u16(s, o):
    return struct.unpack_from("<H", s, o)[0]


def u32(s, o):
    return struct.unpack_from("<I", s, o)[0]


def u64(s, o):
    return struct.unpack_from("<Q", s, o)[0]


def build_report(s):
    out = []

    def put(text):
        out.append(text.encode("latin-1") if isinstance(text, str) else text)

    put("HARDWARE IDENTIFICATION\n")
    put(b"Manufacturer        :\t[" + c_text(s[45:80]) + b"]\n")
    put(b"Serial Number       :\t[" + c_text(s[12:45]) + b"]\n")
    put("Hardware Identifier :\t%8.8X\n" % u32(s, 8))
    put(b"Firmware Revision   :\t" + c_text(s[80:110]) + b"\n")

    seconds = (u64(s, 136) // 10000000) & 0xFFFFFFFF
    put("\nTIME CONNECTED      :\t%2.2d:%2.2d:%2.2d\n"
        % (seconds // 3600, (seconds % 3600) // 60, seconds % 60))

    modulation = u32(s, 152 + 8)
    put("Modulation Mode     :\t")
    put({1: "ANSI\n", 2: "G.dmt\n"}.get(modulation, "???\n"))
    put("\nREMOTE MODEM IDENTIFICATION\n")
    fe = 112
    if modulation == 1:
        put("Vendor Code                    :\t%d\n" % u16(s, fe + 14))
        put("Standard Revision Number       :\t%d\n" % u8(s, fe + 17))
        put("Vendor Revision Number         :\t%d\n" % u8(s, fe + 16))
    elif modulation == 2:
        code = u32(s, fe + 4)
        put(b"Vendor Code                    :\t"
            + bytes([(code >> 24) & 0xFF, (code >> 16) & 0xFF,
                     (code >> 8) & 0xFF, code & 0xFF]) + b"\n")
        put("Vendor Country Code            :\t%d\n" % u8(s, fe + 0))
        put("Standard Revision Number       :\t%d\n" % u8(s, fe + 12))

    put("\nBITRATES (CHANNEL)             :\tFAST\tINTERLEAVED\n")
    put("Near End (kbps)                :\t%d\t%d\n" % (u16(s, 144), u16(s, 148)))
    put("Far End (kbps)                 :\t%d\t%d\n" % (u16(s, 146), u16(s, 150)))

    ne, fa = 152, 164
    put("\nLINE OPERATIONAL DATA (STREAM) :\tDOWN\tUP\n")
    put("Capacity Occupation (%%)        :\t%d\t%d\n" % (u16(s, ne), u16(s, fa)))
    put("Noise Margin (dB)              :\t%.1f\t%.1f\n"
        % (s8(s, ne + 2) * 0.5, s8(s, fa + 2) * 0.5))
    put("Attenuation (dB)               :\t%.1f\t%.1f\n"
        % (u8(s, ne + 4) * 0.5, u8(s, fa + 4) * 0.5))
    put("Output Power (dBm)             :\t%.1f\t%.1f\n"
        % (s8(s, fa + 3) * 0.5, s8(s, ne + 3) * 0.5))

    ec = 298
    put("\nPERFORMANCE COUNTERS           :\tFEC\tCRC\tHEC\n")
    put("Near End Fast Channel          :\t%d\t%d\t%d\n"
        % (u16(s, ec + 0), u16(s, ec + 4), u16(s, ec + 8)))
    put("Near End Interleaved Channel   :\t%d\t%d\t%d\n"
        % (u16(s, ec + 2), u16(s, ec + 6), u16(s, ec + 10)))
    put("Far End Fast Channel           :\t%d\t%d\t%d\n"
        % (u16(s, ec + 24), u16(s, ec + 28), u16(s, ec + 32)))
    put("Far End Interleaved Channel    :\t%d\t%d\t%d"
        % (u16(s, ec + 26), u16(s, ec + 30), u16(s, ec + 34)))
    return b"".join(out)


# ---------------------------------------------------------------------------
# Series and clipboard tables

def load_series(s):
    up, down = [0.0] * 256, [0.0] * 256
    for k in range(128):
        byte = s[169 + k]
        target = up if k < 16 else down
        target[2 * k] = float(byte >> 4)
        target[2 * k + 1] = float(byte & 0x0F)
    return [up, down]


def power_series(s):
    scale = 1.0
    echo, receive, ratio = [], [], []
    for i in range(256):
        n = struct.unpack_from("<f", s, 348 + 4 * i)[0]
        re, im = struct.unpack_from("<ff", s, 1372 + 8 * i)
        e = 10.0 * c_log10(n / scale + 0.000001)
        r = 20.0 * c_log10(c_sqrt(im * im / scale / scale
                                  + re * re / scale / scale + 0.000001))
        echo.append(e)
        receive.append(r)
        ratio.append(r - e if i >= 32 else 0.0)
    return [echo, receive, ratio]


def build_table(s, title, kind):
    out = [title + "\n", "Frequency(kHz)\t"]
    if kind == "power":
        out.append("Echo+Noise(dBm)\tReceive_Path(dBm)\tSignal/Noise(dBm)\n")
        fmt = "%.3f"
    else:
        out.append("Upstream(bits)\tDownstream(bits)\n")
        fmt = "%.0f"
    if is_valid(s):
        series = power_series(s) if kind == "power" else load_series(s)
        for i in range(256):
            row = ["%.4f" % (i * 4.3125)]
            row += [c_float(fmt, values[i]) for values in series]
            out.append("\t".join(row) + "\n")
    return "".join(out).encode("latin-1")


def build_difference_table(first, second, first_name, second_name, kind):
    """The table of `--compare`: second minus first, a column per curve."""
    suffix = " - Power" if kind == "power" else " - Carrier Load"
    out = [second_name + " minus " + first_name + suffix + "\n", "Frequency(kHz)\t"]
    if kind == "power":
        out.append("Echo+Noise_Difference(dB)\tReceive_Path_Difference(dB)"
                   "\tSignal/Noise_Difference(dB)\n")
        fmt = "%.3f"
        a, b = power_series(first), power_series(second)
    else:
        out.append("Upstream_Difference(bits)\tDownstream_Difference(bits)\n")
        fmt = "%.0f"
        a, b = load_series(first), load_series(second)
    for i in range(256):
        row = ["%.4f" % (i * 4.3125)]
        row += [c_float(fmt, b[c][i] - a[c][i]) for c in range(len(a))]
        out.append("\t".join(row) + "\n")
    return "".join(out).encode("latin-1")


# ---------------------------------------------------------------------------
# Random files

SPECIAL_FLOATS = [
    0.0, -0.0, 1.0, -1.0, 1e-6, -1e-6, 1e-45, -1e-45, 1e-38, 3.4e38, -3.4e38,
    1e20, -1e20, 1e19, 0.5, 2.0, 1e-7, -9.99999e-7,
]


def float_bytes(rng):
    pick = rng.random()
    if pick < 0.05:
        return struct.pack("<I", rng.choice([0x7FC00000, 0xFFC00000, 0x7F800001,
                                             0xFF800001, 0x7FFFFFFF]))
    if pick < 0.09:
        return struct.pack("<f", rng.choice([math.inf, -math.inf]))
    if pick < 0.25:
        return struct.pack("<f", rng.choice(SPECIAL_FLOATS))
    if pick < 0.35:
        return struct.pack("<I", rng.getrandbits(32))
    value = 10.0 ** rng.uniform(-12, 12)
    if rng.random() < 0.15:
        value = -value
    return struct.pack("<f", value)


def text_field(rng, size):
    """A text field: terminated or not, printable or odd bytes."""
    kind = rng.random()
    if kind < 0.15:
        return bytes(size)
    if kind < 0.3:
        return bytes(rng.randint(1, 255) for _ in range(size))   # unterminated
    if kind < 0.45:
        body = bytes(rng.choice(b"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .-_")
                     for _ in range(size))                      # unterminated
        return body
    length = rng.randint(0, size - 1)
    if rng.random() < 0.3:
        body = bytes(rng.randint(1, 255) for _ in range(length))
    else:
        body = bytes(rng.randint(0x20, 0x7E) for _ in range(length))
    tail = bytes(size - length)
    if rng.random() < 0.3 and len(tail) > 1:       # junk after the terminator
        tail = b"\0" + bytes(rng.randint(0, 255) for _ in range(len(tail) - 1))
    return body + tail


def vendor_code(rng):
    kind = rng.random()
    if kind < 0.3:
        return bytes(rng.randint(0x20, 0x7E) for _ in range(4))
    if kind < 0.4:
        return b"DCBA"          # ABCD, most significant byte first
    if kind < 0.55:             # a zero byte somewhere
        b = bytearray(rng.randint(0x41, 0x5A) for _ in range(4))
        b[rng.randrange(4)] = 0
        return bytes(b)
    return bytes(rng.randint(0, 255) for _ in range(4))


def snapshot_image(rng):
    """A 3488-byte snapshot of a line with edge values mixed in."""
    s = bytearray(rng.getrandbits(8) for _ in range(SNAPSHOT_SIZE))
    struct.pack_into("<II", s, 0, 3488, 512)
    hw = rng.choice([rng.getrandbits(32), 0, 0xFFFFFFFF, 0x2C957888] + list(KNOWN_HARDWARE))
    struct.pack_into("<I", s, 8, hw)
    s[12:45] = text_field(rng, 33)
    s[45:80] = text_field(rng, 35)
    s[80:110] = text_field(rng, 30)
    if rng.random() < 0.5:
        s[110:112] = b"\0\0"
    s[116:120] = vendor_code(rng)
    ticks = rng.choice([
        0, 36000000000, 3600000000000, 36610000000, rng.getrandbits(64),
        (1 << 64) - 1, (1 << 32) * 10000000, (1 << 32) * 10000000 - 1,
        (1 << 31) * 10000000, (1 << 31) * 10000000 - 1, rng.getrandbits(40)])
    struct.pack_into("<Q", s, 136, ticks)
    for base in (152, 164):
        if rng.random() < 0.4:
            s[base + 2] = rng.choice([0x80, 0xFF, 0x00, 0x7F, 0xFD])
            s[base + 3] = rng.choice([0x80, 0xFF, 0x00, 0x7F, 0x01])
            s[base + 4] = rng.choice([0xFF, 0x00, 0x80, 0x01])
            struct.pack_into("<H", s, base, rng.choice([0, 65535, 100, 32768]))
    modulation = rng.choice([1, 1, 2, 2, 8, 256, 512, 0, 3, 0xFFFFFFFF, 0x102,
                             0x101, rng.getrandbits(32)])
    struct.pack_into("<I", s, 160, modulation)
    if rng.random() < 0.3:
        for o in list(range(144, 152, 2)) + list(range(298, 346, 2)):
            struct.pack_into("<H", s, o, rng.choice([0, 65535, 32767, 32768]))
    if rng.random() < 0.2:
        s[348:3420] = b"".join(struct.pack("<I", rng.getrandbits(32)) for _ in range(768))
    elif rng.random() < 0.1:
        s[348:3420] = bytes(3072)
    else:
        s[348:3420] = b"".join(float_bytes(rng) for _ in range(768))
    return bytes(s)


def old_layout(s, rng):
    """The 3480-byte layout of version 256 carrying the data of snapshot s."""
    o = bytearray(rng.getrandbits(8) for _ in range(OLD_SIZE))
    struct.pack_into("<II", o, 0, 3480, 256)
    o[8:80] = s[8:80]
    o[80:100] = text_field(rng, 20)
    o[100:124] = s[112:136]
    o[136:144] = s[144:152]
    o[144:156] = s[152:164]
    o[156:290] = s[164:298]
    o[290:338] = s[298:346]
    o[340:3480] = s[348:3488]
    return bytes(o)


def fixed_cases():
    """(description, file bytes) of known edge cases, checked before the random ones."""
    def line(**fields):
        s = bytearray(SNAPSHOT_SIZE)
        struct.pack_into("<II", s, 0, 3488, 512)
        struct.pack_into("<I", s, 8, 0x2C957888)
        s[12:20] = b"SN-00042"
        s[45:52] = b"Zephrix"
        s[80:85] = b"3.1.7"
        for offset, value in fields.items():
            o = int(offset[1:])
            s[o:o + len(value)] = value
        return bytes(s)

    gdmt = struct.pack("<I", 2)
    cases = [
        ("empty file", b""),
        ("7 bytes", line()[:7]),
        ("header 3488/512 alone", line()[:8]),
        ("current layout cut to 2000 bytes", line()[:2000]),
        ("half-dB edges, one hour, ABCD", line(
            o154=b"\xfd\x7f\xff", o166=b"\x80\x80\x00", o160=gdmt,
            o136=struct.pack("<Q", 36000000000), o116=b"DCBA")),
        ("100 hours", line(o136=struct.pack("<Q", 3600000000000))),
        ("largest tick count", line(o136=struct.pack("<Q", (1 << 64) - 1))),
        ("seconds just past 2^31", line(o136=struct.pack("<Q", (1 << 31) * 10000000))),
        ("G.Lite", line(o160=struct.pack("<I", 8), o116=b"DCBA")),
        ("ETSI", line(o160=struct.pack("<I", 256), o126=b"\xff\xff\xff\xff")),
        ("ANSI, largest fields", line(o160=struct.pack("<I", 1), o126=b"\xff\xff\xff\xff")),
        ("G.dmt vendor code with NUL bytes", line(o160=gdmt, o116=b"\x00C\x00\x80")),
        ("every byte 0xFF", struct.pack("<II", 3488, 512) + b"\xff" * (SNAPSHOT_SIZE - 8)),
        ("unterminated texts", line(o12=b"S" * 33, o45=b"M" * 35, o80=b"F" * 30, o110=b"XY")),
        ("carrier 40 and 41 loaded 9 and 10", line(o189=b"\x9a")),
        ("silent carriers and one of 3 + 4i", line(
            o508=struct.pack("<f", 0.01), o1692=struct.pack("<ff", 3.0, 4.0))),
    ]
    base = line(o160=gdmt, o116=b"DCBA", o136=struct.pack("<Q", 36610000000))
    rng = random.Random(7)
    old = bytearray(old_layout(base, rng))
    old[80:100] = b"R" * 20
    cases.append(("old layout, unterminated 20-byte firmware text", bytes(old)))
    cases.append(("old layout cut to 3471 bytes", bytes(old[:3471])))
    return cases


def random_case(rng, index):
    """(description, file bytes)."""
    kind = index % 10
    image = snapshot_image(rng)
    if kind in (0, 1, 2, 3):
        return "current layout", image
    if kind in (4, 5, 6):
        return "old layout", old_layout(image, rng)
    if kind == 7:
        size = rng.choice([0, 1, 4, 7, 8, rng.randint(9, 3487), 3487, 2000])
        return "current layout cut to %d bytes" % size, image[:size]
    if kind == 8:
        old = old_layout(image, rng)
        size = rng.choice([8, rng.randint(9, 3479), 3479, 3472])
        return "old layout cut to %d bytes" % size, old[:size]
    header = rng.choice([(3488, 256), (3480, 512), (0, 512), (3488, 513),
                         (0, 0), (rng.getrandbits(32), rng.getrandbits(32))])
    extra = bytes(rng.getrandbits(8) for _ in range(rng.randint(1, 50)))
    if rng.random() < 0.2:
        return "longer file", image + extra
    if rng.random() < 0.2:
        return "longer file, old layout", old_layout(image, rng) + extra
    return "unknown header %d/%d" % header, struct.pack("<II", *header) + image[8:]


# ---------------------------------------------------------------------------
# Comparison

def first_difference(expected, actual, name, what, context=2):
    if expected == actual:
        return None
    exp_lines = expected.split(b"\n")
    act_lines = actual.split(b"\n")
    for n in range(max(len(exp_lines), len(act_lines))):
        e = exp_lines[n] if n < len(exp_lines) else None
        a = act_lines[n] if n < len(act_lines) else None
        if e != a:
            break
    lines = ["%s %s: first difference at line %d" % (name, what, n + 1)]
    for k in range(max(0, n - context), n):
        lines.append("    same     %r" % exp_lines[k])
    lines.append("    expected %r" % (e,))
    lines.append("    actual   %r" % (a,))
    if len(expected) != len(actual):
        lines.append("    lengths: expected %d, actual %d" % (len(expected), len(actual)))
    return "\n".join(lines)


def run(binary, args):
    result = subprocess.run([binary] + args, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=60)
    if result.returncode != 0:
        raise RuntimeError("%s %s exited with %d: %s" % (
            binary, " ".join(args), result.returncode,
            result.stderr.decode("latin-1", "replace").strip()))
    return result.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("linescope")
    parser.add_argument("--seed", type=int, default=20061)
    parser.add_argument("--count", type=int, default=100)
    parser.add_argument("--keep", help="folder that keeps the files that differ")
    parser.add_argument("--max-shown", type=int, default=20)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    os.environ.update(env)

    differences = []
    outputs = 0
    with tempfile.TemporaryDirectory(prefix="linescope-xcheck-") as folder:
        cases = fixed_cases()
        cases += [random_case(rng, index) for index in range(args.count)]
        for index, (description, data) in enumerate(cases):
            name = "case%03d.cht" % index
            path = os.path.join(folder, name)
            with open(path, "wb") as f:
                f.write(data)
            snap = load_snapshot(data)
            checks = [
                ("--report", ["--report", path], build_report(snap)),
                ("--table load", ["--table", "load", path],
                 build_table(snap, name + " - Carrier Load", "load")),
                ("--table power", ["--table", "power", path],
                 build_table(snap, name + " - Power", "power")),
            ]
            # Each file compared with the one before it.
            if index > 0:
                before = os.path.join(folder, "case%03d.cht" % (index - 1))
                with open(before, "rb") as f:
                    first = load_snapshot(f.read())
                for kind in ("load", "power"):
                    cli = ["--compare", before, path, "--table", kind]
                    what = "--compare case%03d.cht --table %s" % (index - 1, kind)
                    if is_valid(first) and is_valid(snap):
                        checks.append((what, cli, build_difference_table(
                            first, snap, "case%03d.cht" % (index - 1), name, kind)))
                        continue
                    outputs += 1
                    result = subprocess.run([args.linescope] + cli, stdout=subprocess.PIPE,
                                            stderr=subprocess.PIPE, timeout=60)
                    if (result.returncode != 1 or result.stdout
                            or b"line data" not in result.stderr):
                        differences.append("%s (%s) %s: expected exit 1 and no output, got "
                                           "exit %d, %r" % (name, description, what,
                                                             result.returncode,
                                                             result.stderr[:200]))
            outputs += len(checks)
            for what, cli, expected in checks:
                try:
                    actual = run(args.linescope, cli)
                except (RuntimeError, subprocess.TimeoutExpired) as error:
                    differences.append("%s (%s) %s: %s" % (name, description, what, error))
                    continue
                diff = first_difference(expected, actual, "%s (%s)" % (name, description), what)
                if diff:
                    differences.append(diff)
                    if args.keep:
                        os.makedirs(args.keep, exist_ok=True)
                        with open(os.path.join(args.keep, name), "wb") as f:
                            f.write(data)

    for text in differences[:args.max_shown]:
        print(text)
    if len(differences) > args.max_shown:
        print("... and %d more" % (len(differences) - args.max_shown))
    print("linescope cross-check: %d files, %d outputs compared, %d differ"
          % (len(cases), outputs, len(differences)))
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
