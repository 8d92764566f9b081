#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own, with a window manager or without
# one, and shows with the form's "View" a data file whose first line is "1234567890" over and
# over, 3,000 characters. Right and Left scroll the read-only viewer's text sideways, End to the
# line's end and Home back to its start; the column rulers above the text must follow it: the
# units ruler shows, column by column, the digits that the text's first line shows below it, at
# the start and after each key. The picture of the viewer at the line's end is kept as
# $TMPDIR/vantor-viewer-ruler.png for a person to read.
#
#   run_viewer_ruler.sh PROGRAM HELPFILE [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 wm=${3:-}

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
{
    for _ in $(seq 300); do printf 1234567890; done
    printf '\r\n'
    for row in $(seq 20); do printf '%d 0.5 1\r\n' "$row"; done
} >"$tmp/work/ruler.dat"

start_window_manager "$wm"
start_program "$(basename "$program")" "$tmp/work"

# The places follow from the main window's fixed start size (800 x 700), the form's grid and the
# viewer's size, 700 x 500, centred over the main window's drawing area: the units ruler's row,
# the text's first row, and a stretch of columns that both show.
readonly menuY=9 plotMenuX=19 fieldX=267 fieldY=181 viewX=268 viewY=152 plotX=432 plotY=559
readonly unitsY=163 textY=180 fromX=70 width=630

# The ink of the row of pixels $2 of the picture $1, column by column, light backgrounds left
# out, as a row four times as wide, so that it may be moved by a quarter of a pixel ($3).
ink_profile() {
    convert "$1" -crop "${width}x11+$fromX+$(($2 - 5))" +repage -colorspace gray -negate \
        -level 15%,85% -scale "${width}x1!" -resize "$((width * 4))x1!" "$3"
}
# How far apart two profiles are, the first moved by $3 quarters of a pixel.
profile_distance() {
    convert "$1" -crop "$((width * 4 - 8))x1+$((4 + ${3:-0}))+0" +repage "$tmp/moved.png"
    convert "$2" -crop "$((width * 4 - 8))x1+4+0" +repage "$tmp/kept.png"
    compare -metric RMSE "$tmp/moved.png" "$tmp/kept.png" null: 2>&1 | cut -d' ' -f1 |
        cut -d. -f1 || true
}
# How far the units ruler is from the text's first row, moved by the fraction of a pixel, up to
# a half, that suits it best: the text's letters stand at fractions of pixels, the ruler's from
# a whole one on. The same digits over the same digits are near; others are not.
ruler_distance() {
    local shift least=65535 distance
    main_picture "$tmp/viewer.png" || return 1
    ink_profile "$tmp/viewer.png" "$unitsY" "$tmp/units.png"
    ink_profile "$tmp/viewer.png" "$textY" "$tmp/text.png"
    for shift in -2 -1 0 1 2; do
        distance=$(profile_distance "$tmp/units.png" "$tmp/text.png" "$shift")
        [ "$distance" -lt "$least" ] && least=$distance
    done
    echo "$least"
}
ruler_over_text() { [ "$(ruler_distance)" -lt 5000 ] 2>/dev/null; }
# Whether the text's first row has moved since the profile $1 was taken.
text_moved_from() {
    main_picture "$tmp/now.png" || return 1
    ink_profile "$tmp/now.png" "$textY" "$tmp/text-now.png"
    [ "$(profile_distance "$tmp/text-now.png" "$1")" -gt 2000 ] 2>/dev/null
}
# Presses the key $1 and waits for the text to scroll and the rulers to follow.
scroll_by() {
    main_picture "$tmp/before.png" || fail "no picture of the main window"
    ink_profile "$tmp/before.png" "$textY" "$tmp/text-before.png"
    xdotool key "$1"
    wait_until text_moved_from "$tmp/text-before.png" || fail "$1 did not scroll the text"
    wait_until ruler_over_text ||
        fail "after $1 the rulers do not stand over the text's columns: $(ruler_distance)"
}

main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$plotX" "$plotY" || fail "Plot opened no form"
click_for_keys "$fieldX" "$fieldY"
retype ruler.dat
click "$viewX" "$viewY"
wait_until ruler_over_text || fail "the viewer shows no rulers over its text: $(ruler_distance)"
for key in Right Right Right Right Right Left End; do scroll_by "$key"; done
cp "$tmp/viewer.png" "${TMPDIR:-/tmp}/vantor-viewer-ruler${wm:+-$wm}.png"
scroll_by Home
xdotool key Escape
wait_until not ruler_over_text || fail "Esc did not close the viewer"
quit_program
echo "the rulers followed the text sideways and to the line's end"
