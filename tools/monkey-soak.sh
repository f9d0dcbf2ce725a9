#!/usr/bin/env bash
# Usage: tools/monkey-soak.sh [HOURS] [LANES] [PRESET]
# Lets the monkey play the sanitized game for HOURS simulated hours in all (10 by default), from a new, a mid-game and
# a late-game save in turn, each run with a seed of its own and a restart halfway. LANES runs play side by side (3 by
# default). A run that fails keeps its output in build/PRESET/soak/; the last line sums up.
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-10}
lanes=${2:-3}
preset=${3:-sanitize}
run_seconds=600
playtest=$PWD/build/$preset/playtest
[[ -x $playtest ]] || tools/build.sh "$preset" playtest

out=build/$preset/soak
rm -rf "$out"
mkdir -p "$out"
saves=(new saves/veteran.play saves/late_game.play)
runs=$(((hours * 3600 + run_seconds - 1) / run_seconds))

play_one() {
    local run=$1 save=${saves[$1 % 3]} script=$out/run_$1.play
    {
        if [[ $save == new ]]; then
            echo "tap GdprView._acceptButton"
        else
            echo "include $PWD/tests/play/$save"
        fi
        echo "monkey $((run_seconds / 2))"
        echo "restart"
        echo "monkey $((run_seconds / 2))"
    } >"$script"
    if TZ=UTC "$playtest" --seed "$((1000 + run))" "$script" >"$out/run_$run.log" 2>&1; then
        rm "$script" "$out/run_$run.log"
        echo "run $run (seed $((1000 + run)), $save): passed"
    else
        echo "run $run (seed $((1000 + run)), $save): FAILED, see $out/run_$run.log"
    fi
}
export -f play_one
export out run_seconds playtest
export saves_list="${saves[*]}"

started=$SECONDS
seq 0 $((runs - 1)) | xargs -P "$lanes" -I{} bash -c 'saves=($saves_list); play_one {}' | tee "$out/summary.txt"
failed=$(grep -c FAILED "$out/summary.txt" || true)
echo "$runs runs, seeds 1000 to $((999 + runs)), $(echo "scale=2; $runs * $run_seconds / 3600" | bc) simulated hours," \
    "$failed failed, in $((SECONDS - started)) s" | tee -a "$out/summary.txt"
((failed == 0))
