#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the desktop entry and metainfo, and starts
# the installed program under a virtual X server: it must find its catalogue beside itself and
# draw the first figure (red z axis, black figure lines) with the blue report panel.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'for p in ${app_pid:-} ${xvfb_pid:-}; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/figuran lib/figuran/figuran lib/figuran/libfiguran_output.so lib/figuran/data/index.ind \
         share/applications/jp.figuran.Figuran.desktop \
         share/metainfo/jp.figuran.Figuran.metainfo.xml \
         share/icons/hicolor/scalable/apps/jp.figuran.Figuran.svg; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/jp.figuran.Figuran.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/jp.figuran.Figuran.metainfo.xml" >/dev/null

# The .deb: the program with its data in one folder, and the Qt and font packages it needs.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6svg6 libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n fonts-ipafont-gothic; do
  case "$depends" in *"$p"*) ;; *) echo "the package does not depend on $p: $depends"; exit 1 ;; esac
done
dpkg-deb -c "$deb" > "$work/contents"
grep -q './usr/lib/figuran/data/index.ind' "$work/contents" || { echo "the package lacks the catalogue"; exit 1; }
grep -q './usr/bin/figuran' "$work/contents" || { echo "the package lacks the launcher"; exit 1; }

# Start from another folder, so only the program's own folder can lead it to its data.
cd "$work"
exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/displayfd")"
QT_QPA_PLATFORM=xcb "$prefix/bin/figuran" >"$work/app.log" 2>&1 &
app_pid=$!
win=""
for _ in $(seq 150); do
  win=$(xdotool search --onlyvisible --name "フィグラン" 2>/dev/null | head -n1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the installed program showed no window"; cat "$work/app.log"; exit 1; }
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$win")"
import -window root -crop "640x376+${X}+${Y}" +repage "$work/shot.png"
# Count pure red (axes), black (figure) pixels inside the drawing area and blue in the panel.
count() { convert "$work/shot.png" -crop "$1" +repage -fill white +opaque "$2" -fill black -opaque "$2" -negate \
          -format '%[fx:mean*w*h]' info:; }
red=$(count 323x299+312+72 'rgb(255,0,0)')
black=$(count 323x299+312+72 'rgb(0,0,0)')
blue=$(count 324x73+312+0 'rgb(0,0,255)')
echo "red=$red black=$black blue=$blue"
awk -v r="$red" -v b="$black" -v u="$blue" 'BEGIN { exit !(r > 100 && b > 100 && u > 10000) }' \
  || { echo "the installed program did not draw its first figure"; cat "$work/app.log"; exit 1; }
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
echo "installed program started and drew its first figure"
