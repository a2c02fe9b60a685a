#!/bin/sh
# Builds the fuzzers with clang-14, libFuzzer, ASan and UBSan, and runs them one after
# the other: the reply fuzzer (replies), the local server's calls (server), the
# match simulation (sim) and match scripts played on the ring (scripts).
#   fuzz/run.sh [SECONDS] [replies|server|sim|scripts|all]   (default 300 seconds each, replies)
#   RUNS=10000000 WORKERS=4 fuzz/run.sh 0 server     (a number of inputs in all instead of a time)
#   BUILD_DIR=build-fuzz JOBS=4 WORKERS=4 fuzz/run.sh 600 all
#   FUZZER=fuzz_sim fuzz/run.sh                      (a target by its name)
#   TIMEOUT=60 fuzz/run.sh ...                       (seconds one input may take; default 10,
#                                                      more on a machine busy with other work)
# Crashes, leaks and timeouts are written to $BUILD_DIR/findings/; each corpus grows in
# $BUILD_DIR/corpus/ (replies) or $BUILD_DIR/corpus-<target>/, from the seeds in
# fuzz/corpus/ (replies), fuzz/server_corpus/ (server) and fuzz/script_corpus/ (scripts). With WORKERS above 1 that
# many fuzzing processes share the corpus, each with its log in
# $BUILD_DIR/findings/fuzz-N.log, and RUNS is shared out among them.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
which=${2:-${FUZZER:-replies}}
build=${BUILD_DIR:-$root/build-fuzz}
jobs=${JOBS:-2}
workers=${WORKERS:-1}
timeout=${TIMEOUT:-10}

missing=""
for package in clang-14 libfuzzer-14-dev libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
if [ -n "$missing" ]; then
  echo "Installing$missing"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get install -y --no-install-recommends $missing
fi

case "$which" in
  replies | fuzz_replies) targets="fuzz_replies" ;;
  server | fuzz_server) targets="fuzz_server" ;;
  sim | fuzz_sim) targets="fuzz_sim" ;;
  scripts | fuzz_scripts) targets="fuzz_scripts" ;;
  all) targets="fuzz_replies fuzz_server fuzz_sim fuzz_scripts" ;;
  *) echo "fuzz/run.sh: unknown fuzzer $which (replies, server, sim, scripts or all)" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRINGVALE_FUZZ=ON -DRINGVALE_BENCH=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" --target $targets -j "$jobs"

limit="-max_total_time=$seconds"
if [ -n "${RUNS:-}" ]; then limit="-runs=$(( (RUNS + workers - 1) / workers ))"; fi
parallel=""
if [ "$workers" -gt 1 ]; then parallel="-jobs=$workers -workers=$workers"; fi

mkdir -p "$build/findings"
cd "$build/findings"
for target in $targets; do
  case "$target" in
    fuzz_replies) corpus="$build/corpus"; seeds="$root/fuzz/corpus"; max=16384 ;;
    fuzz_server) corpus="$build/corpus-$target"; seeds="$root/fuzz/server_corpus"; max=1024 ;;
    fuzz_scripts) corpus="$build/corpus-$target"; seeds="$root/fuzz/script_corpus"; max=16384 ;;
    *) corpus="$build/corpus-$target"; seeds=""; max=4096 ;;
  esac
  mkdir -p "$corpus"
  # shellcheck disable=SC2086
  "$build/bin/$target" $limit $parallel -max_len=$max -timeout="$timeout" -rss_limit_mb=2048 -print_final_stats=1 \
    "$corpus" $seeds
done
