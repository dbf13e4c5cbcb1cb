#!/bin/sh
# Builds the fuzz targets of tests/fuzz/ with clang (libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each for a bounded time:
# scripts/fuzz.sh [SECONDS] (per target, default $FUZZ_SECONDS, else 30). Needs
# the Debian packages clang and libclang-rt-14-dev; without clang it says so
# and does nothing. A target that fails names the input that made it fail,
# the others still run, and the script fails.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-${FUZZ_SECONDS:-30}}"
build="$root/build-fuzz"
targets="save_decode_fuzz prefs_file_fuzz asset_json_fuzz remote_json_fuzz sntp_answer_fuzz handler_records_fuzz"
# The targets that load the game's own records link the feature libraries too.
game_libs="services tutorials screens shop progression economy presentation gameplay"

CXX_FUZZ="$(command -v clang++ || command -v clang++-14 || true)"
CC_FUZZ="$(command -v clang || command -v clang-14 || true)"
if [ -z "$CXX_FUZZ" ] || [ -z "$CC_FUZZ" ]; then
  echo "fuzz: skipped: clang is not installed (apt-get install clang libclang-rt-14-dev)"
  exit 0
fi

sanitizers="address,undefined,float-cast-overflow"
flags="-fsanitize=fuzzer-no-link,$sanitizers -fno-sanitize-recover=undefined,float-cast-overflow"
# clang 14 cannot emit the function-type check for some inline functions
# ("Cannot represent a difference across sections").
flags="$flags -fno-sanitize=function -fno-omit-frame-pointer -g"
# shellcheck disable=SC2046
cmake -S "$root" -B "$build" -G Ninja $("$root/scripts/compiler-launcher.sh") -DFLIPRIDE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$CC_FUZZ" -DCMAKE_CXX_COMPILER="$CXX_FUZZ" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target core engine $game_libs -- ${NINJA_FLAGS:-}

for name in $targets; do
  libs="$build/libcore.a $build/libengine.a"
  if [ "$name" = handler_records_fuzz ]; then
    for lib in $game_libs; do libs="$libs $build/lib$lib.a"; done
    extra="$(pkg-config --libs libcurl 2>/dev/null || true)"
  else
    extra=""
  fi
  "$CXX_FUZZ" -std=c++20 $flags -fsanitize=fuzzer -I"$root" -I"$root/tests" \
    -DFLIPRIDE_SOURCE_DIR="\"$root\"" "$root/tests/fuzz/$name.cpp" \
    -Wl,--start-group $libs -Wl,--end-group \
    $(pkg-config --libs zlib libcrypto pugixml) $extra -lbox2d -lpthread -ldl \
    -o "$build/$name"
done

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One target's bounded run; its outcome goes to $build/NAME.status.
fuzz_one() {
  name="$1"
  target="$build/$name"
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  FUZZ_SEEDS="$corpus" "$target" -runs=0 "$corpus" >/dev/null 2>&1
  if "$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=20 \
    -artifact_prefix="$build/$name-" -print_final_stats=1 "$corpus" 2>"$build/$name.log"; then
    echo passed >"$build/$name.status"
  else
    echo failed >"$build/$name.status"
  fi
}
# The targets run side by side (each is one process on one core), then
# report in their order.
echo "fuzz: running$(printf ' %s' $targets) for ${seconds}s each, side by side"
for name in $targets; do
  rm -f "$build/$name.status"
  fuzz_one "$name" &
done
wait
failed=""
for name in $targets; do
  log="$build/$name.log"
  if [ "$(cat "$build/$name.status" 2>/dev/null)" = passed ]; then
    echo "fuzz: $name"
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || tail -n 3 "$log"
  else
    tail -n 60 "$log"
    input="$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)"
    echo "fuzz: $name failed; the input is ${input:-$build/$name-crash-*} (full log: $log)"
    failed="$failed $name"
  fi
done
if [ -n "$failed" ]; then
  echo "fuzz: failed:$failed"
  exit 1
fi
