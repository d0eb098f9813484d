#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMORA_TESTS=OFF >/dev/null
cmake --build build --target zelmora
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Não há tela (DISPLAY vazio). Para jogar sem tela, rode por exemplo:"
  echo "  xvfb-run -a ./build/app/zelmora"
  exit 1
fi
exec ./build/app/zelmora "$@"
