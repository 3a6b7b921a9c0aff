#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keyboard and screen readers on a real X server without a window manager (Xvfb), over AT-SPI
# (a private D-Bus session, at-spi2-core, python3-pyatspi; QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1):
# every control of the main window and of each dialog has a name and a description, the drawing
# area tells the vertices; each dialog opens with the mnemonic of its main-window button (Alt and
# the letter) and closes with Esc; the keys still reach the main window after each
# dialog closes (the pointer kept off it, no window manager to hand the focus back), so the next
# mnemonic opens the next dialog and Ctrl++ zooms at the end.
# Usage: accessibility_e2e.sh BIN_DIR   (the folder of figuran with data/ beside it)
# Set FIGURAN_E2E_KEEP=DIR to keep the program's output there.
set -euo pipefail
if [ -z "${FIGURAN_A11Y_SESSION:-}" ]; then
  # A session bus and a runtime folder of its own: the accessibility bus's socket lives there
  # (else in ~/.cache/at-spi), so two runs at once do not take each other's bus.
  runtime="$(mktemp -d)"
  status=0
  FIGURAN_A11Y_SESSION=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- "$0" "$@" || status=$?
  rm -rf "$runtime"
  exit "$status"
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bin="$(cd "$1" && pwd)"
program="$bin/figuran"
python=/usr/bin/python3 # Debian's, which has pyatspi

# shellcheck source=xvfb_common.sh
. "$here/xvfb_common.sh"

start_xvfb 1920x1080
cd "$work"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/app.log" 2>&1 &
app_pid=$!
main="$(wait_window 'GEOMIRA')" || fail "the program showed no main window"

geometry() {
  xwininfo -id "$1" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }'
}
gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

title="$(xdotool getwindowname "$main")"
"$python" "$here/accessibility.py" "$title" --described --drawing || fail "the main window"

# The pupil gives the window the keys once; the pointer then stays off it.
xdotool windowfocus --sync "$main"
xdotool mousemove 0 0

for dialog in "alt+t 平行移動" "alt+r 回転移動" "alt+m 対称移動" "alt+k 拡大・縮小" "alt+f 定数設定" \
              "alt+e 頂点の座標" "alt+h 使　い　方" "alt+l 読み込み" "alt+s 保　存" "ctrl+l 記録" "ctrl+m 見え方"; do
  read -r keys name <<<"$dialog"
  xdotool key "$keys"
  wait_window "^$name\$" >/dev/null || fail "$keys opened no window $name (the keys did not reach the main window)"
  "$python" "$here/accessibility.py" "$name" --described || fail "$name"
  xdotool key Escape
  gone "^$name\$" || fail "Esc did not close $name"
done
echo "each dialog opened with its key, had every control named and described, and closed with Esc"

read -r w h < <(geometry "$main")
[ "$w x $h" = "640 x 376" ] || fail "the main window is $w x $h before the zoom"
xdotool key ctrl+plus
for _ in $(seq 100); do
  read -r w h < <(geometry "$main")
  [ "$w x $h" = "960 x 564" ] && break
  sleep 0.1
done
[ "$w x $h" = "960 x 564" ] || fail "Ctrl++ after the dialogs gave $w x $h"
echo "Ctrl++ still zooms after the last dialog closed"
