#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own, with a window manager or without
# one, and goes through it with keys only, as a user without a mouse would: the menus (Plot,
# Samples and Quit), a box that Plot raises and the form after it, and every window the program
# opens, left with keys: the description form and its Advanced dialog (frames inside the main
# window), the graph window, the printer dialog, its preview (also after a zoom), the help
# window, the About box and the box of a Quit that cannot save. Each window must lie inside the
# screen, and each frame inside the main window's client area. Run through
# tests/support/with_cups_queue.sh, so that the printer dialog lists a real queue (one queue, no
# default).
#
#   run_keyboard.sh PROGRAM HELPFILE SAMPLES_FOLDER [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 samples=$3 wm=${4:-}

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
cp "$samples"/* "$tmp/work/"

start_window_manager "$wm"
start_program "$(basename "$program")" "$tmp/work"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 samplesX=64 linesY=27 helpX=106 indexY=27 aboutY=72 quitX=147
readonly formBarX=600 formBarY=99
readonly advancedX=556 advancedY=301 plotX=432 plotY=559 printX=504 printY=559

read -r screenW screenH < <(xdotool getdisplaygeometry)

# The window $1 (named $2 in messages) lies wholly on the screen.
on_screen() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screenW" ] &&
        [ $((Y + HEIGHT)) -le "$screenH" ] ||
        fail "$2 lies outside the screen: ${WIDTH}x${HEIGHT}+$X+$Y on ${screenW}x$screenH"
}

# The active frame inside the main window shows its title bar in the highlight colour; the bar,
# with the close box at its right end, lies wholly inside the main window's picture, clear of
# its edges. $1 names the frame in messages.
frame_inside() {
    local picture="$tmp/frame.png" box width height
    main_picture "$picture" || fail "no picture of the main window"
    read -r width height < <(identify -format "%w %h\n" "$picture")
    box=$(convert "$picture" -fill black +opaque "$highlight" -fill white -opaque "$highlight" \
        -trim -format "%w %h %X %Y" info: 2>/dev/null) || fail "no title bar of $1"
    read -r bw bh bx by <<<"$box"
    [ "$bw" -gt 50 ] || fail "no title bar of $1 ($box)"
    [ "${bx#+}" -gt 0 ] && [ "${by#+}" -gt 0 ] && [ $((${bx#+} + bw)) -lt "$width" ] ||
        fail "$1 is cut by the main window's edge: its title bar is ${bw}x$bh at $bx,$by in ${width}x$height"
}

# Opens the sample "Lines" in its form over the empty main window.
open_form() {
    choose "$samplesX" "$linesY"
    await_form "the sample Lines"
}

main_area_picture "$tmp/empty.png"

# ---- The menus, and a box that Plot raises, with keys only -----------------------------------

# Alt with a title's letter: "Plot" opens the form of the current description.
press alt+p
await_form "Alt+P"
press Escape
wait_until looks_as "$tmp/empty.png" || fail "Esc did not close the form opened with Alt+P"

# F10 selects the first title, Right the next one, and Enter opens its menu ("Samples") at its
# first entry ("Lines"), which Enter chooses.
before=$(windows_shown)
press F10
press Right
press Return
wait_until new_window "$before" >/dev/null || fail "F10, Right and Enter opened no Samples menu"
menu=$(new_window "$before")
press Return
wait_until not window_shown "$menu" || fail "Enter left the Samples menu open"
await_form "Enter in the Samples menu"

# The form takes the keys at its first control ("Select"); Tab reaches the Y column past "View",
# the data file and the X column. Column 99 is no column of the data: from there Shift+Tab goes
# back past them to the last row of buttons ("Close", "Print", then "Plot"), and Plot raises a
# box. Once it is answered, the keys are back on "Plot": Tab goes on past "Print", "Close" and
# the controls before the Y column to it, columns the data has go in, and Shift+Tab goes back to
# "Plot", which draws the graph. Esc closes the graph window, and then the form.
to_plot() { press shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab; }
press Tab Tab Tab Tab
press ctrl+a
xdotool type 99
to_plot
press Return
box=$(await_shown "^Warning, data error!\\(Izberi\\)$" "Plot with the Y column 99 raised no box")
await_focus "$box" "the box of Plot"
press Return
await_gone "^Warning, data error!\\(Izberi\\)$" "Enter did not answer the box of Plot"
await_focus "$main" "the main window after the box of Plot"
press Tab Tab Tab Tab Tab Tab Tab
press ctrl+a
xdotool type 3,4,5
to_plot
press Return
graph=$(await_shown "^Premice skozi izhodisce$" "Tab, Shift+Tab and Enter after the box of Plot drew no graph")
await_focus "$graph" "the graph window after the box of Plot"
press Escape
await_gone "^Premice skozi izhodisce$" "Esc did not close the graph window after the box of Plot"
await_focus "$main" "the main window after the graph window"
press Escape
wait_until looks_as "$tmp/empty.png" || fail "Esc did not close the form after the box of Plot"

# ---- The description form and the Advanced dialog, frames inside the main window -----------

open_form
# The highlight colour of an active title bar, as the form's bar shows it near its right end.
main_picture "$tmp/form.png"
highlight=$(colour_at "$tmp/form.png" "$formBarX" "$formBarY")
frame_inside "the form"
press Tab Tab Tab
press Escape
wait_until looks_as "$tmp/empty.png" || fail "Esc did not close the form"

open_form
main_area_picture "$tmp/form.png"
click "$advancedX" "$advancedY"
wait_until covers "$tmp/form.png" || fail "Advanced opened no dialog"
wait_until not bar_active_at "$formBarX" "$formBarY" || fail "the Advanced dialog took no keys"
frame_inside "the Advanced dialog"
press Escape
# The keys are back on the form's Advanced button, which shows its focus frame now.
wait_until looks_as "$tmp/form.png" \
    "$((advancedX - 30)),$((advancedY - 25)) $((advancedX + 80)),$((advancedY + 25))" ||
    fail "Esc did not close the Advanced dialog, or the form lost the focus"
press Escape
wait_until looks_as "$tmp/empty.png" || fail "Esc did not close the form after its Advanced dialog"

# ---- The graph window ---------------------------------------------------------------------------

open_form
click "$plotX" "$plotY"
graph=$(await_shown "^Premice skozi izhodisce$" "Plot opened no graph window")
on_screen "$graph" "the graph window"
await_focus "$graph" "the graph window"
press Escape
await_gone "^Premice skozi izhodisce$" "Esc did not close the graph window"

# ---- The printer dialog and its preview -------------------------------------------------------

# Whether the preview shows more than a few pixels otherwise than its picture $1 did: its page
# zoomed, not only the focus frame of the button clicked.
zoomed() {
    import -window "$preview" "$tmp/now-preview.png" 2>/dev/null || return 1
    [ "$(compare -metric AE -fuzz 5% "$1" "$tmp/now-preview.png" null: 2>&1 | cut -d' ' -f1)" \
        -gt 5000 ] 2>/dev/null
}

# The printer dialog from the form takes the keys at its list of printers; Tab passes the
# orientation and the colours (each at its checked button) and Close to Preview ("Printer
# Settings" is off). Closed, the preview gives the keys back to Preview.
open_preview() {
    press Return
    preview=$(await_shown "^Previews$" "Enter on Preview opened no preview")
    on_screen "$preview" "the preview"
    await_focus "$preview" "the preview"
    wait_until preview_drawn || fail "the preview does not show the graph"
}
# Whether the preview shows the graph on its page: pixels of the red of its first curve.
preview_drawn() {
    import -window "$preview" "$tmp/preview.png" 2>/dev/null || return 1
    [ "$(convert "$tmp/preview.png" -fuzz 25% -fill black +opaque "rgb(255,0,0)" \
        -fill white -opaque "rgb(255,0,0)" -format "%[fx:round(mean*w*h)]" info:)" -gt 40 ] \
        2>/dev/null
}
click "$printX" "$printY"
printer=$(await_shown "^Windows Print$" "Print opened no printer dialog")
on_screen "$printer" "the printer dialog"
await_focus "$printer" "the printer dialog"
press Tab Tab Tab Tab
open_preview
press Escape
await_gone "^Previews$" "Esc did not close the preview"
await_focus "$printer" "the printer dialog after its preview"
open_preview
eval "$(xdotool getwindowgeometry --shell "$preview")"
# "Zoom++" stands in the column of buttons at the right, 115 above the drawing area's bottom.
import -window "$preview" "$tmp/whole.png" 2>/dev/null || fail "no picture of the preview"
xdotool mousemove --window "$preview" $((WIDTH - 45)) $((HEIGHT - 125)) click 1
wait_until zoomed "$tmp/whole.png" || fail "Zoom++ did not zoom the preview"
press Escape
await_gone "^Previews$" "Esc did not close the preview after Zoom++"
shown "^Windows Print$" >/dev/null || fail "Esc in the preview closed the printer dialog too"
await_focus "$printer" "the printer dialog after its zoomed preview"
press shift+Tab
press Return
await_gone "^Windows Print$" "Shift+Tab to Close and Enter did not close the printer dialog"
await_focus "$main" "the main window after the printer dialog"
press Escape
wait_until looks_as "$tmp/empty.png" || fail "Esc did not close the form after the printer dialog"

# ---- Help and About ---------------------------------------------------------------------------

choose "$helpX" "$indexY"
viewer=$(await_shown "^Windows Help$" "Help index opened no help window")
on_screen "$viewer" "the help window"
await_focus "$viewer" "the help window"
press Tab
press Escape
await_gone "^Windows Help$" "Esc did not close the help window"

choose "$helpX" "$aboutY"
about=$(await_shown "^About Program$" "no About box")
on_screen "$about" "the About box"
await_focus "$about" "the About box"
press Return
await_gone "^About Program$" "Enter did not end the About box"

# ---- Quit when the description cannot be saved -------------------------------------------------

# A folder in the settings file's place: it cannot be written, also by root. Quit is reached
# with the mouse, with Alt+Q and with F10 and Left (from the first title to the last); after
# the box the keys are back in the main window, and Alt+Q reaches Quit again.
mkdir "$tmp/prog/VantorWin.INI"
for way in click alt+q F10; do
    for answer in Return Escape; do
        case $way in
            click) click "$quitX" "$menuY" ;;
            F10) press F10 Left Return ;;
            *) press "$way" ;;
        esac
        box=$(await_shown "^ Warning! $" "Quit ($way) that cannot save asked nothing")
        on_screen "$box" "the box of Quit"
        await_focus "$box" "the box of Quit"
        press "$answer"
        await_gone "^ Warning! $" "$answer did not answer the box of Quit"
        kill -0 "$app" 2>/dev/null || fail "$answer in the box of Quit ended the program"
        await_focus "$main" "the main window after the box of Quit ($way, $answer)"
    done
done
rmdir "$tmp/prog/VantorWin.INI"
press alt+q
wait_until not kill -0 "$app" 2>/dev/null || fail "Alt+Q did not end the program"
wait "$app" || fail "the program ended with an error"
app=""
[ -f "$tmp/prog/VantorWin.INI" ] || fail "Quit wrote no settings file"
echo "every window was left with keys only${wm:+ under $wm}"
