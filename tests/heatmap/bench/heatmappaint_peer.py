#!/usr/bin/env python3
"""Peer of bench_heatmappaint: matplotlib (Agg) drawing the same heat map cells.

    heatmappaint_peer.py VALUES_FILE DRAWS comparison|range

VALUES_FILE holds the numbers the cells show, one line per speed bucket (bucket 0 first),
one number per torque bucket. The figure has the benchmark's size in pixels (1400 x 724):
the cells filled from a colour map and outlined, the non-zero numbers written into them,
the bucket means as rotated tick labels, the two axis titles with their subscripts, a
colour bar with its title, and for "range" three rectangles. The figure is drawn once
before the clock starts, then DRAWS times; the median of those draws is printed in
milliseconds.
"""

import statistics
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.colors import LinearSegmentedColormap  # noqa: E402
from matplotlib.patches import Rectangle  # noqa: E402


def main():
    path, draws, kind = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(path, encoding="utf-8") as f:
        values = [[float(v) for v in line.split()] for line in f if line.strip()]
    speeds, torques = len(values), len(values[0])
    fig = plt.figure(figsize=(14.0, 7.24), dpi=100)
    ax = fig.add_axes([0.07, 0.17, 0.82, 0.80])
    if kind == "comparison":
        cmap = LinearSegmentedColormap.from_list("pair", ["#ffc107", "#ffffff", "#0072ce"])
        largest = max(abs(v) for row in values for v in row) or 1.0
        mesh = ax.pcolormesh(values, cmap=cmap, vmin=-largest, vmax=largest, edgecolors="black", linewidth=1)
        legend = "Differenz Zeitanteil [%]"
    else:
        cmap = LinearSegmentedColormap.from_list("range", ["#ffffff", "#0072ce"])
        mesh = ax.pcolormesh(values, cmap=cmap, edgecolors="black", linewidth=1)
        legend = "Zeit [h]"
        for x, y, w, h in ((2, 1, 25, 17), (4, 3, 21, 14), (6, 5, 17, 10)):
            ax.add_patch(Rectangle((x, y), w, h, fill=False, edgecolor="#0072ce", linewidth=3))
    for n, row in enumerate(values):
        for t, v in enumerate(row):
            if v != 0.0:
                ax.text(t + 0.5, n + 0.5, f"{v:.0f}", ha="center", va="center", fontsize=9)
    ax.set_xticks([t + 0.5 for t in range(torques)])
    ax.set_xticklabels([f"{-150 + t * 10:.1f}" for t in range(torques)], rotation=90, fontsize=9)
    ax.set_yticks([n + 0.5 for n in range(speeds)])
    ax.set_yticklabels([f"{-3000 + n * 300:.1f}" for n in range(speeds)], fontsize=9)
    ax.set_xlabel("Drehmoment am Getriebeabtrieb $M_2$ [Nm]", fontsize=9)
    ax.set_ylabel("Drehzahl am Getriebeabtrieb $n_2$ [min⁻¹]", fontsize=9)
    fig.colorbar(mesh, ax=ax, fraction=0.04, pad=0.01).set_label(legend, fontsize=9)
    fig.canvas.draw()
    times = []
    for _ in range(draws):
        start = time.perf_counter()
        fig.canvas.draw()
        times.append((time.perf_counter() - start) * 1000.0)
    print(f"{statistics.median(times):.3f}")


if __name__ == "__main__":
    main()
