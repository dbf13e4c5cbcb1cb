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

# A file that cannot be read is named itself, not the files that refer to it.
broken "bare NaN in the lootbox settings" economy/lootboxes/LootboxSettings.json \
  's/"rerollCostPerSlotRoll": 5/"rerollCostPerSlotRoll": NaN/' \
  "assets/economy/lootboxes/LootboxSettings.json: invalid JSON"
broken "broken platform settings" services/PlatformSettings.json '1s/^{/{ ,/' \
  "assets/services/PlatformSettings.json: invalid JSON"

# Amounts, counts, weights, times and durations out of their ranges.
dunes=events/ScoreShowdown_Dunes.json
sprint=events/LevelEvent_Sprint.json
daily=economy/lootboxes/boxes/Box_Daily1.json
broken "negative reward amount" $dunes 's/"Currency_Soft", "amount": 200/"Currency_Soft", "amount": -5/' \
  "assets/$dunes: rewards[2].rewards[1].amount: must be at least 0"
broken "zero slot weight" $daily 's/"w": 1/"w": 0/' "assets/$daily: definition.basicSlots[0].w: must be above 0"
broken "negative slot weight" $daily 's/"w": 1/"w": -3/' "assets/$daily: definition.basicSlots[0].w: must be above 0"
broken "slot min above max" $daily 's/"min": 1/"min": 3/' "assets/$daily: definition.basicSlots[0].min: must not be above max"
broken "a million copies in a box" $daily 's/"c": 2/"c": 1000000/' "assets/$daily: definition.c: must be at most 1000"
broken "a million copies in a slot" $daily 's/"max": 2/"max": 1000000/' \
  "assets/$daily: definition.basicSlots[0].max: must be at most 1000"
broken "zero level time" levels/Level_1_1.json 's/      30,/      0,/' \
  "assets/levels/Level_1_1.json: timedDifficulty.valueData[0]: must be above 0"
broken "level without chunks" levels/Level_1_1.json '/"chunks": \[/,/\]/c\  "chunks": []' \
  "assets/levels/Level_1_1.json: chunks: a level needs at least one chunk"
broken "negative ticket cost" $dunes 's/"ticketCost": 1/"ticketCost": -1/' "assets/$dunes: ticketCost: must be at least 0"
broken "zero event duration" $dunes 's/"duration": { "ticks": 864000000000 }/"duration": { "ticks": 0 }/' \
  "assets/$dunes: duration.ticks: must be above 0"
broken "negative event duration" $sprint 's/"duration": { "ticks": 1728000000000 }/"duration": { "ticks": -1 }/' \
  "assets/$sprint: duration.ticks: must be above 0"
broken "no attempts" $sprint 's/"allowedAttempts": 3/"allowedAttempts": 0/' "assets/$sprint: allowedAttempts: must be above 0"
broken "zero ticket cooldown" events/TicketCurrency.json 's/"ticks": 108000000000/"ticks": 0/' \
  "assets/events/TicketCurrency.json: ticketGainCooldown.ticks: must be above 0"
broken "level chunk without a layout" levels/Level_1_1.json 's/"W0_Rollers"/"W0_BG_Plain"/' \
  'assets/levels/Level_1_1.json: chunks[1]: chunk "W0_BG_Plain" has no ChunkLayout, so no road'
broken "road running backwards" chunks/world0/W0_Bumps.json 's/"points": \[\[0, 0\]/"points": [[500, 0]/' \
  "W0_Bumps.json: root.components[1].road[0].points[38]: the road ends at x"
trail=economy/cards/trails/VFX_Trail_Helix.json
broken "card in world -1" $trail 's/"world": 3/"world": -1/' "assets/$trail: world: must be above 0"
broken "card in world 1e9" $trail 's/"world": 3/"world": 1000000000/' "assets/$trail: world: must be at most 100"
broken "negative start balance" economy/CurrencySettings.json 's/"softStartCurrency": 250/"softStartCurrency": -100/' \
  "assets/economy/CurrencySettings.json: softStartCurrency: must be at least 0"

rm -rf "$work"
echo "bad configuration cases: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
