#!/usr/bin/env bash
# Damages the save one record at a time and checks what the next start keeps:
#   scripts/damage-saves.sh [GAME [MODE...]]
#     GAME defaults to build/app/game; the tool game-save-damage is taken from
#     beside it. MODEs choose the ways of damaging each record (by default all).
# A headless autoplay session makes a save with every record. Then, for each
# record and each way of damaging it (the entry not Base64, cut in half, one
# character of its root element changed; the same for the state inside it;
# a state of another type), a copy of that save is damaged and the game starts
# on it headless for a few frames. A start on an undamaged copy is the control.
# After each start:
#   - the save still decodes (`game save check`);
#   - the damaged record's stored text is kept aside as '<key>.unreadable';
#   - every other record is as the control start left it.
# Then the main file itself is damaged (a changed character, cut, emptied):
# the start must still leave a save that decodes and the backup; the line
# says how many records are as the control start left them.
# Prints one line per damaged copy (what survived) and a summary; exits 1 on
# any failure, 2 on a usage error. Builds nothing.
set -u

root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build/app/game}"
[ $# -gt 0 ] && shift
tool="$(dirname "$game")/game-save-damage"
for bin in "$game" "$tool"; do
  if [ ! -x "$bin" ]; then
    echo "damage-saves: no binary at $bin (build it first: scripts/build.sh)" >&2
    exit 2
  fi
done
modes="${*:-not-base64 cut flip state-not-base64 state-cut state-flip foreign-state}"
frames=90
# Every start on one known day, so that records which note the time compare.
clock="2027-03-01T10:30:00Z"

work="$(mktemp -d "${TMPDIR:-/tmp}/flipride-damage-saves.XXXXXX")"
trap 'rm -rf "$work"' EXIT

failures=0
copies=0
fail() {
  failures=$((failures + 1))
  echo "damage-saves: $*" >&2
}

start() { "$game" --headless --frames "$frames" --clock "$clock" --data-dir "$1" >"$1.log" 2>&1; }

# Every record's stored text, one file per key.
snapshot() {
  local dir="$1" out="$2" key
  mkdir -p "$out"
  "$tool" "$dir" records >"$out.keys" 2>"$out.err" || return 1
  while read -r key; do "$tool" "$dir" get "$key" >"$out/$key"; done <"$out.keys"
}

base="$work/base"
if ! "$game" --headless --autoplay --seconds 240 --clock "$clock" --data-dir "$base" >"$work/base.log" 2>&1; then
  echo "damage-saves: the session that makes the save failed: $(tail -n 1 "$work/base.log")" >&2
  exit 1
fi
cp -r "$base" "$work/control"
start "$work/control"
snapshot "$work/control" "$work/control.records" || { echo "damage-saves: the control save does not read" >&2; exit 1; }
# Keys may hold spaces ("Ticket Currency"): one a line.
mapfile -t records < <(grep -v '\.unreadable' "$work/control.records.keys")
echo "damage-saves: ${#records[@]} records: $(printf "'%s' " "${records[@]}")"

for key in "${records[@]}"; do
  for mode in $modes; do
    copies=$((copies + 1))
    dir="$work/copy-$copies"
    cp -r "$base" "$dir"
    if ! "$tool" "$dir" damage "$key" "$mode" 2>"$dir.err"; then
      fail "'$key' $mode: cannot damage it: $(tail -n 1 "$dir.err")"
      continue
    fi
    damaged="$("$tool" "$dir" get "$key")"
    start "$dir"
    if ! "$game" save check --data-dir "$dir" >/dev/null 2>&1; then
      fail "'$key' $mode: the save does not decode after the start"
      continue
    fi
    snapshot "$dir" "$dir.records"
    aside="kept aside"
    if [ "$("$tool" "$dir" get "$key.unreadable")" != "$damaged" ]; then
      aside="NOT kept aside"
      fail "'$key' $mode: the damaged text is not kept as '$key.unreadable'"
    fi
    same=0
    changed=""
    for other in "${records[@]}"; do
      [ "$other" = "$key" ] && continue
      if cmp -s "$work/control.records/$other" "$dir.records/$other"; then
        same=$((same + 1))
      else
        changed="$changed $other"
      fi
    done
    [ -z "$changed" ] || failures=$((failures + 1))
    echo "damage-saves: '$key' $mode: $aside, $same other records unchanged${changed:+, changed:$changed}"
  done
done

for mode in flip cut empty; do
  copies=$((copies + 1))
  dir="$work/copy-$copies"
  cp -r "$base" "$dir"
  file="$dir/prefs.json"
  case "$mode" in
    flip) python3 - "$file" <<'PY'
import json, sys
path = sys.argv[1]
prefs = json.load(open(path))
value = prefs["_secured_"]["string"]
middle = len(value) // 2
prefs["_secured_"]["string"] = value[:middle] + ("A" if value[middle] != "A" else "B") + value[middle + 1:]
json.dump(prefs, open(path, "w"))
PY
      ;;
    cut) head -c "$(($(stat -c %s "$file") / 2))" "$file" >"$file.cut" && mv "$file.cut" "$file" ;;
    empty) : >"$file" ;;
  esac
  start "$dir"
  if "$game" save check --data-dir "$dir" >/dev/null 2>&1; then
    snapshot "$dir" "$dir.records"
    same=0
    for other in "${records[@]}"; do
      cmp -s "$work/control.records/$other" "$dir.records/$other" && same=$((same + 1))
    done
    # The backup is one save older than the main file, so a record may be
    # older than the control's and still be the player's.
    echo "damage-saves: main file $mode: the save decodes after the start;" \
      "$same of ${#records[@]} records as the control start left them"
  else
    fail "main file $mode: the save does not decode after the start"
  fi
  [ -e "$dir/prefs.json.bak" ] || fail "main file $mode: prefs.json.bak is gone"
done

echo "damage-saves: $copies damaged copies, $failures failures"
((failures == 0))
