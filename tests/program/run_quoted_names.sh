#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own on a comma file shaped like a list of
# airports (iata,name,city,state,country,latitude,longitude), whose names and cities are in
# double quotes where they hold a comma or a quote, and whose codes start with digits, read as
# numbers ("4E3") or are letters. As a user does: the Delimiter field emptied, the file picked
# with "Select", which must propose the latitudes and longitudes and not the codes, the columns
# typed (X 7, the longitudes; Y 6, the latitudes), "Min,Max", a title, "Plot" and "Save as".
# Every row must give its longitude and latitude to the ranges (the work log "MinMax.LOG" counts
# a cell of each column per row), the saved scales must be the data's range exactly, and no box
# may show.
#
#   run_quoted_names.sh PROGRAM HELPFILE [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 wm=${3:-}

source "$(dirname "$0")/virtual_display.sh"

work="$tmp/work"
mkdir -p "$tmp/prog" "$work"
cp "$program" "$help" "$tmp/prog/"
data="$work/airports.csv" description="$work/airports.ini"
# The longitudes run from -120 to -70 and the latitudes from 25 to 50, each end in some row.
readonly rows=40 letters=ABCDEFGHIJKLMNOPQRSTUVWXYZ
{
    printf 'iata,name,city,state,country,latitude,longitude\r\n'
    for i in $(seq 0 $((rows - 1))); do
        case $((i % 4)) in
            0) name='"Union County, Troy Shelton"' city='"Marysville, Ohio"' ;;
            1) name='"Perry ""North"", Warsaw"' city=Perry ;;
            2) name='Thigpen ' city='Bay Springs' ;;
            3) name='"Tishomingo County"' city='"Belmont, ""MS"""' ;;
        esac
        latitude=$(awk -v i="$i" -v n="$rows" 'BEGIN { printf "%.8f", 25 + 25 * i / (n - 1) }')
        longitude=$(awk -v i="$i" -v n="$rows" \
            'BEGIN { printf "%.8f", -70 - 50 * ((i * 7) % n) / (n - 1) }')
        # Codes that start with digits, as "00M" does, a quarter of them read as numbers, as
        # "0E0" and "4E9" do, and codes of letters.
        case $((i % 4)) in
            1) code="$((i % 10))E$((i % 7))" ;;
            3) code="A${letters:$((i % 26)):1}Q" ;;
            *) code=$(printf '%02d%s' "$i" "${letters:$((i % 26)):1}") ;;
        esac
        printf '%s,%s,%s,OH,USA,%s,%s\r\n' "$code" "$name" "$city" "$latitude" "$longitude"
    done
} >"$data"

start_window_manager "$wm"
start_program "$(basename "$program")" "$work"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 selectX=160 selectY=152 fieldX=267 fieldY=181
readonly minMaxX=475 minMaxY=301 titleX=366 titleY=343 scaleToX=620 scaleToY=190
readonly saveAsX=214 plotX=432 closeX=649 buttonY=559
# The work log's cells of a column: one line for each row whose cell gave a number.
logged() { grep -cE "^ *[0-9]+ +$1,nMaxV:" "$work/MinMax.LOG" || true; }

main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$closeX" "$buttonY" || fail "Plot opened no form"

# An empty Delimiter field: Select guesses it, and the commas inside quotes must not mislead it.
fill_from_data_field - - - ""
select_data_file "$data"
x=$(logged "  6") y=$(logged "  7") codes=$(logged "  1")
echo "cells counted after Select: $x latitudes, $y longitudes and $codes codes of $rows rows"
[ "$x" -eq "$rows" ] && [ "$y" -eq "$rows" ] && [ "$codes" -eq 0 ] ||
    fail "Select did not propose the latitudes and longitudes alone"

fill_from_data_field 7 6
rm -f "$work/MinMax.LOG"
click "$minMaxX" "$minMaxY"
wait_until ranges_or_box || fail "Min,Max found no ranges"
no_box || fail "Min,Max showed a box"
await_gone "^Working\.\.\.$" "the busy popup of Min,Max stayed"
x=$(logged "  7") y=$(logged "  6")
echo "cells counted by Min,Max: $x longitudes and $y latitudes of $rows rows"
[ "$x" -eq "$rows" ] && [ "$y" -eq "$rows" ] || fail "Min,Max did not read every row's columns"

plot_titled Airports
press_in "$(shown "^Airports$" | head -n1)" "the graph window" Escape
await_gone "^Airports$" "Esc did not close the graph window"

click "$saveAsX" "$buttonY"
answer_file_dialog "Save data from window" "$description"
wait_until test -s "$description" || fail "Save as wrote no description"
# Lines 12 to 15 of a description: the X and Y scale's From, then their To.
scales=$(sed -n '12,15p' "$description" | tr -d '\r ' | paste -sd' ')
echo "saved scales (From X, From Y, To X, To Y): $scales"
[ "$scales" = "-120 25 -70 50" ] || fail "the saved scales are not the data's range"

click "$closeX" "$buttonY"
quit_program
echo "every row of quoted names holding commas gave its columns${wm:+ under $wm}"
