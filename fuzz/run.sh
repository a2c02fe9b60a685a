#!/bin/sh
# Builds the reply fuzzer with clang-14, libFuzzer, ASan and UBSan, and runs it.
#   fuzz/run.sh [SECONDS]            (default 300)
#   BUILD_DIR=build-fuzz JOBS=4 fuzz/run.sh 600
#   FUZZER=fuzz_sim fuzz/run.sh      (the match simulation instead; no seed corpus)
# Crashes, leaks and timeouts are written to $BUILD_DIR/findings/; the corpus
# grows in $BUILD_DIR/corpus/ from the seeds in fuzz/corpus/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
build=${BUILD_DIR:-$root/build-fuzz}
jobs=${JOBS:-2}
fuzzer=${FUZZER:-fuzz_replies}

missing=""
for package in clang-14 libfuzzer-14-dev libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
if [ -n "$missing" ]; then
  echo "Installing$missing"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get install -y --no-install-recommends $missing
fi

cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRINGVALE_FUZZ=ON -DRINGVALE_BENCH=OFF >/dev/null
cmake --build "$build" --target "$fuzzer" -j "$jobs"

mkdir -p "$build/findings"
cd "$build/findings"
if [ "$fuzzer" = fuzz_replies ]; then
  mkdir -p "$build/corpus"
  exec "$build/bin/fuzz_replies" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$build/corpus" "$root/fuzz/corpus"
fi
mkdir -p "$build/corpus-$fuzzer"
exec "$build/bin/$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$build/corpus-$fuzzer"
