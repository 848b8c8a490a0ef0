#!/usr/bin/env python3
"""Cross-check of `profilekit show`, `upgrade` and `list` against a second,
independent implementation of the profile file rules written in Python.

The script builds many profile files (hand-made tricky ones and random ones
from a fixed seed), runs the built `profilekit` on each and compares:

- `show FILE`: the JSON, as parsed values, with the model this script reads;
- `upgrade FILE`: the saved file, as text with line endings normalised, with
  the text this script's writer produces;
- `list DIR`: the listing lines, in order.

Usage: crosscheck.py PROFILEKIT [--seed N] [--random N] [--explore] [--keep DIR]

Exit 0 when every compared case agrees, 1 when any differs (each difference is
printed with the input file), 2 on bad usage. With --explore it also tries
inputs whose reading is the implementer's choice (odd integers, values at the
511-character bound, odd headers) and only prints what differs.

Only the Python standard library is used.
"""

import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

# ---------------------------------------------------------------------------
# The INI engine, with the rules of the platform's profile-string service.
# Text is handled as latin-1 so that every byte survives unchanged.
# ---------------------------------------------------------------------------

BLANKS = " \t\v\f"
BYTE_ORDER_MARK = "\xef\xbb\xbf"
VALUE_LIMIT = 511
NEW_FILE_ENDING = "\n"


ASCII_LOWER = str.maketrans("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz")


def ascii_lower(text):
    return text.translate(ASCII_LOWER)


def split_lines(text):
    """Lines without their breaks, the file's own line break (the first one
    found) and whether the last line ends in a break."""
    lines = []
    ending = None
    start = 0
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == "\r" or c == "\n":
            brk = "\r\n" if c == "\r" and i + 1 < n and text[i + 1] == "\n" else c
            if ending is None:
                ending = brk
            lines.append(text[start:i])
            i += len(brk)
            start = i
        else:
            i += 1
    final_break = True
    if start < n:
        lines.append(text[start:])
        final_break = False
    return lines, ending or NEW_FILE_ENDING, final_break


def classify(line):
    """('blank'|'comment'|'text',) or ('header', name) or ('key', name, value,
    name in lower case)."""
    stripped = line.strip(BLANKS)
    if stripped == "":
        return ("blank",)
    if stripped[0] == ";":
        return ("comment",)
    if stripped[0] == "[":
        close = stripped.find("]")
        if close >= 0:
            return ("header", stripped[1:close].strip(BLANKS))
    eq = line.find("=")
    if eq >= 0 and line[:eq].strip(BLANKS):
        name = line[:eq].strip(BLANKS)
        return ("key", name, line[eq + 1:].strip(BLANKS), ascii_lower(name))
    return ("text",)


def utf8_char_length(text, pos):
    """Bytes of the character at pos: a well-formed UTF-8 sequence is one
    character, any other byte is one on its own (text holds bytes as latin-1)."""
    lead = ord(text[pos])
    if lead < 0x80:
        return 1
    for length in (2, 3, 4):
        chunk = text[pos:pos + length]
        if len(chunk) < length:
            return 1
        try:
            chunk.encode("latin-1").decode("utf-8")
            return length
        except UnicodeDecodeError:
            continue
    return 1


def first_chars(text, count):
    pos = 0
    for _ in range(count):
        if pos >= len(text):
            break
        pos += utf8_char_length(text, pos)
    return text[:pos]


def unquote_and_bound(raw):
    if len(raw) >= 2 and raw[0] in "\"'" and raw[-1] == raw[0]:
        raw = raw[1:-1]
    return first_chars(raw, VALUE_LIMIT)


def json_text(text):
    """How a value of the file appears in the JSON: UTF-8 as it stands, every
    stray byte as the Latin-1 character of that byte."""
    out = []
    pos = 0
    while pos < len(text):
        length = utf8_char_length(text, pos)
        chunk = text[pos:pos + length]
        out.append(chunk.encode("latin-1").decode("utf-8") if length > 1 else chunk)
        pos += length
    return "".join(out)


class IniDocument:
    def __init__(self, text=None):
        text = text or ""
        # A UTF-8 byte-order mark is no part of the first line, and stays.
        self.mark = BYTE_ORDER_MARK if text.startswith(BYTE_ORDER_MARK) else ""
        self.lines, self.ending, self.final_break = split_lines(text[len(self.mark):])
        self.kinds = [classify(line) for line in self.lines]
        self.sections = None

    def text(self):
        if not self.lines:
            return self.mark
        out = self.mark + self.ending.join(self.lines)
        return out + self.ending if self.final_break else out

    def _put_line(self, index, line):
        self.lines[index] = line
        self.kinds[index] = classify(line)
        self.sections = None

    def _insert_line(self, index, line):
        self.lines.insert(index, line)
        self.kinds.insert(index, classify(line))
        self.sections = None

    def _section_range(self, section):
        """(header index, end index) of the first section of that name."""
        if self.sections is None:
            self.sections = {}
            headers = [i for i, kind in enumerate(self.kinds) if kind[0] == "header"]
            for number, i in enumerate(headers):
                end = headers[number + 1] if number + 1 < len(headers) else len(self.kinds)
                self.sections.setdefault(ascii_lower(self.kinds[i][1]), (i, end))
        return self.sections.get(ascii_lower(section))

    def _key_line(self, section, key):
        found = self._section_range(section)
        if found is None:
            return None, None
        wanted = ascii_lower(key)
        for i in range(found[0] + 1, found[1]):
            kind = self.kinds[i]
            if kind[0] == "key" and kind[3] == wanted:
                return found, i
        return found, None

    def get(self, section, key):
        _, i = self._key_line(section, key)
        if i is None:
            return None
        return unquote_and_bound(self.kinds[i][2])

    def set(self, section, key, value):
        found, i = self._key_line(section, key)
        if i is not None:
            self._put_line(i, self.kinds[i][1] + "=" + value)
            return
        if found is not None:
            at = found[0] + 1
            for j in range(found[0] + 1, found[1]):
                if self.kinds[j][0] == "key":
                    at = j + 1
            if at == len(self.lines):
                self.final_break = True
            self._insert_line(at, key + "=" + value)
            return
        self.final_break = True
        self._insert_line(len(self.lines), "[" + section + "]")
        self._insert_line(len(self.lines), key + "=" + value)

    def delete(self, section, key):
        _, i = self._key_line(section, key)
        if i is not None:
            # The line before keeps its own break.
            if i == len(self.lines) - 1:
                self.final_break = True
            del self.lines[i]
            del self.kinds[i]
            self.sections = None


def read_int(text, default):
    """Signed 32-bit value of a decimal key; None stands for an absent key.
    Odd texts read as the platform reader takes them: an empty value gives
    the default, digits are read up to the first other character, and the
    result wraps to 32 bits."""
    if text is None or text == "":
        return default
    text = text.lstrip(BLANKS)
    i = 0
    negative = False
    if text[:1] in ("+", "-"):
        negative = text[0] == "-"
        i = 1
    value = 0
    while i < len(text) and "0" <= text[i] <= "9":
        value = (value * 10 + ord(text[i]) - 48) & 0xFFFFFFFF
        i += 1
    if negative:
        value = (-value) & 0xFFFFFFFF
    return value - (1 << 32) if value >= (1 << 31) else value


def read_unsigned(text, default):
    return read_int(text, default) & 0xFFFFFFFF


# ---------------------------------------------------------------------------
# The profile model.
# ---------------------------------------------------------------------------

CIRCUIT_FIELDS = ["name", "VPI", "VCI", "SDUSize", "ATMclass", "xDSLLatency", "UpstreamPCR",
                  "UpstreamSCR", "Address", "Encapsulation", "ProprietaryEncaps",
                  "AddressAssignment", "MaxTransferUnit", "StaticIP", "StaticIPMask", "Login",
                  "Passwd", "Shortcut"]
SLOTS = 16


def read_circuit(ini, prefix, number):
    def key(suffix):
        return "%s%d%s" % (prefix, number, suffix)

    atm = "ATM" + prefix + "s"
    enc = prefix + "Encapsulations"
    net = "NetworkLayer"

    def text(section, suffix):
        return ini.get(section, key(suffix)) or ""

    return {
        "name": text(atm, "name"),
        "VPI": read_unsigned(ini.get(atm, key("VPI")), 0),
        "VCI": read_unsigned(ini.get(atm, key("VCI")), 0),
        "SDUSize": read_int(ini.get(atm, key("SDUSize")), 18190),
        "ATMclass": read_int(ini.get(atm, key("ATMclass")), 1),
        "xDSLLatency": read_int(ini.get(atm, key("xDSLLatency")), 0),
        "UpstreamPCR": read_int(ini.get(atm, key("UpstreamPCR")), -1),
        "UpstreamSCR": read_int(ini.get(atm, key("UpstreamSCR")), -1),
        "Address": text(atm, "Address"),
        "Encapsulation": read_int(ini.get(enc, key("Encapsulation")), 0),
        "ProprietaryEncaps": text(enc, "ProprietaryEncaps"),
        "AddressAssignment": read_int(ini.get(net, key("AddressAssignment")), 1),
        "MaxTransferUnit": read_unsigned(ini.get(net, key("MaxTransferUnit")), 0),
        "StaticIP": text(net, "StaticIP"),
        "StaticIPMask": text(net, "StaticIPMask"),
        "Login": text(net, "Login"),
        "Passwd": text(net, "Passwd"),
        "Shortcut": text(net, "Shortcut"),
    }


def read_profile(ini):
    """The model read from the document, as `show` prints it."""
    def text(section, key):
        return ini.get(section, key) or ""

    model = {
        "ScriptVersion": text("BroadbandInsFormat", "ScriptVersion"),
        "ServiceName": text("BroadbandInsFormat", "ServiceName"),
        "TabName": text("BroadbandInsFormat", "TabName"),
        "xDSLmodulation": read_int(ini.get("PhysicalLayer", "xDSLmodulation"), 0),
        "xDSLuplinklatency": read_int(ini.get("PhysicalLayer", "xDSLuplinklatency"), 0),
        "xDSLDownlinklatency": read_int(ini.get("PhysicalLayer", "xDSLDownlinklatency"), 0),
        "DSLUpstreamPCR": read_int(ini.get("ATMPVCs", "DSLUpstreamPCR"), -1),
        "VCType": read_int(ini.get("ATMLayer", "VCType"), 0),
        "MaxPVC": read_unsigned(ini.get("ATMPVCs", "MaxPVC"), 0),
        "MaxSVC": read_unsigned(ini.get("ATMSVCs", "MaxSVC"), 0),
        "ConcurrentPVC": read_int(ini.get("ATMPVCs", "ConcurrentPVC"), 1),
        "EnableIPOA": read_int(ini.get("ATMSVCs", "EnableIPOA"), 0),
    }
    circuits = []
    permanent = min(model["MaxPVC"], SLOTS)
    for i in range(permanent):
        circuits.append(read_circuit(ini, "PVC", i + 1))
    if model["MaxPVC"] < SLOTS:
        for j in range(min(model["MaxSVC"], SLOTS - model["MaxPVC"])):
            circuits.append(read_circuit(ini, "SVC", j + 1))
    model["circuits"] = circuits
    for key in ("DefaultGateway", "DNSServer", "AltDNSServer", "DomainName", "ComputerName"):
        model[key] = text("NetworkLayer", key)
    return model


def write_profile(ini, model):
    """The editor's save: the owned keys in their fixed order."""
    def put(section, key, value):
        if value is None:
            ini.delete(section, key)
        else:
            ini.set(section, key, value)

    put("BroadbandInsFormat", "ScriptVersion", "1.1")
    put("BroadbandInsFormat", "TabName", "Aroxa")
    put("BroadbandInsFormat", "ServiceName", '"%s"' % model["ServiceName"])
    put("PhysicalLayer", "xDSLmodulation", str(model["xDSLmodulation"]))
    put("ATMPVCs", "MaxPVC", str(model["MaxPVC"]))
    put("ATMPVCs", "ConcurrentPVC", "1")
    circuits = model["circuits"]
    for i in range(SLOTS):
        n = i + 1
        live = i < model["MaxPVC"]
        c = circuits[i] if live else None

        def key(suffix):
            return "PVC%d%s" % (n, suffix)

        put("ATMPVCs", key("name"), '"%s"' % c["name"] if live else None)
        put("ATMPVCs", key("VPI"), str(c["VPI"]) if live else None)
        put("ATMPVCs", key("VCI"), str(c["VCI"]) if live else None)
        put("PVCEncapsulations", key("Encapsulation"), str(c["Encapsulation"]) if live else None)
        put("PVCEncapsulations", key("ProprietaryEncaps"),
            c["ProprietaryEncaps"] if live and c["ProprietaryEncaps"] else None)
        put("NetworkLayer", key("AddressAssignment"), str(c["AddressAssignment"]) if live else None)
        static = live and c["AddressAssignment"] == 0
        put("NetworkLayer", key("StaticIP"), c["StaticIP"] if static else None)
        put("NetworkLayer", key("StaticIPMask"), c["StaticIPMask"] if static else None)
        put("NetworkLayer", key("MaxTransferUnit"),
            str(c["MaxTransferUnit"]) if live and c["MaxTransferUnit"] > 0 else None)
        for suffix in ("Login", "Passwd", "Shortcut"):
            put("NetworkLayer", key(suffix), '"%s"' % c[suffix] if live and c[suffix] else None)
    for key in ("DefaultGateway", "DNSServer", "AltDNSServer"):
        put("NetworkLayer", key, model[key] or None)


def upgrade_text(text):
    ini = IniDocument(text)
    write_profile(ini, read_profile(ini))
    return ini.text()


# ---------------------------------------------------------------------------
# The listing rule and the list order.
# ---------------------------------------------------------------------------

def listable_description(path):
    name = os.path.basename(path)
    if name.startswith(".") or not os.path.isfile(path):
        return None
    with open(path, "rb") as f:
        ini = IniDocument(f.read().decode("latin-1"))
    if ini.get("BroadbandInsFormat", "ScriptVersion") not in ("1.0", "1.1"):
        return None
    description = ini.get("BroadbandInsFormat", "ServiceName") or ""
    return description or None


def list_profiles(directory):
    entries = []
    for name in os.listdir(directory):
        if not ascii_lower(name).endswith(".ins"):
            continue
        description = listable_description(os.path.join(directory, name))
        if description is not None:
            entries.append((name, description))
    entries.sort(key=lambda e: (ascii_lower(e[0]), e[0]))
    return "".join("%s\t%s\n" % e for e in entries)


# ---------------------------------------------------------------------------
# Test files.
# ---------------------------------------------------------------------------

SECTION_NAMES = ["BroadbandInsFormat", "PhysicalLayer", "ATMPVCs", "ATMLayer", "ATMSVCs",
                 "PVCEncapsulations", "SVCEncapsulations", "NetworkLayer"]
ATM_SUFFIXES = ["name", "VPI", "VCI", "ATMclass", "xDSLLatency", "SDUSize", "UpstreamPCR",
                "UpstreamSCR", "Address"]
ENC_SUFFIXES = ["Encapsulation", "ProprietaryEncaps"]
NET_SUFFIXES = ["AddressAssignment", "StaticIP", "StaticIPMask", "MaxTransferUnit", "Login",
                "Passwd", "Shortcut"]
INT_SUFFIXES = {"VPI", "VCI", "ATMclass", "xDSLLatency", "SDUSize", "UpstreamPCR",
                "UpstreamSCR", "Encapsulation", "AddressAssignment", "MaxTransferUnit"}
HEADER_INTS = {
    "PhysicalLayer": ["xDSLmodulation", "xDSLuplinklatency", "xDSLDownlinklatency"],
    "ATMPVCs": ["MaxPVC", "ConcurrentPVC", "DSLUpstreamPCR"],
    "ATMLayer": ["VCType"],
    "ATMSVCs": ["MaxSVC", "EnableIPOA"],
}
HEADER_TEXTS = {
    "BroadbandInsFormat": ["ScriptVersion", "ServiceName", "TabName"],
    "NetworkLayer": ["DefaultGateway", "DNSServer", "AltDNSServer", "DomainName",
                     "ComputerName"],
}

STRINGS = ["", "x", "Home", "My ISP", '"quoted"', "'single'", '"  padded  "', " bare blanks ",
           '""', "''", '"', "'", '"open', "close\"", '"mixed\'', '"a"b"', 'in"side', "a=b=c",
           ";semi", "[br]", "tab\there", '" tab\t"', "qvl-pppoe-vcmux", "QVL-PPPoE-LLCSNAP",
           "10.0.0.1", "255.255.255.0", "0.0.0.0", "back\\slash", "{brace}", "\"'\"", "'\"'",
           "x" * 40, "y" * 600, '"' + "z" * 520 + '"', '"' + "w" * 300 + '"',
           "Caf\xc3\xa9", '"\xc3\xa4" * 300', "\xe9t\xe9", "a\x00b", "\x01\x7f",
           "\v vertical \f", '"' + "\xe2\x82\xac" * 520 + '"', "x" * 510 + "\xc3\xa9\xc3\xa9"]
VERSIONS = ["1.0", "1.1", '"1.1"', "'1.0'", "1.2", "", "1.10", " 1.1", "v1.1"]
INTS = ["0", "1", "2", "3", "-1", "7", "-5", "17", "255", "65535", "18190", "1500",
        "2147483647", "-2147483648", "4294967295", "00012", "-0"]
COUNTS = ["0", "1", "2", "3", "4", "5", "14", "15", "16", "17", "20", "-1", "2147483647",
          "4294967295"]
ODD_INTS = ["", "abc", "12abc", " 7 ", "+4", "0x10", "99999999999", "-", "\"3\"", "3.5",
            "-4294967297", "1e3", "' -2 '", "4294967296", "--1", "- 1"]


def vary_case(rng, name):
    pick = rng.random()
    if pick < 0.7:
        return name
    if pick < 0.8:
        return name.lower()
    if pick < 0.9:
        return name.upper()
    return "".join(c.upper() if rng.random() < 0.5 else c.lower() for c in name)


def key_line(rng, name, value):
    pick = rng.random()
    name = vary_case(rng, name)
    if pick < 0.75:
        return "%s=%s" % (name, value)
    if pick < 0.85:
        return "%s = %s" % (name, value)
    if pick < 0.93:
        return "  %s\t=\t%s  " % (name, value)
    return "\t%s= %s" % (name, value)


def header_line(rng, name):
    pick = rng.random()
    name = vary_case(rng, name)
    if pick < 0.85:
        return "[%s]" % name
    if pick < 0.92:
        return "[%s] ; trailing note" % name
    return "  [%s]  " % name


class FileBuilder:
    """Random profile files from the owned sections and keys, with comments,
    duplicates, foreign keys, odd spacing and the three line breaks."""

    def __init__(self, rng, explore):
        self.rng = rng
        self.explore = explore

    def int_value(self, counts=False):
        rng = self.rng
        if rng.random() < 0.1:
            return rng.choice(ODD_INTS)
        return rng.choice(COUNTS if counts else INTS)

    def text_value(self):
        return self.rng.choice(STRINGS)

    def value_for(self, key):
        if key in ("MaxPVC", "MaxSVC"):
            return self.int_value(counts=True)
        if key == "ScriptVersion":
            return self.rng.choice(VERSIONS)
        for suffix in INT_SUFFIXES:
            if key.endswith(suffix) and key[:3] in ("PVC", "SVC"):
                return self.int_value()
        if any(key in keys for keys in HEADER_INTS.values()):
            return self.int_value()
        return self.text_value()

    def circuit_keys(self, section):
        rng = self.rng
        keys = []
        for prefix in ("PVC", "SVC"):
            if section == "ATM%ss" % prefix:
                suffixes = ATM_SUFFIXES
            elif section == "%sEncapsulations" % prefix:
                suffixes = ENC_SUFFIXES
            elif section == "NetworkLayer":
                suffixes = NET_SUFFIXES
            else:
                continue
            for n in range(1, 19):
                if rng.random() < 0.45:
                    for suffix in suffixes:
                        if rng.random() < 0.7:
                            keys.append("%s%d%s" % (prefix, n, suffix))
        return keys

    def section_body(self, section):
        rng = self.rng
        keys = list(HEADER_INTS.get(section, [])) + list(HEADER_TEXTS.get(section, []))
        keys = [k for k in keys if rng.random() < 0.85] + self.circuit_keys(section)
        if rng.random() < 0.3:
            rng.shuffle(keys)
        body = []
        for key in keys:
            body.append(key_line(rng, key, self.value_for(key)))
            if rng.random() < 0.04:
                body.append(key_line(rng, key, self.value_for(key)))  # duplicate key
        extras = ["; a comment", ";PVC1name=\"commented\"", "", "   ", "no equals sign here",
                  "  ; indented comment", "Foreign=1", "foreign key = \"kept\""]
        for _ in range(rng.randrange(0, 4)):
            body.insert(rng.randrange(0, len(body) + 1), rng.choice(extras))
        if rng.random() < 0.3:
            body.append("")
        if rng.random() < 0.2:
            body.append("; trailing comment")
        return body

    def build(self):
        rng = self.rng
        lines = []
        if rng.random() < 0.2:
            lines += ["; profile written by hand", "loose=before any section", "bare text"]
        sections = [s for s in SECTION_NAMES if rng.random() < 0.9]
        sections += rng.sample(["Extra", "Dial", "ATMPVCs", "NetworkLayer"], rng.randrange(0, 2))
        if rng.random() < 0.4:
            rng.shuffle(sections)
        for section in sections:
            lines.append(header_line(rng, section))
            lines += self.section_body(section)
        ending = rng.choice(["\n", "\r\n", "\r", "\n", "\r\n"])
        text = ending.join(lines)
        if rng.random() < 0.8:
            text += ending
        if rng.random() < 0.05:
            text = BYTE_ORDER_MARK + text
        return text


CHAOS_PIECES = ["[", "]", "=", ";", '"', "'", " ", "\t", "\v", "x", "1", "-", "\xc3", "\xa9",
                "\x00", "ATMPVCs", "MaxPVC", "PVC1name", "PVC1VPI", "NetworkLayer",
                "BroadbandInsFormat", "ServiceName", "ScriptVersion", "1.1", "PVCEncapsulations",
                "PVC1Encapsulation", "PVC2StaticIP", "PVC1AddressAssignment", "2", "0"]


def chaos_file(rng):
    """Lines put together from pieces of headers, names and punctuation, to
    reach the corners of line classification."""
    lines = []
    for _ in range(rng.randrange(0, 25)):
        pick = rng.random()
        if pick < 0.25:
            lines.append("[" + vary_case(rng, rng.choice(SECTION_NAMES)) + "]")
        elif pick < 0.55:
            lines.append(rng.choice(CHAOS_PIECES[15:]) + rng.choice(["=", " = ", "="]) +
                         rng.choice(CHAOS_PIECES))
        else:
            lines.append("".join(rng.choice(CHAOS_PIECES) for _ in range(rng.randrange(0, 6))))
    text = ""
    for line in lines:
        text += line + rng.choice(["\n", "\r\n", "\r", "\r\r\n", "\n\n"])
    if rng.random() < 0.5:
        text = text.rstrip("\r\n")
    return text


def hand_made_files():
    """Tricky files chosen by hand: (label, text)."""
    full = ("[BroadbandInsFormat]\nScriptVersion=1.0\nServiceName=\"Home\"\nTabName=Other\n"
            "[PhysicalLayer]\nxDSLmodulation=2\nxDSLuplinklatency=3\n"
            "[ATMPVCs]\nMaxPVC=3\nConcurrentPVC=4\nDSLUpstreamPCR=-7\n"
            "PVC1name=\" one \"\nPVC1VPI=8\nPVC1VCI=35\nPVC1ATMclass=4\nPVC1SDUSize=9000\n"
            "PVC3name=\"three\"\nPVC3VPI=1\nPVC3VCI=32\nPVC3ATMclass=2\n"
            "PVC4name=\"gone\"\nPVC4VPI=9\n"
            "[PVCEncapsulations]\nPVC1Encapsulation=-1\nPVC1ProprietaryEncaps=qvl-pppoe-vcmux\n"
            "PVC3Encapsulation=7\n"
            "[NetworkLayer]\nPVC1AddressAssignment=1\nPVC1StaticIP=1.2.3.4\n"
            "PVC1StaticIPMask=255.0.0.0\nPVC3AddressAssignment=0\nPVC3StaticIP=10.0.0.2\n"
            "PVC3MaxTransferUnit=1492\nPVC3Login=\" user \"\nPVC3Passwd=\"pw\"\n"
            "PVC3Shortcut=\"Net\"\nDefaultGateway=10.0.0.1\nDNSServer=\nDomainName=example\n")
    files = [
        ("empty file", ""),
        ("only a line break", "\n"),
        ("only text", "nothing here"),
        ("full profile", full),
        ("full profile CRLF", full.replace("\n", "\r\n")),
        ("full profile CR", full.replace("\n", "\r")),
        ("full profile no final break", full.rstrip("\n")),
        ("new sections appended after a last line without break",
         "; only a comment\nTabName=x"),
        ("keys before any section are not read",
         "ScriptVersion=1.0\nServiceName=\"x\"\n[BroadbandInsFormat]\nTabName=t\n"),
        ("duplicate sections: the first is read and written",
         "[ATMPVCs]\nConcurrentPVC=5\n[atmpvcs]\nMaxPVC=2\nPVC1name=\"second\"\n"
         "[BroadbandInsFormat]\nServiceName=\"d\"\n"),
        ("duplicate keys: the first is read and written",
         "[ATMPVCs]\nMaxPVC=1\nmaxpvc=4\nPVC1VPI=1\nPVC1VPI=2\n"),
        ("header name ends at its first bracket",
         "[ATMPVCs]]\nMaxPVC=1\n[ATMPVCs] x]\nMaxPVC=2\n"),
        ("comment lines are not keys",
         "[ATMPVCs]\n;MaxPVC=5\n  ;MaxPVC=6\nMaxPVC=1\n"),
        ("new key lands after the last key line, before comments and blanks",
         "[ATMPVCs]\nMaxPVC=1\nForeign=1\n\n; end of circuits\n\n[NetworkLayer]\n"
         "; nothing yet\n\n"),
        ("new key into a section with no keys",
         "[ATMPVCs]\n; none\n\n[PhysicalLayer]\n"),
        ("text lines without equals are kept",
         "[ATMPVCs]\nloose words\nMaxPVC=1\nmore words\n"),
        ("MaxPVC 14 MaxSVC 5",
         "[ATMPVCs]\nMaxPVC=14\n[ATMSVCs]\nMaxSVC=5\nSVC1name=\"s1\"\nSVC2name=\"s2\"\n"
         "SVC3name=\"s3\"\nSVC2VPI=7\n[SVCEncapsulations]\nSVC2Encapsulation=3\n"
         "[NetworkLayer]\nSVC1Login=\"svc\"\n"),
        ("MaxPVC 16 reads no switched circuit",
         "[ATMPVCs]\nMaxPVC=16\n[ATMSVCs]\nMaxSVC=3\nSVC1name=\"s1\"\n"),
        ("MaxPVC 0 MaxSVC 20",
         "[ATMSVCs]\nMaxSVC=20\nSVC16name=\"last\"\nSVC17name=\"beyond\"\n"),
        ("quotes and blanks",
         "[BroadbandInsFormat]\nScriptVersion = '1.1' \nServiceName=  \"  spaced  \"  \n"
         "TabName=\"\n[NetworkLayer]\nDomainName='\"'\nComputerName=\"a\"b\"\n"
         "DefaultGateway=  1.1.1.1  \nDNSServer=\"2.2.2.2\"\nAltDNSServer='x\n"),
        ("values beyond 511 characters",
         "[BroadbandInsFormat]\nServiceName=\"%s\"\nTabName=%s\n[NetworkLayer]\n"
         "DomainName=%s\n" % ("d" * 700, "t" * 600, "n" * 1000)),
        ("inner equals signs",
         "[NetworkLayer]\nDomainName==x=y\nComputerName = a = b\n"),
        ("mixed line breaks keep the first",
         "[ATMPVCs]\r\nMaxPVC=1\nPVC1name=\"a\"\r[PhysicalLayer]\r\n"),
        ("unsigned values",
         "[ATMPVCs]\nMaxPVC=2\nPVC1VPI=-1\nPVC1VCI=4294967295\nPVC2VPI=-2147483648\n"
         "[NetworkLayer]\nPVC1MaxTransferUnit=-1\nPVC2MaxTransferUnit=0\n"
         "PVC2AddressAssignment=0\n"),
        ("MaxPVC minus one",
         "[ATMPVCs]\nMaxPVC=-1\n[ATMSVCs]\nMaxSVC=2\n"),
        ("static address kept only for AddressAssignment 0",
         "[ATMPVCs]\nMaxPVC=3\n[NetworkLayer]\nPVC1AddressAssignment=0\n"
         "PVC2StaticIP=1.1.1.1\nPVC2StaticIPMask=255.0.0.0\nPVC3AddressAssignment=2\n"
         "PVC3StaticIP=3.3.3.3\n"),
        ("circuit keys above MaxPVC are deleted, untouched ones stay",
         "[ATMPVCs]\nMaxPVC=2\nPVC3name=\"x\"\nPVC3VPI=1\nPVC3VCI=2\nPVC3ATMclass=3\n"
         "PVC3SDUSize=4\n[PVCEncapsulations]\nPVC3Encapsulation=1\n"
         "PVC3ProprietaryEncaps=foo\n[NetworkLayer]\nPVC3AddressAssignment=0\n"
         "PVC3StaticIP=1.1.1.1\nPVC3StaticIPMask=2.2.2.2\nPVC3MaxTransferUnit=9\n"
         "PVC3Login=\"l\"\nPVC3Passwd=\"p\"\nPVC3Shortcut=\"s\"\n"),
        ("section and key names in other cases keep their spelling",
         "[broadbandinsformat]\nscriptversion=1.0\nSERVICENAME=\"Up\"\n[atmpvcs]\n"
         "maxpvc=1\npvc1NAME=\"c\"\n"),
        ("blanks around names",
         "  [ATMPVCs]  \n   MaxPVC   =  2  \n\tPVC1name\t=\t\"t\"\n"),
        ("section names with inner blanks are other sections",
         "[ATM PVCs]\nMaxPVC=3\n[ATMPVCs ]\nMaxPVC=4\n"),
        ("empty values",
         "[ATMPVCs]\nMaxPVC=1\nPVC1name=\nPVC1VPI=\n[PhysicalLayer]\nxDSLmodulation=\n"),
        ("a lone bracket and an empty header",
         "[\nMaxPVC=9\n[]\nMaxPVC=8\n[ATMPVCs]\nMaxPVC=1\n"),
        ("byte-order mark", BYTE_ORDER_MARK + full),
        ("last line a header without break", "[NetworkLayer]\n[ATMPVCs]"),
        ("lone CR before an empty LF line",
         "[ATMPVCs]\rMaxPVC=1\n\n[PVCEncapsulations]\rPVC2Encapsulation=1\n\n[X]\r"),
        ("quoted integers and blanks inside quotes",
         "[ATMPVCs]\nMaxPVC=\"2\"\nPVC1VPI=' 8 '\nPVC1VCI=\" \"\nPVC2VPI=''\n"),
        ("UTF-8 text and stray bytes",
         "[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName=\"Caf\xc3\xa9 \xe9\"\n"
         "[NetworkLayer]\nDomainName=%s\n" % ("\xe2\x82\xac" * 600)),
    ]
    return files


EXPLORE_FILES = [
    ("odd integers",
     "[ATMPVCs]\nMaxPVC=2\nPVC1VPI=12abc\nPVC1VCI=+4\nPVC2VPI=0x10\nPVC2VCI=99999999999\n"
     "PVC1SDUSize=\"77\"\nPVC2SDUSize=abc\nPVC1ATMclass= \nConcurrentPVC=1e3\n"),
    ("quoted value of exactly 511 characters", "[NetworkLayer]\nDomainName=\"%s\"\n" % ("q" * 511)),
    ("quoted value of 510 characters", "[NetworkLayer]\nDomainName=\"%s\"\n" % ("q" * 510)),
    ("bare value of 512 characters", "[NetworkLayer]\nDomainName=%s\n" % ("b" * 512)),
    ("header without closing bracket with equals", "[ATMPVCs=1\n[ATMPVCs]\nMaxPVC=1\n"),
    ("key with empty name", "[ATMPVCs]\n=5\nMaxPVC=1\n"),
    ("non-ASCII values", "[BroadbandInsFormat]\nServiceName=\"Caf\xe9\"\nTabName=\xfc\n"),
    ("control characters", "[BroadbandInsFormat]\nServiceName=\"a\x01b\x7f\"\nTabName=\x00\n"),
    ("MaxPVC 20 upgrade", "[ATMPVCs]\nMaxPVC=20\nPVC17name=\"x\"\nPVC20VPI=1\n"),
]


# ---------------------------------------------------------------------------
# Running the program and comparing.
# ---------------------------------------------------------------------------

def normalise_breaks(text):
    return text.replace("\r\n", "\n").replace("\r", "\n")


class Checker:
    def __init__(self, program, work, keep):
        self.program = program
        self.work = work
        self.keep = keep
        self.failures = 0
        self.cases = 0
        self.counter = 0

    def run(self, *args):
        return subprocess.run([self.program] + list(args), stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=30)

    def report(self, label, what, expected, actual, source):
        self.failures += 1
        print("DIFFERENCE [%s] %s" % (label, what))
        print("  input: %r" % source[:2000])
        print("  expected: %s" % expected)
        print("  actual:   %s" % actual)
        if self.keep:
            os.makedirs(self.keep, exist_ok=True)
            with open(os.path.join(self.keep, "diff-%04d.ins" % self.failures), "wb") as f:
                f.write(source.encode("latin-1"))

    def write_case(self, text):
        self.counter += 1
        path = os.path.join(self.work, "case-%05d.ins" % self.counter)
        with open(path, "wb") as f:
            f.write(text.encode("latin-1"))
        return path

    def check_file(self, label, text):
        self.cases += 1
        ini = IniDocument(text)
        expected_model = as_json_values(read_profile(ini))

        path = self.write_case(text)
        shown = self.run("show", path)
        if shown.returncode != 0:
            self.report(label, "show failed with %d: %s" % (
                shown.returncode, shown.stderr.decode("latin-1")), "exit 0", "", text)
        else:
            try:
                actual_model = json.loads(shown.stdout.decode("utf-8"))
            except ValueError as error:
                actual_model = "unparsable JSON (%s)" % error
            if actual_model != expected_model:
                self.report(label, "show", describe_json_difference(expected_model, actual_model),
                            "", text)

        expected_text = upgrade_text(text)
        upgraded = self.run("upgrade", path)
        if upgraded.returncode != 0:
            self.report(label, "upgrade failed with %d: %s" % (
                upgraded.returncode, upgraded.stderr.decode("latin-1")), "exit 0", "", text)
        else:
            with open(path, "rb") as f:
                actual_text = f.read().decode("latin-1")
            if normalise_breaks(actual_text) != normalise_breaks(expected_text):
                self.report(label, "upgrade", text_difference(expected_text, actual_text), "",
                            text)
            elif ini.ending != NEW_FILE_ENDING and ini.ending not in actual_text:
                self.report(label, "upgrade line ending", repr(ini.ending),
                            repr(actual_text[:200]), text)
        os.remove(path)

    def check_listing(self, label, directory, source):
        self.cases += 1
        expected = list_profiles(directory)
        listed = self.run("list", directory)
        actual = listed.stdout.decode("latin-1")
        if listed.returncode != 0 or actual != expected:
            self.report(label, "list (exit %d)" % listed.returncode, repr(expected), repr(actual),
                        source)


def as_json_values(value):
    if isinstance(value, dict):
        return {k: as_json_values(v) for k, v in value.items()}
    if isinstance(value, list):
        return [as_json_values(v) for v in value]
    if isinstance(value, str):
        return json_text(value)
    return value


def describe_json_difference(expected, actual, where="model"):
    if isinstance(expected, dict) and isinstance(actual, dict):
        parts = []
        for key in sorted(set(expected) | set(actual)):
            if key not in actual:
                parts.append("%s.%s missing" % (where, key))
            elif key not in expected:
                parts.append("%s.%s unexpected" % (where, key))
            elif expected[key] != actual[key]:
                parts.append(describe_json_difference(expected[key], actual[key],
                                                      "%s.%s" % (where, key)))
        return "; ".join(parts)
    if isinstance(expected, list) and isinstance(actual, list):
        if len(expected) != len(actual):
            return "%s: %d entries expected, %d shown" % (where, len(expected), len(actual))
        return "; ".join(describe_json_difference(e, a, "%s[%d]" % (where, i))
                         for i, (e, a) in enumerate(zip(expected, actual)) if e != a)
    return "%s: expected %r, shown %r" % (where, expected, actual)


def text_difference(expected, actual):
    e = normalise_breaks(expected).split("\n")
    a = normalise_breaks(actual).split("\n")
    for i in range(max(len(e), len(a))):
        el = e[i] if i < len(e) else "<none>"
        al = a[i] if i < len(a) else "<none>"
        if el != al:
            return "first difference at line %d: expected %r, written %r" % (i + 1, el[:120],
                                                                            al[:120])
    return "texts differ only in the final line break"


def listing_cases(checker, rng):
    """Directories of profiles: names in several cases, hidden files, folders,
    non-profiles, and the version and description rules."""
    def profile(version, description):
        lines = ["[BroadbandInsFormat]"]
        if version is not None:
            lines.append("ScriptVersion=%s" % version)
        if description is not None:
            lines.append("ServiceName=%s" % description)
        return "\n".join(lines) + "\n"

    base = os.path.join(checker.work, "lists")
    fixed = [
        ("Home.ins", profile("1.1", '"Home line"')),
        ("alpha.ins", profile("1.0", '"Alpha"')),
        ("Beta.INS", profile("1.1", "Beta bare")),
        ("gamma.Ins", profile("'1.1'", "' g '")),
        ("_under.ins", profile("1.1", '"u"')),
        ("9lives.ins", profile("1.1", '"n"')),
        ("zeta.ins", profile(" 1.0 ", '"z"')),
        ("v12.ins", profile("1.2", '"twelve"')),
        ("nover.ins", profile(None, '"none"')),
        ("emptydesc.ins", profile("1.1", '""')),
        ("nodesc.ins", profile("1.1", None)),
        ("blankdesc.ins", profile("1.1", "   ")),
        ("quotes.ins", profile("1.1", "'\"'")),
        ("tab.ins", profile("1.1", '"a\tb"')),
        ("other.txt", profile("1.1", '"not ins"')),
        ("trail.ins.bak", profile("1.1", '"backup"')),
        ("lower.ins", profile("1.1", '"lower"')),
        ("LOWER2.ins", profile("1.1", '"upper"')),
        ("case10.ins", profile("1.1", '"ten"')),
        ("Case9.ins", profile("1.1", '"nine"')),
        ("[x].ins", profile("1.1", '"brackets"')),
        ("a b.ins", profile("1.1", '"space"')),
        ("crlf.ins", profile("1.1", '"crlf"').replace("\n", "\r\n")),
    ]
    directory = os.path.join(base, "fixed")
    os.makedirs(directory)
    for name, text in fixed:
        with open(os.path.join(directory, name), "wb") as f:
            f.write(text.encode("latin-1"))
    os.makedirs(os.path.join(directory, "folder.ins"))
    os.symlink("Home.ins", os.path.join(directory, "linked.ins"))
    os.symlink("missing.ins", os.path.join(directory, "broken.ins"))
    os.symlink("folder.ins", os.path.join(directory, "dirlink.ins"))
    if hasattr(os, "mkfifo"):
        os.mkfifo(os.path.join(directory, "pipe.ins"))
    with open(os.path.join(directory, ".hidden.ins"), "wb") as f:
        f.write(profile("1.1", '"hidden"').encode("latin-1"))
    checker.check_listing("fixed listing", directory, repr([n for n, _ in fixed]))

    for round_number in range(6):
        directory = os.path.join(base, "random-%d" % round_number)
        os.makedirs(directory)
        names = set()
        for _ in range(rng.randrange(3, 15)):
            stem = "".join(rng.choice("abcXYZ_-09.") for _ in range(rng.randrange(1, 7)))
            name = stem + rng.choice([".ins", ".ins", ".INS", ".Ins", ".txt"])
            if name in names:
                continue
            names.add(name)
            text = profile(rng.choice(VERSIONS), rng.choice(STRINGS[:30]))
            with open(os.path.join(directory, name), "wb") as f:
                f.write(text.encode("latin-1"))
        checker.check_listing("random listing %d" % round_number, directory,
                              repr(sorted(os.listdir(directory))))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("--seed", type=int, default=20261212)
    parser.add_argument("--random", type=int, default=100)
    parser.add_argument("--explore", action="store_true")
    parser.add_argument("--keep")
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        print("crosscheck: %s is not a program" % args.program, file=sys.stderr)
        return 2

    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="profilekit-crosscheck-")
    try:
        checker = Checker(os.path.abspath(args.program), work, args.keep)
        for label, text in hand_made_files():
            checker.check_file(label, text)
        builder = FileBuilder(rng, args.explore)
        for number in range(args.random):
            checker.check_file("random %d" % number, builder.build())
        for number in range(args.random):
            checker.check_file("chaos %d" % number, chaos_file(rng))
        listing_cases(checker, rng)
        strict_failures = checker.failures
        if args.explore:
            for label, text in EXPLORE_FILES:
                checker.check_file("explore: " + label, text)
        print("crosscheck: %d cases, %d differences" % (checker.cases, checker.failures))
        return 1 if (strict_failures if not args.explore else checker.failures) else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
