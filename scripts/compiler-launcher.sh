#!/bin/sh
# scripts/compiler-launcher.sh [cmake options...]: prints the options that run
# the C and C++ compilers through ccache when it is on PATH, leaving out a
# language whose launcher the caller chose (a -DCMAKE_<LANG>_COMPILER_LAUNCHER
# option among the arguments, or the environment variable of that name, which
# CMake reads itself). CCACHE_DISABLE=1 makes ccache compile without its cache.
command -v ccache >/dev/null 2>&1 || exit 0
for lang in C CXX; do
  eval "chosen=\${CMAKE_${lang}_COMPILER_LAUNCHER:-}"
  for arg in "$@"; do
    case "$arg" in
      -DCMAKE_${lang}_COMPILER_LAUNCHER=*|-DCMAKE_${lang}_COMPILER_LAUNCHER:*) chosen=1 ;;
    esac
  done
  [ -n "$chosen" ] || printf '%s\n' "-DCMAKE_${lang}_COMPILER_LAUNCHER=ccache"
done
