#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own and reads, plots and saves through
# names with letters beyond ASCII: a data file picked in the Select dialog from a folder named
# "čšž ü", plotted with its title read from the file and captured under a name typed into the
# form; a description saved with "Save as" into a folder named "数据" and opened again; a data
# file of that folder typed into the form; and after Quit, a new start that plots the data file
# the settings file kept. Every file is read back whole: the graph windows carry the titles read
# from the data files, the captures decode, the saved description names the data file.
#
#   run_foreign_names.sh PROGRAM HELPFILE [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 wm=${3:-}

source "$(dirname "$0")/virtual_display.sh"

work="$tmp/work"
mkdir -p "$tmp/prog" "$work/čšž ü" "$work/数据"
cp "$program" "$help" "$tmp/prog/"
picked="$work/čšž ü/my data čšž ü.dat" typed="$work/数据/数据.dat"
description="$work/数据/描述 čšž ü.ini"
printf 'Rain in čšž ü\r\nday,rain\r\n1,4\r\n2,12\r\n3,9\r\n4,2\r\n' >"$picked"
printf '数据 of a week\r\nday,snow\r\n1,0\r\n2,1\r\n3,6\r\n4,11\r\n' >"$typed"


start_window_manager "$wm"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 selectX=160 selectY=152 fieldX=267 fieldEndX=330 fieldY=181
readonly captureX=366 captureY=500 scaleToX=620 scaleToY=190
readonly saveAsX=214 openX=287 plotX=432 closeX=649 buttonY=559

# A field of the form at a place of the main window takes the text, typed over what it held.
type_into() {
    click_for_keys "$1" "$2"
    xdotool key ctrl+a BackSpace
    keys type "$3"
}

open_form() {
    main_picture "$tmp/empty.png" || fail "no picture of the main window"
    click "$plotMenuX" "$menuY"
    wait_until changed_at "$tmp/empty.png" "$closeX" "$buttonY" || fail "Plot opened no form"
}

# A picture file that an independent decoder reads whole.
decodes() { [ -s "$1" ] && identify -regard-warnings "$1" >/dev/null 2>&1; }

# "Plot" opens the graph window of that title, read from the data file, and its capture decodes;
# Esc closes the window.
plot_and_capture() {
    rm -f "$2"
    click "$plotX" "$buttonY"
    graph=$(await_shown "^$1\$" "Plot opened no graph window \"$1\"")
    wait_until decodes "$2" || fail "no picture $2 was captured"
    press_in "$graph" "the graph window \"$1\"" Escape
    await_gone "^$1\$" "Esc did not close the graph window \"$1\""
    no_box || fail "a box came up while plotting $1"
}

start_program "$(basename "$program")" "$work"
keys map čšžü数据描述 || fail "the letters got no keys"
open_form

# The data file picked in the Select dialog: its ranges fill the scale fields. The title comes
# from its first line, which Select proposes as the title above the header.
main_picture "$tmp/before.png" || fail "no picture of the form"
click "$selectX" "$selectY"
answer_file_dialog "Data file, select:" "$picked" keys
wait_until changed_at "$tmp/before.png" "$scaleToX" "$scaleToY" ||
    fail "Select found no ranges in $picked"
no_box || fail "Select showed a box on $picked"
# The form takes clicks and keys again once the reading's popup has gone.
await_gone "^Working\.\.\.$" "the busy popup of Select stayed"
type_into "$captureX" "$captureY" "graf čšž ü.JPG"
plot_and_capture "Rain in čšž ü" "$work/graf čšž ü.JPG"

click "$saveAsX" "$buttonY"
answer_file_dialog "Save data from window" "$description" keys
wait_until test -s "$description" || fail "Save as wrote no description"
names "$(sed -n 1p "$description" | tr -d '\r')" "$picked" ||
    fail "the saved description names another data file"
names "$(sed -n 25p "$description" | tr -d '\r')" "graf čšž ü.JPG" ||
    fail "the saved description names another capture file"

# A data file typed into the form.
type_into "$fieldX" "$fieldY" "$typed"
type_into "$captureX" "$captureY" "数据.gif"
plot_and_capture "数据 of a week" "$work/数据.gif"

# The saved description opened again shows and draws its own data file.
main_picture "$tmp/before.png" || fail "no picture of the form"
click "$openX" "$buttonY"
answer_file_dialog "Read data from file" "$description" keys
wait_until changed_at "$tmp/before.png" "$fieldEndX" "$fieldY" ||
    fail "Open showed no other data file"
no_box || fail "Open showed a box"
plot_and_capture "Rain in čšž ü" "$work/graf čšž ü.JPG"

click "$closeX" "$buttonY"
quit_program

# The next start plots what the settings file kept.
start_program "$(basename "$program")" "$work"
open_form
plot_and_capture "Rain in čšž ü" "$work/graf čšž ü.JPG"
click "$closeX" "$buttonY"
quit_program

echo "the data files were read, the graphs captured and the description saved and opened" \
    "through names beyond ASCII${wm:+ under $wm}"
