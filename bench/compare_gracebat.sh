#!/usr/bin/env bash
# The graph run of bench/plot_road beside Grace's gracebat on the same graph, measured in the
# same run: a million rows "x y1 y2", both series with markers and connecting lines, an
# 800 x 600 JPEG. The programs take turns, ROUNDS times (5); the figures are the median wall
# time and the median maximum resident set size of each, from /usr/bin/time.
#
#   bench/compare_gracebat.sh [BUILD] [ROUNDS]      (BUILD: build)
#
# Grace is installed here when it is missing: it is the benchmark's yardstick, not something
# the program needs. Its data file is ours with the header line made a comment, which Grace
# skips; it reads the rest as it stands.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
rounds=${2:-5}

if ! command -v gracebat >/dev/null; then
    apt-get install -y grace >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bench/make_plot_data.py "$work/plot_road.dat"
cp bench/plot_road.ini "$work/"
{ printf '#'; cat "$work/plot_road.dat"; } >"$work/grace.dat"
cat >"$work/grace.bat" <<'EOF'
WORLD 0, -1.5, 1000000, 1.5
XAXIS TICK MAJOR 100000
YAXIS TICK MAJOR 0.5
TITLE "One million rows"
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

cd "$work"
measure() {  # NAME COMMAND...: appends "seconds kilobytes" to NAME.times
    local name=$1
    shift
    /usr/bin/time -f "%e %M" -o time.out "$@" >/dev/null 2>&1
    cat time.out >>"$name.times"
}
for ((i = 0; i < rounds; i++)); do
    measure ours "$build/bench/plot_road" plot_road.ini plot_road.jpg
    measure gracebat gracebat -hdevice JPEG -fixed 800 600 -printfile grace.jpg -nxy grace.dat \
        -batch grace.bat -hardcopy
done
median() {  # FILE COLUMN
    sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for name in ours gracebat; do
    printf '%-9s %6.2f s %6.0f MiB\n' "$name" "$(median $name.times 1)" \
        "$(awk -v k="$(median $name.times 2)" 'BEGIN { print k / 1024 }')"
done
