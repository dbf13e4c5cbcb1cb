#!/bin/sh
# Bad configuration is refused at start: for each case a fresh copy of the
# shipped assets with one file broken, a headless start, and the expectation
# of exit code 2 with exactly one line on standard error that contains the
# given text (the file and, where there is one, the field path).
#
# Usage: bad_config_cases.sh GAME ASSETS WORKDIR
set -u
game=$1
assets=$2
work=$3

failures=0
passes=0

# check NAME EXPECTED: runs the game on $work/assets and judges its ending.
check() {
  name=$1
  expected=$2
  "$game" --headless --frames 30 --assets "$work/assets" --data-dir "$work/data" >/dev/null 2>"$work/stderr"
  code=$?
  lines=$(wc -l <"$work/stderr")
  if [ "$code" -eq 2 ] && [ "$lines" -eq 1 ] && grep -qF -- "$expected" "$work/stderr"; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    echo "FAILED $name: exit $code, $lines stderr lines, expected one containing: $expected"
    sed 's/^/  | /' "$work/stderr"
  fi
}

# broken NAME FILE EDIT EXPECTED: one case on a fresh copy of the shipped
# assets and an empty data folder, FILE changed by the sed expression EDIT
# (or removed, for "delete"). A case whose expression changes nothing (the
# shipped file moved on) fails.
broken() {
  rm -rf "$work"
  mkdir -p "$work/data"
  cp -r "$assets" "$work/assets"
  file="$work/assets/$2"
  cp "$file" "$work/before"
  if [ "$3" = delete ]; then
    rm "$file"
  elif sed -i "$3" "$file" && cmp -s "$file" "$work/before"; then
    echo "FAILED $1: '$3' changes nothing in $2"
    failures=$((failures + 1))
    return
  fi
  check "$1" "$4"
}

interval='s/"autoSaveInterval": 120/"autoSaveInterval": '
mass='0,/"mass": 2.0/s//"mass": '
broken "broken JSON" core/Core.json '1s/^{/{ ,/' "assets/core/Core.json: invalid JSON: parse error at line 1"
broken "wrong kind" core/Core.json "$interval\"soon\"/" \
  "assets/core/Core.json: save.autoSaveInterval: expected a number, got a string"
broken "negative interval" core/Core.json "${interval}-5/" "assets/core/Core.json: save.autoSaveInterval: must be at least 0"
broken "overflowing number" core/Core.json "${interval}1e999/" "assets/core/Core.json: invalid JSON: number overflow"
broken "unknown field" core/Core.json 's/"autoSaveEnabled"/"autoSaveEnabledd"/' \
  "assets/core/Core.json: save.autoSaveEnabledd: unknown field"
broken "negative mass" bike/Bike.json "${mass}-2.0/" "assets/bike/Bike.json: root.components[0].mass: must be above 0"
broken "NaN mass" bike/Bike.json "$mass\"NaN\"/" "assets/bike/Bike.json: root.components[0].mass: must be a finite number"
for scene in MarmoSplash Menu MainGame; do
  broken "missing $scene" scenes/$scene.json delete "assets/scenes/$scene.json: scene in the build order is missing"
done
broken "broken scene JSON" scenes/Menu.json '1s/^{/{ ,/' "assets/scenes/Menu.json: invalid JSON: parse error at line 1"
broken "unknown type in a scene" scenes/MainGame.json '0,/"type": *"[A-Za-z]*"/s//"type": "NoSuchType"/' \
  'assets/scenes/MainGame.json: objects[0].components[0].type: unknown type "NoSuchType"'
broken "negative delay in a scene" scenes/Menu.json 's/"autoPressDelay": 1.0/"autoPressDelay": -1.0/' \
  "assets/scenes/Menu.json: objects[3].components[0].autoPressDelay: must be at least 0"

rm -rf "$work"
echo "bad configuration cases: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
