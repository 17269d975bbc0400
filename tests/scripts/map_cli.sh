#!/usr/bin/env bash
# vyr map: the output path is checked before the navmesh is built, progress rewrites a line only
# on a terminal, a data file that cannot be opened is named without a JSON path, and --team turns
# the picture the way that team's player sees the map (their own base at the bottom left).
# usage: map_cli.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

err=$("$vyr" map --png "$out/no/such/folder/map.png" 2>&1); rc=$?
[[ $rc -eq 1 ]] || fail "an unwritable path exited $rc: $err"
grep -q "map.png: the folder .* does not exist" <<<"$err" || fail "unwritable path: $err"
grep -q "navmesh" <<<"$err" && fail "the navmesh was built before the path was checked: $err"
err=$("$vyr" map --png "$out" 2>&1); rc=$?
[[ $rc -eq 1 ]] && grep -q "is a folder" <<<"$err" || fail "a folder as the output: $rc $err"

err=$("$vyr" map --png "$out/x.png" --map "$out/maps/jungle.json" 2>&1); rc=$?
[[ $rc -eq 1 ]] || fail "a missing map exited $rc"
grep -qx "$out/maps/jungle.json: cannot open the file.*" <<<"$err" || fail "a missing map: $err"

for team in heaven HELL; do
    "$vyr" map --png "$out/$team.png" --team "$team" >/dev/null 2>"$out/$team.err" \
        || fail "vyr map --team $team failed: $(cat "$out/$team.err")"
    grep -q $'\r' "$out/$team.err" && fail "carriage returns written into a pipe"
done
[[ $(wc -l <"$out/heaven.err") -eq 1 ]] || fail "progress into a pipe: $(cat "$out/heaven.err")"

command -v convert >/dev/null || { echo "ok (pictures not checked: needs ImageMagick)"; exit 0; }
pixel() { convert "$1" -crop "1x1+$2+$3" -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:; }
# Just inside the map's bottom-left corner: the base area of the team the picture is drawn for.
read -r r g b < <(pixel "$out/heaven.png" 46 846)
(( r > 200 && g > 180 && b < 160 )) || fail "HEAVEN's picture: no Heaven base at the bottom left (rgb $r $g $b)"
read -r r g b < <(pixel "$out/HELL.png" 46 846)
(( r > 140 && g < 90 && b < 90 )) || fail "HELL's picture: no Hell base at the bottom left (rgb $r $g $b)"
echo "ok: path checked first, no carriage returns in a pipe, file errors without a path, --team turns the map"
