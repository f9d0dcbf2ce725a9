#!/usr/bin/env bash
# Names the sprites of content/art, the sounds of content/sounds and the terms of content/text that nothing uses.
#
# A name is used when the code or the content spells it out, or when it fits a name that they put together:
#  - in a quoted name, a template's `$param` or `${param}` and a format's `{}` stand for any word:
#    "chests/${look}_lid_$i", "voice_{}_{}";
#  - where that word is a whole file name, "station/$sprite", the name must also be quoted somewhere: "chimney_0";
#  - a quoted term that ends in `_` is the head of a term, which an enumerator completes: "FLOOR_NAME_" + ...;
#  - an enumerator that ends in a small letter also names its family without it: MACHINE_DESERT_1a.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readers=$work/readers found=$work/found
git ls-files -z content src tools bench | grep -zvE '\.(svg|md)$|^content/text/' | xargs -0 cat >"$readers"

grep -ohE '[A-Za-z0-9_./-]+' "$readers" | sed -E 'p; s/^([A-Z0-9_]+)[a-z]$/\1/' | sort -u >"$work/words"
grep -ohE '"[A-Za-z0-9_]+"' "$readers" | tr -d '"' | sort -u >"$work/quoted"
# Quoted names with a stand-in for a word, as "*"; a stand-in alone, or one with no word of three letters, names
# nothing in particular.
grep -ohE '"[A-Za-z0-9_/${}]*"' "$readers" | tr -d '"' | sed -E 's/^([A-Z0-9_]+_)$/\1*/' |
    sed -E 's/\$\{?[A-Za-z_]+\}?/*/g; s/\{[^}]*\}/*/g' | grep -F '*' | grep -E '[A-Za-z0-9]{3}' | sort -u >"$work/patterns"

# unused FILE: the names of FILE, a line each, that nothing uses.
unused() {
    awk '
        FILENAME == ARGV[1] { written[$0]; next }
        FILENAME == ARGV[2] { quoted[$0]; next }
        FILENAME == ARGV[3] {
            wholeTail[++count] = $0 ~ /\/\*$/
            gsub(/\*/, "[A-Za-z0-9_]*")
            regex[count] = "^" $0 "$"
            next
        }
        $0 in written { next }
        {
            tail = $0
            sub(/.*\//, "", tail)
            for (i = 1; i <= count; i++)
                if ($0 ~ regex[i] && (!wholeTail[i] || tail in quoted)) next
            print
        }' "$work/words" "$work/quoted" "$work/patterns" "$1"
}

report() {
    while read -r name; do echo "$1 $name is used nowhere"; done | tee -a "$found" >&2
}

unused <(find content/art -name '*.svg' | sed -E 's|^content/art/||; s|\.svg$||' | sort) | report "sprite"
unused <(find content/sounds -name '*.sound' | sed -E 's|^content/sounds/||; s|\.sound$||' | sort) | report "sound"
unused <(sed -nE 's/^\s*"([^"]+)":.*/\1/p' content/text/*/*.json | sort -u) | report "term"

[[ ! -s $found ]]
