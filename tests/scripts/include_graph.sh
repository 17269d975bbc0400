#!/usr/bin/env bash
# The include structure holds: nothing in src/platform includes a game header, and the include
# graph between the game folders (src/<folder>, content counted as one) has no cycle.
# usage: include_graph.sh VYR_BINARY SOURCE_DIR
set -u
src="$2/src"
[[ -d "$src" ]] || { echo "no source folder at $src"; exit 1; }

# Every project include as "from to": the top folder of the including file and of the header.
edges=$(cd "$src" && grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/' \
            --include='*.h' --include='*.hpp' --include='*.cpp' . |
        sed -E 's#^\./([^/]+)/[^:]*:.*"([^/]+)/$#\1 \2#' | sort -u)

folders=" $(cd "$src" && ls -d */ | tr -d / | tr '\n' ' ') "
failed=0

# The platform knows nothing of the game.
platform_leaks=$(cd "$src" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/' \
                     --include='*.h' --include='*.hpp' --include='*.cpp' platform |
                 grep -vE '"platform/' || true)
if [[ -n "$platform_leaks" ]]; then
    echo "src/platform includes game headers:"
    echo "$platform_leaks"
    failed=1
fi

# The game folders' graph, platform left out (everything may use it) and self-edges dropped.
declare -A out
while read -r from to; do
    [[ -z "$from" || "$from" == "$to" || "$from" == platform || "$to" == platform ]] && continue
    [[ "$folders" == *" $to "* ]] || continue
    out[$from]+="$to "
done <<<"$edges"

# Depth-first search; a folder met again while on the current path closes a cycle.
declare -A state  # 1 = on the path, 2 = done
path=()
visit() {
    local node=$1 next
    state[$node]=1
    path+=("$node")
    for next in ${out[$node]:-}; do
        if [[ "${state[$next]:-0}" == 1 ]]; then
            local cycle="" seen=0 p
            for p in "${path[@]}"; do
                [[ "$p" == "$next" ]] && seen=1
                ((seen)) && cycle+="$p -> "
            done
            echo "include cycle between game folders: ${cycle}${next}"
            failed=1
        elif [[ "${state[$next]:-0}" == 0 ]]; then
            visit "$next"
        fi
    done
    unset 'path[${#path[@]}-1]'
    state[$node]=2
}
for f in $(printf '%s\n' "${!out[@]}" | sort); do
    [[ "${state[$f]:-0}" == 0 ]] && visit "$f"
done

if ((failed)); then exit 1; fi
echo "ok: folder graph"
for f in $(printf '%s\n' "${!out[@]}" | sort); do
    echo "  $f -> $(tr ' ' '\n' <<<"${out[$f]}" | sed '/^$/d' | sort -u | tr '\n' ' ')"
done
