#!/usr/bin/env python3
"""The peer of the summary benchmark: what a script would do by hand with numpy to get the
figures `Kelvane --summary` prints for load matrix files, the same CSV on standard output.

  summary_peer.py FILE...

Each file is read and checked (the keys, counts and array lengths of a load matrix), then
its figures are computed over the whole grid at once: run time, the share at standstill
(the speed bucket that holds 0), the mean absolute speed, the RMS torque, the peak torque
and speed that hold run time and the equivalent torque (sum |n| t |M|^3 / sum |n| t)^(1/3).
A file that cannot be read is named on standard error; the status is then 1."""
import csv
import json
import sys

import numpy as np

HEADER = ["file", "slot", "title", "run_time_h", "standstill_share", "mean_abs_speed_rpm",
          "rms_torque_Nm", "peak_torque_Nm", "peak_speed_rpm", "equivalent_torque_Nm"]


def read(path):
    with open(path, "rb") as f:
        doc = json.loads(f.read())
    if not isinstance(doc, dict) or doc.get("id") != "LoadMatrix":
        raise ValueError("not a valid load matrix")
    t, n = int(doc["t-bucket-count"]), int(doc["n-bucket-count"])
    cells = np.asarray(doc["load-matrix"], dtype=float)
    t_average = np.asarray(doc["t-average"], dtype=float)
    n_average = np.asarray(doc["n-average"], dtype=float)
    n_limits = np.asarray(doc["n-limits"], dtype=float)
    if (cells.shape != (t, n) or t_average.shape != (t,) or len(doc["t-limits"]) != t
            or n_average.shape != (n,) or n_limits.shape != (n,) or not np.all(np.isfinite(cells))
            or np.any(cells < 0)):
        raise ValueError("not a valid load matrix")
    return doc, cells / 1e6, t_average * abs(float(doc["t-reference"])), n_average, n_limits


def figures(cells, torque, speed, n_limits):
    lower = np.empty_like(n_limits)
    lower[0] = n_limits[0] - ((n_limits[1] if len(n_limits) > 1 else 0.0) - n_limits[0])
    lower[1:] = n_limits[:-1]
    standstill = np.flatnonzero((lower < 0.0) & (0.0 <= n_limits))
    time = np.where(cells > 0.0, cells, 0.0)
    m = np.abs(torque)[:, None]
    v = np.abs(speed)[None, :]
    total = time.sum()
    if not total > 0.0:
        return [total / 3600.0, None, None, None, None, None, None]
    standstill_time = time[:, standstill[0]].sum() if len(standstill) else 0.0
    speed_time = (time * v).sum()
    held = time > 0.0
    peak_torque = (np.broadcast_to(m, time.shape)[held]).max()
    peak_speed = (np.broadcast_to(v, time.shape)[held]).max()
    equivalent = np.cbrt((time * v * m ** 3).sum() / speed_time) if speed_time > 0.0 else None
    return [total / 3600.0, standstill_time / total, speed_time / total,
            np.sqrt((time * m * m).sum() / total), peak_torque, peak_speed, equivalent]


def field(value, decimals):
    return "" if value is None or not np.isfinite(value) else f"{value:.{decimals}f}"


def main():
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(HEADER)
    status = 0
    for path in sys.argv[1:]:
        try:
            _, cells, torque, speed, n_limits = read(path)
        except (OSError, ValueError, KeyError, TypeError) as error:
            print(f"Cannot read {path}: {error}", file=sys.stderr)
            status = 1
            continue
        values = figures(cells, torque, speed, n_limits)
        out.writerow([path, "", ""] + [field(v, d) for v, d in zip(values, [6, 6, 3, 3, 3, 3, 3])])
    return status


if __name__ == "__main__":
    sys.exit(main())
