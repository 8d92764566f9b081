#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own, 1024 x 768 as a small laptop's, with a
# window manager or without one, on an airports-shaped comma file without a header: codes in its
# first column, of which most hold no number, and a blank line before its last rows. The fresh
# start reads the curve labels from line 1, whose Y column holds a number beside codes and
# names. After "Min,Max" the status line's note is longer than the main window is wide; after
# "Plot", with the graph window open in front of the main window, the status line shows it
# whole: in red, on more lines than one, above the strip of one line at the window's foot. The picture of the screen with the graph
# window open is kept as $TMPDIR/vantor-long-note.png for a person to read.
#
#   run_long_note.sh PROGRAM HELPFILE [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 wm=${3:-}

screen=1024x768x24
source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
{
    printf '00M,Thigpen,Bay Springs,MS,USA,31.95376472,-89.23450472\r\n'
    for code in ABQ 0E0 BTR 4E9 SFO LAX 01G JFK ORD BOS; do
        printf '%s,"Field %s, County",Town,XX,USA,3%d.5,-9%d.25\r\n' "$code" "$code" \
            $((RANDOM % 10)) $((RANDOM % 10))
    done
    printf '\r\n'
    for code in SEA DEN; do
        printf '%s,Field,Town,XX,USA,40.5,-100.25\r\n' "$code"
    done
} >"$tmp/work/airports.csv"

start_window_manager "$wm"
start_program "$(basename "$program")" "$tmp/work"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 fieldX=267 fieldY=181 minMaxX=475 minMaxY=301 plotX=432 plotY=559

# Reddish pixels in the main window's picture, in the band of pixel rows $1 to $2 counted from
# its foot.
red_between() {
    import -window "$main" "$tmp/main.png" 2>/dev/null || return 1
    /usr/bin/convert "$tmp/main.png" -gravity South -crop "0x$(($2 - $1))+0+$1" +repage \
        -fx "r - max(g, b) > 0.2 ? 1 : 0" -format "%[fx:round(mean*w*h)]" info:
}
# Red text in the status line's strip of one line at the foot, and red text above it: a note
# that takes more lines than one.
note_told() { [ "$(red_between 0 16)" -gt 20 ] 2>/dev/null; }
note_whole() { note_told && [ "$(red_between 18 60)" -gt 20 ] 2>/dev/null; }

main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$plotX" "$plotY" || fail "Plot opened no form"
# From the data file's field Tab goes to "X column:", then "Y column:".
click_for_keys "$fieldX" "$fieldY"
retype airports.csv
xdotool key Tab Tab
retype 6

click "$minMaxX" "$minMaxY"
wait_until note_told || fail "after Min,Max the status line tells nothing in red"
shown "^Warning" >/dev/null && fail "Min,Max showed a box"
wait_until note_whole || fail "after Min,Max the note takes one line only"

click "$plotX" "$plotY"
graph=$(await_shown "^airports.csv$" "Plot opened no graph window")
wait_until note_whole || fail "with the graph window open the note does not show whole"
import -window root "${TMPDIR:-/tmp}/vantor-long-note${wm:+-$wm}.png" 2>/dev/null || true
press_in "$graph" "the graph window" Escape
await_gone "^airports.csv$" "Esc did not close the graph window"
note_whole || fail "the note went with the graph window"
quit_program
echo "the long note showed whole, in red on more lines than one, with the graph window open"
