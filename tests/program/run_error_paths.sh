#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own, with a window manager or without
# one, and drives it through xdotool where things go wrong: "Min,Max" on a data file of two
# million rows shows the busy popup with its text drawn while the work runs; "Min,Max" on an
# empty data file shows its boxes, each answered with Enter; then "Close" closes the form and
# "Quit" ends the program, which writes the settings file.
#
#   run_error_paths.sh PROGRAM HELPFILE [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 wm=${3:-}

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
: >"$tmp/work/empty.dat"
awk 'BEGIN { for (i = 1; i <= 2000000; i++) printf "%d,%d\r\n", i, 2 * i }' >"$tmp/work/long.dat"

if [ -n "$wm" ]; then
    "$wm" >/dev/null 2>&1 &
    sleep 1
fi
start_program "$(basename "$program")" "$tmp/work"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 fieldX=267 fieldY=181 minMaxX=475 minMaxY=301 closeX=649 closeY=558

# The windows of that name shown now, if any; a window may go while it is looked for.
shown() { xdotool search --name "$1" 2>/dev/null; }

# The form's data file field takes the name, typed over what it held.
name_data_file() {
    click "$fieldX" "$fieldY"
    xdotool key ctrl+a
    xdotool type "$1"
}

# Whether the popup's picture shows it drawn: mostly its own pale grey, and the dark text of its
# lines. A popup that was never drawn shows whatever lay under it.
drawn_popup() {
    import -window "$1" "$tmp/popup.png" 2>/dev/null || return 1
    local grey dark
    grey=$(/usr/bin/convert "$tmp/popup.png" -fill black +opaque "rgb(192,192,192)" \
        -fill white -opaque "rgb(192,192,192)" -format "%[fx:mean]" info:)
    dark=$(/usr/bin/convert "$tmp/popup.png" -colorspace Gray -threshold 40% -negate \
        -format "%[fx:mean]" info:)
    awk -v g="$grey" -v d="$dark" 'BEGIN { exit !(g > 0.3 && d > 0.005) }'
}

click "$plotMenuX" "$menuY"
sleep 0.5

name_data_file long.dat
click "$minMaxX" "$minMaxY"
popup=$(timeout 20 xdotool search --sync --name "^Working\.\.\.$" | head -n1) ||
    fail "Min,Max showed no busy popup"
drawn=""
for _ in $(seq 20); do
    drawn_popup "$popup" && { drawn=1; break; }
    shown "^Working\.\.\.$" >/dev/null || break
    sleep 0.1
done
[ -n "$drawn" ] || fail "the busy popup was not drawn while the work ran"
for _ in $(seq 600); do shown "^Working\.\.\.$" >/dev/null || break; sleep 0.1; done
shown "^Working\.\.\.$" >/dev/null && fail "the busy popup did not close"

name_data_file empty.dat
click "$minMaxX" "$minMaxY"
answered=0
for _ in $(seq 30); do
    box=$(shown "^Warning, data error!" | head -n1) || true
    if [ -z "$box" ]; then
        [ "$answered" -gt 0 ] && ! shown "^Working\.\.\.$" >/dev/null && break
        sleep 0.2
        continue
    fi
    xdotool key Return
    for _ in $(seq 50); do shown "^Warning, data error!" >/dev/null || break; sleep 0.1; done
    shown "^Warning, data error!" | grep -qx "$box" && fail "Enter did not answer the box"
    answered=$((answered + 1))
done
[ "$answered" -gt 0 ] || fail "Min,Max on an empty file showed no box"
shown "^Working\.\.\.$" >/dev/null && fail "the busy popup stayed after the boxes"

click "$closeX" "$closeY"
quit_program

settings="$tmp/prog/VantorWin.INI"
[ -f "$settings" ] || fail "Quit wrote no settings file"
[ "$(head -n1 "$settings")" = $'empty.dat\r' ] || fail "the settings file holds another description"
echo "the boxes were answered, the popup was drawn, and the program quit${wm:+ under $wm}"
