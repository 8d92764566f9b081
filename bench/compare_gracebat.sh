#!/usr/bin/env bash
# The graph run of bench/plot_road beside Grace's gracebat on the same graphs, measured in the
# same run: rows "x y1 y2", both series with markers and connecting lines, an 800 x 600 JPEG,
# the X scale over all the rows. Three cases: 1,000,000 rows of smooth curves, 1,000,000 rows
# whose first series carries noise (its points jump), and 5,000,000 rows of smooth curves. In
# each case the programs take turns, ROUNDS times (5); the figures are the median wall time and
# the median maximum resident set size of each, from /usr/bin/time, and ours over gracebat's.
#
#   bench/compare_gracebat.sh [BUILD] [ROUNDS] [CASE...]   (BUILD: build; CASE: smooth noise 5m)
#
# Grace is installed here when it is missing: it is the benchmark's yardstick, not something
# the program needs. Its data file is ours with the header line made a comment, which Grace
# skips; it reads the rest as it stands.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
rounds=${2:-5}
shift $(($# < 2 ? $# : 2))
if [ $# -gt 0 ]; then cases=("$@"); else cases=(smooth noise 5m); fi

if ! command -v gracebat >/dev/null; then
    apt-get install -y grace >/dev/null
fi

bench=$(pwd)/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Makes NAME.dat, NAME.ini, NAME.grace and NAME.bat for ROWS rows of SHAPE.
prepare() {  # NAME ROWS SHAPE
    local name=$1 rows=$2 shape=$3
    "$bench/make_plot_data.py" "$name.dat" "$rows" "$shape"
    { printf '#'; cat "$name.dat"; } >"$name.grace"
    # The description's leaves by line: 1 the data file, 14 the X scale's end, 16 its step,
    # 22 the title; everything else as bench/plot_road.ini has it.
    awk -v file="$name.dat" -v rows="$rows" -v title="$rows rows, $shape" '
        NR == 1 { print file; next }
        NR == 14 { print rows; next }
        NR == 16 { print rows / 10; next }
        NR == 22 { print title; next }
        { print }' "$bench/plot_road.ini" >"$name.ini"
    cat >"$name.bat" <<EOF
WORLD 0, -1.5, $rows, 1.5
XAXIS TICK MAJOR $((rows / 10))
YAXIS TICK MAJOR 0.5
TITLE "$rows rows, $shape"
XAXIS LABEL "x"
YAXIS LABEL "y"
S0 SYMBOL 8
S0 SYMBOL SIZE 0.3
S0 LINESTYLE 1
S0 LEGEND "y1"
S1 SYMBOL 9
S1 SYMBOL SIZE 0.3
S1 LINESTYLE 1
S1 LEGEND "y2"
EOF
}

measure() {  # TIMES COMMAND...: appends "seconds kilobytes" to TIMES
    local times=$1
    shift
    /usr/bin/time -f "%e %M" -o time.out "$@" >/dev/null 2>&1
    cat time.out >>"$times"
}

median() {  # FILE COLUMN
    sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for case in "${cases[@]}"; do
    case $case in
        smooth) rows=1000000 shape=smooth ;;
        noise) rows=1000000 shape=noise ;;
        5m) rows=5000000 shape=smooth ;;
        *) echo "unknown case $case: smooth, noise or 5m" >&2; exit 2 ;;
    esac
    prepare "$case" "$rows" "$shape"
    for ((i = 0; i < rounds; i++)); do
        measure "$case.ours" "$build/bench/plot_road" "$case.ini" "$case.jpg"
        measure "$case.gracebat" gracebat -hdevice JPEG -fixed 800 600 -printfile grace.jpg \
            -nxy "$case.grace" -batch "$case.bat" -hardcopy
    done
    ours=$(median "$case.ours" 1)
    theirs=$(median "$case.gracebat" 1)
    printf '%-7s %9d rows  ours %5.2f s %4.0f MiB  gracebat %5.2f s %4.0f MiB  ours/gracebat %.2f\n' \
        "$case" "$rows" "$ours" "$(awk -v k="$(median "$case.ours" 2)" 'BEGIN { print k / 1024 }')" \
        "$theirs" "$(awk -v k="$(median "$case.gracebat" 2)" 'BEGIN { print k / 1024 }')" \
        "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { print a / b }')"
    rm -f "$case.dat" "$case.grace"
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
