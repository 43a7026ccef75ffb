#!/usr/bin/env bash
# One-step set-up on Debian 12: installs what is missing, builds, then starts Kelvane
# ("run"), runs the whole test suite headless ("test") or fuzzes the readers of outside
# files for a given time ("fuzz DURATION [JOBS] [NAME...]", see tools/fuzz.sh). KELVANE_JOBS
# caps the parallel build and test jobs (default: the number of cores).
set -euo pipefail

mode=${1:-run}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${KELVANE_JOBS:-$(nproc 2>/dev/null || echo 2)}

packages=(
    build-essential cmake ninja-build pkg-config python3
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-datavisualization-dev qt6-declarative-dev
    qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-documentation-tools
    libgl-dev libgl1-mesa-dri libssl-dev openssl zlib1g-dev fonts-dejavu-core poppler-utils
    xvfb xauth x11-utils desktop-file-utils libxml2-utils shared-mime-info
    qtkeychain-qt6-dev gnome-keyring libsecret-1-0 dbus-daemon
    python3-numpy python3-matplotlib
)
# Only the fuzz mode needs clang with libFuzzer.
fuzz_packages=(clang libclang-rt-14-dev)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

case "$mode" in
run)
    install_missing
    cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$root/build/release" -j "$jobs"
    exec "$root/build/release/bin/Kelvane" "${@:2}"
    ;;
test)
    install_missing
    cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DKELVANE_BUILD_TESTS=ON -DKELVANE_SANITIZE=ON
    cmake --build "$root/build/test" -j "$jobs"
    ctest --test-dir "$root/build/test" --output-on-failure -j "$jobs"
    ;;
fuzz)
    packages+=("${fuzz_packages[@]}")
    install_missing
    exec bash "$root/tools/fuzz.sh" "${@:2}"
    ;;
*)
    echo "usage: $0 run|test|fuzz DURATION [JOBS] [NAME...]" >&2
    exit 2
    ;;
esac
