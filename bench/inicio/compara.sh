#!/usr/bin/env bash
# Start-up and peak memory of the game against a bare Qt window, in one run:
# each program starts, shows its window, quits after the first paint; the
# medians of N runs (default 15) are compared as ratios.
#   bench/inicio/compara.sh [build-folder] [runs]
set -euo pipefail
build=${1:-build-bench}
runs=${2:-15}
jogo=$build/app/zelmora
nua=$build/bench/janela_nua
for p in "$jogo" "$nua"; do
  [ -x "$p" ] || { echo "falta $p: cmake -DZELMORA_BENCH=ON e compile zelmora e janela_nua"; exit 1; }
done
export ZELMORA_SAIR_APOS_PINTAR=1
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

mede() {  # prints "seconds peak-KiB" for one run
  /usr/bin/time -f '%e %M' "$1" 2>&1 >/dev/null | tail -n 1
}
mediana() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

tj=(); mj=(); tn=(); mn=()
for _ in $(seq "$runs"); do
  # Alternate the two so that a busy moment hurts both alike.
  read -r t m < <(mede "$jogo"); tj+=("$t"); mj+=("$m")
  read -r t m < <(mede "$nua"); tn+=("$t"); mn+=("$m")
done
TJ=$(printf '%s\n' "${tj[@]}" | mediana); MJ=$(printf '%s\n' "${mj[@]}" | mediana)
TN=$(printf '%s\n' "${tn[@]}" | mediana); MN=$(printf '%s\n' "${mn[@]}" | mediana)
printf 'janela nua:  %.3f s  %d KiB (medianas de %d)\n' "$TN" "$MN" "$runs"
printf 'Zelmora:     %.3f s  %d KiB\n' "$TJ" "$MJ"
awk -v a="$TJ" -v b="$TN" -v c="$MJ" -v d="$MN" \
  'BEGIN {printf "razões: início %.2f x, memória %.2f x (meta: até 1.30 x)\n", a/b, c/d}'
