#!/usr/bin/env bash
# Installs, on Debian 12, every package the build, the game and the tests need,
# and nothing that is already there. Safe to run again and again.
set -euo pipefail

# Qt Charts' CMake files need Qt OpenGL's, which qt6-charts-dev does not pull in
# on Debian 12: libqt6opengl6-dev is listed for it.
PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev
  qt6-translations-l10n libpulse-dev
  libqt6svg6 qt6-image-formats-plugins
  fonts-dejavu-core fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14
  xvfb xauth xdotool imagemagick
  desktop-file-utils appstream shared-mime-info dpkg-dev
)
if [ "${ZELMORA_DEPS_EXTRA:-}" != "" ]; then
  # shellcheck disable=SC2206
  PACKAGES+=(${ZELMORA_DEPS_EXTRA})
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "Faltam pacotes (${missing[*]}) e não há root nem sudo para instalá-los." >&2
  exit 1
fi

echo "Instalando: ${missing[*]}"
"${SUDO[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
