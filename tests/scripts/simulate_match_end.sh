#!/usr/bin/env bash
# vyr simulate stops when a nexus falls and reports the winner and the time, in text and json.
# The match runs on the game's data with towers and nexuses of one hit point (a data folder of
# its own), so the waves end it within a few minutes of match time.
# usage: simulate_match_end.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
src=$(cd "$2" && pwd)
fail() { echo "FAIL: $*"; exit 1; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for entry in "$src"/data/*; do
    [ "$(basename "$entry")" = towers ] || ln -s "$entry" "$data/"
done
mkdir "$data/towers"
sed -E 's/"maxHitPoint": [0-9]+/"maxHitPoint": 1/' "$src/data/towers/towers.json" >"$data/towers/towers.json"
grep -q '"maxHitPoint": 1$' "$data/towers/towers.json" || fail "could not weaken the towers"

args=(simulate --seconds 600 --seed 7 --data "$data" --bot none --quiet)
out=$("$vyr" "${args[@]}" 2>&1) || fail "simulate exited $?: $out"
line=$(grep -E "^game ended: " <<<"$out") || fail "no end of match in: $out"
grep -Eq "^game ended: (HEAVEN|HELL) wins at [0-9]+\.[0-9]{3} s$|^game ended: draw \(both nexuses fell\) at [0-9]+\.[0-9]{3} s$" <<<"$line" \
    || fail "unexpected end line: $line"
at=$(sed -E 's/.* at ([0-9.]+) s$/\1/' <<<"$line")
simulated=$(sed -nE 's/^seed 7: simulated ([0-9.]+) s.*/\1/p' <<<"$out")
awk -v a="$at" -v s="$simulated" 'BEGIN { exit !(s < 600 && s - a < 0.1 && a - s < 0.1) }' \
    || fail "the run did not stop at the end ($at s), it simulated $simulated s"

json=$("$vyr" "${args[@]}" --report json 2>&1) || fail "json run exited $?"
winner=$(sed -E 's/^game ended: ([A-Z]+) wins.*/\1/;s/^game ended: draw.*/NEUTRAL/' <<<"$line")
grep -q "\"gameEnded\": {\"winner\": \"$winner\"" <<<"$json" || fail "json disagrees with '$line': $json"

# The real towers hold for longer than a minute.
"$vyr" simulate --seconds 60 --seed 7 --bot none --quiet | grep -q "^game ended" \
    && fail "a match with the real towers ended within a minute"
echo "simulate_match_end: ok ($line)"
