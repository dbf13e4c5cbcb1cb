#!/bin/sh
# Cards end to end: a new player's headless session saves the start cards
# under "Cards"; a session that equips a vehicle and a trail through the card
# service rides with them, draws them into a screenshot and saves them; an
# --equip of no cosmetic card is one line and exit code 2.
# usage: cards_check.sh GAME DATA_DIR
set -u
game=$1
data=$2
rm -rf "$data"
mkdir -p "$data/new" "$data/equip"
fail() { echo "FAIL: $1"; exit 1; }

"$game" --headless --autoplay --seconds 40 --data-dir "$data/new" > "$data/new.log" 2>&1 || fail "the session failed"
dump=$("$game" save dump --data-dir "$data/new" 2>&1) || fail "the save does not decode: $dump"
echo "$dump" | grep -q '^Cards  (record, version 2)$' || fail "no Cards record of version 2"
for card in 'VehicleCardSaveData id="VCL_Trovik"' 'VehicleColorCardSaveData id="COL_Default"' \
  'VehicleTrailCardSaveData id="VFX_Trail_Default"' 'VehicleDeathCardSaveData id="VFX_Death_Default"' \
  'VehicleLandingCardSaveData id="VFX_Landing_Default"' '<vehicleID>Trovik</vehicleID>' '<trailID>Default</trailID>'; do
  echo "$dump" | grep -q "$card" || fail "the new save lacks $card"
done

"$game" --headless --autoplay --seconds 12 --equip VCL_3_Razor --equip VFX_Trail_Laser \
  --screenshot "$data/equip/run.png" --data-dir "$data/equip" > "$data/equip.log" 2>&1 || fail "the equipped session failed"
test -s "$data/equip/run.png" || fail "no screenshot"
grep -q '\[autoplay\] run started' "$data/equip.log" || fail "no run was played"
dump=$("$game" save dump --data-dir "$data/equip" 2>&1) || fail "the save does not decode: $dump"
for card in 'VehicleCardSaveData id="VCL_3_Razor"' 'VehicleTrailCardSaveData id="VFX_Trail_Laser"' \
  '<vehicleID>Razor</vehicleID>' '<trailID>Laser</trailID>'; do
  echo "$dump" | grep -q "$card" || fail "the equipped save lacks $card"
done

# The look: the menu after a fixed number of frames is the same picture at
# every start, so with Razor and the laser trail equipped it must differ,
# and (where ImageMagick can tell) only around the bike.
look() {  # name [options...]
  name=$1
  shift
  mkdir -p "$data/$name"
  "$game" --headless --frames 900 "$@" --screenshot "$data/$name.png" --data-dir "$data/$name" > "$data/$name.log" 2>&1 ||
    fail "the $name menu session failed"
}
look default
look again
look equipped --equip VCL_3_Razor --equip VFX_Trail_Laser
cmp -s "$data/default.png" "$data/again.png" || fail "two default menus differ, so no look can be compared"
cmp -s "$data/default.png" "$data/equipped.png" && fail "the menu with Razor and the laser trail looks like the default one"
if command -v convert >/dev/null 2>&1; then
  box=$(convert "$data/default.png" "$data/equipped.png" -compose difference -composite -colorspace gray -threshold 0 \
    -format "%@" info: 2>/dev/null)
  top=$(echo "$box" | sed -n 's/^[0-9]*x[0-9]*+[0-9]*+\([0-9]*\)$/\1/p')
  test -n "$top" && test "$top" -ge 480 || fail "the equipped menu differs outside the bike's place ($box)"
fi

out=$("$game" --headless --equip BST_Endless_SoftGemDouble 2>&1)
test $? -eq 2 || fail "a booster was accepted by --equip"
test "$out" = 'game: --equip: "BST_Endless_SoftGemDouble" is no cosmetic card' || fail "unexpected message: $out"
echo "PASS: start cards saved; Razor and the laser trail equipped, drawn, shown in the menu and saved"
