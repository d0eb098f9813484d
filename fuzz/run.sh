#!/bin/sh
# Builds the saved-game fuzzer with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for the given number of seconds
# (default 60) from the seed corpus. Every input the decoder accepts is also
# opened on a table and played on for 200 random steps, the computer seats by
# the computer. New inputs it finds go to build-fuzz/corpus, never into the
# committed seeds; a crash leaves its input in build-fuzz/. -max_len fits
# the largest seed (a saved game with its history; tests/save/CorpusTest.cpp
# keeps the seeds within it).
# Any further arguments go to the fuzzer:
#   fuzz/run.sh 600
#   fuzz/run.sh 600 -print_coverage=1
set -eu
segundos=${1:-60}
[ $# -gt 0 ] && shift
aqui=$(cd "$(dirname "$0")" && pwd)
raiz=$(dirname "$aqui")
obra="$raiz/build-fuzz"

cmake -S "$aqui" -B "$obra" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$obra" --target fuzz_jogo_salvo

mkdir -p "$obra/corpus"
cd "$obra"
exec ./fuzz_jogo_salvo -max_total_time="$segundos" -max_len=8192 \
     -print_final_stats=1 "$@" corpus "$aqui/corpus"
