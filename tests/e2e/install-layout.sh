#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) under a prefix, starts the installed game headless from another
# working directory, proves it reads the installed content (a broken installed build list stops it, naming the
# installed file), and checks the desktop entry.
#   install-layout.sh BUILD_DIR
set -euo pipefail
build="$1"
src="$(cd "$(dirname "$0")/../.." && pwd)"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
prefix=/opt/scopeshot-test

DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$stage$prefix"
exe="$root/bin/scopeshot"
for f in "$exe" "$root/share/scopeshot/content/scenes/build.json" "$root/share/scopeshot/data/Assets.xml" \
         "$root/share/applications/scopeshot.desktop" "$root/share/icons/hicolor/256x256/apps/scopeshot.png"; do
  [ -e "$f" ] || { echo "FAIL: not installed: ${f#$stage}"; exit 1; }
done

export XDG_CACHE_HOME="$stage/cache"
cd "$stage"
if ! "$exe" --headless --frames 5 --data-dir "$stage/data" --seed 1 --clock "2027-01-01 12:00:00" >"$stage/run.log" 2>&1; then
  echo "FAIL: the installed game did not run"; cat "$stage/run.log"; exit 1
fi

# The installed game must be reading the installed content, not the source tree it was built from.
echo '[' >"$root/share/scopeshot/content/scenes/build.json"
if "$exe" --headless --frames 5 --data-dir "$stage/data" >"$stage/broken.log" 2>&1; then
  echo "FAIL: a broken installed build list did not stop the installed game"; exit 1
fi
grep -q "content/scenes/build.json" "$stage/broken.log" ||
  { echo "FAIL: the refusal does not name the build list"; cat "$stage/broken.log"; exit 1; }
# --root still chooses the content.
"$exe" --headless --frames 5 --data-dir "$stage/data" --root "$src" >/dev/null 2>&1 ||
  { echo "FAIL: --root did not override the installed content"; exit 1; }

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/scopeshot.desktop"
else
  echo "desktop-file-validate not installed: desktop entry not validated"
fi
echo "install layout: ok"
