#!/bin/sh
# scripts/build.sh <build-dir> [cmake options...]: configure, then build, with
# ccache when it is there (scripts/compiler-launcher.sh).
# Configuring every time is cheap and makes a changed option reach an old folder.
set -e
dir="$1"; shift
root="$(cd "$(dirname "$0")/.." && pwd)"
launchers="$("$root/scripts/compiler-launcher.sh" "$@")"
# shellcheck disable=SC2086
cmake -S "$root" -B "$dir" -G Ninja $launchers "$@" >/dev/null
cmake --build "$dir" -- -j"$(nproc)" ${NINJA_FLAGS:-}
