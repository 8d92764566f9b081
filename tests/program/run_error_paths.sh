#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own, with a window manager or without
# one, and drives it through xdotool where things go wrong: "Min,Max" on a data file that is a
# pipe fed by this run shows the busy popup with its text drawn while the work runs (the data
# ends only once the popup has been seen drawn, so that the work outlasts the look however late
# a loaded machine maps the popup), offered no minimize or maximize button by a window manager;
# "Min,Max" on an empty data file shows its boxes, each answered with Enter, with the popup
# standing aside while a box stands; "Plot" with empty increments, with increments of 0 and
# with a reversed scale shows a box that names them and opens no graph window; a capture file
# named graf.png is written as a PNG; one named graf.tif, one in a folder that is not there, or
# one of blanks, is not written, and the graph window opens with a box over it that says why:
# once the box is answered with Enter the graph window stands in front of the main window and
# Esc closes it; a double graph whose upper graph has no axis opens with its lower graph drawn
# alone and the box that names the upper one over it; "Min,Max" with a Skip lines of letters
# shows its box; "View" of a folder says so in a box and shows an empty viewer that Esc closes;
# then "Close" closes the form and "Quit" ends the program, which writes the settings file.
#
#   run_error_paths.sh PROGRAM HELPFILE [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 wm=${3:-}

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
: >"$tmp/work/empty.dat"
printf '1,2\r\n2,3\r\n3,1\r\n' >"$tmp/work/three.dat"

start_window_manager "$wm"
start_program "$(basename "$program")" "$tmp/work"

# Opened for reading and writing, the pipe opens at once, and its data ends only when this run
# closes it: opened after the program and the window manager have started, so that they hold no
# end of it.
mkfifo "$tmp/work/long.dat"
exec {feed}<>"$tmp/work/long.dat"
rows=0 feeder=""
trap 'set +e; [ -n "$feeder" ] && kill "$feeder" 2>/dev/null; cleanup' EXIT
# Lets the next block of rows (more than the program reads at once) into the pipe, once the
# last block has gone in.
let_rows_through() {
    [ -n "$feeder" ] && kill -0 "$feeder" 2>/dev/null && return 0
    awk -v from="$rows" \
        'BEGIN { for (i = from + 1; i <= from + 5000; i++) printf "%d,%d\r\n", i, 2 * i }' >&"$feed" &
    feeder=$! rows=$((rows + 5000))
}

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 plotMenuX=19 fieldX=267 fieldY=181 minMaxX=475 minMaxY=301 closeX=649 closeY=558
readonly titleX=366 titleY=343 scaleX=556 scaleY=642 fromY=164 toY=190 stepY=217 plotX=432 plotY=559
readonly captureX=366 captureY=499 doubleX=634 doubleY=473 skipX=343 skipY=274 viewX=268 viewY=152

# A field of the form at a place of the main window takes the text, typed over what it held.
type_into() {
    click_for_keys "$1" "$2"
    xdotool key ctrl+a BackSpace
    [ -z "$3" ] || xdotool type "$3"
}
name_data_file() { type_into "$fieldX" "$fieldY" "$1"; }

# Whether ImageMagick's own decoder reads the file $2 as a picture of the format $1.
decodes_as() { [ "$(identify -regard-warnings -format "%m" "$2" 2>/dev/null)" = "$1" ]; }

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

main_picture "$tmp/empty.png" || fail "no picture of the main window"
click "$plotMenuX" "$menuY"
wait_until changed_at "$tmp/empty.png" "$minMaxX" "$minMaxY" || fail "Plot opened no form"

name_data_file long.dat
click "$minMaxX" "$minMaxY"
# Each look lets a block of rows through, so that the program goes on reading and painting,
# and the data does not end while the popup is looked for.
popup="" drawn="" started=$SECONDS
while [ $((SECONDS - started)) -lt "$patience" ]; do
    let_rows_through
    [ -n "$popup" ] || popup=$(shown "^Working\.\.\.$" | head -n1) || true
    [ -n "$popup" ] && drawn_popup "$popup" && { drawn=1; break; }
    sleep 0.1
done
[ -n "$popup" ] || fail "Min,Max showed no busy popup"
[ -n "$drawn" ] || fail "the busy popup was not drawn while the work ran"
# A window manager offers the popup, which only tells of the work, no minimize or maximize
# button (openbox offers them to every dialog, whatever it asks for).
if [ -n "$wm" ]; then
    actions=$(xprop -id "$popup" _NET_WM_ALLOWED_ACTIONS 2>/dev/null) ||
        fail "the window manager holds no busy popup"
    grep -q "_NET_WM_ACTION_MOVE" <<<"$actions" || fail "the busy popup has no actions: $actions"
    grep -q "MINIMIZE\|MAXIMIZE" <<<"$actions" &&
        fail "the busy popup is offered a minimize or maximize button: $actions"
fi
# The data ends once the last block has gone in: the program reads to the end and finishes. The
# rows in the pipe live only while some end of it is open: the program, which opens it when its
# popup already stands, must hold it before this run lets go of its own end.
holds_the_pipe() { [ -n "$(find /proc/"$app"/fd -lname "$tmp/work/long.dat" 2>/dev/null)" ]; }
wait_until holds_the_pipe || fail "Min,Max never opened the data file"
wait "$feeder" || fail "the rows could not be fed"
feeder=""
exec {feed}>&-
await_gone "^Working\.\.\.$" "the busy popup did not close"
# Gone for good, so that it cannot be taken for the popup of the next reading.
wait_until not made "^Working\.\.\.$" >/dev/null || fail "the busy popup was never destroyed"

name_data_file empty.dat
click "$minMaxX" "$minMaxY"
# Each box is answered once it shows, until the reading has ended: the popup it made is gone,
# where it is only hidden while a box asks, and no box is left. Between a box answered and the
# popup shown again, neither shows for a moment.
answered=0
box_gone() { ! shown "^Warning, data error!" | grep -qx "$1"; }
box_or_popup() { shown "^Warning, data error!" >/dev/null || made "^Working\.\.\.$" >/dev/null; }
box_or_end() { shown "^Warning, data error!" >/dev/null || ! made "^Working\.\.\.$" >/dev/null; }
wait_until box_or_popup || fail "Min,Max on an empty file showed neither a box nor its popup"
while :; do
    wait_until box_or_end || fail "Min,Max on an empty file neither showed a box nor ended"
    box=$(shown "^Warning, data error!" | head -n1) || break
    # No work goes on while a box asks: the popup that tells of it stands aside.
    shown "^Working\.\.\.$" >/dev/null && fail "the busy popup stayed drawn under the box"
    press_in "$box" "the box of Min,Max on an empty file" Return
    wait_until box_gone "$box" || fail "Enter did not answer the box"
    answered=$((answered + 1))
done
[ "$answered" -gt 0 ] || fail "Min,Max on an empty file showed no box"
shown "^Working\.\.\.$" >/dev/null && fail "the busy popup stayed after the boxes"

# Plot with scales no axis can be drawn on: a box tells why, Enter answers it, and no graph
# window opens.
plot_refused() {
    click "$plotX" "$plotY"
    box=$(await_shown "^Warning, data error!\(Plot\)$" "Plot with $1 showed no box")
    shown "^No scale$" >/dev/null && fail "Plot with $1 opened a graph window"
    press_in "$box" "the box of Plot with $1" Return
    await_gone "^Warning, data error!" "Enter did not answer the box of Plot with $1"
}

# Scales whose increments are empty: a box names them, and no graph window opens.
name_data_file three.dat
type_into "$titleX" "$titleY" "No scale"
type_into "$scaleX" "$fromY" 1
type_into "$scaleX" "$toY" 3
type_into "$scaleX" "$stepY" ""
type_into "$scaleY" "$fromY" 0
type_into "$scaleY" "$toY" 5
type_into "$scaleY" "$stepY" ""
plot_refused "empty increments"

# Increments of 0, which no axis can be drawn with, and X From above X To: the box names them,
# and no graph window opens.
type_into "$scaleX" "$stepY" 0
type_into "$scaleY" "$stepY" 0
plot_refused "increments of 0"
type_into "$scaleX" "$fromY" 3
type_into "$scaleX" "$toY" 1
type_into "$scaleX" "$stepY" 1
type_into "$scaleY" "$stepY" 1
plot_refused "a reversed scale"
type_into "$scaleX" "$fromY" 1
type_into "$scaleX" "$toY" 3

# A capture file named .png is written as a PNG, which an independent decoder reads as one.
type_into "$captureX" "$captureY" graf.png
click "$plotX" "$plotY"
graph=$(await_shown "^No scale$" "Plot opened no graph window")
wait_until test -s "$tmp/work/graf.png" || fail "the capture wrote no graf.png"
wait_until decodes_as PNG "$tmp/work/graf.png" || fail "graf.png is no PNG"
wait_until above "$graph" "$main" || fail "the graph window stands behind the main window"
press_in "$graph" "the graph window" Escape
await_gone "^No scale$" "Esc did not close the graph window"

# A capture file that cannot be written ($1), as its extension names a format that is not
# written, its folder is not there or it names no file: the graph window opens, and a box over
# it says why; once the box is answered with Enter the graph window stands in front of the main
# window and Esc closes it. No file of that name is written.
capture_refused() {
    type_into "$captureX" "$captureY" "$1"
    click "$plotX" "$plotY"
    box=$(await_shown "^ Warning! $" "Plot with a capture file $1 showed no box")
    graph=$(shown "^No scale$" | head -n1) || fail "Plot with a capture file $1 opened no graph window"
    wait_until above "$graph" "$main" ||
        fail "the graph window stands behind the main window under the box of $1"
    wait_until above "$box" "$graph" || fail "the box of $1 stands behind the graph window"
    press_in "$box" "the box of $1" Return
    await_gone "^ Warning! $" "Enter did not answer the box of $1 over the graph window"
    wait_until above "$graph" "$main" ||
        fail "the graph window went behind the main window with the box of $1"
    press_in "$graph" "the graph window after the box of $1" Escape
    await_gone "^No scale$" "Esc did not close the graph window after the box of $1"
    [ ! -e "$tmp/work/$1" ] || fail "a picture was written under $1"
}
capture_refused graf.tif
capture_refused missing/graf.png
capture_refused "   "

# Whether the picture of the window $1 shows ink in its lower half and none in its upper half.
lower_half_alone() {
    import -window "$1" "$tmp/graph.png" 2>/dev/null || return 1
    local upper lower
    upper=$(ink_of "$tmp/graph.png" north) lower=$(ink_of "$tmp/graph.png" south)
    awk -v u="$upper" -v l="$lower" 'BEGIN { exit !(u == 0 && l > 0.0005) }'
}
# The share of dark pixels in the 45 % of the picture $1 at its side $2 (north or south).
ink_of() {
    /usr/bin/convert "$1" -gravity "$2" -crop 100%x45%+0+0 +repage -colorspace Gray \
        -threshold 60% -negate -format "%[fx:mean]" info:
}

# A double graph whose upper graph has no Y axis (its From and To are equal): the graph window
# opens with the lower graph drawn alone, and the box that names the upper graph's axis stands
# over it; once it is answered the window stands in front of the main window, and Esc closes it.
printf '1,2\r\n2,-3\r\n3,1\r\n4,-2\r\n' >"$tmp/work/swing.dat"
name_data_file swing.dat
type_into "$captureX" "$captureY" graf.png
click "$doubleX" "$doubleY"
type_into "$scaleY" "$fromY" "5;-5"
type_into "$scaleY" "$toY" "5;0"
type_into "$scaleY" "$stepY" "1;1"
click "$plotX" "$plotY"
box=$(await_shown "^Warning, data error!\(Plot\)$" "Plot of a double graph without an upper axis showed no box")
graph=$(shown "^No scale$" | head -n1) || fail "Plot of a double graph without an upper axis opened no window"
wait_until above "$box" "$graph" || fail "the box stands behind the double graph's window"
press_in "$box" "the box over the double graph" Return
await_gone "^Warning, data error!" "Enter did not answer the box over the double graph"
wait_until above "$graph" "$main" || fail "the double graph's window went behind the main window"
wait_until lower_half_alone "$graph" || fail "the double graph's window shows not its lower graph alone"
press_in "$graph" "the double graph's window" Escape
await_gone "^No scale$" "Esc did not close the double graph's window"

# A Skip lines that is no count of lines: Min,Max names it in a box, as Plot does, which Enter
# answers.
type_into "$skipX" "$skipY" abc
click "$minMaxX" "$minMaxY"
box=$(await_shown "^Warning, data error!\(Izberi\)$" "Min,Max with Skip lines abc showed no box")
press_in "$box" "the box of Min,Max with Skip lines abc" Return
await_gone "^Warning, data error!" "Enter did not answer the box of Min,Max with Skip lines abc"
type_into "$skipX" "$skipY" 0

# A folder named as the data file: View says so in a box, which Enter answers, then shows its
# empty viewer over the form, which Esc closes.
name_data_file "$tmp/work"
main_area_picture "$tmp/form.png"
click "$viewX" "$viewY"
box=$(await_shown "^ Warning! $" "View of a folder showed no box")
press_in "$box" "the box of View of a folder" Return
await_gone "^ Warning! $" "Enter did not answer the box of View of a folder"
wait_until covers "$tmp/form.png" || fail "View of a folder showed no viewer"
press_in "$main" "the main window with the viewer of a folder" Escape
# The data file's field no longer has the keys: only the viewer's frame is looked for.
wait_until not covers "$tmp/form.png" || fail "Esc did not close the viewer of a folder"

# The settings file keeps the data file named last.
name_data_file three.dat

click "$closeX" "$closeY"
quit_program

settings="$tmp/prog/VantorWin.INI"
[ -f "$settings" ] || fail "Quit wrote no settings file"
[ "$(head -n1 "$settings")" = $'three.dat\r' ] || fail "the settings file holds another description"
echo "the boxes were answered, the popup was drawn, the graph window stayed in front, and the" \
    "program quit${wm:+ under $wm}"
