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

holds_only_enumerations() {
    grep -qE '^(NAMED_ENUM|enum)\b' "$1" && ! grep -qE '^(class|struct) [^;]*$' "$1"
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
