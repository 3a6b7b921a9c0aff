#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core's speed as WebAssembly against native: builds bench/core/CoreSpeed.cpp both ways
# (build/ and build-wasm/), runs each in turn, alternating, ROUNDS times, and prints the best
# time of each measure and the ratio WebAssembly / native.
# Usage: bench/core-speed.sh [ROUNDS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-3}"
[ -f "$here/build/build.ninja" ] || "$here/scripts/setup" --tests "$here/build" >/dev/null
cmake --build "$here/build" --target core_speed >/dev/null
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE
[ -f "$here/build-wasm/build.ninja" ] || emcmake cmake -S "$here" -B "$here/build-wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build-wasm" --target core_speed >/dev/null
native="$(mktemp)"
wasm="$(mktemp)"
trap 'rm -f "$native" "$wasm"' EXIT
for _ in $(seq "$rounds"); do
  "$here/build/bin/core_speed" >>"$native"
  node --no-experimental-fetch "$here/build-wasm/bin/core_speed.js" >>"$wasm"
done
printf '%-24s %12s %12s %8s\n' measure "native ms" "wasm ms" ratio
awk 'NR == FNR { if (!($1 in n) || $2 < n[$1]) n[$1] = $2; next }
     { if (!($1 in w) || $2 < w[$1]) w[$1] = $2; if (!($1 in seen)) { order[++k] = $1; seen[$1] = 1 } }
     END { for (i = 1; i <= k; ++i) { m = order[i]; printf "%-24s %12.2f %12.2f %8.2f\n", m, n[m], w[m], w[m] / n[m] } }' \
  "$native" "$wasm"
