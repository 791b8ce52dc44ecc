#!/bin/sh
# Renders the program icon's PNGs from its SVG drawings. Run by hand after
# changing a drawing; the PNGs are committed, so the build needs none of this.
# Needs rsvg-convert (Debian package librsvg2-bin, installed by scripts/setup.sh).
#
# shell/icons/rewrix-{16,32,48}.png: the window's icon, compiled into the program.
# shell/icons/hicolor/rewrix-N.png: the installed icons of the desktop's theme.
set -eu
icons="$(cd "$(dirname "$0")/../shell/icons" && pwd)"
command -v rsvg-convert >/dev/null 2>&1 || {
  echo "render-icons: rsvg-convert not found (apt-get install librsvg2-bin)" >&2
  exit 1
}
# Up to 24 pixels the icon has a drawing of its own, simplified for small sizes.
drawing() {
  if [ "$1" -le 24 ]; then echo "$icons/rewrix-16.svg"; else echo "$icons/rewrix.svg"; fi
}
for size in 16 32 48; do
  rsvg-convert -w "$size" -h "$size" -o "$icons/rewrix-$size.png" "$(drawing "$size")"
done
mkdir -p "$icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" -o "$icons/hicolor/rewrix-$size.png" "$(drawing "$size")"
done
echo "rendered the icons in $icons and $icons/hicolor"
