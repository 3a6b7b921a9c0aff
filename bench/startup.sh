#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt window of the same size.
# Runs each program RUNS times (default 9), alternating, under Xvfb, after one unmeasured run of
# each (it fills the file caches). The time is from exec to the first frame that shows the red x
# axis at pixel (200, 160) of the drawing area, the memory the peak resident set; both come from
# bench/startup_probe, the parent of the measured program, so the two programs are measured by
# the same code. Prints every run, the medians and the ratios. The probe polls every 0.5 ms;
# STARTUP_POLL_US=3000 polls less often, to check that the polling does not slow the programs.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build="${1:-build}"; runs="${2:-9}"
probe="$build/bin/startup_probe"
[ -x "$probe" ] || { echo "no $probe (needs the Xlib headers, libx11-dev)" >&2; exit 2; }
work="$(mktemp -d)"
trap '[ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
# A private runtime folder, as a desktop session has one.
mkdir -m 700 "$work/runtime"
export DISPLAY=":$(head -n1 "$work/displayfd")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"

# The drawing area lies at (312, 72) of the window's client area in both programs.
pixel_x=$((312 + 200)); pixel_y=$((72 + 160))
# One run: appends "<ms> <peak kB> <polls> <mean poll us>" to the file.
measure() {
  local out="$1" title="$2"; shift 2
  "$probe" "$title" "$pixel_x" "$pixel_y" FF0000 300 -- "$@" >> "$out"
}

measure /dev/null "bare window" "$build/bin/bare_window"
measure /dev/null "フィグラン" "$build/bin/figuran"
: > "$work/prog"; : > "$work/bare"
for _ in $(seq "$runs"); do
  measure "$work/bare" "bare window" "$build/bin/bare_window"
  measure "$work/prog" "フィグラン" "$build/bin/figuran"
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
column() { cut -d' ' -f"$1" "$2" | median; }
echo "runs (ms kB polls poll-us):"
paste -d'|' "$work/bare" "$work/prog" | sed 's/^/  bare: /; s/|/   program: /'
pt=$(column 1 "$work/prog"); bt=$(column 1 "$work/bare")
pm=$(column 2 "$work/prog"); bm=$(column 2 "$work/bare")
pp=$(column 4 "$work/prog"); bp=$(column 4 "$work/bare")
echo "poll cost: program ${pp} us, bare window ${bp} us per poll (one poll every ~0.5 ms)"
echo "start-up: program ${pt} ms, bare window ${bt} ms, ratio $(awk -v a="$pt" -v b="$bt" 'BEGIN{printf "%.2f", a/b}')"
echo "peak RSS: program ${pm} kB, bare window ${bm} kB, ratio $(awk -v a="$pm" -v b="$bm" 'BEGIN{printf "%.2f", a/b}')"
