#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a real X server (Xvfb, xcb platform): once its first frame shows the
# first catalogue figure whole, it has loaded no image-format plug-in and no SVG library (its
# pictures and frames are built into it). The frame is recognised as bench/startup.sh
# recognises it: the ring of the cube's vertex B, drawn after every line of the figure.
# Usage: startup_libraries.sh BIN_DIR   (the folder of figuran with data/ beside it)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bin="$(cd "$1" && pwd)"
program="$bin/figuran"

# shellcheck source=xvfb_common.sh
. "$here/xvfb_common.sh"

start_xvfb 1024x768
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
cd "$work"
QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!
main="$(wait_window 'GEOMIRA')" || fail "the program showed no main window"

# Vertex B (palette colour 1) at (224, 144) of the drawing area, which lies at (312, 72) of the
# client area.
shown=""
for _ in $(seq 300); do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended early"
  if import -window "$main" -crop 1x1+536+216 +repage -depth 8 "rgb:$work/pixel.rgb" 2>/dev/null &&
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
