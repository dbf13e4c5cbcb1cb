#!/usr/bin/env bash
# Kills the game with SIGKILL while it saves, N times (default 200), and checks
# after every kill what a player would find at the next start:
#   scripts/kill-saves.sh [N] [GAME]   (GAME defaults to build/app/game)
# The game runs headless under autoplay from a copy of assets/ whose core asset
# autosaves every 10 ms of game time, so it is saving nearly all the time. A
# new data folder is taken every 10 kills, and its first kill comes within
# 0.06 s, so that first starts (the key file being made, the first saves) are
# killed too; its sixth kill waits for the first run to end (20 s at most) and comes within
# 0.5 s of it, among the saves on the way back to the menu; the other kills
# are spread over the first 3 s. After each kill:
#   - `game save check` says the main file's save decodes, and the backup's
#     where there is one, each read on its own (exit 2, no save, is allowed
#     only until the folder's first save has been seen);
#   - once prefs.json.bak has been seen, it still exists;
#   - no copy of the keys (save.key.tmp*) is left, and save.key is mode 0600.
# Builds nothing. Prints one summary line; exits 1 on any failure, 2 on a
# usage error.
set -u

root="$(cd "$(dirname "$0")/.." && pwd)"
kills="${1:-200}"
game="${2:-$root/build/app/game}"
case "$kills" in
  '' | *[!0-9]*) echo "kill-saves: N must be a whole number, not '$kills'" >&2; exit 2 ;;
esac
if [ ! -x "$game" ]; then
  echo "kill-saves: no game binary at $game (build it first: scripts/build.sh)" >&2
  exit 2
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/flipride-kill-saves.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cp -r "$root/assets" "$work/assets"
core="$work/assets/core/Core.json"
sed -i -E 's/("autoSaveInterval"[[:space:]]*:[[:space:]]*)[0-9.]+/\10.01/' "$core"
if ! grep -q '"autoSaveInterval": *0.01' "$core"; then
  echo "kill-saves: cannot set the autosave interval in $core" >&2
  exit 2
fi

failures=0
withSave=0
afterRun=0
beforeSave=0
folders=0
fail() {
  failures=$((failures + 1))
  echo "kill-saves: kill $i ($data, after ${pause}s): $*" >&2
}

for ((i = 0; i < kills; i++)); do
  # 0 to 3 s: from the first frames to the saves after the first runs.
  ms=$((RANDOM % 3000))
  pause="$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
  if ((i % 10 == 0)); then
    folders=$((folders + 1))
    data="$work/data-$folders"
    sawSave=0
    sawBackup=0
    pause="$(printf '0.%03d' $((RANDOM % 60)))"
  fi
  "$game" --headless --autoplay --seconds 100000 --assets "$work/assets" --data-dir "$data" \
    >"$work/game.log" 2>&1 &
  pid=$!
  if ((i % 10 == 5)); then
    # Waits on the run's end itself, not on a guessed time; the road is
    # random, so a long first run is killed after 20 s all the same.
    for ((w = 0; w < 200; w++)); do
      grep -q "run finished" "$work/game.log" && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    pause="$(printf '0.%03d' $((RANDOM % 500)))"
  fi
  sleep "$pause"
  kill -KILL "$pid" 2>/dev/null
  { wait "$pid"; } 2>/dev/null
  status=$?
  grep -q "run finished" "$work/game.log" && afterRun=$((afterRun + 1))
  if ((status != 137)); then
    fail "the game ended by itself with status $status before the kill: $(tail -n 1 "$work/game.log")"
  fi

  leftovers="$(find "$data" -maxdepth 1 -name 'save.key.tmp*' 2>/dev/null)"
  [ -z "$leftovers" ] || fail "a copy of the keys is left: $leftovers"
  if [ -e "$data/save.key" ]; then
    mode="$(stat -c %a "$data/save.key")"
    [ "$mode" = 600 ] || fail "save.key has mode $mode, not 600"
  fi

  "$game" save check --data-dir "$data" >"$work/check.log" 2>&1
  check=$?
  if ((check == 0)); then
    sawSave=1
    withSave=$((withSave + 1))
  elif ((check == 2 && !sawSave)); then
    beforeSave=$((beforeSave + 1))
  else
    fail "game save check exited $check: $(tail -n 1 "$work/check.log")"
  fi

  if [ -e "$data/prefs.json.bak" ]; then
    sawBackup=1
  elif ((sawBackup)); then
    fail "prefs.json.bak is gone after a backup had been made"
  fi
done

echo "kill-saves: $kills kills in $folders data folders ($beforeSave before the first save," \
  "$withSave with a save that decodes, $afterRun after a run had ended), $failures failures"
((failures == 0))
