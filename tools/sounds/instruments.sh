# The band that plays the recipes. A pitched instrument is called as NAME START NOTE [GAIN], with notes such as C5 or
# F#3. Nearly everything is in C major pentatonic, so that sounds which overlap agree with each other.

# Effects for `once` and `loop`.
readonly room="reverb 30 70 35 0 0 -7"
readonly hall="reverb 65 60 90 0 10 -3"

declare -rA semitones_from_a=([C]=-9 [C#]=-8 [D]=-7 [D#]=-6 [E]=-5 [F]=-4 [F#]=-3 [G]=-2 [G#]=-1 [A]=0 [A#]=1 [B]=2)

# pitch NOTE: sets `p` to the note's distance from A4 in semitones, which sox takes after a per cent sign.
pitch() { p=$((${semitones_from_a[${1%?}]} + 12 * (${1: -1} - 4))); }

# struck START NOTE GAIN SECONDS OVERTONE_SEMITONES OVERTONE_GAIN: a tone and one overtone, dying away.
struck() {
    pitch "$2"
    layer "$1" "$3" synth "$4" sine "%$p" sine "%$((p + $5))" remix "1v0.7,2v$6" fade l 0 "$4" "$4" fade h 0.004
}

block() { struck "$1" "$2" "${3:-1}" 0.16 17 0.14; }
marimba() { struck "$1" "$2" "${3:-1}" 0.8 24 0.07; }
kalimba() { struck "$1" "$2" "${3:-1}" 2.2 12 0.16; }
bell() { struck "$1" "$2" "${3:-1}" 1.5 19 0.13; }
coin() { struck "$1" "$2" "${3:-1}" 0.55 16 0.22; }
anvil() { struck "$1" "$2" "${3:-1}" 0.45 18 0.3; }
bass() { struck "$1" "$2" "${3:-1}" 3.6 12 0.28; }

# phrase INSTRUMENT START STEP GAIN NOTE...: notes at even steps; a dot is a rest.
phrase() {
    local at=$2 note
    for note in "${@:5}"; do
        [[ $note == . ]] || "$1" $at "$note" "$4"
        at=$((at + $3))
    done
}

# chord START SECONDS GAIN NOTE NOTE NOTE: swells and ebbs, each over a third of its time or so.
chord() {
    local note tones=()
    for note in "${@:4}"; do
        pitch "$note"
        tones+=(triangle "%$p")
    done
    layer "$1" "$3" synth "$2" "${tones[@]}" remix 1v0.3,2v0.3,3v0.3 lowpass 900 fade h 1.5 "$2" 2
}

# glide START SECONDS FROM_HZ TO_HZ GAIN: a bubble when it rises, a thump when it falls.
glide() { layer "$1" "$5" synth "$2" sine "$3/$4" fade p 0 "$2" "$2" fade t 0 "$2" "$2" fade h 0.004; }

# burst START SECONDS CENTRE_HZ GAIN: noise that dies away, such as grit or a blast.
burst() { layer "$1" "$4" synth "$2" pinknoise bandpass "$3" 0.8q fade l 0 "$2" "$2" fade h 0.003; }

# whoosh START RISE_SECONDS SECONDS FALL_SECONDS CENTRE_HZ GAIN: moving air.
whoosh() { layer "$1" "$6" synth "$3" pinknoise bandpass "$5" 1q lowpass 3500 fade h "$2" "$3" "$4"; }

# motor START SECONDS FROM_HZ TO_HZ THROB_HZ GAIN
motor() {
    layer "$1" "$6" synth "$2" sawtooth "$3:$4" vol 0.6 lowpass 480 tremolo "$5" 45 fade h 0.12 "$2" 0.25
}

# air LOOP_SECONDS CENTRE_HZ GUSTS_PER_SECOND GAIN: a bed of noise whose ends overlap at equal power.
air() {
    local length=$(($1 + 2))
    layer 0 "$4" synth $length pinknoise bandpass "$2" 0.7q lowpass 2500 tremolo "$3" 55 fade q 2 $length 2
}

# hum LOOP_SECONDS WHOLE_HZ THROBS_PER_SECOND GAIN: a steady tone whose ends overlap in phase.
hum() {
    local length=$(($1 + 1))
    layer 0 "$4" synth $length sine "$2" sine $(($2 * 2)) remix 1v0.6,2v0.3 tremolo "$3" 35 fade t 1 $length 1
}

# speak STEP FORMANT_HZ NOTE...: wordless chatter, a falling syllable to a note; a dot is a breath.
speak() {
    local formant=$2
    phrase syllable 0 "$1" 1 "${@:3}"
}

syllable() {
    pitch "$2"
    # The vowel changes from one syllable to the next.
    local vowel=$((formant * (8 + ${#layers[@]} * 3 % 7) / 10))
    layer "$1" "$3" synth 0.12 sawtooth "%$p:%$((p - 1))" vol 0.2 equalizer $vowel 2q 10 lowpass $((vowel * 3 / 2)) \
        lowpass 3000 fade h 0.02 0.12 0.06
}
