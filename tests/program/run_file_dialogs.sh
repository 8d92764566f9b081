#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own and answers each of its file dialogs
# with a whole path typed into the name field as fast as the keyboard goes, and Enter: "Select"
# of the description form ("Data file, select:") with data files of the program's folder, where
# the dialog starts, of folders below it and of folders named beyond ASCII; "Save as" into such
# folders; "Open" of a description saved. Each dialog must take the file typed, and not a folder
# the path passes through: Select finds the ranges of the file, the saved description names it,
# and a description opened and saved again names the data file of the one opened. Last, a data
# file and a description whose names end in a blank, each beside a namesake without the blank:
# Select and Open take the ones typed.
#
#   run_file_dialogs.sh PROGRAM HELPFILE [WINDOW_MANAGER]
#
# VANTOR_DIALOG_ROUNDS (1 unless set) says how many times the dialogs are gone through.
set -euo pipefail
program=$1 help=$2 wm=${3:-}
rounds=${VANTOR_DIALOG_ROUNDS:-1}

source "$(dirname "$0")/virtual_display.sh"

work="$tmp/work"
mkdir -p "$tmp/prog" "$work/sub/deeper" "$work/čšž ü/数据"
cp "$program" "$help" "$tmp/prog/"
data=("$work/start.csv" "$work/sub/inner.csv" "$work/čšž ü/my data čšž ü.dat"
      "$work/sub/deeper/数据.dat")
for file in "${data[@]}"; do
    printf 'x,y\r\n1,4\r\n2,12\r\n3,9\r\n4,2\r\n' >"$file"
done
saved=("$work/sub/saved.ini" "$work/čšž ü/数据/描述 čšž ü.ini")
blank="$work/čšž ü/数据 čšž.DAT "
printf 'x,y\r\n1,40\r\n2,120\r\n' >"$blank"
printf 'x,y\r\n1,4\r\n' >"${blank% }"

start_window_manager "$wm"
start_program "$(basename "$program")" "$work"
keys map čšžü数据描述 || fail "the letters got no keys"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 selectX=160 selectY=152 saveAsX=214 openX=287 closeX=649
readonly buttonY=559

# The path typed: by xdotool where it is ASCII, by the keys given to the letters beyond it.
typist() { if LC_ALL=C grep -q '[^ -~]' <<<"$1"; then echo keys; else echo xdotool; fi; }
# "Save as" into the description $1, which must name the data file $2.
save_as() {
    rm -f "$1"
    click "$saveAsX" "$buttonY"
    answer_file_dialog "Save data from window" "$1" "$(typist "$1")"
    wait_until test -s "$1" || fail "Save as wrote no description $1"
    names "$(sed -n 1p "$1" | tr -d '\r')" "$2" || fail "$1 names another data file than $2"
}

main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$closeX" "$buttonY" || fail "Plot opened no form"

for round in $(seq "$rounds"); do
    for i in "${!data[@]}"; do
        picked=${data[i]} other=${data[(i + 1) % ${#data[@]}]}
        description=${saved[i % ${#saved[@]}]}
        select_data_file "$picked" "$(typist "$picked")"
        save_as "$description" "$picked"
        # Another data file selected, the description opened brings its own back.
        select_data_file "$other" "$(typist "$other")"
        click "$openX" "$buttonY"
        answer_file_dialog "Read data from file" "$description" "$(typist "$description")"
        no_box || fail "Open showed a box on $description"
        save_as "$work/again.ini" "$picked"
    done
    echo "round $round: every dialog took the path typed"
done

described="$work/sub/ends in a blank.ini"
select_data_file "$blank" keys
save_as "$described" "$blank"
mv "$described" "$described "
select_data_file "${data[0]}" xdotool
save_as "$described" "${data[0]}"
click "$openX" "$buttonY"
answer_file_dialog "Read data from file" "$described " xdotool
no_box || fail "Open showed a box on \"$described \""
save_as "$work/again.ini" "$blank"
echo "Select and Open took the names that end in a blank"

click "$closeX" "$buttonY"
quit_program
echo "Select, Save as and Open took every whole path typed${wm:+ under $wm}"
