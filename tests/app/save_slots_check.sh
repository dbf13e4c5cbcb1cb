#!/bin/sh
# Save slots end to end: a developer start snapshots the save at the first
# menu, plays a run (the SLOTS button is gone while it rides), loads the
# snapshot at the next menu, which comes back with the game scene behind it
# and starts a run from its PLAY button; the save then holds the state of
# before the first run (no world run counted, no gems gained). The screen's
# opening says what is true of the snapshots.
# usage: save_slots_check.sh GAME DATA_DIR
set -u
game=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
out=$("$game" --headless --autoplay --dev-tools --seconds 900 --data-dir "$data" 2>&1)
fail() { echo "FAIL: $1"; echo "$out" | grep -v '^  at ' | tail -20; exit 1; }
echo "$out" | grep -q '\[devtools\] saved slot 0' || fail "no snapshot was taken"
echo "$out" | grep -q '\[autoplay\] run started' || fail "no run was played"
echo "$out" | grep -q '\[devtools\] SLOTS button in a run: hidden' || fail "the SLOTS button stayed on during the run"
echo "$out" | grep -q '\[devtools\] slot 0 loaded, menu back with Menu, MainGame' ||
  fail "the snapshot was not loaded, or the menu came back without the game scene"
echo "$out" | grep -q '\[devtools\] a run started from the restored menu' || fail "PLAY did nothing after the load"
if echo "$out" | grep -q 'UnloadSceneAsync'; then fail "a scene could not be unloaded"; fi
if echo "$out" | grep -q 'refusing to work'; then fail "the screen claims to refuse while it works"; fi
echo "$out" | grep -q '\[SaveSlots\] Snapshots are stored unencrypted' || fail "no line about the unencrypted snapshots"
ls "$data"/SaveSlots/*.dat > /dev/null 2>&1 || fail "no snapshot file under SaveSlots/"
dump=$("$game" save dump --data-dir "$data" 2>&1) || fail "the save does not decode: $dump"
# Before the run: no world run counted yet and the start's soft currency.
if echo "$dump" | grep -q '<totalWorldRuns>[1-9]'; then fail "the save holds the run: $dump"; fi
echo "$dump" | grep -A2 '<soft>' | grep -q '<value>250</value>' || fail "the soft currency is not the start's: $dump"
echo "PASS: snapshot, run, restore to a playable menu; the save is the one of before the run"
