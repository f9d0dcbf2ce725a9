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
disks=()
clean_up() {
    jobs -rp | xargs -r kill
    wait
    for disk in "${disks[@]}"; do umount -l "$disk"; done
    rm -rf "$folder"
}
trap clean_up EXIT
cd "$folder"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The test cannot be made here. ctest reports it as skipped.
skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

# small_disk FOLDER SIZE: a disk of that size at the folder, for the rest of the test. Mounting it takes privileges.
small_disk() {
    mkdir -p "$1"
    mount -t tmpfs -o "size=$2" tmpfs "$1" 2>/dev/null || skip "cannot mount a disk of $2 here"
    disks+=("$PWD/$1")
}

# leave_free FOLDER KILOBYTES: fills its disk with a file of its own, all but that much.
leave_free() {
    local free
    free=$(stat -f -c '%a * %S' "$1")
    head -c $((free - $2 * 1024)) /dev/zero >"$1/filler"
}

# fails_saying TEXT COMMAND...
fails_saying() {
    local output
    if output=$("${@:2}" 2>&1); then fail "${*:2} succeeded, where it should have said: $1"; fi
    [[ $output == *"$1"* ]] || fail "expected \"$1\" in: $output"
}

# refuses_saying TEXT COMMAND...: the command stops at once with a usage error (status 2) that says TEXT.
refuses_saying() {
    local output status=0
    output=$(timeout 30 "${@:2}" 2>&1) || status=$?
    ((status == 2)) || fail "${*:2} left with status $status, where it should have refused, saying: $1"
    [[ $output == *"$1"* && $output == *Usage:* ]] || fail "expected \"$1\" and the usage in: $output"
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
