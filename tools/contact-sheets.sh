#!/usr/bin/env bash
# Plays the tour and the debug panel in each language and screen shape, and lays the shots out as sheets.
# Needs ImageMagick.
# Usage: [LANGUAGES="en ru"] [SIZES="540x960 ..."] tools/contact-sheets.sh [FOLDER]
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
out=$(realpath -m "${1:-$root/build/sheets}")

for language in ${LANGUAGES:-en ru}; do
    for size in ${SIZES:-540x960 405x945 720x960}; do
        shots=$out/$language-$size
        mkdir -p "$shots"
        cd "$shots"
        for leg in "$root"/tests/play/tour_*.play "$root"/tests/play/debug_tour*.play; do
            # The debug panel's button is there only in a debug run.
            debug=()
            [[ $(basename "$leg") == debug_* ]] && debug=(--debug)
            printf 'given pref language %s\ninclude %s\n' "$language" "$leg" |
                TZ=UTC "$root/build/dev/playtest" "${debug[@]}" --size "$size" -
        done
        montage -label %t ./*.png -tile 5x2 -geometry 400x+4+4 "$shots.jpg"
    done
done
echo "The sheets are in $out"
