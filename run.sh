#!/bin/sh
# Builds the game and starts it; options go to the game (see ./run.sh --help).
set -e
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
exec "$root/build/app/game" "$@"
