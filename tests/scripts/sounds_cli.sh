#!/usr/bin/env bash
# vyr sounds writes every clip of the game as a WAV file, and refuses bad options.
# usage: sounds_cli.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$vyr" sounds --out "$out/clips" >"$out/log" || fail "vyr sounds exited $?: $(cat "$out/log")"
count=$(ls "$out/clips"/*.wav | wc -l)
[[ "$count" -eq 26 ]] || fail "expected 26 WAV files, found $count"
for f in recall_hum music_main ping_onmyway ui_click; do
  [[ "$(head -c 4 "$out/clips/$f.wav")" == RIFF ]] || fail "$f.wav is not a WAV file"
done
grep -q "music_battle.wav (7.27 s, loops)" "$out/log" || fail "no loop reported: $(tail -2 "$out/log")"
"$vyr" sounds --out "$out/x" --rate 12 2>"$out/err" && fail "a rate of 12 Hz was taken"
grep -q -- "--rate" "$out/err" || fail "the error does not name --rate: $(cat "$out/err")"
"$vyr" sounds 2>/dev/null && fail "no --out was taken"
echo "ok: vyr sounds writes the 26 clips"
