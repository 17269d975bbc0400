#!/usr/bin/env bash
# Plays under Xvfb as a player would: a mouse drag on the movement joystick (lower left) walks a
# HELL hero towards the screen's right (+x on the map), holding W walks a HEAVEN hero away from
# its camera (-z); `vyr play` reports where the local hero started and ended. Also checks that
# the window shows the map (a screenshot with many colours) and that without a display it fails
# cleanly.
# usage: play_smoke.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }

# --- no display: a clear message and exit code 1, no crash
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$vyr" play --frames 1 2>&1 >/dev/null)
rc=$?
if grep -q "no window back end" <<<"$err"; then
    echo "skipped: this build has no window back end"
    exit 0
fi
[[ $rc -eq 1 ]] || fail "without a display: expected exit code 1, got $rc: $err"
grep -q "vyr play: no display: " <<<"$err" || fail "without a display: $err"
grep -q "vyr simulate" <<<"$err" || fail "without a display, no hint at vyr simulate: $err"

for tool in xvfb-run xdotool timeout identify; do
    command -v "$tool" >/dev/null || { echo "skipped: needs $tool"; exit 0; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# See view_screenshot.sh for why leak checking is off for the windowed runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

# play TEAM INPUT-SCRIPT: runs `vyr play` until the script is done, prints its report
play() {
    local team="$1" script="$2"
    timeout 180 xvfb-run -a -n $((100 + ($$ + RANDOM) % 800)) -s "-screen 0 1280x720x24" bash -c '
        "$0" play --team "$1" --fps 30 > "$2" 2>&1 &
        pid=$!
        xdotool search --sync --name "^vyr$" >/dev/null
        sleep 1
        eval "$3"
        sleep 0.3
        kill -TERM $pid  # SDL turns it into a quit event
        wait $pid' "$vyr" "$team" "$out/$team.txt" "$script" || { cat "$out/$team.txt"; fail "vyr play --team $team failed"; }
    grep "local hero" "$out/$team.txt" || { cat "$out/$team.txt"; fail "no local hero report"; }
}

# report → "x0 z0 x1 z1 distance"
coords() {
    sed -nE 's/.*started at \(([-0-9.]+), ([-0-9.]+)\), ended at \(([-0-9.]+), ([-0-9.]+)\), ([0-9.]+) units away.*/\1 \2 \3 \4 \5/p' <<<"$1"
}

# A drag from the joystick's rest place to the right, held for 2 seconds.
report=$(play HELL "xdotool mousemove 170 550 mousedown 1 mousemove 200 550 mousemove 230 550 mousemove 260 550; sleep 2; xdotool mouseup 1")
read -r x0 z0 x1 z1 d < <(coords "$report")
[[ -n "${d:-}" ]] || fail "cannot read the report: $report"
echo "drag: $report"
awk -v d="$d" -v dx="$(awk -v a="$x0" -v b="$x1" 'BEGIN{print b-a}')" \
    'BEGIN{exit !(d > 3 && dx > 2)}' || fail "the drag did not walk the HELL hero towards +x: $report"

report=$(play HEAVEN "xdotool keydown w; sleep 1.5; xdotool keyup w")
read -r x0 z0 x1 z1 d < <(coords "$report")
awk -v d="$d" -v dz="$(awk -v a="$z0" -v b="$z1" 'BEGIN{print b-a}')" \
    'BEGIN{exit !(d > 2 && dz < -1.5)}' || fail "W did not walk the HEAVEN hero towards -z: $report"
echo "W: $report"

# --- the picture: the map, many colours
xvfb-run -a -n $((100 + ($$ + RANDOM) % 800)) -s "-screen 0 1280x720x24" \
    "$vyr" play --team HELL --frames 20 --fixed-delta 0.0166667 --fps 0 --screenshot "$out/play.png" \
    >/dev/null 2>&1 || fail "the screenshot run failed"
read -r w h colours < <(identify -format "%w %h %k" "$out/play.png")
[[ "$w" == 1280 && "$h" == 720 ]] || fail "expected a 1280x720 screenshot, got ${w}x${h}"
(( colours >= 200 )) || fail "the screenshot looks blank ($colours colours)"
echo "ok: the drag and W walk the hero; ${w}x${h} screenshot with $colours colours"
