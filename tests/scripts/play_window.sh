#!/usr/bin/env bash
# The first minutes of `vyr play` under Xvfb: without a display its own message comes first;
# fullscreen on a 1920x1080 screen fills the screen with the view and the HUD; a resized window
# is drawn at its new size; Escape quits with exit code 0; during a drag the joystick's knob is
# away from the ring's centre (the ring stays where the finger landed).
# usage: play_window.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }

if "$vyr" play --help 2>&1 | grep -q "no window back end"; then
    echo "skipped: this build has no window back end"
    exit 0
fi
# --- no display: the first line is ours (no library noise before it)
# (With an unreachable DISPLAY the X and D-Bus libraries SDL loads keep allocations that
# LeakSanitizer cannot attribute, as in every windowed run.)
for display in "" ":987"; do
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR \
          ${display:+DISPLAY=$display ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0} \
          "$vyr" play --frames 1 2>&1 >/dev/null)
    rc=$?
    [[ $rc -eq 1 ]] || fail "display '$display': expected exit code 1, got $rc: $err"
    [[ "$(head -1 <<<"$err")" == "vyr play: no display: "* ]] || fail "display '$display': $err"
done

for tool in xvfb-run xdotool timeout identify convert; do
    command -v "$tool" >/dev/null || { echo "skipped: needs $tool"; exit 0; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# See view_screenshot.sh for why leak checking is off for the windowed runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
xvfb() {  # SCREEN COMMAND...
    local screen="$1"; shift
    timeout 180 xvfb-run -a -n $((100 + ($$ + RANDOM) % 800)) -s "-screen 0 ${screen}x24" "$@"
}
pixel() { convert "$1" -crop "1x1+$2+$3" -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:; }
not_black() {  # FILE X Y WHAT
    local r g b
    read -r r g b < <(pixel "$1" "$2" "$3")
    (( r + g + b > 0 )) || fail "$4: black at ($2, $3)"
}

# --- fullscreen: every corner region is drawn (view, title band, overview)
xvfb 1920x1080 "$vyr" play --skip-menu --fullscreen --frames 20 --fixed-delta 0.0166667 --fps 0 \
    --screenshot "$out/full.png" >"$out/full.txt" 2>&1 || { cat "$out/full.txt"; fail "fullscreen run failed"; }
read -r w h < <(identify -format "%w %h" "$out/full.png")
[[ "$w" == 1920 && "$h" == 1080 ]] || fail "fullscreen screenshot is ${w}x${h}"
for xy in "1800 540" "960 60" "1850 1050" "100 1050" "30 30" "1700 200"; do
    not_black "$out/full.png" $xy "fullscreen"
done

# --- a resize while running, Escape to quit (from the splash, as from the main menu)
xvfb 1920x1080 bash -c '
    "$0" play --fps 30 > "$1/resize.txt" 2>&1 &
    pid=$!
    xdotool search --sync --name "^vyr$" >/dev/null
    sleep 0.5
    xdotool search --name "^vyr$" windowsize --sync 1600 900
    sleep 1
    xdotool search --name "^vyr$" windowfocus --sync key Escape
    wait $pid
    echo "exit $?" >> "$1/resize.txt"' "$vyr" "$out" || { cat "$out/resize.txt"; fail "resize run failed"; }
grep -q "^exit 0$" "$out/resize.txt" || { cat "$out/resize.txt"; fail "Escape did not end vyr play with 0"; }
grep -q "frames, 1600x900" "$out/resize.txt" || { cat "$out/resize.txt"; fail "the resize did not reach the window"; }

# --- a held drag: the ring at the touch point, the knob 50 units up-right of it
xvfb 1280x720 bash -c '
    "$0" play --skip-menu --frames 90 --fps 30 --screenshot "$1/drag.png" > "$1/drag.txt" 2>&1 &
    pid=$!
    xdotool search --sync --name "^vyr$" >/dev/null
    sleep 0.5
    xdotool mousemove 200 500 mousedown 1 mousemove 230 485 mousemove 260 470
    wait $pid
    xdotool mouseup 1' "$vyr" "$out" || { cat "$out/drag.txt"; fail "drag run failed"; }
read -r r g b < <(pixel "$out/drag.png" 245 478)
(( r >= 170 && g >= 170 && b >= 170 )) || fail "no knob at the deflection (rgb $r $g $b)"
read -r r g b < <(pixel "$out/drag.png" 200 500)
(( r < 170 || g < 170 || b < 170 )) || fail "the knob is still at the ring's centre (rgb $r $g $b)"
echo "ok: no-display message first, fullscreen filled, resize followed, Escape exits 0, knob shows the drag"
