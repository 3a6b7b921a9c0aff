# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts, sourced after `set -euo pipefail`: a work folder cleaned up
# on exit (kept in FIGURAN_E2E_KEEP=DIR when that is set), fail with the program's output, a bare
# Xvfb (no window manager) of the given size, and waiting for a window by its name.
# The sourcing script sets program and may set app_pid; it calls start_xvfb WIDTHxHEIGHT.

work="$(mktemp -d)"
app_pid=""; xvfb_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "${FIGURAN_E2E_KEEP:-}" ]; then mkdir -p "$FIGURAN_E2E_KEEP"; cp -r "$work"/. "$FIGURAN_E2E_KEEP"/; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  if [ -s "$work/app.log" ]; then echo "--- program output"; cat "$work/app.log"; fi
  exit 1
}

# Starts Xvfb with one screen of the given size and exports its DISPLAY.
start_xvfb() {
  exec 3<>"$work/displayfd"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
  [ -s "$work/displayfd" ] || fail "Xvfb did not start"
  DISPLAY=":$(head -n1 "$work/displayfd")"
  export DISPLAY
}

# Waits for a visible window whose name matches; prints its id.
wait_window() {
  local pattern="$1" id=""
  for _ in $(seq 300); do
    id="$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
