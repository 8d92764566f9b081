#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own, as a new user does: a first run
# writes the settings file of a fresh start, which then names a data file shaped like a table of
# immigration by decade (TAB, a comment line, the labels line, the decades as X texts, three
# columns of up to 880,000) and the scales that "Min,Max" writes for it; "Plot" draws the graph
# and writes its picture "Graf.JPG", whose outermost two pixel columns and rows must hold no dark pixel:
# no text of the graph reaches the picture's edge.
#
#   run_graph_edges.sh PROGRAM HELPFILE
set -euo pipefail
program=$1 help=$2

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
data="$tmp/work/immigration.dat"
{
    printf '# Immigration to the United States by region of origin, by decade\r\n'
    printf 'Region\tAustria\tHungary\tBelgium\tCzechoslovakia\tDenmark\tFrance\tGermany\r\n'
    for i in $(seq 0 9); do
        printf '%d-%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\r\n' $((1891 + 10 * i)) $((1900 + 10 * i)) \
            $((234081 - 20000 * i)) $((880000 - 85000 * i)) $((18167 + 1000 * i)) \
            $((12000 + 61000 * i)) $((50231 + 3000 * i)) $((30770 + 4000 * i)) \
            $((505152 + 30000 * i))
    done
} >"$data"

program_name=$(basename "$program")
start_program "$program_name" "$tmp/work"
quit_program
settings="$tmp/prog/VantorWin.INI"
[ -f "$settings" ] || fail "the first run wrote no settings file"

# The fresh start's description with the data file's own settings: its name, Y columns 3, 5
# and 8, one line skipped before the labels line, TAB, X as text, and the scales X 1 to 10 by 1
# and Y 0 to 900000 by 100000.
awk -v file="immigration.dat" 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") }
    NR == 1 { $0 = file } NR == 3 { $0 = "3\t5\t8" } NR == 4 { $0 = "1" } NR == 5 { $0 = "\t" }
    NR == 12 { $0 = "1" } NR == 13 { $0 = "0" } NR == 14 { $0 = "10" } NR == 15 { $0 = "900000" }
    NR == 16 { $0 = "1" } NR == 17 { $0 = "100000" } NR == 29 { $0 = ".T." } { print }' \
    "$settings" >"$settings.new"
mv "$settings.new" "$settings"

start_program "$program_name" "$tmp/work"
# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 plotX=432 plotY=559 closeX=649 closeY=558
main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$plotX" "$plotY" || fail "Plot opened no form"
before=$(windows_shown)
click "$plotX" "$plotY"
# The capture is written under another name and takes the picture's name once it is whole.
picture="$tmp/work/Graf.JPG"
wait_until test -s "$picture" || fail "Plot wrote no picture of the graph"
wait_until new_window "$before" >/dev/null || fail "Plot opened no graph window"
graph=$(new_window "$before")

read -r width height < <(/usr/bin/identify -format "%w %h\n" "$picture")
[ "$width" -gt 400 ] && [ "$height" -gt 300 ] || fail "the picture is $width x $height"
# The darkest pixel of each border strip two pixels wide, as a grey level from 0 to 1.
for strip in "2x${height}+0+0" "2x${height}+$((width - 2))+0" "${width}x2+0+0" \
    "${width}x2+0+$((height - 2))"; do
    darkest=$(/usr/bin/convert "$picture" -crop "$strip" +repage -colorspace Gray \
        -format "%[fx:minima]" info:)
    awk -v d="$darkest" 'BEGIN { exit !(d > 0.5) }' ||
        fail "a dark pixel (grey $darkest) in the picture's border strip $strip"
done
spread=$(/usr/bin/identify -format "%[fx:standard_deviation]" "$picture")
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the picture holds no graph (spread $spread)"

press_in "$graph" "the graph window" Escape
wait_until not window_shown "$graph" || fail "Esc did not close the graph window"
click "$closeX" "$closeY"
quit_program
echo "the graph of a fresh start's description keeps every text off the picture's edge"
