#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the program against a bare Qt window of the same size
# (bench/bare_window.cpp), measured by turns in one run, under Xvfb.
#
# Runs each program RUNS times (default 9), alternating, after one unmeasured run of each (it
# fills the file caches). Times are from exec to the first frame that shows
#   - the axes: the red x axis at pixel (200, 160) of the drawing area (the bare window draws
#     the same line);
#   - the first figure whole: the axes and the ring of the first catalogue figure's last-drawn
#     vertex circles (vertex B of the cube at (224, 144), palette colour 1), which the program
#     draws after every line and just before the figure's name;
# memory is the peak resident set. Both come from bench/startup_probe, the parent of the
# measured program, so the programs are measured by the same code. Prints every run, the
# medians and the ratios; the figures to hold are "first figure" and "peak RSS".
#
# With BASELINE_BUILD_DIR the program of that build is measured by turns as well, and the
# ratios of this build's program to it are printed: to show that a change (say, a merge) does
# not move start-up.
#
# The probe polls every 0.5 ms; STARTUP_POLL_US=3000 polls less often, to check that the polling
# does not slow the programs down.
# Usage: bench/startup.sh BUILD_DIR [RUNS] [BASELINE_BUILD_DIR]
set -euo pipefail
build="${1:-build}"; runs="${2:-9}"; baseline="${3:-}"
probe="$build/bin/startup_probe"
[ -x "$probe" ] || { echo "no $probe (needs the Xlib headers, libx11-dev)" >&2; exit 2; }
[ -z "$baseline" ] || [ -x "$baseline/bin/figuran" ] || { echo "no $baseline/bin/figuran" >&2; exit 2; }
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
axes="$((312 + 200)),$((72 + 160))=FF0000"
figure="$axes+$((312 + 224)),$((72 + 144))=000080"
# One run appends "<ms to each stage> <peak kB> <polls> <mean poll us>" to the file.
bare() { "$probe" "bare window" 300 "$axes" -- "$build/bin/bare_window" >> "$1"; }
program() { "$probe" "フィグラン" 300 "$axes" "$figure" -- "$2/bin/figuran" >> "$1"; }

bare /dev/null
program /dev/null "$build"
[ -z "$baseline" ] || program /dev/null "$baseline"
: > "$work/bare"; : > "$work/prog"; : > "$work/base"
for _ in $(seq "$runs"); do
  bare "$work/bare"
  program "$work/prog" "$build"
  [ -z "$baseline" ] || program "$work/base" "$baseline"
done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
column() { cut -d' ' -f"$1" "$2" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2f", a/b}'; }
echo "runs: bare window (ms kB polls poll-us) | program (axes-ms figure-ms kB polls poll-us)${baseline:+ | baseline program}"
if [ -n "$baseline" ]; then
  paste -d'|' "$work/bare" "$work/prog" "$work/base" | sed 's/^/  /; s/|/ | /g'
else
  paste -d'|' "$work/bare" "$work/prog" | sed 's/^/  /; s/|/ | /g'
fi
bt=$(column 1 "$work/bare"); bm=$(column 2 "$work/bare"); bp=$(column 4 "$work/bare")
pa=$(column 1 "$work/prog"); pf=$(column 2 "$work/prog"); pm=$(column 3 "$work/prog"); pp=$(column 5 "$work/prog")
echo "poll cost: program ${pp} us, bare window ${bp} us per poll (one poll every ~0.5 ms)"
echo "first frame (axes): program ${pa} ms, bare window ${bt} ms, ratio $(ratio "$pa" "$bt")"
echo "first figure: program ${pf} ms, bare window ${bt} ms, ratio $(ratio "$pf" "$bt")"
echo "peak RSS: program ${pm} kB, bare window ${bm} kB, ratio $(ratio "$pm" "$bm")"
if [ -n "$baseline" ]; then
  qf=$(column 2 "$work/base"); qm=$(column 3 "$work/base")
  echo "against the baseline build: first figure ${pf} ms vs ${qf} ms, ratio $(ratio "$pf" "$qf");" \
       "peak RSS ${pm} kB vs ${qm} kB, ratio $(ratio "$pm" "$qm")"
fi
