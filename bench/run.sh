#!/usr/bin/env bash
# Builds the release benchmarks and their helpers, measures the game against its performance budgets and prints the
# table, in Markdown. Everything that needs a display runs in a virtual one of its own. Exits with 1 when a figure is
# over its budget.
# Usage: bench/run.sh [LAUNCHES]   (9 launches of each program by default)
set -euo pipefail
cd "$(dirname "$0")/.."
launches=${1:-9}

if [[ -z ${FERROWIND_BENCH_DISPLAY:-} ]]; then
    tools/build.sh release benchmarks first_frame bare_window first_frames soak ferrowind >&2
    exec env FERROWIND_BENCH_DISPLAY=1 xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$0" "$@"
fi

build=build/release
work=$(mktemp -d)
game=
trap '[[ -n $game ]] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT

# Prints "within" when the figure is within the budget and "OVER" otherwise: `verdict OPERATOR LIMIT FIGURE`.
verdict() {
    if awk -v figure="$3" -v limit="$2" "BEGIN { exit !(figure $1 limit) }"; then
        echo within
    else
        touch "$work/over"
        echo OVER
    fi
}

load() { cut -d' ' -f1-3 /proc/loadavg; }

echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores of $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'); load average $(load) at the start."
echo

# The late game that every figure below plays.
"$build/first_frame" --prepare "$work/save" >/dev/null 2>&1

echo "| Figure | Measured | Budget | |"
echo "|---|---|---|---|"

# One launch of each first, so that both find their files in the page cache.
"$build/first_frames" 1 "$build/bare_window" -- "$build/first_frame" "$work/save" >/dev/null 2>&1
read -r _ bare_ms bare_least bare_most bare_mb _ game_ms game_least game_most game_mb < <(
    "$build/first_frames" "$launches" "$build/bare_window" -- "$build/first_frame" "$work/save" 2>/dev/null | tr '\n' ' '; echo)
ratio=$(awk -v a="$game_ms" -v b="$bare_ms" 'BEGIN { printf "%.4f", a / b }')
extra=$(awk -v a="$game_mb" -v b="$bare_mb" 'BEGIN { printf "%.1f", a - b }')
echo "| Launch to the first frame of the desert (median of $launches; least–most) | ${game_ms} ms (${game_least}–${game_most}); a bare window ${bare_ms} ms (${bare_least}–${bare_most}): $(printf %.2f "$ratio")× | ≤ 2× | $(verdict '<=' 2 "$ratio") |"
echo "| Peak memory at that frame | ${game_mb} MB; a bare window ${bare_mb} MB: +${extra} MB | ≤ +100 MB | $(verdict '<=' 100 "$extra") |"

# Medians of three repetitions, in milliseconds. Prints "NAME VALUE [COUNTERS...]" a line.
measure() {
    "$build/benchmarks" --benchmark_filter="^$1/" --benchmark_format=csv --benchmark_min_time=0.2 \
        --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
        awk -F, -v group="$1" 'NR == 1 { for (i = 11; i <= NF; ++i) extra[i] = $i; next }
            $1 ~ /_median"$/ { name = $1; gsub(/"|_median|.*\//, "", name); line = name " " $3
                for (i = 11; i <= NF; ++i) line = line " " $i; print line }'
}

while read -r scene milliseconds; do
    echo "| A step of the full $scene | $(printf %.4f "$milliseconds") ms | ≤ 0.15 ms | $(verdict '<=' 0.15 "$milliseconds") |"
done < <(measure StepScene)
while read -r scene milliseconds calls quads; do
    echo "| The draw list of the full $scene ($quads quads) | $(printf %.4f "$milliseconds") ms | ≤ 0.3 ms | $(verdict '<=' 0.3 "$milliseconds") |"
    echo "| Draw calls of a frame of the full $scene | ${calls%.*} | ≤ 20 | $(verdict '<=' 20 "$calls") |"
done < <(measure PaintScene)
while read -r scene milliseconds rendering; do
    total=$(awk -v a="$milliseconds" -v b="$rendering" 'BEGIN { printf "%.2f", a + b }')
    echo "| Loading the $scene: $(printf %.2f "$milliseconds") ms to its first draw list, and $(printf %.2f "$rendering") ms of the renderer's first frame | $total ms | ≤ 100 ms | $(verdict '<=' 100 "$total") |"
done < <(measure LoadScene)
while read -r dialog milliseconds first rendering; do
    total=$(awk -v a="$first" -v b="$rendering" 'BEGIN { printf "%.2f", a + b }')
    echo "| Opening the dialog $dialog: $(printf %.2f "$first") ms to the draw list that shows it the first time ($(printf %.2f "$milliseconds") ms later on), and $(printf %.2f "$rendering") ms of the renderer's first frame with it | $total ms | ≤ 8 ms | $(verdict '<=' 8 "$total") |"
done < <(measure OpenDialog)
# Reading and decoding a cloud copy on the main thread: the late game's, then made-up ones of growing size, whose time
# must grow no faster than their records.
first_per_record=
while read -r copy milliseconds bytes records; do
    kilobytes=$(awk -v b="$bytes" 'BEGIN { printf "%.0f", b / 1024 }')
    if [[ $copy == late_game ]]; then
        echo "| A cloud load of the late game's copy (${records%.*} records, $kilobytes KB) | $(printf %.2f "$milliseconds") ms | ≤ 100 ms | $(verdict '<=' 100 "$milliseconds") |"
        continue
    fi
    per_record=$(awk -v a="$milliseconds" -v n="$records" 'BEGIN { printf "%.6f", a / n }')
    first_per_record=${first_per_record:-$per_record}
    ratio=$(awk -v a="$per_record" -v b="$first_per_record" 'BEGIN { printf "%.2f", a / b }')
    echo "| A cloud load of ${records%.*} records ($kilobytes KB) | $(printf %.2f "$milliseconds") ms: ${ratio}× the time per record of the smallest copy | ≤ 2× | $(verdict '<=' 2 "$ratio") |"
done < <(measure CloudLoad)

# What Save in the settings holds the main thread for: the late game's copy made and written, a copy near the largest
# that a load takes, and a store far too large for one, whose copy is refused.
while read -r copy milliseconds bytes records; do
    kilobytes=$(awk -v b="$bytes" 'BEGIN { printf "%.0f", b / 1024 }')
    records=$(printf %.0f "$records")
    case $copy in
        late_game) what="A cloud save of the late game ($records records, $kilobytes KB), written to the folder" ;;
        *) what="A cloud save of $records records ($([[ $kilobytes == 0 ]] && echo refused || echo "$kilobytes KB"))" ;;
    esac
    echo "| $what | $(printf %.2f "$milliseconds") ms | ≤ 33 ms | $(verdict '<=' 33 "$milliseconds") |"
done < <(measure CloudSave)

# A look at the save that reads it whole, which the writer thread takes once a second while the file's times changed or
# are too young to tell.
while read -r _ milliseconds bytes; do
    kilobytes=$(awk -v b="$bytes" 'BEGIN { printf "%.0f", b / 1024 }')
    echo "| A check of the late game's save ($kilobytes KB) by its content, on the writer thread | $(printf %.3f "$milliseconds") ms | ≤ 5 ms | $(verdict '<=' 5 "$milliseconds") |"
done < <(measure SaveCheck)

# A pass that changes every page of the save, and the fold of the log after it, each of whose writes looks at the whole
# file first, as it does in any save of up to 1 MiB.
while read -r _ milliseconds; do
    echo "| A pass over every page of the late game's save and its fold, on the writer thread | $(printf %.3f "$milliseconds") ms | ≤ 5 ms | $(verdict '<=' 5 "$milliseconds") |"
done < <(measure SaveFold)

# The real game, on the same save: its processor time over a while in view, and then hidden.
ticks=$(getconf CLK_TCK)
cpu_seconds() { awk -v ticks="$ticks" '{ sub(/.*\) /, ""); print ($12 + $13) / ticks }' "/proc/$game/stat"; }
share_of_core() {
    local before after
    before=$(cpu_seconds)
    sleep "$1"
    after=$(cpu_seconds)
    awk -v a="$before" -v b="$after" -v seconds="$1" 'BEGIN { printf "%.2f", (b - a) / seconds * 100 }'
}
"$build/ferrowind" --data-dir "$work/save" >/dev/null 2>&1 &
game=$!
window=$(xdotool search --sync --pid "$game" --name Ferrowind | head -n1)
sleep 3
shown=$(share_of_core 5)
xdotool windowunmap "$window"
sleep 2
hidden=$(share_of_core 20)
kill -TERM "$game"
wait "$game" || true
game=
echo "| Processor time while hidden (20 s; in view it was ${shown} %) | ${hidden} % of a core | < 1 % | $(verdict '<' 1 "$hidden") |"

# Eight simulated hours. The first two tours of the scenes fill the caches and the allocator's pools; what comes after
# them has to stay where it is.
hours=$("$build/soak" 8 2>/dev/null)
settled=$(awk '$1 == 2 { print $2 }' <<<"$hours")
last=$(awk 'END { print $2 }' <<<"$hours")
growth=$(awk -v a="$settled" -v b="$last" 'BEGIN { printf "%.1f", b - a }')
resident=$(awk '{ printf "%s%s", separator, $2; separator = ", " }' <<<"$hours")
heap=$(awk '{ printf "%s%s", separator, $3; separator = ", " }' <<<"$hours")
echo "| Resident memory over 8 simulated hours, at the start and after each hour: $resident MB (the heap in use: $heap MB) | ${growth} MB from hour 2 to hour 8 | ≤ +1 MB | $(verdict '<=' 1 "$growth") |"
echo
echo "Load average $(load) at the end."
[[ ! -e $work/over ]]
