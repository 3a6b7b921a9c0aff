#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx-headers on a small repository of its own: the check names the files that lack
# their licence line (and no data file), --fix puts the line in each language's comment form
# after a "#!" line or an XML declaration, keeps the files' modes, and a second --fix changes
# nothing.
# Usage: spdx_headers_test.sh SOURCE_DIR
set -euo pipefail
script="$(cd "$1" && pwd)/scripts/spdx-headers"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

repo="$work/repo"
mkdir -p "$repo/src" "$repo/scripts" "$repo/data" "$repo/packaging/man" "$repo/icons"
cd "$repo"
git init -q .
printf 'int main() { return 0; }\n' >src/main.cpp
printf '// SPDX-License-Identifier: GPL-3.0-or-later\n#pragma once\n' >src/done.h
printf '#pragma once\n// SPDX-License-Identifier: MIT\n' >src/other.h # another licence is not ours
printf 'add_executable(x main.cpp)\n' >src/CMakeLists.txt
printf '#!/usr/bin/env bash\necho hello\n' >scripts/run
chmod 755 scripts/run
printf '<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0"/>\n' >src/form.ui
printf '<svg xmlns="http://www.w3.org/2000/svg"/>\n' >icons/a.svg
printf '.TH X 1\n' >packaging/man/x.1
printf '<?xml version="1.0"?>\n<component/>\n' >packaging/x.metainfo.xml
printf 'シフトJIS\r\n' | iconv -f UTF-8 -t CP932 >data/index.ind
printf '# Read me\n' >README.md
mkdir -p web/src
printf 'export const x = 1;\n' >web/src/a.ts
printf 'body { margin: 0; }\n' >web/src/a.css
printf '{ "name": "x" }\n' >web/package.json
git add -A

rc=0; "$script" --root "$repo" >"$work/check.log" || rc=$?
[ "$rc" -eq 1 ] || fail "the check exited $rc on files without the line"
for f in src/main.cpp src/other.h src/CMakeLists.txt scripts/run src/form.ui icons/a.svg packaging/man/x.1 \
         packaging/x.metainfo.xml web/src/a.ts web/src/a.css; do
  grep -qx "  $f" "$work/check.log" || fail "the check did not name $f: $(cat "$work/check.log")"
done
for f in src/done.h data/index.ind README.md web/package.json; do
  if grep -qx "  $f" "$work/check.log"; then fail "the check named $f"; fi
done

before_data="$(md5sum data/index.ind)"
"$script" --fix --root "$repo" >/dev/null
expect_line() { # FILE LINE-NUMBER TEXT
  [ "$(sed -n "$2p" "$1")" = "$3" ] || fail "$1 line $2 is '$(sed -n "$2p" "$1")', not '$3'"
}
expect_line src/main.cpp 1 '// SPDX-License-Identifier: GPL-3.0-or-later'
expect_line src/main.cpp 2 'int main() { return 0; }'
expect_line src/other.h 1 '// SPDX-License-Identifier: GPL-3.0-or-later'
expect_line src/CMakeLists.txt 1 '# SPDX-License-Identifier: GPL-3.0-or-later'
expect_line scripts/run 1 '#!/usr/bin/env bash'
expect_line scripts/run 2 '# SPDX-License-Identifier: GPL-3.0-or-later'
expect_line src/form.ui 1 '<?xml version="1.0" encoding="UTF-8"?>'
expect_line src/form.ui 2 '<!-- SPDX-License-Identifier: GPL-3.0-or-later -->'
expect_line icons/a.svg 1 '<!-- SPDX-License-Identifier: GPL-3.0-or-later -->'
expect_line packaging/man/x.1 1 '.\" SPDX-License-Identifier: GPL-3.0-or-later'
expect_line packaging/x.metainfo.xml 2 '<!-- SPDX-License-Identifier: CC0-1.0 -->'
expect_line web/src/a.ts 1 '// SPDX-License-Identifier: GPL-3.0-or-later'
expect_line web/src/a.css 1 '/* SPDX-License-Identifier: GPL-3.0-or-later */'
[ "$(wc -l <src/done.h)" -eq 2 ] || fail "a file that had the line was changed"
[ "$(md5sum data/index.ind)" = "$before_data" ] || fail "a data file was changed"
[ -x scripts/run ] || fail "the script lost its executable mode"
bash scripts/run >/dev/null || fail "the script no longer runs"

"$script" --root "$repo" >"$work/check.log" || fail "the check still fails after --fix: $(cat "$work/check.log")"
sums="$(git ls-files | xargs md5sum)"
"$script" --fix --root "$repo" >"$work/fix.log"
[ "$(git ls-files | xargs md5sum)" = "$sums" ] || fail "a second --fix changed files: $(cat "$work/fix.log")"
[ ! -s "$work/fix.log" ] || grep -q 'files name their licence' "$work/fix.log" || fail "second --fix: $(cat "$work/fix.log")"
rc=0; "$script" --bogus >/dev/null 2>&1 || rc=$?
[ "$rc" -eq 2 ] || fail "a wrong option exited $rc"
echo "spdx-headers checks and fixes"
