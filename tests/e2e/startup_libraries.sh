#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a real X server (Xvfb, xcb platform): once its first frame shows the
# first catalogue figure whole, it has loaded no image-format plug-in and no SVG library (its
# pictures and frames are built into it); the pixels of the first figure are checked the way
# bench/startup.sh waits for them.
# Usage: startup_libraries.sh BIN_DIR   (the folder of figuran with data/ beside it)
set -euo pipefail
bin="$(cd "$1" && pwd)"
work="$(mktemp -d)"
app_pid=""; xvfb_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

exec 3<>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
[ -s "$work/displayfd" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/displayfd")"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

cd "$work"
QT_QPA_PLATFORM=xcb "$bin/figuran" >"$work/app.log" 2>&1 &
app_pid=$!

# The ring of the cube's vertex B (palette colour 1) at (224, 144) of the drawing area, which
# lies at (312, 72) of the client area; the circles are drawn after every line of the figure.
shown=""
for _ in $(seq 300); do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/app.log")"
  id="$(xdotool search --onlyvisible --name 'GEOMIRA' 2>/dev/null | head -n1 || true)"
  if [ -n "$id" ] && import -window "$id" -crop 1x1+536+216 +repage -depth 8 "rgb:$work/pixel.rgb" 2>/dev/null &&
     [ "$(od -An -tx1 "$work/pixel.rgb" | tr -d ' \n')" = "000080" ]; then
    shown=1
    break
  fi
  sleep 0.05
done
[ -n "$shown" ] || fail "the first figure never showed"

loaded="$(grep -E '/imageformats/|libQt6Svg|libjpeg' "/proc/$app_pid/maps" | awk '{print $NF}' | sort -u || true)"
[ -z "$loaded" ] || fail "loaded by the first frame: $(echo "$loaded" | tr '\n' ' ')"
echo "first figure shown; no image-format plug-in, SVG or JPEG library loaded"
