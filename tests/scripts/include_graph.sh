#!/usr/bin/env bash
# The include structure holds the plan written in docs/architecture.md: nothing in src/platform
# includes a game header; no game folder includes the HUD (the top UI floor, which only content
# wires); every edge between the game folders (src/<folder>, content counted as one) is one the
# "edges" block of docs/architecture.md allows, every allowed edge still exists, and the graph
# has no cycle.
# usage: include_graph.sh VYR_BINARY SOURCE_DIR
set -u
src="$2/src"
doc="$2/docs/architecture.md"
[[ -d "$src" ]] || { echo "no source folder at $src"; exit 1; }
[[ -f "$doc" ]] || { echo "no architecture document at $doc"; exit 1; }

include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/'

# Every project include as "from to": the top folder of the including file and of the header.
edges=$(cd "$src" && grep -rHoE "$include_pattern" --include='*.h' --include='*.hpp' \
            --include='*.cpp' . |
        sed -E 's#^\./([^/]+)/[^:]*:.*"([^/]+)/$#\1 \2#' | sort -u)

folders=" $(cd "$src" && ls -d */ | tr -d / | tr '\n' ' ') "
failed=0

# The platform knows nothing of the game.
platform_leaks=$(cd "$src" && grep -rnE "$include_pattern" --include='*.h' --include='*.hpp' \
                     --include='*.cpp' platform |
                 grep -vE '"platform/' || true)
if [[ -n "$platform_leaks" ]]; then
    echo "src/platform includes game headers:"
    echo "$platform_leaks"
    failed=1
fi

# The HUD is the top UI floor: the game never includes it, only content does.
hud_includes=$(cd "$src" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"hud/' \
                   --include='*.h' --include='*.hpp' --include='*.cpp' . |
               grep -vE '^\./(hud|content)/' || true)
if [[ -n "$hud_includes" ]]; then
    echo "game folders include the HUD (only content may):"
    echo "$hud_includes"
    failed=1
fi

# The game folders' graph, platform left out (everything may use it) and self-edges dropped.
declare -A out found
while read -r from to; do
    [[ -z "$from" || "$from" == "$to" || "$from" == platform || "$to" == platform ]] && continue
    [[ "$folders" == *" $to "* ]] || continue
    out[$from]+="$to "
    found["$from $to"]=1
done <<<"$edges"

# The allowed edges: the block fenced as ```edges in the document, lines "from -> to to ...";
# a line without an arrow continues the one before.
declare -A allowed
if [[ $(grep -cE '^```edges[[:space:]]*$' "$doc") != 1 ]]; then
    echo "$doc needs exactly one \`\`\`edges block listing the allowed folder edges"
    exit 1
fi
from=""
while IFS= read -r line; do
    if [[ "$line" == *"->"* ]]; then
        from=$(sed -E 's/^[[:space:]]*([A-Za-z0-9_]+).*/\1/' <<<"$line")
        line=${line#*->}
    fi
    [[ -z "$from" ]] && continue
    for to in $line; do allowed["$from $to"]=1; done
done < <(awk '/^```edges[[:space:]]*$/ { inside = 1; next }
              inside && /^```/ { inside = 0 }
              inside { print }' "$doc")

for edge in $(printf '%s\n' "${!found[@]}" | sort | tr ' ' ':'); do
    edge=${edge/:/ }
    if [[ -z "${allowed[$edge]:-}" ]]; then
        echo "include edge not in the allowed list of docs/architecture.md: ${edge/ / -> }"
        (cd "$src" && grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"${edge#* }/" \
             --include='*.h' --include='*.hpp' --include='*.cpp' "${edge% *}" | sed 's/^/    /')
        failed=1
    fi
done
for edge in $(printf '%s\n' "${!allowed[@]}" | sort | tr ' ' ':'); do
    edge=${edge/:/ }
    if [[ -z "${found[$edge]:-}" ]]; then
        echo "allowed edge no include uses any more (drop it from docs/architecture.md):" \
             "${edge/ / -> }"
        failed=1
    fi
done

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
echo "ok: folder graph (${#found[@]} edges, all allowed)"
for f in $(printf '%s\n' "${!out[@]}" | sort); do
    echo "  $f -> $(tr ' ' '\n' <<<"${out[$f]}" | sed '/^$/d' | sort -u | tr '\n' ' ')"
done
