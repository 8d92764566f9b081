#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own on a data file shaped like a coastline
# table: blocks of points separated by blank lines, of which the program reads the first block
# only. After "Min,Max" and after "Plot" the main window's status line must tell it, in red: the
# rows read, the blank line that ended them and the lines after it not read. The picture of the
# main window after "Plot" is kept as $TMPDIR/vantor-blank-line-stop.png for a person to read.
#
#   run_blank_line_stop.sh PROGRAM HELPFILE
set -euo pipefail
program=$1 help=$2

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
# A header line of labels, then three blocks of 5, 4 and 3 points: 5 rows read, the blank line
# at line 7 ends them, 7 data lines after it are not read.
printf 'longitude,latitude\r\n-163.9,-78.7\r\n-158.3,-77.1\r\n-153.5,-78.2\r\n-147.6,-76.6\r\n-146.1,-76.1\r\n\r\n-44.3,-60.7\r\n-45.3,-60.5\r\n-46.0,-60.6\r\n-44.8,-60.7\r\n\r\n-167.5,53.6\r\n-166.1,53.9\r\n-165.0,54.1\r\n' >"$tmp/work/world.dat"

start_program "$(basename "$program")" "$tmp/work"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 fieldX=267 fieldY=181 minMaxX=475 minMaxY=301
readonly titleX=366 titleY=343 plotX=432 plotY=559

type_into() {
    click_for_keys "$1" "$2"
    xdotool key ctrl+a BackSpace
    [ -z "$3" ] || xdotool type "$3"
}

# The work of Min,Max is done when the status line tells its end in red, a sign that lasts, or
# when it stopped at a box.
told_or_box() { red_status || shown "^Warning" >/dev/null; }

main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$minMaxX" "$minMaxY" || fail "Plot opened no form"
type_into "$fieldX" "$fieldY" world.dat
red_status && fail "the status line is red before Min,Max"
click "$minMaxX" "$minMaxY"
wait_until told_or_box || fail "after Min,Max the status line tells nothing in red"
shown "^Warning" >/dev/null && fail "Min,Max showed a box"

type_into "$titleX" "$titleY" "Coastline"
click "$plotX" "$plotY"
graph=$(await_shown "^Coastline$" "Plot opened no graph window")
wait_until red_status || fail "after Plot the status line tells nothing in red"
import -window root "${TMPDIR:-/tmp}/vantor-blank-line-stop.png" 2>/dev/null || true
press_in "$graph" "the graph window" Escape
await_gone "^Coastline$" "Esc did not close the graph window"
quit_program
echo "the status line told the blank line's stop after Min,Max and Plot"
