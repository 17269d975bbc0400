#!/usr/bin/env bash
# A walk through the game under Xvfb, clicking as a player does: the splash, the main menu,
# hero selection (Jelina, an Adae ally, locked in), the loading screen, a few seconds of the
# match, the settings panel (graphics switched to low, then back to high), the game-over screen
# (the enemy's nexus falls 30 s in: --win-after) and back to the main menu. Each screen is saved
# as docs/frontend_<screen>.png; the run's preferences go to a temporary configuration folder.
#
#   scripts/frontend_walk.sh [OUT-DIR]    (default docs/; needs a release build, xvfb-run,
#                                          xdotool and ImageMagick's import)
set -euo pipefail
cd "$(dirname "$0")/.."
vyr=./build/release/vyr
out="${1:-docs}"
mkdir -p "$out"
for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

XDG_CONFIG_HOME="$config" xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    vyr="$1"; out="$2"
    "$vyr" play --win-after 30 --fps 30 > "$out/frontend_walk.log" 2>&1 &
    pid=$!
    xdotool search --sync --name "^vyr$" >/dev/null
    shot() { sleep "$2"; import -window root "$out/frontend_$1.png"; }
    click() { xdotool mousemove "$1" "$2" click 1; }
    shot splash 1.0
    shot menu 3.0
    click 280 320                      # Play
    shot selection 1.5
    click 280 180                      # Jelina
    click 204 502                      # an Adae ally
    shot selection_jelina 1.0
    click 640 658                      # Lock in
    shot loading 10.7
    shot match 6.0
    xdotool key Escape                 # the settings panel
    shot settings 1.0
    click 545 160                      # Low
    shot settings_low 0.8
    xdotool key Escape
    shot quality_low 1.5
    xdotool key Escape
    sleep 0.8
    click 845 160                      # High
    xdotool key Escape
    shot quality_high 1.5
    sleep 32
    shot game_over 1.0
    click 790 608                      # Main menu
    shot menu_again 1.5
    xdotool key Escape                 # quits from the main menu
    wait $pid
' bash "$vyr" "$out"
echo "vyr play exited; preferences stored:"
cat "$config/vyr/preferences.json"
grep -q '"GraphicsQuality": 3' "$config/vyr/preferences.json"
ls "$out"/frontend_*.png
