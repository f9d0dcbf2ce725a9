#!/usr/bin/env bash
# Keeps the folders of src/ in their layers:
#  - engine/ includes nothing else of ours, and only platform/ includes SDL;
#  - a header includes its own layer, those before it, and headers that hold nothing but enumerations.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(engine platform core state ui machines progression locations tutorials app)
declare -A rank
for index in "${!layers[@]}"; do rank[${layers[index]}]=$index; done

status=0
complain() {
    echo "src/$1" >&2
    status=1
}

# True when, comments aside, the header declares enumerations and nothing else.
holds_only_enumerations() {
    awk '
        { sub(/\/\/.*/, "") }
        open > 0 { open += gsub(/\(/, "(") - gsub(/\)/, ")"); next }
        inEnum { inEnum = !/};/; next }
        /^NAMED_ENUM\(/ { found = 1; open = gsub(/\(/, "(") - gsub(/\)/, ")"); next }
        /^enum (class |struct )?[A-Za-z_0-9]+( : [A-Za-z_:0-9]+)? \{/ { found = 1; inEnum = !/};/; next }
        /^[[:space:]]*$/ || /^#pragma once$/ || /^#include ("engine\/base\/NamedEnum.h"|<[a-z_]+>)$/ { next }
        /^namespace [A-Za-z_:]+ \{$/ || /^}[[:space:]]*$/ { next }
        { other = 1 }
        END { exit !(found && !other) }' "$1"
}

while IFS=: read -r file line included; do
    from=${file%%/*}
    to=${included%%/*}
    if [[ -z ${rank[$from]:-} || -z ${rank[$to]:-} ]]; then
        complain "$file:$line: this file or $included is in no layer"
    elif ((rank[$to] > rank[$from])); then
        [[ $from != engine ]] && { [[ $file == *.cpp ]] || holds_only_enumerations "$included"; } ||
            complain "$file:$line: $from/ may not include $included"
    fi
done < <(grep -rnE '^#include "' . | sed -E 's|^\./||; s|#include "([^"]*)".*|\1|')

while IFS=: read -r file line _; do
    complain "${file#./}:$line: only platform/ may include SDL"
done < <(grep -rnE '^#include [<"]SDL' --exclude-dir=platform .)

exit $status
