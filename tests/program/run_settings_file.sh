#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own, with a window manager or without
# one, over a settings file that is no description: a data file of coordinate pairs in blocks,
# with comment lines above them, put in its place. Once the main window stands, a box in front
# of it names the file and the name it is kept under, beside a file kept before, and Enter
# answers it; the form of "Plot" then holds the start-up description, which "Quit" writes as the
# settings, as a first start without a settings file writes them, and the kept files stay.
#
#   run_settings_file.sh PROGRAM HELPFILE [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 wm=${3:-}

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
program_name=$(basename "$program")
settings="$tmp/prog/VantorWin.INI"

start_window_manager "$wm"
# The settings of a first start: the start-up description.
start_program "$program_name" "$tmp/work"
quit_program
[ -f "$settings" ] || fail "the first start wrote no settings file"
mv "$settings" "$tmp/start-up.ini"

awk 'BEGIN {
    print "# coastline points: longitude, latitude"; print "# in two blocks"; print ""
    for (i = 0; i < 40; i++) { if (i == 20) print ""; printf "-%d.32  %d.24\n", 50 + i, 10 + i }
}' >"$tmp/coast.dat"
cp "$tmp/coast.dat" "$settings"
printf 'kept before\r\n' >"$tmp/prog/VantorWin.1.INI"

start_program "$program_name" "$tmp/work"
box=$(await_shown "^ Warning! $" "a settings file that is no description showed no box")
wait_until above "$box" "$main" || fail "the box stands behind the main window"
await_focus "$box" "the box"
xdotool key Return
await_gone "^ Warning! $" "Enter did not answer the box"
[ ! -e "$settings" ] || fail "the settings file stayed in its place"
cmp -s "$tmp/coast.dat" "$tmp/prog/VantorWin.2.INI" || fail "the file was not kept as VantorWin.2.INI"
[ "$(cat "$tmp/prog/VantorWin.1.INI")" = $'kept before\r' ] || fail "the file kept before changed"

# Quit with the form open writes what the form holds.
readonly menuY=9 plotMenuX=19 minMaxX=475 minMaxY=301
main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$minMaxX" "$minMaxY" || fail "Plot opened no form"
no_box || fail "the form opened with a box"
quit_program
cmp -s "$tmp/start-up.ini" "$settings" || fail "the form held another description than the start-up one"
cmp -s "$tmp/coast.dat" "$tmp/prog/VantorWin.2.INI" || fail "Quit changed the kept file"
echo "the settings file that is no description was told and kept, and the program started from" \
    "its start-up description${wm:+ under $wm}"
