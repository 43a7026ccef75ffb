#!/usr/bin/env bash
# Screenshots of Kelvane's pages and dialogs in German, English and French.
#
#   tools/screenshots.sh [BUILD_DIR] [OUTPUT_DIR] [AREA...]
#
# AREA names one area of tools/screenshots/screenshots.cpp (main, projectview, ..., fleet);
# without one, every area is taken. The fleet area needs ten slots and runs in a program run
# of its own.
# BUILD_DIR must be configured with -DKELVANE_BUILD_TESTS=ON (default: build); the PNGs go
# to OUTPUT_DIR (default: screens). The program runs under its own Xvfb server with a
# private home and settings folder, so no real settings are touched.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
out="$(realpath -m "${2:-$root/screens}")"

cmake --build "$build" --target kelvane_screenshots
sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home" "$sandbox/config" "$sandbox/runtime" "$out"
chmod 700 "$sandbox/runtime"
# The catalogs lie beside the program; the screenshot program finds them in its data folder.
mkdir -p "$sandbox/home/.local/share/Kelvane"
cp "$build"/bin/*.db "$sandbox/home/.local/share/Kelvane/" 2>/dev/null || true
shoot() {
    HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_RUNTIME_DIR="$sandbox/runtime" \
    TMPDIR="$sandbox" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
        xvfb-run -a -s "-screen 0 1600x1000x24" "$build/tests/app/kelvane_screenshots" "$out" "$@"
}
if [ $# -gt 2 ] || [ -n "${KELVANE_SHOT_SLOTS:-}" ]; then
    shoot "${@:3}"
else
    shoot
    shoot fleet
fi
