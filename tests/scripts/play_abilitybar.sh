#!/usr/bin/env bash
# The ability bar in `vyr play` under Xvfb: the bar is drawn in the lower-right corner; taps on
# the auto-attack button next to an enemy lower its hit points and launch along the hero's
# facing; a drag then release on the button casts along the dragged direction (negated for
# HEAVEN, as the hero's setter does).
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

# Run 1: three taps on the auto-attack button (each launches along the hero's facing, at the
# sparring partner standing in front of it). Run 2: a drag to the left of it, then the release.
run() {
    timeout 180 xvfb-run -a -n $((100 + ($$ + RANDOM) % 800)) -s "-screen 0 1280x720x24" bash -c '
        "$0" play --frames 240 --fps 30 --sparring --screenshot "$1/$2.png" > "$1/$2.txt" 2>&1 &
        pid=$!
        xdotool search --sync --name "^vyr$" >/dev/null
        sleep 1
        if [ "$2" = taps ]; then
            for i in 1 2 3; do xdotool mousemove 1180 620 click 1; sleep 0.6; done
        else
            # 70 pixels to the left of the auto-attack button, then the release.
            xdotool mousemove 1180 620 mousedown 1 mousemove 1150 620 mousemove 1110 620
            sleep 0.3
            xdotool mouseup 1
        fi
        wait $pid' "$vyr" "$out" "$1" || { cat "$out/$1.txt"; fail "the $1 run failed"; }
}
vector() { grep "$2" "$out/$1.txt" | sed -E 's/.*\(([-0-9.]+), ([-0-9.]+)\)/\1 \2/'; }
run taps
run drag

# The auto-attack button's icon at the bar's corner: Spear Slash, whose wooden shaft runs
# through the middle of the button (a cooldown sweep over it only lightens it).
read -r r g b < <(pixel "$out/taps.png" 1177 619)
(( r >= 130 && r < 200 && g >= 85 && g < 160 && b >= 40 && b < 130 && r > g && g > b )) ||
    fail "no auto-attack button (rgb $r $g $b)"
line=$(grep "sparring partner" "$out/taps.txt") || { cat "$out/taps.txt"; fail "no partner line"; }
read -r hp max < <(sed -E 's/.*: ([0-9]+) of ([0-9]+) hit points/\1 \2/' <<<"$line")
(( hp < max )) || fail "the auto-attacks did not hurt the enemy: $line"
read -r tx ty < <(vector taps "last launch direction") || fail "no launch direction line"
read -r fx fy < <(vector taps "local hero facing") || fail "no facing line"
# A tap launches along the facing (the hero faces the partner it attacks, as it did at the tap).
awk -v a="$tx" -v b="$ty" -v c="$fx" -v d="$fy" 'BEGIN { exit !(a * c + b * d > 0.9) }' ||
    fail "the tap did not launch along the facing: ($tx, $ty) against ($fx, $fy)"
read -r x y < <(vector drag "last launch direction") || fail "no launch direction line"
# Dragged left on screen: (-0.7, 0), which the HEAVEN hero's setter turns into (0.7, 0).
awk -v x="$x" -v y="$y" 'BEGIN { exit !(x > 0.5 && y < 0.15 && y > -0.15) }' ||
    fail "the cast did not follow the drag: ($x, $y)"
echo "ok: bar drawn, auto-attacks hurt the enemy ($hp of $max), a tap launched along the facing" \
    "($tx, $ty), the drag aimed the cast ($x, $y)"
