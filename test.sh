#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, offscreen.
# ZELMORA_SANITIZE=1 adds a second build under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole suite again there.
# ZELMORA_SEM_DEPURACAO=1 builds both without debug information: a fifth
# less time to compile and link, for a run that only has to pass (CI).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
export QT_QPA_PLATFORM=offscreen ZELMORA_SILENCIO=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

# The same optimisation either way (CMake's RelWithDebInfo and Debug flags),
# with or without -g.
depuracao=-g
[ "${ZELMORA_SEM_DEPURACAO:-0}" = "1" ] && depuracao=

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $depuracao -DNDEBUG" \
  -DZELMORA_TESTS=ON -DZELMORA_BENCH=ON -DZELMORA_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

if [ "${ZELMORA_SANITIZE:-0}" = "1" ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="$depuracao" -DZELMORA_TESTS=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  cmake --build build-asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"
fi
