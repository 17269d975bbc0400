#!/usr/bin/env bash
# An output that cannot be written is refused before the work, by every command the same way:
# exit code 1 and "vyr COMMAND: OPTION PATH: why". The path lies under a regular file, which no
# user (root included) can create a file in. vyr play and vyr view check before they open a
# window, so no display is needed to see the refusal.
# usage: output_paths.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }
file=$(mktemp)
trap 'rm -f "$file"' EXIT
bad="$file/x.png"

refused() {  # option, args...
    local option="$1"; shift
    local err rc
    err=$(DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER= "$vyr" "$@" 2>&1 >/dev/null); rc=$?
    [[ $rc -eq 1 ]] || fail "'vyr $*' exited $rc (1 is the code for an output that cannot be written): $err"
    grep -qx "vyr $1: $option $bad: $file is not a folder" <<<"$err" || fail "'vyr $*' said: $err"
}
refused --png map --png "$bad"
refused --timeline simulate --seconds 1 --timeline "$bad"
refused --record simulate --seconds 1 --record "$bad"
refused --screenshot play --frames 5 --screenshot "$bad"
refused --record play --frames 5 --record "$bad"
refused --screenshot view --frames 5 --screenshot "$bad"
echo "ok: every unwritable output refused first, with exit code 1"
