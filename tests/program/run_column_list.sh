#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own on a TAB file shaped like a table of
# immigration by decade, as a user fills the fresh start's form with the keyboard: the data
# file's name, Tab to the Y column field and the list "2,3,5" typed with commas, Tab on to the
# Delimiter field and "TAB" typed there; then "Min,Max" and "Plot". The graph's picture
# "Graf.JPG" must show three curves, in the colours of series 1, 2 and 3, and none in the
# colour of a fourth.
#
#   run_column_list.sh PROGRAM HELPFILE
set -euo pipefail
program=$1 help=$2

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
# The labels line, then six decades of five regions; columns 2, 3 and 5 are listed.
{
    printf 'Decade\tAustria\tHungary\tBelgium\tSweden\tItaly\r\n'
    for i in $(seq 0 5); do
        printf '%d\t%d\t%d\t%d\t%d\t%d\r\n' $((1891 + 10 * i)) $((234081 - 30000 * i)) \
            $((40000 + 60000 * i)) $((18167 + 1000 * i)) $((300000 - 5000 * i * i)) \
            $((651893 + 20000 * i))
    done
} >"$tmp/work/immigration.dat"

start_program "$(basename "$program")" "$tmp/work"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 fieldX=267 fieldY=181 minMaxX=475 minMaxY=301
readonly titleX=366 titleY=343 plotX=432 plotY=559

main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$plotX" "$plotY" || fail "Plot opened no form"

# From the data file's field Tab goes to "X column:", "Y column:", "Skip lines:", "Delimiter:".
click_for_keys "$fieldX" "$fieldY"
retype immigration.dat
xdotool key Tab Tab
retype "2,3,5"
xdotool key Tab Tab
retype TAB

click "$minMaxX" "$minMaxY"
wait_until ranges_or_box || fail "Min,Max found no ranges"
shown "^Warning" >/dev/null && fail "Min,Max showed a box"
await_gone "^Working\.\.\.$" "the busy popup of Min,Max stayed"

click_for_keys "$titleX" "$titleY"
retype Immigration
click "$plotX" "$plotY"
# The capture is written under another name and takes the picture's name once it is whole.
picture="$tmp/work/Graf.JPG"
wait_until test -s "$picture" || fail "Plot wrote no picture of the graph"
graph=$(await_shown "^Immigration$" "Plot opened no graph window")

# Pixels of the picture whose colour leans to one hue: the curves' colours of series 1 to 4,
# dark blue, dark green, dark red and dark pink, blurred towards the white ground by JPEG.
pixels() { /usr/bin/convert "$picture" -fx "$1 ? 1 : 0" -format "%[fx:round(mean*w*h)]" info:; }
blue=$(pixels "b - max(r, g) > 0.25")
green=$(pixels "g - max(r, b) > 0.25")
red=$(pixels "r - max(g, b) > 0.25")
pink=$(pixels "min(r, b) - g > 0.25")
echo "curve pixels: blue $blue, green $green, red $red, pink $pink"
for colour in blue green red; do
    [ "${!colour}" -gt 20 ] || fail "no curve in $colour: the list drew fewer than three curves"
done
[ "$pink" -lt 10 ] || fail "a fourth curve in pink"

press_in "$graph" "the graph window" Escape
await_gone "^Immigration$" "Esc did not close the graph window"
quit_program
echo "the Y list typed with commas on a TAB file drew its three curves"
