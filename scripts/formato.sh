#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format (clang-format 14, as
# Debian 12 has it). With --corrige, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
formatador=clang-format-14
command -v "$formatador" >/dev/null || {
  echo "Falta o $formatador: rode ./scripts/deps.sh" >&2
  exit 1
}
mapfile -t fontes < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--corrige" ]; then
  "$formatador" -i "${fontes[@]}"
  exit 0
fi
if ! "$formatador" --dry-run -Werror "${fontes[@]}"; then
  echo "Código fora do formato: rode scripts/formato.sh --corrige" >&2
  exit 1
fi
