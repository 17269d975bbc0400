#!/usr/bin/env bash
# The settings panel end to end, through the real preferences file
# ($XDG_CONFIG_HOME/vyr/preferences.json): in a match, Escape opens the panel, "Low" switches
# the graphics to the low quality level, Escape closes the panel; the next run of `vyr play`
# starts at that quality.
# usage: play_settings_restart.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }
if "$vyr" play --help 2>&1 | grep -q "no window back end"; then
    echo "skipped: this build has no window back end"
    exit 0
fi
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: needs $tool"; exit 0; }
done
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"
prefs="$config/vyr/preferences.json"
# See view_screenshot.sh for why leak checking is off for the windowed runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
xvfb() {
    timeout 240 xvfb-run -a -n $((100 + ($$ + RANDOM) % 800)) -s "-screen 0 1280x720x24" "$@"
}

# First run: the panel's "Low" button (1280 x 720: at (545, 160)); 300 frames at 30 a second at
# most leave the clicks ten seconds.
xvfb bash -c '
    "$0" play --skip-menu --frames 300 --fps 30 > "$1/first.txt" 2>&1 &
    pid=$!
    xdotool search --sync --name "^vyr$" >/dev/null
    sleep 4
    xdotool search --name "^vyr$" windowfocus --sync key Escape
    sleep 1.5
    xdotool mousemove 545 160 click 1
    sleep 1
    xdotool key Escape
    wait $pid' "$vyr" "$config" || { cat "$config/first.txt"; fail "the first run failed"; }
grep -q "graphics quality level 0" "$config/first.txt" || { cat "$config/first.txt"; fail "Low was not applied"; }
grep -q '"GraphicsQuality": 1' "$prefs" || fail "Low was not stored: $(cat "$prefs")"

# Second run: a few frames, at the stored quality.
out=$(xvfb "$vyr" play --skip-menu --frames 3 --fixed-delta 0.02 --fps 0 2>&1) || fail "second run: $out"
grep -q "graphics quality level 0," <<<"$out" || fail "the stored quality was not used: $out"
echo "ok: Low chosen in the panel, stored, and used by the next run"
