#!/usr/bin/env python3
"""Builds the drive controller and motor catalog databases from a catalog data file.

  generate_catalogs.py --catalog FILE --out DIR [--series-header FILE]

writes DIR/GeraeteV6Export.db (table DriveData) and DIR/MotordatenExport.db (tables
ServoData and LeanData) with one row per entry of the data file, in file order, and with
--series-header a C++ header with the servo and lean motor series prefixes.

The program's own catalogs come from catalog.json next to this script, the same file the
sample projects are made from, so every drive controller and motor of a sample has its row.
Tests give a data file of their own. A value in the data file is stored as it stands (a
string where a number belongs stays a string), so damaged catalogs can be made too.
"""
import argparse
import json
import os
import sqlite3

DRIVE_FILE = "GeraeteV6Export.db"
MOTOR_FILE = "MotordatenExport.db"

# Columns per table: (name, SQL type, key in the data file). The program reads only some of
# them; the others make the tables look like a real export.
DRIVE_COLUMNS = [
    ("DeviceType", "TEXT", "deviceType"),
    ("Identifier", "TEXT", "identifier"),
    ("TypeCode", "TEXT", "type"),
    ("INenn4", "REAL", "INenn4"),
    ("INenn8", "REAL", "INenn8"),
    ("INenn16", "REAL", "INenn16"),
]
SERVO_COLUMNS = [
    ("MOT", "TEXT", "MOT"),
    ("nN", "REAL", "nN"),
    ("I0", "REAL", "I0"),
    ("M0", "REAL", "M0"),
    ("KM", "REAL", "KM"),
]
LEAN_COLUMNS = [
    ("MOT", "TEXT", "MOT"),
    ("nN", "REAL", "nN"),
    ("M0", "REAL", "M0"),
    ("IN", "REAL", "IN"),
]


def write_table(connection, table, columns, rows):
    names = ", ".join(f'"{c}" {t}' for c, t, _ in columns)
    connection.execute(f'CREATE TABLE "{table}" (ID INTEGER PRIMARY KEY, {names})')
    marks = ", ".join("?" for _ in columns)
    quoted = ", ".join(f'"{c}"' for c, _, _ in columns)
    for row in rows:
        connection.execute(f'INSERT INTO "{table}" ({quoted}) VALUES ({marks})',
                           [row.get(key) for _, _, key in columns])


def write_database(path, tables):
    tmp = path + ".tmp"
    if os.path.exists(tmp):
        os.remove(tmp)
    connection = sqlite3.connect(tmp)
    try:
        for table, columns, rows in tables:
            write_table(connection, table, columns, rows)
        connection.commit()
    finally:
        connection.close()
    os.replace(tmp, path)


def write_series_header(path, series):
    def array(name, codes):
        quoted = ", ".join('"%s"' % c for c in codes)
        return "inline constexpr const char *%s[] = {%s};\n" % (name, quoted)

    text = ("// Made by tools/samples/generate_catalogs.py from the catalog data file; do not edit.\n"
            "#pragma once\n\n"
            "// Motor type codes begin with the two letters of their series.\n"
            + array("kServoMotorSeries", series["servo"])
            + array("kLeanMotorSeries", series["lean"]))
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--catalog", required=True, help="catalog data file (JSON)")
    parser.add_argument("--out", required=True, help="folder for the two databases")
    parser.add_argument("--series-header", help="C++ header with the motor series prefixes")
    args = parser.parse_args()

    with open(args.catalog, encoding="utf-8") as f:
        catalog = json.load(f)
    os.makedirs(args.out, exist_ok=True)
    write_database(os.path.join(args.out, DRIVE_FILE),
                   [("DriveData", DRIVE_COLUMNS, catalog.get("driveControllers", []))])
    write_database(os.path.join(args.out, MOTOR_FILE),
                   [("ServoData", SERVO_COLUMNS, catalog.get("servoMotors", [])),
                    ("LeanData", LEAN_COLUMNS, catalog.get("leanMotors", []))])
    if args.series_header:
        write_series_header(args.series_header, catalog["motorSeries"])


if __name__ == "__main__":
    main()
