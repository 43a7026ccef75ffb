#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks the desktop program:
# the program's folder with its help and catalogs, the link in bin/, the desktop entries,
# icons and file types; then starts the installed program with a project (under Xvfb)
# and waits for its window to show that project.
# Usage: tst_install.sh BUILD_DIR SAMPLE_PROJECT MIMETYPE_HELPER
set -u
build=$1
sample=$2
mimetype_helper=$3
prefix="$TMPDIR/prefix"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

check_file() {
    [ -f "$prefix/$1" ] || fail "missing $1"
}

if ! cmake --install "$build" --prefix "$prefix" >"$TMPDIR/install.log" 2>&1; then
    cat "$TMPDIR/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

# The program's own folder, whole.
for f in lib/kelvane/Kelvane lib/kelvane/GeraeteV6Export.db lib/kelvane/MotordatenExport.db \
         lib/kelvane/kelvane-viewer3d.so lib/kelvane/kelvane-help.so lib/kelvane/kelvane-webupdate.so \
         lib/kelvane/help/VantorHelp lib/kelvane/help/KVNExt1.qhc lib/kelvane/help/KVNExt1.qch \
         lib/kelvane/help/KVNExt2.qhc lib/kelvane/help/KVNExt2.qch \
         lib/kelvane/help/KVNExt3.qhc lib/kelvane/help/KVNExt3.qch; do
    check_file "$f"
done
[ -x "$prefix/lib/kelvane/Kelvane" ] || fail "the program is not executable"
[ -x "$prefix/lib/kelvane/help/VantorHelp" ] || fail "the help viewer is not executable"
if [ -L "$prefix/bin/Kelvane" ]; then
    case "$(readlink "$prefix/bin/Kelvane")" in
    /*) fail "bin/Kelvane is an absolute link" ;;
    esac
    [ "$(readlink -f "$prefix/bin/Kelvane")" = "$(readlink -f "$prefix/lib/kelvane/Kelvane")" ] ||
        fail "bin/Kelvane does not lead to lib/kelvane/Kelvane"
else
    fail "bin/Kelvane is no link"
fi

# The installed program files find every library they need, the modules' own among them,
# and the program loads a module from its folder (the update package mode runs on the web
# update module, the help viewer on the help module).
for f in lib/kelvane/Kelvane lib/kelvane/kelvane-viewer3d.so lib/kelvane/kelvane-help.so \
         lib/kelvane/kelvane-webupdate.so lib/kelvane/help/VantorHelp; do
    if ldd "$prefix/$f" | grep -q "not found"; then
        ldd "$prefix/$f" | grep "not found"
        fail "$f does not find a library"
    fi
done
: >"$TMPDIR/empty.cfg"
"$prefix/bin/Kelvane" --create-setup-package "$TMPDIR/empty.cfg" >"$TMPDIR/package.log" 2>&1
if grep -q "Cannot load module" "$TMPDIR/package.log" || ! grep -q "Failed to create setup package" "$TMPDIR/package.log"; then
    cat "$TMPDIR/package.log"
    fail "the installed program does not load its web update module"
fi

# Desktop entries, icons, file types.
desktop="$prefix/share/applications"
check_file share/applications/kelvane.desktop
check_file share/applications/kelvane-loadmatrix.desktop
grep -qxF "Exec=\"$prefix/bin/Kelvane\" --project %f" "$desktop/kelvane.desktop" ||
    fail "kelvane.desktop does not start the installed program with the project"
grep -qxF "Exec=\"$prefix/bin/Kelvane\" --file %f" "$desktop/kelvane-loadmatrix.desktop" ||
    fail "kelvane-loadmatrix.desktop does not start the installed program with the file"
grep -qxF "MimeType=application/x-kelvane-project;" "$desktop/kelvane.desktop" ||
    fail "kelvane.desktop does not open projects"
for size in 16 22 24 32 48 64 128 256; do
    for icon in apps/kelvane mimetypes/application-x-kelvane-project mimetypes/application-x-kelvane-loadmatrix; do
        f="share/icons/hicolor/${size}x${size}/$icon.png"
        check_file "$f"
        # The PNG's own header says its size: width and height at bytes 16 to 23.
        dims=$(od -An -tu4 --endian=big -j16 -N8 "$prefix/$f" 2>/dev/null | tr -s ' ' | sed 's/^ //')
        [ "$dims" = "$size $size" ] || fail "$f is not $size x $size ($dims)"
    done
done
check_file share/mime/packages/kelvane.xml

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop/kelvane.desktop" "$desktop/kelvane-loadmatrix.desktop" ||
        fail "desktop-file-validate"
else
    echo "desktop-file-validate not installed: desktop entries not validated"
fi
if command -v xmllint >/dev/null; then
    xmllint --noout "$prefix/share/mime/packages/kelvane.xml" || fail "xmllint"
else
    echo "xmllint not installed: MIME package not checked"
fi
if command -v update-mime-database >/dev/null; then
    # The install step built the prefix's MIME database; Qt reads it through XDG_DATA_DIRS.
    [ -f "$prefix/share/mime/mime.cache" ] || fail "no MIME database built in the prefix"
    mkdir -p "$TMPDIR/files"
    : >"$TMPDIR/files/Axis.kvn"
    cp "$KELVANE_SOURCE_DIR/README.md" "$TMPDIR/files/Axis.P01"
    types=$(XDG_DATA_DIRS="$prefix/share:/usr/share" "$mimetype_helper" "$TMPDIR/files/Axis.kvn" \
            "$TMPDIR/files/Axis.P01" | tr '\n' ' ')
    [ "$types" = "application/x-kelvane-project application/x-kelvane-loadmatrix " ] ||
        fail "file types: $types"
fi

# The installed program, started through the link, opens the project: its window title
# names it. Catalogs are read from the program's folder while the project loads.
if [ -n "${DISPLAY:-}" ]; then
    project="$TMPDIR/files/Installed sample.kvn"
    cp "$sample" "$project"
    "$prefix/bin/Kelvane" --project "$project" >"$TMPDIR/program.log" 2>&1 &
    pid=$!
    shown=0
    for _ in $(seq 1 240); do
        if xwininfo -root -tree 2>/dev/null | grep -qF "Kelvane - $project"; then
            shown=1
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.25
    done
    [ "$shown" = 1 ] || fail "the installed program did not show the project"
    # A program that does not end on TERM (stuck while it starts) is killed, so that no
    # process of the test outlives it.
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 1 40); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.25
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "the installed program did not end on TERM: killed"
        kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null
    if grep -q "Database file does not exist" "$TMPDIR/program.log"; then
        fail "the installed program did not find its catalogs"
    fi
    [ "$shown" = 1 ] || cat "$TMPDIR/program.log"
else
    fail "no X display to start the installed program on"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "PASS"
