#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own on two data files whose first line is
# data, as a user who has just started it does, with "Read from file:" of the labels ticked as a
# fresh start has it: "Select" picks each file with the Delimiter field emptied and must propose
# what the reading draws, the labels not read from the file and the columns that hold numbers,
# and "Plot" right after must draw every row with no box and nothing in red in the status line.
# The first file is shaped like gnuplot's silver.dat, apart by blanks, its first row holding the
# largest values; the second like its cities.dat, apart by TABs, names and countries before the
# population and the latitude and longitude written with a degree sign. What Select proposed is
# read from the description that "Save as" writes, and the work log of its ranges must hold the
# first row.
#
#   run_headerless_data.sh PROGRAM HELPFILE [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 wm=${3:-}

source "$(dirname "$0")/virtual_display.sh"

work="$tmp/work"
mkdir -p "$tmp/prog" "$work"
cp "$program" "$help" "$tmp/prog/"
silver="$work/silver.dat" cities="$work/cities.dat" description="$work/headerless.ini"
{
    for x in $(seq 10 10 200); do
        printf '%d.000000 %d.500000 %d.733201\r\n' "$x" $((290 - x / 2)) $((17 - x / 20))
    done
} >"$silver"
{
    printf 'Paris\tFrance\t2193031\t48.86\xc2\xb0\t2.34\xc2\xb0\r\n'
    printf 'Lyon\tFrance\t513275\t45.76\xc2\xb0\t4.84\xc2\xb0\r\n'
    printf 'Berlin\tGermany\t3644826\t52.52\xc2\xb0\t13.40\xc2\xb0\r\n'
    printf 'Madrid\tSpain\t3223334\t40.42\xc2\xb0\t-3.70\xc2\xb0\r\n'
    printf 'Lisboa\tPortugal\t544851\t38.72\xc2\xb0\t-9.14\xc2\xb0\r\n'
    printf 'Oslo\tNorway\t709037\t59.91\xc2\xb0\t10.75\xc2\xb0\r\n'
} >"$cities"

start_window_manager "$wm"
start_program "$(basename "$program")" "$work"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 selectX=160 selectY=152 fieldX=267 fieldY=181
readonly titleX=366 titleY=343 saveAsX=214 plotX=432 closeX=649 buttonY=559

main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$closeX" "$buttonY" || fail "Plot opened no form"

# The proposal: X column, Y column, Skip lines, Delimiter, the title and the labels read from
# the file, X as string (lines 2 to 5, 31, 32 and 29 of the saved description). The work log
# holds a cell of the first row: the reading began at the first line.
select_plot_and_save "$silver" Srebro "1 |2 3 |0| |.F.|.F.|.F." 2 3 4 5 31 32 29
grep -qE "^ +1 +[0-9]+,nMaxV:" "$work/MinMax.LOG" || fail "Select did not read row 1 of $silver"
select_plot_and_save "$cities" Mesta "$(printf '3\t|4\t5\t|0|\t|.F.|.F.|.F.')" 2 3 4 5 31 32 29
grep -qE "^ +1 +[0-9]+,nMaxV:" "$work/MinMax.LOG" || fail "Select did not read row 1 of $cities"

click "$closeX" "$buttonY"
quit_program
echo "Select proposed what the reading draws and Plot drew every row${wm:+ under $wm}"
