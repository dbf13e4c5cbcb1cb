#!/bin/sh
# Builds the save decode fuzz target with clang (libFuzzer and
# AddressSanitizer) and runs it for a bounded time: scripts/fuzz.sh [SECONDS]
# (default 30). Needs the Debian packages clang and libclang-rt-14-dev; without
# clang it says so and does nothing.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
build="$root/build-fuzz"

CXX_FUZZ="$(command -v clang++ || command -v clang++-14 || true)"
CC_FUZZ="$(command -v clang || command -v clang-14 || true)"
if [ -z "$CXX_FUZZ" ] || [ -z "$CC_FUZZ" ]; then
  echo "fuzz: skipped: clang is not installed (apt-get install clang libclang-rt-14-dev)"
  exit 0
fi

flags="-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer -g"
cmake -S "$root" -B "$build" -G Ninja -DFLIPRIDE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$CC_FUZZ" -DCMAKE_CXX_COMPILER="$CXX_FUZZ" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target core engine

target="$build/save_decode_fuzz"
"$CXX_FUZZ" -std=c++20 $flags -fsanitize=fuzzer -I"$root" -I"$root/tests" \
  "$root/tests/fuzz/save_decode_fuzz.cpp" \
  -Wl,--start-group "$build/libcore.a" "$build/libengine.a" -Wl,--end-group \
  $(pkg-config --libs zlib libcrypto pugixml) -lbox2d -lpthread -ldl \
  -o "$target"

corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
FUZZ_SEEDS="$corpus" "$target" -runs=0 "$corpus" >/dev/null 2>&1
echo "fuzz: running the save decode target for ${seconds}s"
"$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=20 \
  -artifact_prefix="$build/" -print_final_stats=1 "$corpus" 2>"$build/fuzz.log" || {
  tail -n 60 "$build/fuzz.log"
  echo "fuzz: the target failed; the crashing input is $build/crash-*"
  exit 1
}
tail -n 12 "$build/fuzz.log"
