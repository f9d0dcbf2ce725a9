#!/usr/bin/env bash
# render.sh RECIPE OUTPUT.wav
#
# A recipe is a shell fragment. It lays down voices, with `layer` or with the instruments in instruments.sh, and ends
# in `once` or `loop`, which mixes them. Times are whole milliseconds. The same recipe always gives the same bytes.
set -euo pipefail

readonly recipe=$1 output=$2
readonly rate=32000
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
layers=()

# seconds VARIABLE MILLISECONDS
seconds() { printf -v "$1" '%d.%03d' $(($2 / 1000)) $(($2 % 1000)); }

# layer START GAIN EFFECT...: one voice, made from silence by a chain of sox effects.
layer() {
    local start gain=$2 file=$scratch/${#layers[@]}.s32
    seconds start "$1"
    # Turned far down, so that no number of voices clips when they are summed.
    sox -R -V1 -r $rate -n -c 1 "$file" "${@:3}" vol "$gain" vol 0.05 pad "$start"
    layers+=(-v 1 -r $rate -c 1 "$file")
}

# mix EFFECT...: sums the layers into the scratch file mix.sox.
mix() {
    sox -R -V1 -m "${layers[@]}" -v 1 -r $rate -c 1 -t s32 /dev/null -c 1 "$scratch/mix.sox" "$@"
}

# once PEAK_DB [EFFECT...]: a sound that plays once, trimmed of its silent tail and faded at both ends.
once() {
    mix pad 0 0.8 "${@:2}" highpass 45 lowpass 9000 gain -n -3 \
        reverse silence 1 1s -54d fade h 0.03 reverse fade h 0.003
    sox -R -V1 -D "$scratch/mix.sox" -b 16 "$output" gain -n "$1"
}

# loop LENGTH PEAK_DB [EFFECT...]: whatever rings on past the end is laid over the beginning, so there is no seam.
loop() {
    local length
    seconds length "$1"
    mix pad 0 "$length" "${@:3}" highpass 35
    sox -R -V1 "$scratch/mix.sox" "$scratch/head.sox" trim 0 "$length"
    sox -R -V1 "$scratch/mix.sox" "$scratch/tail.sox" trim "$length" "$length"
    sox -R -V1 -D -m "$scratch/head.sox" "$scratch/tail.sox" -b 16 "$output" gain -n "$2"
}

source "$(dirname "$0")/instruments.sh"
source "$recipe"
