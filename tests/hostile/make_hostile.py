#!/usr/bin/env python3
"""Writes the hostile-file corpus: damaged load matrices, projects, backups, update index
files, update packages and catalogs, each made from a sound file of its kind.

  make_hostile.py OUT --package PACKAGE --latest LATEST --drives DB --motors DB

OUT receives one folder per kind and manifest.json, a list of
  {"kind": ..., "name": ..., "path": (relative to OUT, or "path_hex" for names that are not
   UTF-8), "expect": "rejected" | "accepted" | "any"}
"rejected" files must be refused with a message, "accepted" ones taken; "any" files may
also be accepted (a value of a wrong type that the program reads as its default). None may
crash, hang, change the open project when refused, write a file or use unbounded memory.
"""
import argparse
import json
import os
import shutil
import sqlite3
import struct
import zlib

EDGE_COUNTS = [0, 1, 2**31 - 1, 2**31, 2**32 - 1]


class Corpus:
    def __init__(self, out):
        self.out = out
        self.entries = []

    def add(self, kind, name, data, expect, filename=None):
        folder = os.path.join(self.out, kind)
        os.makedirs(folder, exist_ok=True)
        index = sum(1 for e in self.entries if e["kind"] == kind)
        base = filename if filename is not None else "%03d-%s" % (index, name)
        raw = os.path.join(os.fsencode(folder), base if isinstance(base, bytes) else base.encode())
        with open(raw, "wb") as f:
            f.write(data)
        entry = {"kind": kind, "name": name, "expect": expect}
        relative = os.path.relpath(raw, os.fsencode(self.out))
        try:
            entry["path"] = relative.decode("utf-8")
        except UnicodeDecodeError:
            entry["path_hex"] = relative.hex()
        self.entries.append(entry)

    def add_folder(self, kind, name, files, expect):
        """A case of several files (an update folder, a pair of catalogs)."""
        index = sum(1 for e in self.entries if e["kind"] == kind)
        folder = os.path.join(self.out, kind, "%03d-%s" % (index, name))
        os.makedirs(folder, exist_ok=True)
        for file_name, data in files.items():
            with open(os.path.join(folder, file_name), "wb") as f:
                f.write(data)
        self.entries.append({"kind": kind, "name": name, "expect": expect,
                             "path": os.path.relpath(folder, self.out)})

    def write_manifest(self):
        with open(os.path.join(self.out, "manifest.json"), "w") as f:
            json.dump(self.entries, f, indent=1)


# --- Load matrices -----------------------------------------------------------------------

def axis(count, extent, limits):
    step = 2 * extent / count
    return [-extent + step * (i + 1) if limits else -extent + step * (i + 0.5) for i in range(count)]


def load_matrix(t=4, n=5):
    return {
        "id": "LoadMatrix", "version": "1.1", "vantor-username": "Tester", "vantor-email": "t@example.com",
        "vantor-company": "Norvik", "vantor-comment": "hostile base", "vantor-date": "2026-01-02 10:00:00",
        "database-id": 7, "cardex-sn": "1234567890123456", "encoder-type": 3, "gearmotor-type": "TGM 40-3.2 i=4",
        "drive-controller-type": "TDC 2400", "reference": "R1", "motor-type": "TSM 40-3.2", "axis-number": 1,
        "gear-ratio": 4, "operating-time-h": 1200, "operating-time-m": 30, "operating-time-s": 15,
        "motor-serial-number": 11, "gearbox-serial-number": 12, "encoder-serial-number": 13,
        "drive-production-number": 14, "t-reference": 264.4, "t-reference-unit": "Nm",
        "t-limits": axis(t, 2.5, True), "t-limit-unit": "%", "n-limits": axis(n, 750.0, True),
        "n-limit-unit": "rpm", "t-average": axis(t, 2.5, False), "t-average-unit": "%",
        "n-average": axis(n, 750.0, False), "n-average-unit": "rpm", "t-bucket-count": t, "n-bucket-count": n,
        "time-resolution": "1us", "m2>m2not-counter": 2, "gearmotor-run-time": 3600, "gearmotor-run-time-unit": "s",
        "life-work-indicator": 0.25,
        "load-matrix": [[float((i * n + j + 1) * 1e6) for j in range(n)] for i in range(t)],
    }


REQUIRED = ["load-matrix", "n-average", "t-average", "n-limits", "t-limits", "t-reference", "n-average-unit",
            "t-reference-unit", "operating-time-h", "operating-time-m", "operating-time-s", "t-bucket-count",
            "n-bucket-count", "id"]
# Required keys whose value the validation reads: a wrong type there makes the file invalid.
SHAPE_KEYS = ["load-matrix", "n-average", "t-average", "n-limits", "t-limits", "t-bucket-count", "n-bucket-count",
              "id"]


def wrong_value(value):
    if isinstance(value, bool):
        return "true"
    if isinstance(value, (int, float)):
        return str(value)
    if isinstance(value, str):
        return [value]
    if isinstance(value, list):
        return {"0": value[0] if value else None}
    return 1


def dumps(obj):
    return json.dumps(obj, indent=2).encode()


def compact(obj):
    return json.dumps(obj, separators=(",", ":")).encode()


MAX_BUCKETS = 255
GRID_SIZES = [(MAX_BUCKETS, MAX_BUCKETS, "accepted"), (MAX_BUCKETS + 1, MAX_BUCKETS, "rejected"),
              (MAX_BUCKETS, MAX_BUCKETS + 1, "rejected")]
# The deepest nesting a document may have.
MAX_DEPTH = 64
MEGABYTE_FIELDS = ["vantor-username", "vantor-company", "vantor-comment", "gearmotor-type", "motor-type"]


def with_key(text, key, value):
    """`text` (a JSON object) with `key` and the raw JSON `value` inserted first."""
    return b'{"' + key + b'":' + value + b"," + text.lstrip()[1:]


def nested(depth):
    return b"[" * depth + b"]" * depth


def megabyte_strings(matrix):
    """Five information fields of a megabyte each, one of them full of escapes and brackets
    that only a parser that honours the quotes reads as text."""
    doc = dict(matrix)
    for k, key in enumerate(MEGABYTE_FIELDS):
        doc[key] = chr(ord("a") + k) * (1 << 20)
    doc["vantor-comment"] = '\\"[{' * (1 << 18)
    return doc


def structural_cuts(text, count):
    """Positions just after structural characters, spread over the text."""
    marks = [i + 1 for i, c in enumerate(text) if c in b'{}[],:"']
    if len(marks) <= count:
        return marks
    step = len(marks) / count
    return [marks[int(k * step)] for k in range(count)]


def load_matrix_cases(corpus):
    base = load_matrix()
    text = dumps(base)
    for cut in structural_cuts(text, 16):
        corpus.add("loadmatrix", "cut-at-%d.json" % cut, text[:cut], "rejected")
    for key in ("t-bucket-count", "n-bucket-count"):
        for value in EDGE_COUNTS + [-1]:
            doc = dict(base, **{key: value})
            corpus.add("loadmatrix", "%s-%d.json" % (key, value), dumps(doc), "rejected")
    for key, value in base.items():
        doc = dict(base, **{key: wrong_value(value)})
        corpus.add("loadmatrix", "wrong-type-%s.json" % key.replace(">", "_"), dumps(doc),
                   "rejected" if key in SHAPE_KEYS else "any")
    for key in REQUIRED:
        doc = dict(base)
        del doc[key]
        corpus.add("loadmatrix", "missing-%s.json" % key, dumps(doc), "rejected")
    # Rows of other lengths, cells out of range or not numbers.
    for name, rows in [("short-row", base["load-matrix"][:-1] + [base["load-matrix"][-1][:-1]]),
                       ("long-row", base["load-matrix"][:-1] + [base["load-matrix"][-1] + [1.0]]),
                       ("negative-cell", [[-1.0] + r[1:] for r in base["load-matrix"]]),
                       ("huge-cell", [[1e300] + r[1:] for r in base["load-matrix"]]),
                       ("string-cell", [["1e6"] + r[1:] for r in base["load-matrix"]]),
                       ("null-cell", [[None] + r[1:] for r in base["load-matrix"]]),
                       ("nested-cell", [[[1.0]] + r[1:] for r in base["load-matrix"]])]:
        corpus.add("loadmatrix", name + ".json", dumps(dict(base, **{"load-matrix": rows})), "rejected")
    # Texts JSON has no numbers for.
    for token in (b"NaN", b"Infinity", b"-Infinity", b"1e999", b"-1e999", b"0x10"):
        corpus.add("loadmatrix", "token-%s.json" % token.decode(), text.replace(b'"t-reference": 264.4',
                   b'"t-reference": ' + token), "rejected")
    for token in ("NaN", "Infinity", "1e999"):
        rows = [[token] + r[1:] for r in base["load-matrix"]]
        corpus.add("loadmatrix", "text-%s.json" % token, dumps(dict(base, **{"load-matrix": rows})), "rejected")
    corpus.add("loadmatrix", "huge-reference.json", dumps(dict(base, **{"t-reference": 1.7e308})), "any")
    corpus.add("loadmatrix", "deep-nesting.json", b'{"id":"LoadMatrix","x":' + b"[" * 200000 + b"]" * 200000 + b"}",
               "rejected")
    corpus.add("loadmatrix", "deep-nesting-cut.json", b"[" * 500000, "rejected")
    corpus.add("loadmatrix", "empty.json", b"", "rejected")
    corpus.add("loadmatrix", "array.json", b"[1,2,3]", "rejected")
    corpus.add("loadmatrix", "bom.json", b"\xef\xbb\xbf" + text, "any")
    corpus.add("loadmatrix", "utf16.json", text.decode().encode("utf-16"), "rejected")
    corpus.add("loadmatrix", "bad-utf8-in-string.json", text.replace(b'"Tester"', b'"Te\xff\xfester"'), "any")
    corpus.add("loadmatrix", "nul-bytes-between-tokens.json", text[:1] + b"\0" * 64 + text[1:], "rejected")
    quoted = text.index(b'"Tester"') + 3
    corpus.add("loadmatrix", "nul-bytes-in-a-text.json", text[:quoted] + b"\0" * 64 + text[quoted:], "any")
    corpus.add("loadmatrix", "binary.json", bytes(range(256)) * 16, "rejected")
    corpus.add("loadmatrix", "non-utf8-name", text, "rejected", filename=b"\xff\xfe-matrix.json")
    big = load_matrix(100, 100)
    corpus.add("loadmatrix", "large-grid.json", json.dumps(big, separators=(",", ":")).encode(), "any")
    # The largest grid a matrix may have, and one bucket more on either axis.
    for t, n, expect in GRID_SIZES:
        corpus.add("loadmatrix", "grid-%dx%d.json" % (t, n), compact(load_matrix(t, n)), expect)
    # Far below the byte limit, far beyond the values a drive writes: seven million
    # one-element rows (28 MB), five million zeros in one array (10 MB).
    rows = with_key(text, b"x", b"[" + b"[0]," * 7_000_000 + b"[0]]")
    corpus.add("loadmatrix", "value-bomb-rows.json", rows, "rejected")
    zeros = with_key(text, b"x", b"[" + b"0," * 5_000_000 + b"0]")
    corpus.add("loadmatrix", "value-bomb-zeros.json", zeros, "rejected")
    corpus.add("loadmatrix", "nesting-at-the-bound.json", with_key(text, b"x", nested(MAX_DEPTH - 1)), "accepted")
    corpus.add("loadmatrix", "nesting-beyond-the-bound.json", with_key(text, b"x", nested(MAX_DEPTH)), "rejected")
    corpus.add("loadmatrix", "megabyte-strings.json", dumps(megabyte_strings(base)), "accepted")
    corpus.add("loadmatrix", "t-average-1e308.json",
               dumps(dict(base, **{"t-average": [1e308] + base["t-average"][1:]})), "accepted")


# --- Projects and backups ------------------------------------------------------------------

def project(matrices=2):
    marks = {"m_checkedArray": [[(t + n) % 3 == 0 for n in range(5)] for t in range(4)]}
    return {
        "id": "KelvaneProject", "version": "V 1.1", "build": "8.0.0.182",
        "m_pLmJson": [dict(load_matrix(), **{"file-name": "axis%d.json" % k}) for k in range(matrices)],
        "m_pLmJsonSettings": [{"m_mirrored": k == 1, "m_userDefinedGearRatio": -1} for k in range(matrices)],
        "m_pLMSettings": {"m_LMTitle": ["Axis %d" % k for k in range(matrices)],
                          "m_LMDescription": ["Description %d" % k for k in range(matrices)]},
        "m_pTitleDescription": {"m_pTitle": "Hostile", "m_pDescription": "base project"},
        "m_pLmViewer": {"m_EnableChecked": [True] * matrices, "m_EnableEnable": [True] * matrices},
        "m_pLmLimit": {"m_pCustomDescription": ["r"] * matrices, "m_pLmLimitHeatMap": [marks] * matrices,
                       "m_pLimitSettingsData": [{"m_DriveLimitEnable": True}] * matrices, "m_pLmSelector": 1},
        "m_pLmComparison": {"LmSelector1_Index": 0, "LmSelector2_Index": 1,
                            "m_pCustomDescription": [["", "p"], ["q", ""]],
                            "m_pLmComparisonHeatMap": [[0, marks], [marks, 0]]},
    }


class Repeated:
    """A long JSON text made of `head`, `count` times `item`, and `tail`, packed without
    building it whole."""

    def __init__(self, head, item, count, tail):
        self.head, self.item, self.count, self.tail = head, item, count, tail

    def __len__(self):
        return len(self.head) + len(self.item) * self.count + len(self.tail)

    def packed(self):
        stream = zlib.compressobj(1)
        chunk = self.item * 100_000
        parts = [stream.compress(self.head)]
        for _ in range(self.count // 100_000):
            parts.append(stream.compress(chunk))
        parts.append(stream.compress(self.item * (self.count % 100_000) + self.tail))
        parts.append(stream.flush())
        return b"".join(parts)


def container(text, length=None):
    packed = text.packed() if isinstance(text, Repeated) else zlib.compress(text, 6)
    return struct.pack(">I", len(text) if length is None else length) + packed


def project_documents():
    """(name, document text, expect) of damaged project documents."""
    base = project()
    text = dumps(base)
    yield "sound-reference", text, "any"
    for cut in structural_cuts(text, 10):
        yield "json-cut-at-%d" % cut, text[:cut], "rejected"
    for key in ("id",):
        for value in (1, ["KelvaneProject"], None, "LoadMatrix"):
            yield "id-%s" % json.dumps(value), dumps(dict(base, id=value)), "rejected"
    for key, value in base.items():
        if key != "id":
            yield "wrong-type-%s" % key, dumps(dict(base, **{key: wrong_value(value)})), "any"
    for section in ("m_pLmLimit", "m_pLmComparison", "m_pLMSettings", "m_pLmViewer", "m_pTitleDescription"):
        for key, value in base[section].items():
            inner = dict(base[section], **{key: wrong_value(value)})
            yield "wrong-type-%s-%s" % (section, key), dumps(dict(base, **{section: inner})), "any"
    for value in EDGE_COUNTS + [-1, 1e300]:
        comparison = dict(base["m_pLmComparison"], LmSelector1_Index=value, LmSelector2_Index=value)
        limits = dict(base["m_pLmLimit"], m_pLmSelector=value)
        yield "selectors-%s" % value, dumps(dict(base, m_pLmComparison=comparison, m_pLmLimit=limits)), "any"
    for value in EDGE_COUNTS:
        matrices = [dict(m, **{"t-bucket-count": value, "n-bucket-count": value}) for m in base["m_pLmJson"]]
        yield "matrix-counts-%d" % value, dumps(dict(base, m_pLmJson=matrices)), "any"
    yield "eleven-matrices", dumps(dict(base, m_pLmJson=[load_matrix()] * 11)), "any"
    for t, n, expect in GRID_SIZES:
        yield "grid-%dx%d" % (t, n), compact(dict(base, m_pLmJson=[load_matrix(), load_matrix(t, n)])), expect
    # JSON text under the 256 MiB limit that would cost gigabytes once parsed: eighty million
    # empty arrays (240 MB, 1 MB packed), twenty million zeros.
    yield "value-bomb-empty-arrays", Repeated(b'{"x":[', b"[],", 80_000_000, b"[]]," + text.lstrip()[1:]), "rejected"
    yield "value-bomb-zeros", with_key(text, b"x", b"[" + b"0," * 20_000_000 + b"0]"), "rejected"
    yield "nesting-at-the-bound", with_key(text, b"x", nested(MAX_DEPTH - 1)), "accepted"
    yield "nesting-beyond-the-bound", with_key(text, b"x", nested(MAX_DEPTH)), "rejected"
    yield "megabyte-strings", dumps(dict(base, m_pLmJson=[megabyte_strings(m) for m in base["m_pLmJson"]])), "accepted"
    huge = [dict(m, **{"t-reference": 1e308, "n-average": [1e308] + m["n-average"][1:]}) for m in base["m_pLmJson"]]
    yield "reference-1e308", dumps(dict(base, m_pLmJson=huge)), "accepted"
    yield "trailing-empty-slot", dumps(dict(base, m_pLmJson=[base["m_pLmJson"][0], {}])), "accepted"
    yield "matrices-not-objects", dumps(dict(base, m_pLmJson=[1, "x", None, [], {}])), "any"
    yield "huge-texts", dumps(dict(base, m_pTitleDescription={"m_pTitle": "T" * 2_000_000,
                                                              "m_pDescription": "D" * 2_000_000})), "any"
    yield "deep-nesting", b'{"id":"KelvaneProject","m_pLmLimit":' + b"[" * 100000 + b"]" * 100000 + b"}", "rejected"
    yield "nan-token", text.replace(b'"m_pLmSelector": 1', b'"m_pLmSelector": NaN'), "rejected"
    yield "not-utf8", text.replace(b'"Hostile"', b'"Host\xc3\x28le"'), "any"


def project_cases(corpus):
    base_text = dumps(project())
    documents = [(name, container(text), expect) for name, text, expect in project_documents()]
    for name, data, expect in documents:
        corpus.add("project", name + ".kvn", data, expect)
    sound = container(base_text)
    # The container: cut at its boundaries, its length field at the edges.
    for cut in [0, 1, 2, 3, 4, 5, 6, len(sound) // 2, len(sound) - 4, len(sound) - 1]:
        corpus.add("project", "container-cut-at-%d.kvn" % cut, sound[:cut], "rejected")
    for length in EDGE_COUNTS + [len(base_text) - 1, len(base_text) + 1]:
        corpus.add("project", "length-%d.kvn" % length, container(base_text, length), "rejected")
    corpus.add("project", "stream-flipped.kvn", sound[:20] + bytes([sound[20] ^ 0xFF]) + sound[21:], "rejected")
    corpus.add("project", "checksum-flipped.kvn", sound[:-1] + bytes([sound[-1] ^ 0xFF]), "rejected")
    corpus.add("project", "plain-json.kvn", base_text, "rejected")
    corpus.add("project", "uncompressed-length-only.kvn", struct.pack(">I", 100), "rejected")
    bomb_text = b" " * (32 * 1024 * 1024)
    corpus.add("project", "inflation-bomb.kvn", container(bomb_text), "rejected")
    corpus.add("project", "inflation-bomb-announced-small.kvn", container(bomb_text, 1000), "rejected")
    corpus.add("project", "non-utf8-name", sound, "rejected", filename=b"\xff\xfe-project.kvn")
    # Backups offered for a damaged project file, each damaged in its own way.
    for name, data, expect in documents:
        if expect == "rejected":
            corpus.add("backup", name + ".bak", data, "rejected")
    for cut in [0, 3, 4, len(sound) // 2, len(sound) - 1]:
        corpus.add("backup", "container-cut-at-%d.bak" % cut, sound[:cut], "rejected")
    for length in EDGE_COUNTS:
        corpus.add("backup", "length-%d.bak" % length, container(base_text, length), "rejected")


# --- Update files ------------------------------------------------------------------------

def segments(data):
    """(offset, length, tag) of the segments of a package or index."""
    result = []
    offset = 4
    while offset + 12 <= len(data):
        length = struct.unpack_from("<I", data, offset)[0]
        result.append((offset, length, data[offset + 4:offset + 12].rstrip(b"\0")))
        if length < 12:
            break
        offset += length
    return result


def with_u32(data, offset, value):
    return data[:offset] + struct.pack("<I", value) + data[offset + 4:]


def source_name(latest):
    """The package file name that "latest.dat" points to."""
    for offset, length, tag in segments(latest):
        if tag == b"FILE" and latest[offset + 12:offset + 20].rstrip(b"\0") == b"SOURCE":
            return latest[offset + 24:offset + length].split(b"\0")[0].decode()
    raise SystemExit("latest.dat without a package name")


def update_cases(corpus, package, latest):
    """Folders as the update server holds them: a damaged "latest.dat", or a sound one with
    a damaged package beside it."""
    package_name = source_name(latest)

    def add(kind, name, data, expect):
        files = {"latest.dat": data} if kind == "latest" else {"latest.dat": latest, package_name: data}
        corpus.add_folder(kind, name, files, expect)

    for kind, sound in (("latest", latest), ("package", package)):
        # The first segment of each kind stands for the others of its kind.
        segs = []
        for seg in segments(sound):
            if seg[2] not in [t for _, _, t in segs]:
                segs.append(seg)
        cuts = sorted({0, 2, 4, len(sound) - 1} | {o for o, _, _ in segs} | {o + 12 for o, _, _ in segs}
                      | {o + 6 for o, _, _ in segs})
        for cut in cuts:
            if cut < len(sound):
                # An index cut before its package name is refused; a package cut anywhere
                # no longer yields its setup file.
                add(kind, "cut-at-%d" % cut, sound[:cut], "any" if kind == "latest" else "rejected")
        for value in EDGE_COUNTS:
            add(kind, "total-length-%d" % value, with_u32(sound, 0, value), "any")
        for offset, length, tag in segs:
            for value in EDGE_COUNTS:
                add(kind, "%s-length-%d" % (tag.decode(), value), with_u32(sound, offset, value), "any")
            if tag == b"NOTES":
                for field, name in ((16, "name"), (20, "collection"), (24, "content")):
                    for value in (0, 2**31 - 1, 2**32 - 1):
                        add(kind, "NOTES-%s-%d" % (name, value), with_u32(sound, offset + field, value), "any")
        for offset, length, tag in segs:
            if tag == b"FILE":
                for value in (0, 2**32 - 1):
                    add(kind, "FILE-size-%d" % value, with_u32(sound, offset + 20, value), "any")
        add(kind, "garbage", bytes((i * 37 + 11) % 256 for i in range(4096)), "rejected")
        add(kind, "empty", b"", "rejected")
    # Release notes that name a place outside their folder.
    for name in (b"../escape", b"/tmp/escape", b"..", b"a/b", b"\xff\xfe"):
        body = b"NOTES\0\0\0" + struct.pack("<IIII", 2, len(name), 0, 0) + name
        data = latest[4:] + struct.pack("<I", 4 + len(body)) + body
        add("latest", "notes-name-%s" % name.hex(), struct.pack("<I", 4 + len(data)) + data, "any")


# --- Catalogs ----------------------------------------------------------------------------

def catalog_cases(corpus, drives, motors, work):
    def sqlite_file(name, script):
        path = os.path.join(work, name)
        if os.path.exists(path):
            os.remove(path)
        connection = sqlite3.connect(path)
        connection.executescript(script)
        connection.commit()
        connection.close()
        with open(path, "rb") as f:
            return f.read()

    for cut in (0, 50, 100, 4096, len(drives) - 1):
        corpus.add_folder("catalog", "drives-cut-at-%d" % cut,
                          {"GeraeteV6Export.db": drives[:cut], "MotordatenExport.db": motors}, "any")
    for cut in (0, 100, 4096, len(motors) - 1):
        corpus.add_folder("catalog", "motors-cut-at-%d" % cut,
                          {"GeraeteV6Export.db": drives, "MotordatenExport.db": motors[:cut]}, "any")
    # Header fields at the edges: page size (offset 16, 2 bytes) and the page count (28).
    for value in (0, 1, 512, 65535):
        damaged = drives[:16] + struct.pack(">H", value) + drives[18:]
        corpus.add_folder("catalog", "page-size-%d" % value,
                          {"GeraeteV6Export.db": damaged, "MotordatenExport.db": damaged}, "any")
    for value in EDGE_COUNTS:
        damaged = motors[:28] + struct.pack(">I", value % 2**32) + motors[32:]
        corpus.add_folder("catalog", "page-count-%d" % value,
                          {"GeraeteV6Export.db": drives, "MotordatenExport.db": damaged}, "any")
    corpus.add_folder("catalog", "not-sqlite", {"GeraeteV6Export.db": b"SQLite format 2\0" + b"x" * 4000,
                                                "MotordatenExport.db": b"hello"}, "any")
    tables = sqlite_file("wrong.db", """
        CREATE TABLE DriveData (DeviceType INTEGER, Identifier BLOB, INenn4 TEXT, INenn8 TEXT, INenn16 BLOB);
        INSERT INTO DriveData VALUES (24, x'00ff', 'NaN', '1e999', x'01');
        CREATE TABLE ServoData (MOT BLOB, nN TEXT, I0 TEXT, M0 BLOB, KM TEXT);
        INSERT INTO ServoData VALUES (x'54534d', 'fast', 'inf', x'00', '-');
        CREATE TABLE LeanData (MOT INTEGER, nN BLOB, M0 TEXT, IN_ TEXT);""")
    corpus.add_folder("catalog", "wrong-column-types", {"GeraeteV6Export.db": tables, "MotordatenExport.db": tables},
                      "any")
    empty = sqlite_file("empty.db", "CREATE TABLE Other (x);")
    corpus.add_folder("catalog", "no-tables", {"GeraeteV6Export.db": empty, "MotordatenExport.db": empty}, "any")
    huge = sqlite_file("huge.db", """
        CREATE TABLE DriveData (DeviceType TEXT, Identifier TEXT, INenn4 REAL, INenn8 REAL, INenn16 REAL);
        INSERT INTO DriveData VALUES ('TD', 'C2400', 1e308, -1e308, 9e999);
        CREATE TABLE ServoData (MOT TEXT, nN REAL, I0 REAL, M0 REAL, KM REAL);
        INSERT INTO ServoData VALUES ('TSM 40-3.2', 2147483648, 1e308, 1e308, 0);
        CREATE TABLE LeanData (MOT TEXT, nN REAL, M0 REAL, "IN" REAL);""")
    corpus.add_folder("catalog", "huge-values", {"GeraeteV6Export.db": huge, "MotordatenExport.db": huge}, "any")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--package", required=True)
    parser.add_argument("--latest", required=True)
    parser.add_argument("--drives", required=True)
    parser.add_argument("--motors", required=True)
    args = parser.parse_args()
    if os.path.exists(args.out):
        shutil.rmtree(args.out)
    os.makedirs(args.out)
    corpus = Corpus(args.out)
    load_matrix_cases(corpus)
    project_cases(corpus)
    read = lambda p: open(p, "rb").read()
    update_cases(corpus, read(args.package), read(args.latest))
    work = os.path.join(args.out, ".work")
    os.makedirs(work)
    catalog_cases(corpus, read(args.drives), read(args.motors), work)
    shutil.rmtree(work)
    corpus.write_manifest()


if __name__ == "__main__":
    main()
