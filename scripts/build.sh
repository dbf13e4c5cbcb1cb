#!/bin/sh
# scripts/build.sh <build-dir> [cmake options...]: configure, then build.
# Configuring every time is cheap and makes a changed option reach an old folder.
set -e
dir="$1"; shift
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -- -j"$(nproc)" ${NINJA_FLAGS:-}
