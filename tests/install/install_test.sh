#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program and its package, as an administrator and a packager would try them:
# - `cmake --install` into a temporary prefix lists every file (the launcher too) in the
#   manifest; the desktop entry and the AppStream metainfo validate without a warning;
# - the launcher works from that prefix; --help and --version print and exit 0 without any
#   display, a wrong option exits 2 with a message on the standard error, and --export writes a
#   picture of a figure file;
# - under a virtual X server the installed program finds its catalogue beside itself and draws
#   the first figure, its window class is the desktop entry's, and a figure file named on the
#   command line is shown instead; a screenshot of the main window is taken for the package;
# - `cpack -G DEB` gives a package that lintian passes with no error and no warning.
# Usage: install_test.sh BUILD_DIR
# Set FIGURAN_INSTALL_KEEP=DIR to keep the screenshots and logs there.
set -euo pipefail
build="$(cd "$1" && pwd)"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
desktop_id=jp.figuran.Figuran
work="$(mktemp -d)"
app_pid=""; xvfb_pid=""
cleanup() {
  for p in $app_pid $xvfb_pid; do kill "$p" 2>/dev/null || true; done
  if [ -n "${FIGURAN_INSTALL_KEEP:-}" ]; then mkdir -p "$FIGURAN_INSTALL_KEEP"; cp -r "$work"/*.png "$work"/*.log "$FIGURAN_INSTALL_KEEP"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/app.log" ] && { echo "--- program output"; cat "$work/app.log"; }
  exit 1
}
prefix="$work/prefix"

# ---- Installing --------------------------------------------------------------------------------
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/figuran lib/figuran/figuran lib/figuran/libfiguran_output.so lib/figuran/data/index.ind \
         share/applications/$desktop_id.desktop \
         share/metainfo/$desktop_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$desktop_id.svg \
         share/man/man1/figuran.1.gz share/man/ja/man1/figuran.1.gz \
         share/doc/figuran/copyright share/doc/figuran/changelog.Debian.gz \
         share/doc/figuran/README.md.gz share/doc/figuran/screenshots/main-window.png; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
  grep -qxF "$prefix/$f" "$build/install_manifest.txt" || fail "not in install_manifest.txt: $f"
done

desktop="$prefix/share/applications/$desktop_id.desktop"
metainfo="$prefix/share/metainfo/$desktop_id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=figuran %f' "$desktop" || fail "the desktop entry does not pass the file: $(grep Exec= "$desktop")"
grep -qx "StartupWMClass=$desktop_id" "$desktop" || fail "the desktop entry's StartupWMClass is not $desktop_id"
echo "--- appstreamcli validate --no-net"
appstream_rc=0
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 || appstream_rc=$?
cat "$work/appstream.log"
# Information notes pass: the one there is, "unknown-tag developer", is the newer AppStream's
# developer element, which AppStream 0.16 (Debian 12) does not know yet.
[ "$appstream_rc" -eq 0 ] || fail "appstreamcli validate failed"
if grep -E '^(W|E):' "$work/appstream.log"; then fail "appstreamcli validate warns"; fi

# ---- The command line, without any display ---------------------------------------------------
program="$prefix/bin/figuran"
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
"${nodisplay[@]}" "$program" --version >"$work/out" 2>"$work/err" || fail "--version exited $?: $(cat "$work/err")"
head -n1 "$work/out" | grep -qx 'フィグラン (figuran) [0-9.]*' || fail "--version printed: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "--version wrote on the standard error: $(cat "$work/err")"
"${nodisplay[@]}" "$program" --help >"$work/out" 2>"$work/err" || fail "--help exited $?: $(cat "$work/err")"
grep -q -- '--version' "$work/out" || fail "--help printed: $(cat "$work/out")"
rc=0; "${nodisplay[@]}" "$program" --no-such-option >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" -eq 2 ] || fail "a wrong option exited $rc, not 2"
[ ! -s "$work/out" ] && grep -q -- "--no-such-option" "$work/err" && grep -q '^Usage: figuran' "$work/err" \
  || fail "a wrong option printed: $(cat "$work/out" "$work/err")"
# A picture of a figure file, without any display: the SVG needs the output module, which the
# installed program finds beside itself.
"${nodisplay[@]}" "$program" --export "$work/cube.svg" "$prefix/lib/figuran/data/cube.dat" 2>"$work/err" \
  || fail "--export exited $?: $(cat "$work/err")"
grep -q '<svg' "$work/cube.svg" || fail "--export wrote no SVG"
# Through a link, as an administrator may put the launcher elsewhere on the PATH.
ln -s "$program" "$work/figuran-link"
"${nodisplay[@]}" "$work/figuran-link" --version >/dev/null || fail "the launcher does not work through a link"

# The manual pages render without a message.
for page in man1/figuran.1.gz ja/man1/figuran.1.gz; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$prefix/share/man/$page" >"$work/man.txt" 2>"$work/man.err" \
    || fail "man $page"
  grep -q -- '--version' "$work/man.txt" || fail "man $page has no --version"
  if grep -v -e "cannot adjust line" -e "can't break line" "$work/man.err"; then fail "man $page"; fi
done

# ---- The installed program under a virtual X server -----------------------------------------
cd "$work" # another folder: only the program's own folder can lead it to its data
exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/displayfd")"

# Starts the installed program with the arguments, waits for its window and a settled drawing,
# and takes the window's picture into the file given first.
shoot() {
  local shot="$1"; shift
  QT_QPA_PLATFORM=xcb "$program" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  win=""
  for _ in $(seq 150); do
    win=$(xdotool search --onlyvisible --name "フィグラン" 2>/dev/null | head -n1 || true)
    [ -n "$win" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$win" ] || fail "the installed program showed no window"
  sleep 1.5
  import -window "$win" "$shot"
}
stop() { kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""; }
# Pixels of one colour in a part of a picture.
count() { convert "$1" -crop "$2" +repage -fill 'rgb(1,2,3)' -opaque "$3" -fill black +opaque 'rgb(1,2,3)' \
          -fill white -opaque 'rgb(1,2,3)' -format '%[fx:round(mean*w*h)]' info:; }

shoot "$work/first.png"
# The window class is what the desktop entry names, so a dock ties the window to its launcher.
wm_class=$(xprop -id "$win" WM_CLASS)
[ "$wm_class" = "WM_CLASS(STRING) = \"figuran\", \"$desktop_id\"" ] || fail "window class: $wm_class"
stop
# Pure red (axes) and black (figure) inside the drawing area, blue in the report panel.
red=$(count "$work/first.png" 323x299+312+72 'rgb(255,0,0)')
black=$(count "$work/first.png" 323x299+312+72 'rgb(0,0,0)')
blue=$(count "$work/first.png" 324x73+312+0 'rgb(0,0,255)')
echo "first figure: red=$red black=$black blue=$blue"
awk -v r="$red" -v b="$black" -v u="$blue" 'BEGIN { exit !(r > 100 && b > 100 && u > 10000) }' \
  || fail "the installed program did not draw its first figure"
[ "$(identify -format '%wx%h' "$work/first.png")" = 640x376 ] || fail "the main window is not 640x376"
# The package's screenshot, of the installed program.
cp "$work/first.png" "$build/packaging/screenshots/main-window.png"

# A figure file on the command line: a flat triangle, so the oblique z axis is gone, and the
# file's path in the panel, white on blue, far longer than the first figure's title.
printf '@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n' >"$work/三角形.usd"
shoot "$work/file.png" "三角形.usd"
stop
z_axis() { count "$1" 100x45+340+245 'rgb(255,0,0)'; } # below left of the origin
white() { count "$1" 324x73+312+0 'rgb(255,255,255)'; }
echo "z axis: $(z_axis "$work/first.png") -> $(z_axis "$work/file.png");" \
     "panel text: $(white "$work/first.png") -> $(white "$work/file.png")"
awk -v z0="$(z_axis "$work/first.png")" -v z1="$(z_axis "$work/file.png")" \
    -v w0="$(white "$work/first.png")" -v w1="$(white "$work/file.png")" \
    'BEGIN { exit !(z0 > 20 && z1 == 0 && w1 > 2 * w0) }' \
  || fail "the program did not start with the figure file given"

# ---- The .deb ---------------------------------------------------------------------------------
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/deb/*.deb)
dpkg-deb -c "$deb" >"$work/contents"
for f in ./usr/bin/figuran ./usr/lib/figuran/figuran ./usr/lib/figuran/libfiguran_output.so \
         ./usr/lib/figuran/data/index.ind ./usr/share/man/man1/figuran.1.gz ./usr/share/man/ja/man1/figuran.1.gz \
         ./usr/share/doc/figuran/copyright ./usr/share/doc/figuran/changelog.Debian.gz \
         ./usr/share/doc/figuran/screenshots/main-window.png ./usr/share/lintian/overrides/figuran; do
  awk -v f="$f" '$6 == f { found = 1 } END { exit !found }' "$work/contents" || fail "the package lacks $f"
done
# Dependencies: the linked libraries as dpkg-shlibdeps found them, with versions, and what the
# program loads at run time.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in 'libqt6widgets6 (>=' 'libqt6svg6 (>=' 'libqt6printsupport6 (>=' 'libc6 (>=' qt6-qpa-plugins \
         fonts-ipafont-gothic qt6-translations-l10n; do
  case "$depends" in *"$p"*) ;; *) fail "the package does not depend on $p: $depends" ;; esac
done
# One version and one address of the project everywhere.
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(dpkg-parsechangelog -l "$source_dir/packaging/debian/changelog" -S Version)
[ "$version" = "$changelog_version" ] || fail "package version $version, changelog $changelog_version"
homepage=$(dpkg-deb -f "$deb" Homepage)
grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "the metainfo's homepage is not $homepage"
grep -qxF "Source: $homepage" "$source_dir/packaging/debian/copyright" || fail "the copyright's Source is not $homepage"
# The package ships the screenshot just taken.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/figuran/screenshots/main-window.png >"$work/shipped.png"
cmp -s "$work/shipped.png" "$work/first.png" || fail "the package does not ship the new screenshot"

echo "--- lintian $(basename "$deb")"
lintian_rc=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || lintian_rc=$?
grep -v 'running with root privileges is not recommended' "$work/lintian.log" || true
[ "$lintian_rc" -eq 0 ] || fail "lintian"
if grep -E '^(E|W):' "$work/lintian.log"; then fail "lintian has errors or warnings"; fi
echo "installed program and package checked"
