#!/usr/bin/env bash
# Installs every Debian package Rewrix needs to build, test and run.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git clang-format clang-tidy
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools
  libqt6webenginewidgets6 libqt6webenginecore6-bin libqt6opengl6-dev
  libgl-dev libxkbcommon-dev
  libopencc-dev opencc
  libgumbo-dev
  fonts-arphic-uming fonts-wqy-microhei fonts-dejavu-core fontconfig
  xvfb xauth x11-utils
  desktop-file-utils lintian librsvg2-bin dpkg-dev file
  python3 python3-jieba
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# npm installs the tools' packages below; a Node.js that brings its own npm will do.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
else
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The word segmenter's headers and dictionary come from the npm package that
# tools/package-lock.json pins. Its install script fetches from outside the
# registry and builds a Node module we do not use, so it is never run.
tools_dir="$(dirname "$0")/../tools"
if [ ! -f "$tools_dir/node_modules/nodejieba/submodules/cppjieba/include/cppjieba/MPSegment.hpp" ]; then
  echo "setup: installing the npm packages of tools/ (without their install scripts)"
  (cd "$tools_dir" && npm ci --ignore-scripts --no-audit --no-fund)
fi
