#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own on three spreadsheet exports whose
# numbers are written with a decimal comma ("0,41"), a header above them, apart by semicolons,
# by TABs and by blanks, as a user who has just started it does: "Select" picks each file with
# the Delimiter field emptied and must guess the delimiter, read the header as the curve labels,
# as a fresh start asks, and find the ranges of the values as written, where a comma read as the
# end of a number gave every value below 1 as 0; "Plot" right after must draw the graph with no box and nothing in red in the
# status line. What Select proposed and the ranges it found are read from the description that
# "Save as" writes.
#
#   run_decimal_commas.sh PROGRAM HELPFILE [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 wm=${3:-}

source "$(dirname "$0")/virtual_display.sh"

work="$tmp/work"
mkdir -p "$tmp/prog" "$work"
cp "$program" "$help" "$tmp/prog/"
description="$work/commas.ini"
# The export apart by $2, into the file $1.
export_apart_by() {
    {
        printf 'Tag%sAnteil%sQuote\r\n' "$2" "$2"
        printf '1%s0,41%s0,91\r\n' "$2" "$2"
        printf '2%s0,52%s0,73\r\n' "$2" "$2"
        printf '3%s0,38%s0,88\r\n' "$2" "$2"
        printf '4%s0,47%s0,79\r\n' "$2" "$2"
    } >"$1"
}
export_apart_by "$work/semicolons.dat" ";"
export_apart_by "$work/tabs.dat" $'\t'
export_apart_by "$work/blanks.dat" " "

start_window_manager "$wm"
start_program "$(basename "$program")" "$work"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 selectX=160 selectY=152 fieldX=267 fieldY=181
readonly titleX=366 titleY=343 saveAsX=214 plotX=432 closeX=649 buttonY=559

main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$closeX" "$buttonY" || fail "Plot opened no form"

# The proposal: X column, Y column, Skip lines, Delimiter, and Y's From and To (lines 2 to 5,
# 13 and 15 of the saved description).
select_plot_and_save "$work/semicolons.dat" Podpicje "1;|2;3;|0|;|0.3|1" 2 3 4 5 13 15
select_plot_and_save "$work/tabs.dat" Tabulatorji "$(printf '1\t|2\t3\t|0|\t|0.3|1')" 2 3 4 5 13 15
select_plot_and_save "$work/blanks.dat" Presledki "1 |2 3 |0| |0.3|1" 2 3 4 5 13 15

click "$closeX" "$buttonY"
quit_program
echo "Select read the decimal commas of each export and Plot drew it${wm:+ under $wm}"
