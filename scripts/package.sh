#!/usr/bin/env bash
# Builds the Debian package, checks it and tries it out:
#   1. brings the build in BUILD_DIR up to date and runs cpack -G DEB there;
#   2. lintian (no errors allowed) and desktop-file-validate on its entry;
#   3. apt-get install ./rewrix_*.deb (as root, or through sudo);
#   4. starts the installed rewrix under Xvfb from a temporary directory, with
#      the command its desktop entry names, and checks that the window shows.
#
#   scripts/package.sh [BUILD_DIR]    (default: build)
#   scripts/package.sh --no-install [BUILD_DIR]   (steps 1 and 2 only)
set -euo pipefail
cd "$(dirname "$0")/.."
install=1
if [ "${1:-}" = "--no-install" ]; then
  install=0
  shift
fi
build=${1:-build}
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

cmake --build "$build" >/dev/null
rm -f "$build"/rewrix_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/rewrix_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Depends

echo "lintian:"
# Errors fail the script; warnings and notes are shown.
lintian --no-tag-display-limit "$deb" | tee "$build/lintian.log" || true
if grep -q '^E:' "$build/lintian.log"; then
  echo "package: lintian reports errors" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/rewrix.desktop"
echo "desktop entry: valid"

[ "$install" -eq 1 ] || exit 0

"${sudo_cmd[@]}" apt-get install -y -q "./$deb" >/dev/null
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/rewrix.desktop)
echo "installed; the desktop entry runs: $exec_line"
# Any working directory: a fresh empty one. The window must appear within 30 s.
cd "$work"
set +e
timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  '"$exec_line"' & pid=$!
  for _ in $(seq 60); do
    if xwininfo -root -tree 2>/dev/null | grep -q "Rewrix  V1.0"; then
      echo "started: the window is on screen"; kill $pid; wait $pid 2>/dev/null; exit 0
    fi
    sleep 0.5
  done
  echo "started: no window after 30 s" >&2; kill $pid; exit 1'
status=$?
set -e
exit $status
