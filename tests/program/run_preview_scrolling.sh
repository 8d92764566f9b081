#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own, with a window manager or without
# one, and scrolls the print preview of the sample "Lines", whose graph is printed at the
# picture's size at the foot of the page: zoomed in, the page opens where the graph is drawn,
# not at its empty top; Page Up, where the zoom button has the keys, moves the page up, and Page
# Down brings back the graph; the mouse wheel over the page does the same, a notch up and a
# notch down. Esc then closes the preview, the printer dialog and the form, and Quit ends the
# program. Run through tests/support/with_cups_queue.sh, so that the printer dialog lists a
# real queue.
#
#   run_preview_scrolling.sh PROGRAM HELPFILE SAMPLES_FOLDER [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 samples=$3 wm=${4:-}

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
cp "$samples"/* "$tmp/work/"

start_window_manager "$wm"
start_program "$(basename "$program")" "$tmp/work"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 samplesX=64 linesY=27 printX=504 printY=559

# A picture of the preview's page area ($1): the window less the column of buttons at its
# right and the scroll bar at its foot.
page_picture() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$preview")"
    import -window "$preview" "$tmp/preview.png" 2>/dev/null &&
        convert "$tmp/preview.png" -crop $((WIDTH - 110))x$((HEIGHT - 30))+6+6 +repage "$1"
}
# How many pixels of the page area are of the red or green of the curves, which nothing but
# the graph shows there.
curve_pixels() {
    local colour total=0 count
    page_picture "$tmp/page.png" || return 1
    for colour in "rgb(255,0,0)" "rgb(0,255,0)"; do
        count=$(convert "$tmp/page.png" -fuzz 25% -fill black +opaque "$colour" \
            -fill white -opaque "$colour" -format "%[fx:round(mean*w*h)]" info:)
        total=$((total + count))
    done
    echo "$total"
}
# Whether the page area shows the graph's curves.
graph_shown() { [ "$(curve_pixels)" -gt 40 ] 2>/dev/null; }
# Whether the page area shows what the picture $1 showed, pixel for pixel.
page_as() {
    local differ
    page_picture "$tmp/now-page.png" || return 1
    differ=$(compare -metric AE "$1" "$tmp/now-page.png" null: 2>&1 || true)
    [ "${differ%% *}" -eq 0 ] 2>/dev/null
}
# Turns the wheel a notch over the middle of the page area: button 4 up, 5 down.
wheel() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$preview")"
    xdotool mousemove --window "$preview" $((WIDTH / 2)) $((HEIGHT / 2)) click "$1"
}

main_area_picture "$tmp/empty.png"
choose "$samplesX" "$linesY"
wait_until covers "$tmp/empty.png" || fail "the sample Lines opened no form"
click "$printX" "$printY"
printer=$(await_shown "^Windows Print$" "Print opened no printer dialog")
await_focus "$printer" "the printer dialog"
# Tab passes the orientation, the colours and Close to Preview.
press Tab Tab Tab Tab
press Return
preview=$(await_shown "^Previews$" "Enter on Preview opened no preview")
await_focus "$preview" "the preview"
wait_until graph_shown || fail "the preview does not show the graph at the page's foot"
page_picture "$tmp/whole.png"

# "Zoom++" stands in the column of buttons at the right, 115 above the drawing area's bottom,
# and keeps the keys once clicked.
eval "$(xdotool getwindowgeometry --shell "$preview")"
xdotool mousemove --window "$preview" $((WIDTH - 45)) $((HEIGHT - 125)) click 1
wait_until not page_as "$tmp/whole.png" || fail "Zoom++ did not zoom the page"
wait_until graph_shown || fail "the zoomed page opened where the graph is not: $(curve_pixels)"
page_picture "$tmp/zoomed.png"

press Prior
wait_until not page_as "$tmp/zoomed.png" || fail "Page Up did not move the zoomed page"
press Next
wait_until page_as "$tmp/zoomed.png" || fail "Page Down did not bring the graph back"

wheel 4
wait_until not page_as "$tmp/zoomed.png" || fail "the wheel turned up did not move the page"
wheel 5
wait_until page_as "$tmp/zoomed.png" || fail "the wheel turned down did not bring the graph back"

press Escape
await_gone "^Previews$" "Esc did not close the preview"
await_focus "$printer" "the printer dialog after its preview"
press Escape
await_gone "^Windows Print$" "Esc did not close the printer dialog"
await_focus "$main" "the main window after the printer dialog"
press Escape
wait_until looks_as "$tmp/empty.png" || fail "Esc did not close the form"
quit_program
echo "the zoomed preview opened at the graph and scrolled with Page Up, Page Down and the" \
    "wheel${wm:+ under $wm}"
