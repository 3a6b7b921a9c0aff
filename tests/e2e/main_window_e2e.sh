#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a real X server (Xvfb, xcb platform), driven with real mouse clicks:
# the main window with its caption; the axes and the first catalogue figure where the pixel
# mapping puts them; the first title in the report panel; 平行移動 and 実行 draw the figure
# again one unit (16 pixels) to the right with the report line; 閉じる hides the dialog; 終 了
# ends the program with exit code 0. The window gets its icon once the first frame is up.
# Usage: main_window_e2e.sh BIN_DIR   (the folder of figuran with data/ beside it)
# Set FIGURAN_E2E_KEEP=DIR to keep the screenshots and the program's output there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bin="$(cd "$1" && pwd)"
program="$bin/figuran"
data="$bin/data"
caption="GEOMIRA フィグラン  Version 1.3　トベリン 00/12/15"

# shellcheck source=xvfb_common.sh
. "$here/xvfb_common.sh"

# The drawing area pctCood and the report panel pctShiki, in pixels of the main window's client.
cood_x=312; cood_y=72; cood_w=323; cood_h=299
panel_x=312; panel_y=0; panel_w=324; panel_h=73

start_xvfb 1024x768

# Start from another folder, so that only the program's own folder leads it to its data.
cd "$work"
QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!

# The absolute position of a window's client area (no window manager runs under bare Xvfb, so
# it is the window's own position).
origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# Screenshot of the main window's client area as od rows; $1 is the name of the shot.
shoot() {
  import -window root -crop "640x376+${main_x}+${main_y}" +repage -depth 8 "rgb:$work/$1.rgb"
  od -An -v -tu1 -w1920 "$work/$1.rgb" >"$work/$1.txt"
}

# Checks a probe file against a shot: check SHOT PROBES
check() { awk -v width=640 -f "$here/pixels.awk" "$work/$1.txt" "$2"; }

# Repeats shot and check until the check passes (the drawing yields while it runs).
shoot_until() {
  local shot="$1" probes="$2" tries="${3:-100}"
  for _ in $(seq "$tries"); do
    shoot "$shot"
    check "$shot" "$probes" >/dev/null && return 0
    sleep 0.1
  done
  check "$shot" "$probes" || true
  return 1
}

# Black pixels in the drawing area of a shot.
count_black() {
  awk -v width=640 -v X=$cood_x -v Y=$cood_y -v W=$cood_w -v H=$cood_h '
    { if (NR - 1 >= Y && NR - 1 < Y + H) { n = split($0, f, " "); for (x = X; x < X + W; x++) if (f[3*x+1] == 0 && f[3*x+2] == 0 && f[3*x+3] == 0) c++ } }
    END { print c + 0 }' "$work/$1.txt"
}

click() { xdotool mousemove --sync "$1" "$2" click 1; }

main="$(wait_window 'GEOMIRA')" || fail "the program showed no main window"
name="$(xdotool getwindowname "$main")"
[ "$name" = "$caption" ] || fail "caption is \"$name\", expected \"$caption\""
read -r main_x main_y < <(origin "$main")
echo "main window $main at $main_x,$main_y"

# The window's icon follows the first frame, in six sizes (16 to 128 pixels square): the
# property holds width, height and the pixels of each.
icon_words=0
for _ in $(seq 50); do
  icon_words="$(xprop -id "$main" -notype 32c _NET_WM_ICON 2>/dev/null | tr ',' '\n' | grep -c '[0-9]' || true)"
  [ "$icon_words" -gt 0 ] && break
  sleep 0.1
done
expected_words=0
for side in 16 24 32 48 64 128; do expected_words=$((expected_words + 2 + side * side)); done
[ "$icon_words" -eq "$expected_words" ] || fail "_NET_WM_ICON holds $icon_words values, expected $expected_words (six sizes)"

# Expected drawing of the first catalogue figure (first record of the index: title,base).
first_base="$(head -n1 "$data/index.ind" | LC_ALL=C tr -d '\r' | LC_ALL=C sed 's/^.*,//')"
[ -f "$data/$first_base.dat" ] || fail "the first catalogue figure $first_base.dat is missing"
tr -d '\r' <"$data/$first_base.dat" >"$work/figure.txt"
awk -v dx=0 -f "$here/figure_probes.awk" "$work/figure.txt" | awk -v ox=$cood_x -v oy=$cood_y '{ $3 += ox; $4 += oy; print }' >"$work/figure0.probes"
awk -v dx=16 -f "$here/figure_probes.awk" "$work/figure.txt" | awk -v ox=$cood_x -v oy=$cood_y '{ $3 += ox; $4 += oy; print }' >"$work/figure1.probes"
three_d="$(awk 'NR > 1 && NR % 2 == 1 { gsub(/ /, ""); split($0, c, ","); if (c[3] + 0 != 0) d = 1 } END { print d + 0 }' "$work/figure.txt")"

# Axes in palette colour 12 (255, 0, 0), at pixels of the drawing area.
{
  echo "probe x-axis $((cood_x + 300)) $((cood_y + 160)) 255 0 0 1"
  echo "probe y-axis $((cood_x + 160)) $((cood_y + 20)) 255 0 0 1"
  if [ "$three_d" = 1 ]; then
    # The z axis from (160, 160) towards (32, 211.2): points at 3/8 and at 7/8 of it (the
    # tick mark at 5 lies at a quarter).
    echo "probe z-axis-near $((cood_x + 112)) $((cood_y + 179)) 255 0 0 1"
    echo "probe z-axis-far $((cood_x + 48)) $((cood_y + 205)) 255 0 0 1"
    echo "count no-negative-x-axis $((cood_x + 5)) $((cood_y + 158)) 60 5 255 0 0 0 0"
  else
    echo "probe negative-x-axis $((cood_x + 20)) $((cood_y + 160)) 255 0 0 1"
    echo "probe negative-y-axis $((cood_x + 160)) $((cood_y + 290)) 255 0 0 1"
  fi
  # The report panel: blue, the title in white on text row 1 (pixel rows 16..31), nothing above.
  echo "count panel-blue $panel_x $panel_y $panel_w $panel_h 0 0 255 $((panel_w * panel_h * 6 / 10)) $((panel_w * panel_h))"
  echo "count title-row1 $panel_x $((panel_y + 16)) $panel_w 16 255 255 255 20 $((panel_w * 16))"
  echo "count nothing-on-row0 $panel_x $panel_y $panel_w 16 255 255 255 0 0"
} >"$work/start.probes"
cat "$work/figure0.probes" >>"$work/start.probes"

shoot_until start "$work/start.probes" || fail "the start-up drawing is not where the pixel mapping puts it"
echo "start-up drawing: axes, $(grep -c ^probe "$work/figure0.probes") figure probes and the title as expected"
black_before="$(count_black start)"

# 平行移動 (cmdIdou at twips 3360,2640, 1215 x 495): opens the translation dialog.
click $((main_x + (3360 + 1215 / 2) / 15)) $((main_y + (2640 + 495 / 2) / 15))
dialog="$(wait_window '^平行移動$')" || fail "平行移動 opened no dialog"
read -r dialog_x dialog_y < <(origin "$dialog")
echo "translation dialog $dialog at $dialog_x,$dialog_y"
[ "$dialog_x,$dialog_y" = "$main_x,$main_y" ] || fail "the dialog opened at $dialog_x,$dialog_y, not at the main window's corner"

# 実行 (cmdOK at twips 2640,2160, 1335 x 975) with the start values: x direction, 1 unit, once.
click $((dialog_x + (2640 + 1335 / 2) / 15)) $((dialog_y + (2160 + 975 / 2) / 15))
{
  cat "$work/figure1.probes"
  echo "count report-row0 $panel_x $panel_y $panel_w 16 255 255 255 20 $((panel_w * 16))"
} >"$work/moved.probes"
shoot_until moved "$work/moved.probes" || fail "the figure was not drawn again one unit to the right"
black_after="$(count_black moved)"
[ "$black_after" -gt "$black_before" ] || fail "no new black pixels after the translation ($black_before, then $black_after)"
echo "translated copy drawn 16 pixels to the right ($black_before black pixels, then $black_after), report line shown"

# 閉じる (btnClose at twips 2640,3960, 1335 x 495) hides the dialog.
click $((dialog_x + (2640 + 1335 / 2) / 15)) $((dialog_y + (3960 + 495 / 2) / 15))
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^平行移動$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^平行移動$' >/dev/null 2>&1 && fail "閉じる did not hide the dialog"

# 終 了 (cmdEnd at twips 480,5160, 855 x 375) ends the program at once.
click $((main_x + (480 + 855 / 2) / 15)) $((main_y + (5160 + 375 / 2) / 15))
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "終 了 did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "終 了 ended the program with exit code 0"
