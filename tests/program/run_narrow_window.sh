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

readonly menuY=9 plotMenuX=19 helpX=106 aboutY=72 narrowW=500 narrowH=450
# The bars' thickness; "Close" stands 44 pixels left of the form's right edge and 24 above its
# foot.
readonly bar=14 closeFromRight=44 closeFromFoot=24

main_size() { identify -format "%w %h" "$1"; }
narrowed() {
    main_picture "$tmp/main.png" || return 1
    [ "$(main_size "$tmp/main.png")" = "$narrowW $narrowH" ]
}
# The rows of the main window's picture $1, from its foot up, that its last column shows in the
# status line's colour (palette colour 15, 192 192 192) or in the blue of the note's text, whose
# lines may reach that column: the note's height.
note_height() {
    convert "$1" -gravity East -crop 1x0+0+0 +repage -flip -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 && !done { if (($3 + 0 == 192 && $4 + 0 == 192 && $5 + 0 == 192) ||
                                             $5 + 0 > $3 + 0) n++
                                         else done = 1 }
                       END { print n + 0 }'
}

xdotool windowsize "$main" "$narrowW" "$narrowH"
wait_until narrowed || fail "the main window was not made ${narrowW}x$narrowH"
# The window shows itself at its new size before the program lays the note out anew for it: the
# program has done so before it answers anything asked of it afterwards, such as the Help menu's
# About box, which stands clear of the note.
choose "$helpX" "$aboutY"
about=$(await_shown "^About Program$" "no About box")
press_in "$about" "the About box" Escape
await_gone "^About Program$" "Esc did not end the About box"
# Where the box stood, the drawing area is drawn again in its colour.
area_drawn() {
    main_picture "$tmp/note.png" || return 1
    [ "$(colour_at "$tmp/note.png" $((narrowW / 2)) $((narrowH / 2)))" = \
        "$(colour_at "$tmp/note.png" 5 30)" ]
}
wait_until area_drawn || fail "the main window was not drawn again after the About box"
readonly note=$(note_height "$tmp/note.png")
[ "$note" -gt 20 ] || fail "the start-up line takes one line only ($note rows)"
main_area_picture "$tmp/empty.png"
click "$plotMenuX" "$menuY"
wait_until covers "$tmp/empty.png" || fail "Plot opened no form"
note_whole() {
    main_picture "$tmp/now.png" || fail "no picture of the main window"
    local now
    now=$(note_height "$tmp/now.png")
    [ "$now" -eq "$note" ] ||
        fail "a scroll bar stands over the note $1: it shows $now rows of its $note"
}
# The horizontal bar stands on the note's dividing line, 2 rows high, the vertical one beside
# the view down to it; each bar ends in an arrow button as long as the bar is thick, and its
# slider starts right after the arrow at its start (the drawing area's top is 18 rows down).
readonly barY=$((narrowH - note - 2 - bar / 2)) barX=$((narrowW - bar / 2))
readonly trackRightX=$((narrowW - 2 * bar - bar / 2))
readonly trackFootY=$((narrowH - note - 2 - 2 * bar - bar / 2))
readonly sliderX=$((2 * bar)) sliderY=$((18 + 2 * bar))

# Whether the bar's far end at $3,$4 shows its slider, in the colour its start at $1,$2 showed
# in the picture of the unscrolled form: the form scrolled to that end.
scrolled_to() {
    main_picture "$tmp/scrolled.png" || return 1
    [ "$(colour_at "$tmp/scrolled.png" "$3" "$4")" = "$(colour_at "$tmp/bars.png" "$1" "$2")" ]
}
# Whether both bars are drawn above the note, their sliders at their starts: the far end of
# each shows its track, in the same colour, which the sliders do not show.
bars_drawn() {
    main_picture "$tmp/bars.png" || return 1
    local track slider
    track=$(colour_at "$tmp/bars.png" "$trackRightX" "$barY")
    slider=$(colour_at "$tmp/bars.png" "$sliderX" "$barY")
    [ "$track" != "$slider" ] && [ "$(colour_at "$tmp/bars.png" "$barX" "$trackFootY")" = "$track" ] &&
        [ "$(colour_at "$tmp/bars.png" "$barX" "$sliderY")" = "$slider" ]
}
wait_until bars_drawn || {
    note_whole "beside the form"
    fail "the form showed no scroll bars above the note"
}
note_whole "beside the form"

# A click into a bar's track beside its slider scrolls by the view's length, which is more
# than the form reaches past it: the form's far side comes into view.
click "$trackRightX" "$barY"
wait_until scrolled_to "$sliderX" "$barY" "$trackRightX" "$barY" ||
    fail "no horizontal bar above the note: a click at its right end scrolled nothing"
click "$barX" "$trackFootY"
wait_until scrolled_to "$barX" "$sliderY" "$barX" "$trackFootY" ||
    fail "no vertical bar down to the horizontal one: a click at its foot scrolled nothing"
note_whole "with the form scrolled"
cp "$tmp/now.png" "${TMPDIR:-/tmp}/vantor-narrow-window${wm:+-$wm}.png"
click $((narrowW - bar - closeFromRight)) $((narrowH - note - 2 - bar - closeFromFoot))
wait_until looks_as "$tmp/empty.png" || fail "the click on the form's Close did not close it"
quit_program
echo "the bars stood above the note and reached the form's far corner"
