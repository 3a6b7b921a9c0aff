# SPDX-License-Identifier: GPL-3.0-or-later
# Checks probes against a screenshot. The first input is the image as "od -An -v -tu1 -w(3*W)"
# prints it (one pixel row per line, R G B per pixel); then the probes:
#   probe NAME X Y R G B RADIUS            some pixel within RADIUS of (X, Y) is exactly R,G,B
#   count NAME X Y W H R G B MIN MAX      the rectangle holds MIN to MAX pixels of R,G,B
# Coordinates are relative to the image. Prints one line per failed probe; exits 1 on any.
# Usage: awk -v width=W -f pixels.awk IMAGE.txt PROBES
FNR == NR { row[NR - 1] = $0; rows = NR; next }
function at(x, y, comp,    f) {
    if (!(y in cache)) { split(row[y], f, " "); for (k in f) cache[y, k] = f[k]; cache[y] = 1 }
    return cache[y, 3 * x + comp + 1]
}
function is(x, y, r, g, b) {
    if (x < 0 || y < 0 || x >= width || y >= rows) return 0
    return at(x, y, 0) == r && at(x, y, 1) == g && at(x, y, 2) == b
}
$1 == "probe" {
    found = 0
    for (yy = $4 - $8; yy <= $4 + $8 && !found; yy++)
        for (xx = $3 - $8; xx <= $3 + $8 && !found; xx++)
            if (is(xx, yy, $5, $6, $7)) found = 1
    if (!found) {
        printf "  %s: no pixel %s,%s,%s near (%s, %s); there: %s,%s,%s\n", $2, $5, $6, $7, $3, $4, at($3, $4, 0), at($3, $4, 1), at($3, $4, 2)
        failed++
    }
    next
}
$1 == "count" {
    c = 0
    for (yy = $4; yy < $4 + $6; yy++)
        for (xx = $3; xx < $3 + $5; xx++)
            if (is(xx, yy, $7, $8, $9)) c++
    if (c < $10 || c > $11) {
        printf "  %s: %d pixels of %s,%s,%s in %sx%s+%s+%s, expected %s to %s\n", $2, c, $7, $8, $9, $5, $6, $3, $4, $10, $11
        failed++
    }
    counted[$2] = c
    next
}
END { exit failed ? 1 : 0 }
