#!/usr/bin/env bash
# Start-up and peak memory of the game against a bare Qt window, in one run.
# Each program starts, shows its window and quits after its first paint;
# mede_inicio times the start to the first shown window and to the exit, and
# reads the peak memory. The medians of N runs (default 21) are compared as
# ratios. The bare window with one line of text is measured too: it is what
# the fonts alone cost any window that shows words.
#
# Given a number of milliseconds, each program stays that long after its
# first paint instead (ZELMORA_SAIR_APOS_MS), so the peak memory covers what
# a normal run loads later: the game's sound module and Qt's translations.
# Its time "until exit" is then that wait and more, not a start-up figure.
#   bench/inicio/compara.sh [build-folder] [runs] [ms after the first paint]
set -euo pipefail
build=${1:-build-bench}
runs=${2:-21}
depois=${3:-}
jogo=$build/app/zelmora
nua=$build/bench/janela_nua
mede=$build/bench/mede_inicio
for p in "$jogo" "$nua" "$mede"; do
  [ -x "$p" ] || { echo "falta $p: cmake -DZELMORA_BENCH=ON e compile zelmora, janela_nua e mede_inicio"; exit 1; }
done
if [ -n "$depois" ]; then
  export ZELMORA_SAIR_APOS_MS=$depois
  unset ZELMORA_SAIR_APOS_PINTAR
else
  export ZELMORA_SAIR_APOS_PINTAR=1
  unset ZELMORA_SAIR_APOS_MS
fi
# A normal run: with its sounds.
unset ZELMORA_SILENCIO
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

mediana() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
coluna() { awk -v c="$2" '{print $c}' "$1" | mediana; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for _ in $(seq "$runs"); do
  # Alternate the three so that a busy moment hurts all alike.
  "$mede" "$jogo" >>"$dir/jogo" 2>/dev/null
  "$mede" "$nua" >>"$dir/nua" 2>/dev/null
  "$mede" "$nua" texto >>"$dir/texto" 2>/dev/null
done
declare -A M
for s in nua texto jogo; do
  for c in 1 2 3; do M[$s$c]=$(coluna "$dir/$s" "$c"); done
done
ms() { awk -v v="$1" 'BEGIN {print v * 1000}'; }
declare -A Nome=([nua]="janela nua" [texto]="janela nua com um texto" [jogo]="Zelmora")
declare -A Curto=([texto]="com um texto" [jogo]="Zelmora")
printf '%-26s %12s %12s %14s   (medianas de %d%s)\n' "" "até mostrar" "até sair" "memória" "$runs" \
  "${depois:+, saindo $depois ms após a primeira pintura}"
for s in nua texto jogo; do
  printf '%-26s %10.1f ms %10.1f ms %10d KiB\n' "${Nome[$s]}" \
    "$(ms "${M[${s}1]}")" "$(ms "${M[${s}2]}")" "${M[${s}3]}"
done
for s in texto jogo; do
  awk -v n="${Curto[$s]}" -v a="${M[${s}1]}" -v b="${M[nua1]}" -v c="${M[${s}2]}" -v d="${M[nua2]}" \
      -v e="${M[${s}3]}" -v f="${M[nua3]}" \
    'BEGIN {printf "razões, %s: até mostrar %.2f x, até sair %.2f x, memória %.2f x\n", n, a/b, c/d, e/f}'
done
echo "meta: até 1.30 x"
