#!/usr/bin/env python3
"""The headless summary: `Kelvane --summary FILE...` prints the figures of every load matrix
as CSV, which Python's csv module reads back; unreadable files are named and give status 1.
Usage: tst_summary.py PROGRAM"""
import csv
import io
import json
import math
import os
import struct
import subprocess
import sys
import tempfile
import zlib

HOUR_US = 3600.0 * 1e6
HEADER = ["file", "slot", "title", "run_time_h", "standstill_share", "mean_abs_speed_rpm",
          "rms_torque_Nm", "peak_torque_Nm", "peak_speed_rpm", "equivalent_torque_Nm"]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def matrix(hours):
    """3 x 3: M = -10, 0, 10 Nm; n = -100, 0, 200 rpm; `hours` row by row."""
    return {
        "id": "LoadMatrix", "version": "1.1",
        "operating-time-h": 1, "operating-time-m": 0, "operating-time-s": 0,
        "t-reference": 10.0, "t-reference-unit": "Nm",
        "t-limits": [-0.5, 0.5, 1.5], "t-average": [-1.0, 0.0, 1.0],
        "n-limits": [-50.0, 50.0, 250.0], "n-average": [-100.0, 0.0, 200.0], "n-average-unit": "rpm",
        "t-bucket-count": 3, "n-bucket-count": 3,
        "load-matrix": [[hours[t * 3 + n] * HOUR_US for n in range(3)] for t in range(3)],
    }


def project_container(document):
    text = json.dumps(document, indent=4, sort_keys=True).encode("utf-8")
    return struct.pack(">I", len(text)) + zlib.compress(text, 6)


def run(program, *files):
    result = subprocess.run([program, "--summary", *files], capture_output=True, timeout=120)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8", "replace")


def close(text, expected, decimals):
    if expected is None:
        return text == ""
    return text != "" and abs(float(text) - expected) <= 0.6 * 10 ** -decimals


def check_row(row, where, expected):
    names = ["run_time_h", "standstill_share", "mean_abs_speed_rpm", "rms_torque_Nm",
             "peak_torque_Nm", "peak_speed_rpm", "equivalent_torque_Nm"]
    decimals = [6, 6, 3, 3, 3, 3, 3]
    for name, value, d in zip(names, expected, decimals):
        check(close(row[name], value, d), f"{where}: {name} is {row[name]!r}, expected {value}")
        check("," not in row[name], f"{where}: {name} has a decimal comma")


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp(dir=os.environ.get("TMPDIR"))
    # Slot 1: 3 h standing, 1 h at (10 Nm, 200 rpm). Slot 2: the same stored mirrored,
    # so its hour lies at (10 Nm, 200 rpm) only through the mirroring.
    standing = [0, 0, 0, 0, 3, 0, 0, 0, 1]
    mirrored_store = [1, 0, 0, 0, 3, 0, 0, 0, 0]
    titles = ['Achse 1, "Hub"', "Zweite\nZeile äöü"]
    project = {
        "id": "KelvaneProject", "version": "V 1.1", "build": "8.0.0.182",
        "m_pLmJson": [matrix(standing), matrix(mirrored_store)],
        "m_pLmJsonSettings": [{"m_mirrored": False, "m_userDefinedGearRatio": -1},
                              {"m_mirrored": True, "m_userDefinedGearRatio": -1}],
        "m_pLMSettings": {"m_LMTitle": titles + ["", ""], "m_LMDescription": ["", "", "", ""]},
    }
    project_path = os.path.join(work, "Zwei Achsen, neu.kvn")
    with open(project_path, "wb") as f:
        f.write(project_container(project))
    # A single cell: 2 h at (10 Nm, 200 rpm); and one that never turns.
    single_path = os.path.join(work, "single.json")
    with open(single_path, "w") as f:
        json.dump(matrix([0, 0, 0, 0, 0, 0, 0, 0, 2]), f)
    still_path = os.path.join(work, "still.P01")
    with open(still_path, "w") as f:
        json.dump(matrix([0, 0, 0, 0, 1, 0, 0, 1, 0]), f)
    bad_path = os.path.join(work, "bad.json")
    with open(bad_path, "w") as f:
        f.write('{"id": "LoadMatrix"}')
    missing_path = os.path.join(work, "missing.kvn")
    # Under the byte limits, beyond what any drive writes: ten million values in a project,
    # two hundred thousand one-element rows, a grid of 256 torque buckets.
    values_path = os.path.join(work, "values.kvn")
    with open(values_path, "wb") as f:
        text = b'{"id":"KelvaneProject","m_pLmJson":[],"x":[' + b"0," * 10_000_000 + b"0]}"
        f.write(struct.pack(">I", len(text)) + zlib.compress(text, 6))
    rows_path = os.path.join(work, "rows.json")
    with open(rows_path, "w") as f:
        json.dump(dict(matrix([0] * 9), **{"load-matrix": [[0]] * 200_000}), f)
    grid_path = os.path.join(work, "grid.json")
    large = matrix([0] * 9)
    large.update({"t-bucket-count": 256, "t-limits": [0.0] * 256, "t-average": [0.0] * 256,
                  "load-matrix": [[0, 0, 0]] * 256})
    with open(grid_path, "w") as f:
        json.dump(large, f)

    status, out, err = run(program, project_path, single_path, still_path)
    check(status == 0, f"status {status} for readable files; stderr: {err}")
    rows = list(csv.reader(io.StringIO(out, newline="")))
    check(rows and rows[0] == HEADER, f"header {rows[:1]}")
    records = list(csv.DictReader(io.StringIO(out, newline="")))
    check(len(records) == 4, f"{len(records)} rows instead of 4")
    if len(records) == 4:
        first, second, single, still = records
        check(first["file"] == project_path and first["slot"] == "1" and first["title"] == titles[0],
              f"slot 1 row {first['file']!r} {first['slot']!r} {first['title']!r}")
        check(second["slot"] == "2" and second["title"] == titles[1], f"slot 2 row {second['title']!r}")
        check_row(first, "slot 1", [4.0, 0.75, 50.0, 5.0, 10.0, 200.0, 10.0])
        check_row(second, "mirrored slot 2", [4.0, 0.75, 50.0, 5.0, 10.0, 200.0, 10.0])
        check(single["file"] == single_path and single["slot"] == "" and single["title"] == "",
              f"matrix file row {single}")
        check_row(single, "single cell", [2.0, 0.0, 200.0, 10.0, 10.0, 200.0, 10.0])
        check_row(still, "never turns", [2.0, 1.0, 0.0, math.sqrt(50.0), 10.0, 0.0, None])
    check(err == "", f"stderr for readable files: {err!r}")

    # Unreadable files are named; the readable ones are still listed.
    status, out, err = run(program, missing_path, single_path, bad_path, values_path, rows_path, grid_path)
    check(status == 1, f"status {status} with unreadable files")
    for path in (missing_path, bad_path, values_path, rows_path, grid_path):
        check(path in err, f"stderr does not name {path}: {err!r}")
    records = list(csv.DictReader(io.StringIO(out, newline="")))
    check([r["file"] for r in records] == [single_path], f"rows with unreadable files: {records}")

    # Many files are read side by side; rows and messages still come in the order of the
    # arguments. File k runs k + 1 hours; every seventh cannot be read.
    many, readable, unreadable = [], [], []
    for k in range(90):
        path = os.path.join(work, f"many-{k:02d}.json")
        with open(path, "w") as f:
            if k % 7 == 3:
                f.write('{"id": "LoadMatrix"}')
                unreadable.append(path)
            else:
                json.dump(matrix([0, 0, 0, 0, 0, 0, 0, 0, k + 1]), f)
                readable.append((path, k + 1))
        many.append(path)
    status, out, err = run(program, *many)
    check(status == 1, f"status {status} for many files with unreadable ones")
    records = list(csv.DictReader(io.StringIO(out, newline="")))
    check([(r["file"], round(float(r["run_time_h"]))) for r in records] == readable,
          f"rows of many files not in the order of the arguments: {[r['file'] for r in records][:10]}")
    named = [line.split(":")[0][len("Cannot read "):] for line in err.splitlines() if line.startswith("Cannot read ")]
    check(named == unreadable, f"unreadable files not named in order: {named}")

    status, out, err = run(program)
    check(status == 1 and err != "", f"no files: status {status}, stderr {err!r}")

    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
