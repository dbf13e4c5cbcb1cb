#!/bin/sh
# build_launcher_check.sh ROOT WORK: scripts/build.sh runs the compilers
# through ccache when ccache is on PATH, and leaves a language alone whose
# launcher the caller chose, by option or by environment. A stand-in cmake
# records the options each case configures with.
root="$1"; work="$2"
rm -rf "$work"
mkdir -p "$work/with" "$work/without"
for dir in with without; do
  for tool in dirname nproc; do ln -s "$(command -v $tool)" "$work/$dir/$tool"; done
  cat > "$work/$dir/cmake" <<'STUB'
#!/bin/sh
[ "$1" = "--build" ] || printf '%s\n' "$@" > "$CMAKE_LOG"
STUB
  chmod +x "$work/$dir/cmake"
done
printf '#!/bin/sh\n' > "$work/with/ccache"; chmod +x "$work/with/ccache"

failed=0
# check NAME BIN ENV EXPECTED-C EXPECTED-CXX [OPTIONS...]: "-" expects no
# launcher option for that language.
check() {
  name="$1"; bin="$2"; environment="$3"; want_c="$4"; want_cxx="$5"; shift 5
  log="$work/$name.log"
  env -i PATH="$work/$bin" CMAKE_LOG="$log" $environment /bin/sh "$root/scripts/build.sh" "$work/build" "$@" ||
    { echo "FAIL: $name: build.sh failed"; failed=1; return; }
  for lang in C CXX; do
    if [ "$lang" = C ]; then want="$want_c"; else want="$want_cxx"; fi
    got="$(grep -c "^-DCMAKE_${lang}_COMPILER_LAUNCHER=" "$log")"
    if [ "$want" = "-" ]; then
      [ "$got" -eq 0 ] || { echo "FAIL: $name: $lang launcher added: $(tr '\n' ' ' < "$log")"; failed=1; }
    else
      grep -qx -- "-DCMAKE_${lang}_COMPILER_LAUNCHER=$want" "$log" && [ "$got" -eq 1 ] ||
        { echo "FAIL: $name: $lang launcher not $want: $(tr '\n' ' ' < "$log")"; failed=1; }
    fi
  done
}
check ccache_found    with    ""                             ccache ccache -DCMAKE_BUILD_TYPE=Debug
check no_ccache       without ""                             -      -      -DCMAKE_BUILD_TYPE=Debug
check option_cxx      with    ""                             ccache distcc -DCMAKE_CXX_COMPILER_LAUNCHER=distcc
check option_typed    with    ""                             -      ccache -DCMAKE_C_COMPILER_LAUNCHER:STRING=distcc
check environment_c   with    "CMAKE_C_COMPILER_LAUNCHER=distcc" - ccache
[ "$failed" -eq 0 ] || exit 1
echo "PASS: ccache launches the compilers unless the caller chose a launcher"
