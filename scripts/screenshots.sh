#!/usr/bin/env bash
# Retakes the screenshots in docs/ that show the play screen (heroes, the ability bar, the HUD),
# each at the moment its caption in README.md or docs/content.md describes. Runs the release
# `vyr play` under Xvfb; the shots that need input drive the window with xdotool.
#
# Input is sent by the wall clock while the world advances by a fixed step per frame, so those
# runs go in slow motion (1/60 s of world time per frame at 10 frames a second): a moment that
# lasts a fifth of a second in the match stays on screen for over a second of wall time, which
# keeps the shots repeatable on a loaded machine. Look at every picture before committing it.
#
# usage: scripts/screenshots.sh [OUT_DIR [NAME...]]   (default: docs/, every shot)
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
vyr="${VYR:-$root/build/release/vyr}"
out="${1:-$root/docs}"
shift $(($# > 0 ? 1 : 0))
wanted=" $* "
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -x "$vyr" ]] || fail "no $vyr: build the release preset's vyr target first"
for tool in xvfb-run xdotool timeout; do
    command -v "$tool" >/dev/null || fail "needs $tool"
done
mkdir -p "$out"

slow="--fixed-delta 0.0166667 --fps 10"
# Screen points of the 1280x720 window's controls (the window fills the Xvfb screen).
spear_rush="1040 645"

# shot NAME SCREEN INPUT VYR-PLAY-ARGS...: runs `vyr play ARGS --screenshot OUT/NAME.png` on an
# Xvfb screen of SCREEN (WxH) and runs INPUT (xdotool commands) once the window is up.
shot() {
    local name="$1" screen="$2" input="$3"
    shift 3
    [[ "$wanted" == "  " || "$wanted" == *" $name "* ]] || return 0
    timeout 300 xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
        "$0" play "${@:3}" --screenshot "$1" >"$1.log" 2>&1 &
        pid=$!
        xdotool search --sync --name "^vyr$" >/dev/null
        eval "$2" &
        input=$!
        wait $pid
        rc=$?
        kill $input 2>/dev/null
        exit $rc' "$vyr" "$out/$name.png" "$input" "$@" ||
        { cat "$out/$name.png.log" >&2; fail "$name"; }
    rm -f "$out/$name.png.log"
    echo "wrote $out/$name.png"
}

# The first screen, and the start of both teams (each with its base at the bottom).
shot play 1280x720 : --skip-menu --frames 60 --fixed-delta 0.0166667 --fps 0
shot camera_start_heaven 1280x720 : --team HEAVEN --frames 60 --fixed-delta 0.0166667 --fps 0
shot camera_start_hell 1280x720 : --team HELL --frames 60 --fixed-delta 0.0166667 --fps 0
# Five wheel notches each way, the zoom's limit.
shot camera_zoom_in 1280x720 "sleep 1; xdotool mousemove 640 300; for i in 1 2 3 4 5; do xdotool click 4; sleep 0.2; done" \
    --team HELL --frames 60 $slow
shot camera_zoom_out 1280x720 "sleep 1; xdotool mousemove 640 300; for i in 1 2 3 4 5; do xdotool click 5; sleep 0.2; done" \
    --team HELL --frames 60 $slow

# The first Mid waves meet at the river (30 s); at 65 s HEAVEN's tower shoots into the fight
# the second waves carry to it.
shot minions_play 1280x720 : --view mid --frames 600 --fixed-delta 0.05 --fps 0
shot towers 1280x720 : --view mid --frames 1300 --fixed-delta 0.05 --fps 0

# Adae aiming Spear Rush at the sparring partner: pressed and dragged, held to the end.
shot ability_aiming 1280x720 "sleep 2; xdotool mousemove $spear_rush mousedown 1 mousemove 1040 670 mousemove 1040 700" \
    --sparring --frames 40 $slow
# Spear Rush mid-dash (6 units at 12 units/s: half a second of the match), on HELL's red pad,
# where the strip of the dash shows.
shot adae_dash_strike 1280x720 "sleep 2; xdotool mousemove 640 200 key 1" \
    --team HELL --sparring --frames 28 $slow

# Jelina switches queen mode on (3), then casts Solar Burst (1) at the partner: the beam burns
# from half a second after the cast for 3 s.
shot jelina_queen_mode 1280x720 "sleep 2; xdotool mousemove 180 700 key 3; sleep 1; xdotool key 1" \
    --hero Jelina --sparring --frames 110 $slow
# Jelina's Eye of Paon has landed: its dash button is up on the bar (1 s wind-up, then the
# flight; the dash window lasts 1.5 s after the cast).
shot ability_bar 1280x720 "sleep 2; xdotool mousemove 640 100 key 1" \
    --hero Jelina --team HELL --sparring --frames 105 $slow
# Adae's stance (2 s) shows Spear Fan and Spear Ward, at two window sizes.
shot ability_bar_1280x720 1280x720 "sleep 2; xdotool mousemove 640 100 key 2" \
    --team HELL --sparring --frames 45 $slow
shot ability_bar_1920x1080 1920x1080 "sleep 2; xdotool mousemove 960 150 key 2" \
    --team HELL --sparring --width 1920 --height 1080 --frames 45 $slow
# Mirage learnt with the level's point (the + beside it), then the warp stance at the base's
# edge, facing along it to the right: the destination at the bottom lies beyond the map's edge.
shot warp_destinations 1280x720 "sleep 2; xdotool mousemove 1122 509 click 1; sleep 1; xdotool mousemove 640 610 key 3" \
    --sparring --frames 55 $slow

# The river monster rises a minute into the match; M strikes it for a quarter of its health.
# Real time here (0.05 s a frame at 20 frames a second): the minute is waited out, and M is
# pressed again and again from well before the rise, so the four strikes land as it rises and
# the picture shows it sinking. Its slam (docs/river_monster_slam.png) needs a hero standing in
# front of it, which a scripted walk does not reach reliably: that one is not retaken here.
shot river_monster_death 1280x720 "sleep 40; xdotool mousemove 640 360; while true; do xdotool key k; sleep 0.3; done" \
    --view monster --dev-keys --frames 1300 --fixed-delta 0.05 --fps 20

# First blood on the death title: the sparring Jelina, weakened to 40 hit points in a copy of the
# data (--data), falls to Adae's first slash (Space); the title shows a second later, Adae's
# portrait on the left, Jelina's on the right.
if [[ "$wanted" == "  " || "$wanted" == *" hud_first_blood "* ]]; then
    weak="$(mktemp -d)"
    cp -r "$root/data/." "$weak"
    sed -i 's/"MaxHitPoint": 480/"MaxHitPoint": 40/' "$weak/heroes/jelina.json"
    shot hud_first_blood 1280x720 "sleep 2; xdotool mousemove 640 300; for i in 1 2 3; do xdotool key space; sleep 0.5; done" \
        --sparring --data "$weak" --frames 60 $slow
    rm -rf "$weak"
fi

# The HUD's panels, in English whatever language this machine's player chose: a configuration
# of their own, as a first start has. The death recap after dying: a copy of the data in which
# the player's spawn (HEAVEN's first) lies on the Mid road in reach of HELL's outer tower and
# Adae has 120 hit points, so the tower kills her within seconds; the picture is taken 10 s in,
# while she waits to respawn with the recap open.
export XDG_CONFIG_HOME="$(mktemp -d)"
if [[ "$wanted" == "  " || "$wanted" == *" hud_death_recap "* ]]; then
    recap_data="$(mktemp -d)"
    cp -r "$root/data/." "$recap_data"
    python3 - "$recap_data" <<'PY' || fail "hud_death_recap: cannot prepare the data"
import json, sys
root = sys.argv[1]
def edit(path, change):
    with open(f"{root}/{path}") as f: data = json.load(f)
    change(data)
    with open(f"{root}/{path}", "w") as f: json.dump(data, f, indent=2)
edit("maps/jungle.json", lambda m: m["teams"]["HEAVEN"]["heroSpawns"].__setitem__(0, [-6, -6]))
edit("heroes/adae.json", lambda h: h["DamageableTemplate"].__setitem__("MaxHitPoint", 120))
PY
    shot hud_death_recap 1280x720 : --data "$recap_data" --frames 200 --fixed-delta 0.05 --fps 0
    rm -rf "$recap_data"
fi
# The scoreboard held open with Tab (xdotool keydown), 15 s into the match.
shot hud_scoreboard 1280x720 "sleep 4; xdotool keydown Tab; sleep 600" --frames 150 --fixed-delta 0.1 --fps 10
# The whole HUD at 1920x1080, 30 s in.
shot hud_1920 1920x1080 : --width 1920 --height 1080 --frames 600 --fixed-delta 0.05 --fps 0
rm -rf "$XDG_CONFIG_HOME"
# The minimap (top right; HELL's: its base at the lower left) 75 s in: heroes, waves, towers and
# the risen river monster.
shot minimap 1280x720 : --team HELL --language en --view mid --frames 1500 --fixed-delta 0.05 --fps 0
# A drag on the minimap (held to the end) moves the view to the middle of Mid as the waves meet.
shot minimap_drag 1280x720 "sleep 50; xdotool mousemove 1170 120 mousedown 1; sleep 0.5; xdotool mousemove 1160 125; sleep 0.5; xdotool mousemove 1150 130" \
    --team HELL --language en --frames 700 --fixed-delta 0.05 --fps 10
# M zooms the minimap; a press opens the ping menu at the finger, which slides onto "Danger".
shot minimap_ping_menu 1280x720 "sleep 2; xdotool mousemove 640 400 key m; sleep 0.5; xdotool mousemove 1080 190 mousedown 1; sleep 0.3; xdotool mousemove 1120 190; sleep 0.3; xdotool mousemove 1158 190" \
    --team HELL --language en --frames 50 $slow
# A Danger ping dropped from the zoomed minimap in front of HELL's nexus: on the ground and on
# the minimap (the panel back at its normal size).
shot minimap_ping 1280x720 "sleep 2; xdotool mousemove 640 400 key m; sleep 0.5; xdotool mousemove 985 290 mousedown 1; sleep 0.3; xdotool mousemove 1030 290; sleep 0.3; xdotool mousemove 1063 290; sleep 0.3; xdotool mouseup 1" \
    --team HELL --language en --frames 100 $slow
