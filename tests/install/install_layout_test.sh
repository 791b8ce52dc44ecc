#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and its
# user rely on: the files in their places, a valid desktop entry, the icons,
# the man pages, and rewrix-cli finding its dictionary from another directory.
set -euo pipefail
cmake=$1 build=$2 source=$3
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install layout: $*" >&2; exit 1; }
for f in bin/rewrix bin/rewrix-cli share/rewrix/data/dict.dict share/rewrix/data/dict.LICENSE.txt \
         share/rewrix/data/segmenter/jieba.dict.utf8 share/rewrix/data/segmenter/LICENSE.txt \
         share/rewrix/edit/index.html share/rewrix/help/index.html share/rewrix/skinh.she \
         share/applications/rewrix.desktop share/icons/hicolor/scalable/apps/rewrix.svg \
         share/man/man1/rewrix.1.gz share/man/man1/rewrix-cli.1.gz share/doc/rewrix/copyright; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/rewrix.png
  [ -f "$icon" ] || fail "missing the $size px icon"
  # The PNG header's width and height (big-endian at bytes 16 and 20).
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the $size px icon is ${w}x$h"
done
[ -x "$prefix/bin/rewrix" ] || fail "bin/rewrix is not executable"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/rewrix.desktop"
fi
grep -q '^Exec=rewrix$' "$prefix/share/applications/rewrix.desktop" || fail "Exec names another command"
gzip -t "$prefix/share/man/man1/rewrix.1.gz" "$prefix/share/man/man1/rewrix-cli.1.gz"

# From another working directory, the installed command line finds its dictionary.
cd "$elsewhere"
article='他是一个聪慧的孩子，非常聪慧，也非常美丽。'
out=$(printf '%s\n' "$article" | "$prefix/bin/rewrix-cli" --seed 1) ||
  fail "rewrix-cli failed from another directory (is its dictionary found?)"
[ -n "$out" ] || fail "rewrix-cli gave nothing"
[ "$out" != "$article" ] || fail "rewrix-cli replaced nothing: the installed dictionary was not used"
# Whole-word rewriting needs the segmenter's dictionary from the install.
printf '%s\n' "$article" | "$prefix/bin/rewrix-cli" --seed 1 --whole-words >/dev/null ||
  fail "rewrix-cli --whole-words failed from another directory (is the segmenter's dictionary installed?)"
echo "install layout: ok"
