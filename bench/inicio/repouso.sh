#!/usr/bin/env bash
# How often the game wakes up at rest: a saved game of two people is opened
# (the first player's turn, nothing moving, no dialog) and, after a few
# seconds to settle, strace counts the program's waits for events over the
# given number of seconds (default 10). Each wait that returns is one wake-up
# of the event loop: a timer, a paint, an input.
#   bench/inicio/repouso.sh [program] [seconds]
set -euo pipefail
jogo=${1:-build-bench/app/zelmora}
segundos=${2:-10}
command -v strace >/dev/null || { echo "falta o strace (apt install strace)"; exit 1; }
[ -x "$jogo" ] || { echo "falta $jogo"; exit 1; }
dir=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
aqui=$(cd "$(dirname "$0")" && pwd)
cp "$aqui/../../fuzz/corpus/inicio-2.zel" "$dir/partida.zel"
HOME=$dir XDG_CONFIG_HOME=$dir/c XDG_STATE_HOME=$dir/e QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  ZELMORA_SILENCIO=1 "$jogo" "$dir/partida.zel" >/dev/null 2>&1 &
pid=$!
sleep 4
timeout "$segundos" strace -f -e trace=poll,ppoll -p "$pid" -o "$dir/esperas" 2>/dev/null || true
n=$(grep -c 'poll(' "$dir/esperas" || true)
awk -v n="$n" -v s="$segundos" 'BEGIN {printf "%d esperas em %d s: %.1f por segundo\n", n, s, n / s}'
