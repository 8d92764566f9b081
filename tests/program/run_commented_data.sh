#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own on two data files that begin with
# comment lines, as a user who has just started it does: "Select" picks each file and must
# propose the Skip lines that pass over the comments (and the blank lines among them) to the
# data, with the labels from the line just above it where that line names the columns, and
# "Plot" right after must draw the graph with no box and nothing in red in the status line. The
# first file is shaped like a data base export, 20 comment lines above its rows, apart by
# commas; the second like gnuplot's soundvel.dat, four comment lines, a blank line, one more
# comment and a blank line above rows apart by blanks. The Skip lines proposed are read from
# the description that "Save as" writes.
#
#   run_commented_data.sh PROGRAM HELPFILE [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 wm=${3:-}

source "$(dirname "$0")/virtual_display.sh"

work="$tmp/work"
mkdir -p "$tmp/prog" "$work"
cp "$program" "$help" "$tmp/prog/"
# Names beyond ASCII in the file dialog are run_foreign_names.sh's.
export_data="$work/export.csv" sound_data="$work/soundvel.dat" description="$work/soundings.ini"
{
    for line in $(seq 1 19); do
        printf '# export of table samples, part %d of 20\r\n' "$line"
    done
    printf '# id,mass,count\r\n'
    for row in $(seq 1 30); do
        printf '%d,%d.5,%d\r\n' "$row" $((row * 3 % 17)) $((row % 7))
    done
} >"$export_data"
{
    printf '# Sound velocity in sea water\r\n# c in m/s against depth z in m\r\n'
    printf '# after the tables of 1990\r\n# 3 columns: z, c, t\r\n\r\n# z c t\r\n\r\n'
    for depth in 0 10 20 50 100 200 500 1000; do
        printf '%d %d.%d %d.5\r\n' "$depth" $((1500 + depth / 50)) $((depth % 9)) $((20 - depth / 60))
    done
} >"$sound_data"

start_window_manager "$wm"
start_program "$(basename "$program")" "$work"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 selectX=160 selectY=152 fieldX=267 fieldY=181
readonly titleX=366 titleY=343 saveAsX=214 plotX=432 closeX=649 buttonY=559

main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$closeX" "$buttonY" || fail "Plot opened no form"

# The Skip lines proposed are line 4 of the saved description. On the export the labels come
# from the 20th comment, a header just above the data; on soundvel the blank line just above
# the data names no column, and is passed over with the comments.
select_plot_and_save "$export_data" Izvoz 19 4
select_plot_and_save "$sound_data" Zvok 7 4

click "$closeX" "$buttonY"
quit_program
echo "Select proposed the Skip lines past the comments and Plot drew both files${wm:+ under $wm}"
