#!/bin/sh
# A person hears the game: records what a headless run under autoplay plays,
# mixed on the virtual clock into a file (--record-audio), and measures it
# with sox. Two recordings of 10 s of game time: the game as it is, and the
# same game with sound effects switched off ("SampleEnabled" 0). Music and
# effects are present when the second is not silent and the first is louder
# than the second where the run's effects play; neither may peak above
# -1 dBFS (the master limiter's headroom). On the virtual clock the
# recordings hold exactly the game's 10 s, however loaded the machine is.
# Usage: disk_audio_check.sh GAME DATA_FOLDER. Exit 77 (skipped) without sox.
set -u
game=$1
base=$2
if ! command -v sox >/dev/null 2>&1; then
  echo "SKIP: sox is not installed"
  exit 77
fi

rm -rf "$base" && mkdir -p "$base/full" "$base/music"
echo '{"SampleEnabled": {"int": 0}}' > "$base/music/prefs.json"

record() {  # folder
  "$game" --headless --autoplay --seconds 10 --record-audio "$base/$1.raw" --data-dir "$base/$1" \
    > "$base/$1.log" 2>&1
}
record full || { echo "FAIL: the game did not run"; cat "$base/full.log"; exit 1; }
record music || { echo "FAIL: the game did not run"; cat "$base/music.log"; exit 1; }

raw="-t raw -r 44100 -e signed -b 16 -c 2"
measure() {  # file field [sox effects...]
  file=$1 field=$2
  shift 2
  # shellcheck disable=SC2086
  sox $raw "$file" -n "$@" stat 2>&1 | awk -v f="$field" -F: '$1 ~ f {gsub(/ /, "", $2); print $2}'
}
fail=0
check() {  # description condition
  if awk "BEGIN { exit !($2) }"; then echo "ok: $1"; else echo "FAIL: $1"; fail=1; fi
}

for f in full music; do
  length=$(measure "$base/$f.raw" "Length")
  peak=$(measure "$base/$f.raw" "Maximum amplitude")
  low=$(measure "$base/$f.raw" "Minimum amplitude")
  rms=$(measure "$base/$f.raw" "RMS +amplitude" trim 3)
  echo "$f: ${length}s, peak $peak / $low, RMS after 3 s $rms"
  check "$f recording holds the 10 s of game time" "$length >= 9.99 && $length <= 10.01"
  check "$f recording is not silent (RMS $rms)" "$rms > 0.03"
  check "$f recording keeps 1 dB of headroom (peak $peak, $low)" "$peak < 0.891 && $low > -0.891"
done

# Effects: the second-by-second loudness of the whole game over that of the
# music alone.
most=0
second=2
while [ $second -lt 10 ]; do
  a=$(measure "$base/full.raw" "RMS +amplitude" trim $second 1)
  b=$(measure "$base/music.raw" "RMS +amplitude" trim $second 1)
  echo "second $second: game $a, music alone $b"
  most=$(awk "BEGIN { d = $a - $b; print (d > $most) ? d : $most }")
  second=$((second + 1))
done
check "music plays (the recording without effects has sound)" "$(measure "$base/music.raw" "RMS +amplitude" trim 3) > 0.03"
check "effects play over the music (largest gain in loudness $most)" "$most > 0.015"

if [ $fail -eq 0 ]; then
  echo "PASS: music and effects are heard, neither silent nor clipping"
  exit 0
fi
exit 1
