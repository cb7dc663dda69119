#!/bin/sh
# Installs into a temporary DESTDIR and checks the result the way a desktop would use it.
# Usage: install_test.sh <build-dir> <window-probe-library>
set -eu
build=$1
probe=$2
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$destdir cmake --install "$build" >/dev/null

desktop=$(find "$destdir" -name aggression-level.desktop -path '*/applications/*')
[ -n "$desktop" ] || fail "no desktop file installed"
desktop-file-validate "$desktop" || fail "desktop file does not validate"

field() { sed -n "s/^$1=//p" "$desktop"; }
exec_name=$(field Exec)
icon=$(field Icon)
workdir=$destdir$(field Path)

[ -f "$workdir/test.txt" ] || fail "no test.txt in the desktop file's Path= ($workdir)"
for size in 32x32 256x256; do
    png=$(find "$destdir" -path "*/icons/hicolor/$size/apps/$icon.png")
    [ -n "$png" ] || fail "no $size icon named $icon"
    file "$png" | grep -q "PNG image data, ${size%x*} x ${size#*x}" || fail "$png is not a ${size} PNG"
done

binary=$(find "$destdir" -type f -name "$exec_name" -path '*/bin/*')
[ -x "$binary" ] || fail "no executable $exec_name"

output=$(cd "$workdir" && QT_QPA_PLATFORM=offscreen LD_PRELOAD=$probe timeout 60 "$binary")
echo "$output"
echo "$output" | grep -qx "cwd|$workdir" || fail "not started in $workdir"
echo "$output" | grep -qx "window|Form1|Уровень агрессивности" || fail "registration window not shown"
[ "$(echo "$output" | grep -c '^window|')" -eq 1 ] || fail "more than one window shown"
echo "install test passed"
