#!/usr/bin/env bash
# Usage: tools/kill-soak.sh [KILLS] [BUILD_FOLDER]
# Plays the whole game headless on one data folder, going from place to place, and kills it with SIGKILL at a random
# moment, KILLS times (200 by default), with the build in BUILD_FOLDER (build/sanitize by default). After each kill the
# save must pass SQLite's integrity check and open in the game with no error. Each run counts its start in the save at
# once; once a run has lived well past the writer's pass of a second, that count must have reached the disk, and a
# count is never lost otherwise than by a kill within that second.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-200}
build=$(cd "${2:-$repo/build/sanitize}" && pwd)
# Time enough for a sanitized start and one pass of the writer, in milliseconds.
surely_written=5000
latest_kill=8000

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data
export TZ=UTC

play() {
    local script=$folder/script.play
    printf '%s\n' "${@:2}" >"$script"
    "$build/playtest" --data-dir "$data" --seed "$1" "$script"
}

starts() {
    sqlite3 "$data/save.db" "SELECT Value FROM HashedLong WHERE PrefName = 'SessionCount'"
}

milliseconds() {
    date +%s%3N
}

play 0 "include $repo/tests/play/saves/veteran.play" 'scene desert' >/dev/null
# From place to place, each of which writes its visit and whatever it produced. The monkey is kept out, since a cloud
# load that it might tap would take the count of starts back.
printf '%s\n' 'repeat 100000' 'load tower' 'wait 0.5' 'load mine' 'wait 0.5' 'load desert' 'wait 1' 'end' \
    >"$folder/rounds.play"
late=0
for ((kill = 1; kill <= kills; kill++)); do
    before=$(starts)
    began=$(milliseconds)
    "$build/playtest" --data-dir "$data" --seed "$kill" "$folder/rounds.play" >"$folder/killed.log" 2>&1 &
    game=$!
    sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
    sleep $((RANDOM % (latest_kill / 1000)))
    kill -KILL "$game" 2>/dev/null || { cat "$folder/killed.log" >&2; echo "kill $kill: the game ended first" >&2; exit 1; }
    wait "$game" 2>/dev/null || true
    lived=$(($(milliseconds) - began))

    [[ $(sqlite3 "$data/save.db" 'PRAGMA integrity_check') == ok ]] || { echo "kill $kill: the save is damaged" >&2; exit 1; }
    after=$(starts)
    if ((after < before || after > before + 1)); then
        echo "kill $kill: $before starts before the run and $after after it" >&2
        exit 1
    fi
    if ((lived >= surely_written)); then
        ((late += 1))
        ((after == before + 1)) || { echo "kill $kill after $lived ms: the run's start is lost" >&2; exit 1; }
    fi
    play "$kill" 'scene desert' 'wait 1' >/dev/null 2>"$folder/opened.log" ||
        { cat "$folder/opened.log" >&2; echo "kill $kill after $lived ms: the save does not open" >&2; exit 1; }
done
echo "$kills kills, $late of them after ${surely_written} ms or more: the save opened after each, and no start was lost"
