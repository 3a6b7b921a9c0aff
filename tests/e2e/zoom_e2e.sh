#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The classroom zoom on a real X server of a projector's size (Xvfb 1920 x 1080, no window
# manager), driven with real keys: --zoom 2 opens the main window at 1280 x 752 with the axes and
# the first catalogue figure where the pixel mapping puts them, each pixel a 2 x 2 block; Ctrl+-,
# Ctrl++, Ctrl+= and Ctrl+0 step the zoom and keep the window's centre; F11 gives the window the
# whole screen, the drawing at the largest factor that fits, centred, and a dialog opens at the
# design's corner; F11 and Esc give the window back; --fullscreen starts on the whole screen.
# Usage: zoom_e2e.sh BIN_DIR   (the folder of figuran with data/ beside it)
# Set FIGURAN_E2E_KEEP=DIR to keep the screenshots and the program's output there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bin="$(cd "$1" && pwd)"
program="$bin/figuran"
data="$bin/data"

# shellcheck source=xvfb_common.sh
. "$here/xvfb_common.sh"

screen_w=1920; screen_h=1080
# The design: main window 640 x 376, drawing area at 312,72.
cood_x=312; cood_y=72

start_xvfb ${screen_w}x${screen_h}
cd "$work"

start() {
  QT_QPA_PLATFORM=xcb "$program" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
}
stop() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# "X Y W H" of a window (no window manager: its own geometry).
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                           /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# Waits until a window has the geometry "X Y W H".
wait_geometry() {
  local id="$1" wanted="$2" now=""
  for _ in $(seq 100); do
    now="$(geometry "$id")"
    [ "$now" = "$wanted" ] && return 0
    sleep 0.05
  done
  echo "  geometry is $now, expected $wanted"
  return 1
}

# A key pressed in the main window, given the keyboard focus first (no window manager does it).
key() {
  xdotool windowfocus --sync "$main"
  xdotool key "$1"
}

# Screenshot of a rectangle of the screen as od rows: shoot NAME X Y W H
shoot() {
  import -window root -crop "${4}x${5}+${2}+${3}" +repage -depth 8 "rgb:$work/$1.rgb"
  od -An -v -tu1 -w$(($4 * 3)) "$work/$1.rgb" >"$work/$1.txt"
}

# The probes of the drawing at a factor whose design corner lies at (ox, oy) on the screen: the
# axes as whole blocks of device pixels (columns floor(x f) to floor((x + 1) f) of logical
# pixel x), the figure's edge midpoints and vertex centres within a block of their place.
zoomed_probes() {
  local f="$1" ox="$2" oy="$3"
  awk -v dx=0 -f "$here/figure_probes.awk" "$work/figure.txt" >"$work/figure.probes"
  awk -v f="$f" -v ox="$ox" -v oy="$oy" -v cx="$cood_x" -v cy="$cood_y" -v three_d="$three_d" '
    function fl(v) { return int(v) }   # the values are never negative here
    function rnd(v) { return int(v + 0.5) }
    # Device position of a logical pixel of the drawing area on the screen.
    function X(x) { return ox + rnd(cx * f) + fl(x * f) }
    function Y(y) { return oy + rnd(cy * f) + fl(y * f) }
    function block(name, x, y, r, g, b,    w, h) {
      w = fl((x + 1) * f) - fl(x * f); h = fl((y + 1) * f) - fl(y * f)
      printf "count %s %d %d %d %d %d %d %d %d %d\n", name, X(x), Y(y), w, h, r, g, b, w * h, w * h
    }
    BEGIN {
      # The x and y axes in palette colour 12, a block each, away from ticks and labels.
      block("x-axis", 300, 160, 255, 0, 0)
      block("y-axis", 160, 20, 255, 0, 0)
      if (three_d) block("z-axis", 48, 205, 255, 0, 0)
      else block("negative-x-axis", 20, 160, 255, 0, 0)
    }
    $1 == "probe" { printf "probe %s %d %d %s %s %s %d\n", $2, X($3), Y($4), $5, $6, $7, int($8 * f) + 2 }
  ' "$work/figure.probes"
}

check() { awk -v width="$2" -f "$here/pixels.awk" "$work/$1.txt" "$3"; }

# Shoots the screen rectangle until the probes hold (the drawing yields while it runs).
shoot_until() {
  local shot="$1" probes="$2" x="$3" y="$4" w="$5" h="$6"
  for _ in $(seq 100); do
    shoot "$shot" "$x" "$y" "$w" "$h"
    check "$shot" "$w" "$probes" >/dev/null && return 0
    sleep 0.1
  done
  check "$shot" "$w" "$probes" || true
  return 1
}

# The first catalogue figure, as the probes need it.
first_base="$(head -n1 "$data/index.ind" | LC_ALL=C tr -d '\r' | LC_ALL=C sed 's/^.*,//')"
tr -d '\r' <"$data/$first_base.dat" >"$work/figure.txt"
three_d="$(awk 'NR > 1 && NR % 2 == 1 { gsub(/ /, ""); split($0, c, ","); if (c[3] + 0 != 0) d = 1 } END { print d + 0 }' "$work/figure.txt")"

# ---- --zoom 2 -------------------------------------------------------------------------------
start --zoom 2
main="$(wait_window 'GEOMIRA')" || fail "the program showed no main window"
read -r win_x win_y win_w win_h < <(geometry "$main")
[ "$win_w x $win_h" = "1280 x 752" ] || fail "--zoom 2 gave a client area of $win_w x $win_h"
[ "$win_x,$win_y" = "$(((screen_w - 1280) / 2)),$(((screen_h - 752) / 2))" ] || fail "the window is not centred: $win_x,$win_y"
zoomed_probes 2 "$win_x" "$win_y" | awk -v x="$win_x" -v y="$win_y" '{ $3 -= x; $4 -= y; print }' >"$work/zoom2.probes"
shoot_until zoom2 "$work/zoom2.probes" "$win_x" "$win_y" 1280 752 || fail "at 200 % the drawing is not the 100 % drawing scaled by 2"
echo "--zoom 2: 1280 x 752, centred, axes and $(grep -c '^probe' "$work/zoom2.probes") figure probes in 2 x 2 blocks"

# The zoom keys, each keeping the window's centre (960, 540).
for step in "ctrl+minus 1.5" "ctrl+plus 2" "ctrl+equal 2.5" "ctrl+0 1" "ctrl+KP_Add 1.5" "ctrl+KP_Subtract 1" \
            "ctrl+shift+equal 1.5"; do
  read -r keys factor <<<"$step"
  key "$keys"
  w=$(awk -v f="$factor" 'BEGIN { printf "%d", 640 * f + 0.5 }')
  h=$(awk -v f="$factor" 'BEGIN { printf "%d", 376 * f + 0.5 }')
  wait_geometry "$main" "$(((screen_w - w) / 2)) $(((screen_h - h) / 2)) $w $h" || fail "$keys did not give $factor"
  read -r win_x win_y win_w win_h < <(geometry "$main")
done
echo "Ctrl+-, Ctrl++, Ctrl+=, Ctrl+0 and the keypad's + and - step the zoom about the window's centre"

# Ctrl++ stops at the largest factor that fits the screen (1080 / 376), not at 300 %, and back.
for _ in 1 2 3 4; do key ctrl+plus; done
fits_w=$(awk -v s=$screen_h 'BEGIN { printf "%d", 640 * s / 376 + 0.5 }')
wait_geometry "$main" "$(((screen_w - fits_w) / 2)) 0 $fits_w $screen_h" || fail "Ctrl++ went past the screen"
key ctrl+0
wait_geometry "$main" "$(((screen_w - 640) / 2)) $(((screen_h - 376) / 2)) 640 376" || fail "Ctrl+0 did not give 100 %"
key ctrl+plus
wait_geometry "$main" "$(((screen_w - 960) / 2)) $(((screen_h - 564) / 2)) 960 564" || fail "Ctrl++ did not give 1.5"
echo "Ctrl++ stops at the largest factor that fits the screen: $fits_w x $screen_h"

# ---- F11 ------------------------------------------------------------------------------------
best=$(awk -v w=$screen_w -v h=$screen_h 'BEGIN { a = w / 640; b = h / 376; printf "%.17g", a < b ? a : b }')
content_w=$(awk -v f="$best" 'BEGIN { printf "%d", 640 * f + 0.5 }')
content_h=$(awk -v f="$best" 'BEGIN { printf "%d", 376 * f + 0.5 }')
origin_x=$(((screen_w - content_w) / 2)); origin_y=$(((screen_h - content_h) / 2))
windowed="$(geometry "$main")"
key F11
wait_geometry "$main" "0 0 $screen_w $screen_h" || fail "F11 did not give the window the screen"
# The drawing area alone: a whole screen is slow to check.
read -r area_x area_y area_w area_h < <(awk -v f="$best" -v ox="$origin_x" -v oy="$origin_y" \
  'function rnd(v) { return int(v + 0.5) } BEGIN { print ox + rnd(312 * f), oy + rnd(72 * f), rnd(323 * f), rnd(299 * f) }')
zoomed_probes "$best" "$origin_x" "$origin_y" | awk -v x="$area_x" -v y="$area_y" '{ $3 -= x; $4 -= y; print }' >"$work/full.probes"
shoot_until full "$work/full.probes" "$area_x" "$area_y" "$area_w" "$area_h" ||
  fail "in full screen the drawing is not the 100 % drawing at the largest factor"
# The window colour beside the design.
echo "count margin-white 0 0 $origin_x $screen_h 255 255 255 $((origin_x * screen_h)) $((origin_x * screen_h))" >"$work/margin.probes"
shoot margin 0 0 "$origin_x" "$screen_h"
check margin "$origin_x" "$work/margin.probes" || fail "the screen beside the design is not the window colour"
echo "F11: the screen, the drawing at $best, centred at $origin_x,$origin_y on white"

# 平行移動 (cmdIdou at design 224,176, 81 x 33) opens its dialog at the design's corner.
click_design() {
  xdotool mousemove --sync "$(awk -v o="$origin_x" -v f="$best" -v v="$1" 'BEGIN { printf "%d", o + v * f }')" \
    "$(awk -v o="$origin_y" -v f="$best" -v v="$2" 'BEGIN { printf "%d", o + v * f }')" click 1
}
click_design 264 192
dialog="$(wait_window '^平行移動$')" || fail "平行移動 opened no dialog in full screen"
dialog_w=$(awk -v f="$best" 'BEGIN { printf "%d", 305 * f + 0.5 }')
dialog_h=$(awk -v f="$best" 'BEGIN { printf "%d", 376 * f + 0.5 }')
wait_geometry "$dialog" "$origin_x $origin_y $dialog_w $dialog_h" || fail "the dialog is not at the design's corner, zoomed"
echo "the translation dialog opens at the design's corner, $dialog_w x $dialog_h"
# 閉じる (btnClose at design 176,264, 89 x 33).
xdotool mousemove --sync "$(awk -v o="$origin_x" -v f="$best" 'BEGIN { printf "%d", o + 220 * f }')" \
  "$(awk -v o="$origin_y" -v f="$best" 'BEGIN { printf "%d", o + 280 * f }')" click 1
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^平行移動$' >/dev/null 2>&1 || break
  sleep 0.1
done

win_x=0; win_y=0
key F11
wait_geometry "$main" "$windowed" || fail "F11 did not give the window back"
key F11
wait_geometry "$main" "0 0 $screen_w $screen_h" || fail "F11 did not give the window the screen again"
win_x=0; win_y=0
key Escape
wait_geometry "$main" "$windowed" || fail "Esc did not leave full screen"
echo "F11 and Esc give back the window at $windowed"
stop

# ---- --fullscreen ---------------------------------------------------------------------------
start --fullscreen
main="$(wait_window 'GEOMIRA')" || fail "--fullscreen showed no main window"
wait_geometry "$main" "0 0 $screen_w $screen_h" || fail "--fullscreen did not open on the whole screen"
read -r win_x win_y _ _ < <(geometry "$main")
key F11
wait_geometry "$main" "$(((screen_w - 640) / 2)) $(((screen_h - 376) / 2)) 640 376" || fail "leaving a full-screen start did not centre the 100 % window"
echo "--fullscreen opens on the whole screen and leaves to the centred window"
stop
