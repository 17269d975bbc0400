#!/usr/bin/env bash
# The ability bar in `vyr play` under Xvfb: the bar is drawn in the lower-right corner; taps on
# the auto-attack button next to an enemy lower its hit points; a drag then release on the
# button casts along the dragged direction (negated for HEAVEN, as the hero's setter does).
# usage: play_abilitybar.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }

if "$vyr" play --help 2>&1 | grep -q "no window back end"; then
    echo "skipped: this build has no window back end"
    exit 0
fi
for tool in xvfb-run xdotool timeout convert; do
    command -v "$tool" >/dev/null || { echo "skipped: needs $tool"; exit 0; }
done
"$vyr" play --help | grep -q "Space        auto-attack" || fail "--help does not list the keys"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
pixel() { convert "$1" -crop "1x1+$2+$3" -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:; }

timeout 180 xvfb-run -a -n $((100 + ($$ + RANDOM) % 800)) -s "-screen 0 1280x720x24" bash -c '
    "$0" play --frames 240 --fps 30 --sparring --screenshot "$1/bar.png" > "$1/play.txt" 2>&1 &
    pid=$!
    xdotool search --sync --name "^vyr$" >/dev/null
    sleep 1
    for i in 1 2 3; do xdotool mousemove 1180 620 click 1; sleep 0.6; done
    # A drag 70 pixels to the left of the auto-attack button, then the release.
    xdotool mousemove 1180 620 mousedown 1 mousemove 1150 620 mousemove 1110 620
    sleep 0.3
    xdotool mouseup 1
    wait $pid' "$vyr" "$out" || { cat "$out/play.txt"; fail "the run failed"; }

# The auto-attack button's icon (a light yellow square) at the bar's corner.
read -r r g b < <(pixel "$out/bar.png" 1180 610)
(( r >= 200 && g >= 180 && b >= 100 && b < 200 )) || fail "no auto-attack button (rgb $r $g $b)"
line=$(grep "sparring partner" "$out/play.txt") || { cat "$out/play.txt"; fail "no partner line"; }
read -r hp max < <(sed -E 's/.*: ([0-9]+) of ([0-9]+) hit points/\1 \2/' <<<"$line")
(( hp < max )) || fail "the auto-attacks did not hurt the enemy: $line"
dir=$(grep "last launch direction" "$out/play.txt") || fail "no launch direction line"
read -r x y < <(sed -E 's/.*\(([-0-9.]+), ([-0-9.]+)\)/\1 \2/' <<<"$dir")
# Dragged left on screen: (-0.7, 0), which the HEAVEN hero's setter turns into (0.7, 0).
awk -v x="$x" -v y="$y" 'BEGIN { exit !(x > 0.5 && y < 0.15 && y > -0.15) }' ||
    fail "the cast did not follow the drag: $dir"
echo "ok: bar drawn, auto-attacks hurt the enemy ($hp of $max), the drag aimed the cast ($x, $y)"
