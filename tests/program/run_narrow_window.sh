#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own, with a window manager or without
# one, with its main window made narrower and lower than the description form: the drawing area
# shows scroll bars, while the status line shows the start-up line, a note of more lines than
# one, grown upward over the area's foot. The bars must stand clear of the note, the horizontal
# one above it, and the mouse must reach the form's far corner with them: a click at the right
# end of the horizontal bar and one at the foot of the vertical bar bring the form's "Close" to
# the view's lower right corner, where a click on it closes the form. The picture of the
# scrolled form is kept as $TMPDIR/vantor-narrow-window.png for a person to read.
#
#   run_narrow_window.sh PROGRAM HELPFILE [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 wm=${3:-}

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"

start_window_manager "$wm"
start_program "$(basename "$program")" "$tmp/work"

readonly menuY=9 plotMenuX=19 narrowW=500 narrowH=450
# The bars' thickness; "Close" stands 44 pixels left of the form's right edge and 24 above its
# foot.
readonly bar=14 closeFromRight=44 closeFromFoot=24

main_size() { identify -format "%w %h" "$1"; }
narrowed() {
    main_picture "$tmp/main.png" || return 1
    [ "$(main_size "$tmp/main.png")" = "$narrowW $narrowH" ]
}
# The rows of the main window's picture $1, from its foot up, that its last column shows in the
# status line's colour (palette colour 15, 192 192 192): the note's height.
note_height() {
    convert "$1" -gravity East -crop 1x0+0+0 +repage -flip -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 && !done { if ($3 + 0 == 192 && $4 + 0 == 192 && $5 + 0 == 192) n++
                                         else done = 1 }
                       END { print n + 0 }'
}

# Whether the main window looks the same a moment later: done with what it was drawing.
still() {
    main_area_picture "$tmp/moment.png"
    sleep 0.3
    looks_as "$tmp/moment.png"
}

xdotool windowsize "$main" "$narrowW" "$narrowH"
wait_until narrowed || fail "the main window was not made ${narrowW}x$narrowH"
wait_until still || fail "the narrowed main window was never drawn whole"
main_picture "$tmp/note.png" || fail "no picture of the main window"
readonly note=$(note_height "$tmp/note.png")
[ "$note" -gt 20 ] || fail "the start-up line takes one line only ($note rows)"
main_area_picture "$tmp/empty.png"
click "$plotMenuX" "$menuY"
wait_until covers "$tmp/empty.png" || fail "Plot opened no form"
wait_until still || fail "the form was never drawn whole"
note_whole() {
    main_picture "$tmp/now.png" || fail "no picture of the main window"
    [ "$(note_height "$tmp/now.png")" -eq "$note" ] || fail "a scroll bar stands over the note $1"
}
note_whole "beside the form"
# The horizontal bar stands on the note's dividing line, 2 rows high, the vertical one beside
# the view down to it; each bar ends in an arrow button as long as the bar is thick.
readonly barY=$((narrowH - note - 2 - bar / 2)) barX=$((narrowW - bar / 2))
readonly trackRightX=$((narrowW - 2 * bar - bar / 2))
readonly trackFootY=$((narrowH - note - 2 - 2 * bar - bar / 2))

# Clicks at $1,$2 and waits for the form to move; false when it does not. A click into a bar's
# track beside its slider scrolls by the view's length, which is more than the form reaches
# past it: the form's far side comes into view.
scrolls_at() {
    main_area_picture "$tmp/unscrolled.png"
    click "$1" "$2"
    wait_until not looks_as "$tmp/unscrolled.png" && wait_until still
}
scrolls_at "$trackRightX" "$barY" ||
    fail "no horizontal bar above the note: a click at its right end scrolled nothing"
scrolls_at "$barX" "$trackFootY" ||
    fail "no vertical bar down to the horizontal one: a click at its foot scrolled nothing"
note_whole "with the form scrolled"
cp "$tmp/now.png" "${TMPDIR:-/tmp}/vantor-narrow-window${wm:+-$wm}.png"
click $((narrowW - bar - closeFromRight)) $((narrowH - note - 2 - bar - closeFromFoot))
wait_until looks_as "$tmp/empty.png" || fail "the click on the form's Close did not close it"
quit_program
echo "the bars stood above the note and reached the form's far corner"
