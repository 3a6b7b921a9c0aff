# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a figure file (CR LF already removed) and prints the pixel probes of its drawing in the
# drawing area, shifted by dx pixels to the right:
#   probe NAME X Y R G B RADIUS   a pixel of colour R,G,B within RADIUS of (X, Y)
# Edge midpoints are black (palette colour 0); vertex centres carry the colour of their circle
# (palette colour i mod 15). The projection and pixel mapping are the program's: oblique view
# when some z differs from 0 (divisors 2.5 and 6.25), 16 pixels per unit, origin at (160, 160).
# Usage: awk -v dx=0 -f figure_probes.awk FIGURE
BEGIN {
    split("0,0,0 0,0,128 0,128,0 0,128,128 128,0,0 128,0,128 128,128,0 192,192,192 " \
          "128,128,128 0,0,255 0,255,0 0,255,255 255,0,0 255,0,255 255,255,0 255,255,255", pal, " ")
    n = 0; threeD = 0
}
NR == 1 { wire = $0; next }
NR % 2 == 1 {
    line = $0; gsub(/ /, "", line)
    split(line, c, ",")
    x[n] = c[1] + 0; y[n] = c[2] + 0; z[n] = c[3] + 0
    if (z[n] != 0) threeD = 1
    n++
    if (n == 45) exit
}
function px(i) { return 16 * (threeD ? x[i] - z[i] / 2.5 : x[i]) + 160 + dx }
function py(i) { return 160 - 16 * (threeD ? y[i] - z[i] / 6.25 : y[i]) }
function near_vertex(ax, ay,    i) {
    for (i = 0; i < n; i++)
        if ((ax - px(i)) ^ 2 + (ay - py(i)) ^ 2 < 36) return 1
    return 0
}
function round(v) { return int(v + 0.5) }
END {
    for (i = 0; i < n; i++) { PX[i] = px(i); PY[i] = py(i) }
    # The pen language: capital letters name vertices, any other character is the pen mode.
    mode = "@"; cur = -1; edges = 0
    for (p = 1; p <= length(wire); p++) {
        ch = substr(wire, p, 1)
        if (ch >= "A" && ch <= "Z") {
            v = index("ABCDEFGHIJKLMNOPQRSTUVWXYZ", ch) - 1
            if (mode == "-" && cur >= 0 && v < n) {
                mx = (PX[cur] + PX[v]) / 2; my = (PY[cur] + PY[v]) / 2
                long = (PX[cur] - PX[v]) ^ 2 + (PY[cur] - PY[v]) ^ 2 >= 144
                if (long && !near_vertex(mx, my)) {
                    printf "probe edge-%s%s %d %d 0 0 0 1\n", substr("ABCDEFGHIJKLMNOPQRSTUVWXYZ", cur + 1, 1), ch, round(mx), round(my)
                    edges++
                }
            }
            if (mode == "@" || mode == "-") cur = v
        } else {
            mode = ch
        }
    }
    # A circle is covered by every later circle that overlaps it.
    for (i = 0; i < n; i++) {
        covered = 0
        for (j = i + 1; j < n; j++)
            if ((PX[i] - PX[j]) ^ 2 + (PY[i] - PY[j]) ^ 2 < 64) covered = 1
        if (covered) continue
        split(pal[i % 15 + 1], rgb, ",")
        printf "probe vertex-%s %d %d %d %d %d 1\n", substr("ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklm", i + 1, 1), round(PX[i]), round(PY[i]), rgb[1], rgb[2], rgb[3]
    }
    if (edges == 0) { print "figure_probes: the figure has no edge to look for" > "/dev/stderr"; exit 1 }
}
