#!/usr/bin/env bash
# Runs one test in a sandbox of its own: fresh home, settings store, caches, runtime and
# temp folder, removed afterwards. "--xvfb" runs it under a virtual X server (OpenGL),
# otherwise on Qt's offscreen platform. "--dbus" gives it a private D-Bus session bus,
# "--keyring" that bus with an unlocked gnome-keyring Secret Service; without either the
# test has no session bus at all.
set -u
use_xvfb=0
bus=none
while [ $# -gt 0 ]; do
    case "$1" in
    --xvfb) use_xvfb=1 ;;
    --dbus) bus=dbus ;;
    --keyring) bus=keyring ;;
    *) break ;;
    esac
    shift
done
case "$bus" in
dbus) set -- dbus-run-session -- "$@" ;;
keyring)
    # The keyring daemon ends with the private bus.
    set -- dbus-run-session -- sh -c \
        'eval "$(printf kelvane-test | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null; exec "$@"' \
        keyring "$@"
    ;;
esac
root=${KELVANE_TEST_ROOT:-$(pwd)}
mkdir -p "$root"

# One run in a fresh sandbox; sets rc and leaves the output in $log.
run_once() {
    box=$(mktemp -d "$root/run.XXXXXX") || exit 1
    export HOME="$box/home"
    export XDG_CONFIG_HOME="$box/home/.config"
    export XDG_DATA_HOME="$box/home/.local/share"
    export XDG_CACHE_HOME="$box/home/.cache"
    export XDG_STATE_HOME="$box/home/.local/state"
    export XDG_RUNTIME_DIR="$box/runtime"
    export TMPDIR="$box/tmp"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$TMPDIR"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    # The tests read the program's texts in German, its source language: the settings store
    # starts with German chosen (the locale below, C, would choose English). A test of the
    # choice itself clears the setting.
    mkdir -p "$XDG_CONFIG_HOME/Norvik"
    printf '[General]\nlanguage=de_DE\n' > "$XDG_CONFIG_HOME/Norvik/Kelvane.conf"
    log="$root/$(basename "$box").log"
    if [ "$use_xvfb" = 1 ]; then
        export QT_QPA_PLATFORM=xcb
        unset DISPLAY
        xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" "$@" 2>&1 | tee "$log"
        rc=${PIPESTATUS[0]}
    else
        export QT_QPA_PLATFORM=offscreen
        "$@" 2>&1 | tee "$log"
        rc=${PIPESTATUS[0]}
    fi
    rm -rf "$box"
}

export LC_ALL=C.UTF-8
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
run_once "$@"
# LeakSanitizer's stop-the-world tracer can itself crash at exit while system threads
# (Mesa, D-Bus) wind down under heavy load. That is no finding of the test: run it once more.
# A real leak report ("detected memory leaks") is never retried.
if [ "$rc" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$log" \
    && ! grep -q "detected memory leaks" "$log"; then
    echo "run_isolated.sh: the leak checker crashed at exit; running the test once more"
    rm -f "$log"
    run_once "$@"
fi
rm -f "$log"
exit $rc
