# Usage: run.sh BUILD_FOLDER FILE CASE
# Runs the function test_CASE of the file in an empty folder, with the programs on the path and no display or sound.
set -euo pipefail
build=$1
export PATH=$build:$PATH TZ=UTC LANG=C SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# A player in mid-game, to include first in a script.
veteran=$(cd "$(dirname "${BASH_SOURCE[0]}")/../play/saves" && pwd)/veteran.play

folder=$(mktemp -d)
export XDG_DATA_HOME=$folder XDG_RUNTIME_DIR=$folder
clean_up() {
    jobs -rp | xargs -r kill
    wait
    rm -rf "$folder"
}
trap clean_up EXIT
cd "$folder"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# fails_saying TEXT COMMAND...
fails_saying() {
    local output
    if output=$("${@:2}" 2>&1); then fail "${*:2} succeeded, where it should have said: $1"; fi
    [[ $output == *"$1"* ]] || fail "expected \"$1\" in: $output"
}

# eventually COMMAND...
eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.2
    done
    fail "still false after a minute: $*"
}

# play LINE...: runs these lines in playtest, with any options in $options.
play() {
    printf '%s\n' "$@" | playtest ${options:-} -
}

source "$2"
"test_$3"
