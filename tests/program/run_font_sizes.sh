#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own, with a window manager or without
# one: a settings file whose fonts field holds a font of 6.7E43 points
# ("66666666666666666666666666666666666666666666.T.") starts the program as any other; "Plot"
# and "Print" each show the box that names the field, which Enter and Esc answer, and open no
# window; fonts of the largest size, typed into the field, draw the graph, whose window Esc
# closes; "Quit" ends the program.
#
#   run_font_sizes.sh PROGRAM HELPFILE [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 wm=${3:-}

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
printf '1,2\r\n2,4\r\n3,8\r\n' >"$tmp/work/čšž ü.dat"

start_window_manager "$wm"
program_name=$(basename "$program")
start_program "$program_name" "$tmp/work"
quit_program
settings="$tmp/prog/VantorWin.INI"
[ -f "$settings" ] || fail "the first run wrote no settings file"

# The fresh start's description of the data file (X column 1, Y column 2, no lines skipped,
# comma, no labels line) on scales from 0 to 10 by 1, with the fonts 6.Tahoma and that one.
huge="66666666666666666666666666666666666666666666.T."
awk -v file="čšž ü.dat" -v fonts="6.Tahoma;$huge" 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") }
    NR == 1 { $0 = file } NR == 2 { $0 = "1" } NR == 3 { $0 = "2" } NR == 4 { $0 = "0" }
    NR == 5 { $0 = "," } NR == 12 || NR == 13 { $0 = "0" } NR == 14 || NR == 15 { $0 = "10" }
    NR == 16 || NR == 17 { $0 = "1" } NR == 24 { $0 = fonts } NR == 32 { $0 = ".F." }
    { print }' "$settings" >"$settings.new"
mv "$settings.new" "$settings"

start_program "$program_name" "$tmp/work"
# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 plotX=432 printX=505 buttonY=559 closeX=649 fontX=366 fontY=525
main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$plotX" "$buttonY" || fail "Plot opened no form"

# The button at $1 shows the box of its tag $2, which the key $3 answers; no window opens.
refused() {
    local before
    before=$(windows_shown)
    click "$1" "$buttonY"
    box=$(await_shown "^Warning, data error!\($2\)$" "$2 with a font of 6.7E43 points showed no box")
    press_in "$box" "the box of $2" "$3"
    await_gone "^Warning, data error!" "$3 did not answer the box of $2"
    [ "$(windows_shown)" = "$before" ] || fail "$2 with a font of 6.7E43 points opened a window"
}
refused "$plotX" Plot Return
refused "$printX" Print Escape

# The largest size draws the graph.
click_for_keys "$fontX" "$fontY"
xdotool key ctrl+a BackSpace
xdotool type "100.Tahoma;100.Tahoma"
before=$(windows_shown)
click "$plotX" "$buttonY"
wait_until new_window "$before" >/dev/null || fail "Plot with 100-point fonts opened no window"
graph=$(new_window "$before")
shown "^Warning" >/dev/null && fail "Plot with 100-point fonts showed a box"
press_in "$graph" "the graph window" Escape
wait_until not window_shown "$graph" || fail "Esc did not close the graph window"

click "$closeX" "$buttonY"
quit_program
echo "a font of 6.7E43 points from the settings file was named by Plot and Print, and 100" \
    "points drew${wm:+ under $wm}"
