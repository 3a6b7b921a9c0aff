#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt window of the same size.
# Runs each program RUNS times (default 7), alternating, under Xvfb; the time is from exec to
# the first frame that shows the drawing (the red z axis at its end pixel), the memory the peak
# resident set. Prints the medians and the ratios.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build="${1:-build}"; runs="${2:-7}"
work="$(mktemp -d)"
trap '[ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/displayfd")" QT_QPA_PLATFORM=xcb

# One run: prints "<milliseconds> <peak kB>".
measure() {
  local name="$1"; shift
  local start end win pid
  start=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$work/rss" "$@" >/dev/null 2>&1 &
  pid=$!
  win=""
  while [ -z "$win" ]; do win=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1 || true); done
  # Wait until the drawing area shows the red axis pixel (drawing area at 312,72; pixel 200,160).
  while :; do
    eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)" || continue
    px=$(import -window root -crop "1x1+$((X + 312 + 200))+$((Y + 72 + 160))" -depth 8 txt:- 2>/dev/null | tail -n1 || true)
    case "$px" in *"#FF0000"*) break ;; esac
  done
  end=$(date +%s%N)
  sleep 0.3
  # End the program (the child of time), so that time reports its peak memory.
  pkill -TERM -P "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $(tail -n1 "$work/rss")"
}

: > "$work/prog"; : > "$work/bare"
for i in $(seq "$runs"); do
  measure "bare window" "$build/bin/bare_window" >> "$work/bare"
  measure "フィグラン" "$build/bin/figuran" >> "$work/prog"
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
pt=$(cut -d' ' -f1 "$work/prog" | median); bt=$(cut -d' ' -f1 "$work/bare" | median)
pm=$(cut -d' ' -f2 "$work/prog" | median); bm=$(cut -d' ' -f2 "$work/bare" | median)
echo "start-up: program ${pt} ms, bare window ${bt} ms, ratio $(awk -v a="$pt" -v b="$bt" 'BEGIN{printf "%.2f", a/b}')"
echo "peak RSS: program ${pm} kB, bare window ${bm} kB, ratio $(awk -v a="$pm" -v b="$bm" 'BEGIN{printf "%.2f", a/b}')"
