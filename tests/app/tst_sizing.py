#!/usr/bin/env python3
"""The headless sizing check: `Kelvane --sizing FILE...` prints the utilisations and the
verdict of every load matrix as CSV, which Python's csv module reads back, with the range
settings and margins a project saved and the catalogs beside the program; unreadable files
are named and give status 1.
Usage: tst_sizing.py PROGRAM"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tst_summary import check, failures, project_container  # noqa: E402

HOUR_US = 3600.0 * 1e6
HEADER = ["file", "slot", "title", "motor_thermal", "drive_current", "peak_torque", "speed",
          "gearbox_torque", "gearbox_speed", "verdict"]
FIGURES = HEADER[3:9]


def matrix(motor="KS071L", hours=(1.0, 3.0)):
    """The gearmotor KG48-0120-KS071L with drive VD4A08 of the program's catalogs: T_ref 73 Nm,
    i = 12, n0 = -375 rpm (rated 250 rpm at the output, 3000 rpm at the motor). hours[0] at
    (73 Nm, 187.5 rpm), hours[1] at standstill without torque."""
    cells = [[0.0] * 5 for _ in range(3)]
    cells[2][3] = hours[0] * HOUR_US
    cells[1][2] = hours[1] * HOUR_US
    return {
        "id": "LoadMatrix", "version": "1.1",
        "operating-time-h": 4, "operating-time-m": 0, "operating-time-s": 0,
        "gearmotor-type": "KG48-0120-" + motor, "motor-type": motor, "drive-controller-type": "VD4A08",
        "gear-ratio": 12.0, "t-reference": 73.0, "t-reference-unit": "Nm",
        "t-limits": [-0.5, 0.5, 1.5], "t-average": [-1.0, 0.0, 1.0],
        "n-limits": [-281.25, -93.75, 93.75, 281.25, 468.75],
        "n-average": [-375.0, -187.5, 0.0, 187.5, 375.0], "n-average-unit": "rpm",
        "t-bucket-count": 3, "n-bucket-count": 5, "load-matrix": cells,
    }


def ranges(**changes):
    element = {
        "m_DriveLimitEnable": True, "m_MotorLimitEnable": True, "m_GearBoxLimitEnable": True,
        "m_DriveLimitId": 4, "m_MotorLimitId": 0, "m_GearBoxLimitId": 999,
        "m_CustomDriveCurrent": 0, "m_CustomMotorSpeed1": 0, "m_CustomMotorTorque1": 0,
        "m_CustomMotorCurrent": 0, "m_CustomGearBoxSpeed1": 4000, "m_CustomGearBoxTorque2": 102,
    }
    element.update(changes)
    return element


def project(matrices, titles, range_settings, margins=None):
    document = {
        "id": "KelvaneProject", "version": "V 1.1", "build": "8.0.0.182",
        "m_pLmJson": matrices,
        "m_pLmJsonSettings": [{"m_mirrored": False, "m_userDefinedGearRatio": -1} for _ in matrices],
        "m_pLMSettings": {"m_LMTitle": titles + [""] * (4 - len(titles)), "m_LMDescription": [""] * 4},
        "m_pLmLimit": {"m_pLimitSettingsData": range_settings},
    }
    if margins is not None:
        document["m_pLmSizing"] = margins
    return project_container(document)


def run(program, *arguments):
    result = subprocess.run([program, *arguments], capture_output=True, timeout=120)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8", "replace")


def check_row(row, where, expected, verdict):
    for name, value in zip(FIGURES, expected):
        if value is None:
            check(row[name] == "", f"{where}: {name} is {row[name]!r}, expected empty")
        else:
            check(row[name] != "" and "," not in row[name] and abs(float(row[name]) - value) <= 6e-5,
                  f"{where}: {name} is {row[name]!r}, expected {value}")
    check(row["verdict"] == verdict, f"{where}: verdict {row['verdict']!r}, expected {verdict!r}")


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)
    return path


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp(dir=os.environ.get("TMPDIR"))
    # M2,RMS = 36.5 Nm, M1,RMS = 36.5 / 12; rated M0 = 73 / 12 and K_M = M0 / 4.7 A (KS071L);
    # 8 A at 4 kHz (VD4A08). Slot 1 rated, slot 2 a manual motor of 4 Nm / 2 A at 2000 rpm
    # without gearbox range, slot 3 a motor missing from the catalog, with no saved settings.
    titles = ['Achse 1, "rated"', "Zweite\nAchse", "unbekannt"]
    path = write(os.path.join(work, "Drei Achsen, neu.kvn"), project(
        [matrix(), matrix(), matrix("KS999Z")], titles,
        [ranges(), ranges(m_MotorLimitId=999, m_CustomMotorTorque1=4, m_CustomMotorCurrent=2,
                          m_CustomMotorSpeed1=2000, m_GearBoxLimitEnable=False)]))
    tight_path = write(os.path.join(work, "tight.kvn"), project(
        [matrix()], ["tight"], [ranges()], {"m_TightMargin": 0.45, "m_OversizedMargin": 0.2}))
    plain_path = os.path.join(work, "axis.json")
    with open(plain_path, "w") as f:
        json.dump(matrix(), f)
    idle_path = os.path.join(work, "idle.P01")
    with open(idle_path, "w") as f:
        json.dump(matrix(hours=(0.0, 0.0)), f)
    bad_path = write(os.path.join(work, "bad.kvn"), b"\x00\x00\x00\x10not a project")

    status, out, err = run(program, "--sizing", path, tight_path, plain_path, idle_path)
    check(status == 0, f"status {status} for readable files; stderr: {err}")
    check(err == "", f"stderr for readable files: {err!r}")
    rows = list(csv.reader(io.StringIO(out, newline="")))
    check(rows and rows[0] == HEADER, f"header {rows[:1]}")
    records = list(csv.DictReader(io.StringIO(out, newline="")))
    check(len(records) == 6, f"{len(records)} rows instead of 6")
    if len(records) == 6:
        rated, manual, unknown, tight, plain, idle = records
        check([r["slot"] for r in (rated, manual, unknown)] == ["1", "2", "3"], "slot numbers")
        check([r["title"] for r in (rated, manual, unknown)] == titles, "titles read back")
        check(rated["file"] == path, f"file {rated['file']!r}")
        # thermal 0.5; drive 2.35 A / 8 A; peak 73 / (K_M · 8 · 12) = 4.7 / 8; speed 187.5 / 250;
        # gearbox 73 / 102 and 187.5 · 12 / 4000.
        check_row(rated, "rated", [0.5, 0.29375, 0.5875, 0.75, 73 / 102, 0.5625], "within")
        # K_M 2: thermal (36.5 / 12) / 4, drive (36.5 / 24) / 8, peak 73 / (2 · 8 · 12),
        # speed 187.5 / (2000 / 12).
        check_row(manual, "manual motor", [36.5 / 48, 36.5 / 192, 73 / 192, 1.125, None, None], "over")
        check_row(unknown, "motor not in catalog", [0.5, None, None, 0.75, None, None], "within")
        check_row(tight, "margins of the project", [0.5, 0.29375, 0.5875, 0.75, 73 / 102, 0.5625], "tight")
        check(plain["slot"] == "" and plain["title"] == "", f"load matrix file row {plain}")
        check_row(plain, "load matrix file", [0.5, 0.29375, 0.5875, 0.75, None, None], "within")
        check_row(idle, "no run time", [None] * 6, "")

    # Unreadable files are named; the readable ones are still listed.
    missing_path = os.path.join(work, "missing.kvn")
    status, out, err = run(program, "--sizing", missing_path, plain_path, bad_path)
    check(status == 1, f"status {status} with unreadable files")
    check(missing_path in err and bad_path in err, f"stderr does not name the files: {err!r}")
    records = list(csv.DictReader(io.StringIO(out, newline="")))
    check([r["file"] for r in records] == [plain_path], f"rows with unreadable files: {records}")

    # Many files read side by side, each reading thread with catalogs of its own: every
    # file gets its catalog values, and rows and messages keep the order of the arguments.
    many, expected = [], []
    for k in range(48):
        if k % 5 == 4:
            many.append(os.path.join(work, f"missing-{k}.kvn"))
        elif k % 2:
            many.append(plain_path)
            expected.append(("", "within", "0.2938"))
        else:
            many.append(path)
            expected += [("1", "within", "0.2938"), ("2", "over", "0.1901"), ("3", "within", "")]
    status, out, err = run(program, "--sizing", *many)
    check(status == 1, f"status {status} for many files with missing ones")
    records = list(csv.DictReader(io.StringIO(out, newline="")))
    check([(r["slot"], r["verdict"], r["drive_current"]) for r in records] == expected,
          f"rows of many files: {[(r['slot'], r['verdict'], r['drive_current']) for r in records][:8]}")
    named = [line.split(":")[0][len("Cannot read "):] for line in err.splitlines() if line.startswith("Cannot read ")]
    check(named == [p for p in many if "missing-" in p], f"missing files not named in order: {named}")

    status, out, err = run(program, "--sizing")
    check(status == 1 and err != "", f"no files: status {status}, stderr {err!r}")
    status, out, err = run(program, "--sizing", "--summary", plain_path)
    check(status == 1 and out == "" and err != "", f"both modes: status {status}, stdout {out!r}")

    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
