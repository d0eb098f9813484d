#!/usr/bin/env bash
# Plays a short scripted game through the real main window and saves its
# picture as docs/partida.png, the same window grown to 1920 x 1080 as
# docs/tela-grande.png, and its history window as docs/historico.png (the
# README's screenshots). Builds what is
# missing first. ZELMORA_BUILD chooses the build folder (default: build).
# (The program's other mode, zelmora-captura --dialogos <folder>, saves the
# main window and every dialog, to compare them before and after a change.)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
build="${ZELMORA_BUILD:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMORA_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target zelmora-captura
mkdir -p docs
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
# No screen needed: the window is drawn offscreen and grabbed.
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
  "$build/tools/captura/zelmora-captura" docs/partida.png
# The same game in a window grown to 1920 x 1080.
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
  "$build/tools/captura/zelmora-captura" docs/tela-grande.png 1920x1080
# The history window of the same game, for the README too.
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
  "$build/tools/captura/zelmora-captura" --dialogos "$runtime/janelas" >/dev/null
cp "$runtime/janelas/06-historico.png" docs/historico.png
