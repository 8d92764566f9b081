#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own on two data files that begin with
# comment lines, as a user who has just started it does: "Select" picks each file and must
# propose the Skip lines that pass over the comments (and the blank lines among them) to the
# data, with the labels from the line just above it where that line names the columns, and
# "Plot" right after must draw the graph with no box and nothing in red in the status line. The first file is shaped like a data base
# export, 20 comment lines above its rows, apart by commas as the fresh form's delimiter says;
# the second like gnuplot's soundvel.dat, four comment lines, a blank line, one more comment and
# a blank line above rows apart by blanks, picked with the Delimiter field emptied. The Skip
# lines proposed are read from the description that "Save as" writes.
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
# Line 4 of a description: its Skip lines.
saved_skip() { sed -n '4p' "$description" | tr -d '\r '; }

# Select on the file, Plot right after with its title, and Save as; the Skip lines saved.
select_plot_and_save() {
    local file=$1 title=$2 skip=$3
    select_data_file "$file"
    plot_titled "$title"
    red_status && fail "the status line is red after Plot on $file"
    import -window root "${TMPDIR:-/tmp}/vantor-commented-$title${wm:+-$wm}.png" 2>/dev/null || true
    xdotool key Escape
    await_gone "^$title$" "Esc did not close the graph window of $file"
    rm -f "$description"
    click "$saveAsX" "$buttonY"
    answer_file_dialog "Save data from window" "$description"
    wait_until test -s "$description" || fail "Save as wrote no description"
    echo "Skip lines after Select on $(basename "$file"): $(saved_skip)"
    [ "$(saved_skip)" = "$skip" ] || fail "Select did not propose Skip lines $skip on $file"
}

main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$closeX" "$buttonY" || fail "Plot opened no form"

# The fresh form's delimiter, a comma, and the labels read from the file: the 20th comment,
# just above the data, gives them.
select_plot_and_save "$export_data" Izvoz 19
# The Delimiter field emptied: Select guesses the blank; the blank line just above the data
# names no column, and is passed over with the comments.
fill_from_data_field - - - ""
select_plot_and_save "$sound_data" Zvok 7

click "$closeX" "$buttonY"
quit_program
echo "Select proposed the Skip lines past the comments and Plot drew both files${wm:+ under $wm}"
