#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own, with a window manager or without
# one, and checks that the keys are never left with a window that does not answer them: with a
# menu open (from Alt and a letter, or F10), Alt and another title's letter go to that title
# (its menu, or the form of Plot), Esc and a click outside close the menu, and after a click on
# an entry Esc closes the form it opened; the help window closed with Esc gives the keys back to
# the form that F1 was pressed in; of two forms, the one left open when Esc closes the other
# takes the keys. Every other way of closing a window hands the keys on in the same way: the
# About box ended with Esc, Enter or Ok, a click on the close box of the form in front or of a
# form beside its Advanced dialog; and a press on a close box released off it changes nothing.
# The window left with the keys shows it in its title bar, and the next Esc closes it. In an
# open menu, Home and End go to its first and last entry that can be chosen, and Up from the
# first goes round to the last. The run ends with Alt+Q pressed in an open menu, which writes
# the settings.
#
#   run_keys_after_menus.sh PROGRAM HELPFILE SAMPLES_FOLDER [WINDOW_MANAGER]
set -euo pipefail
program=$1 help=$2 samples=$3 wm=${4:-}

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
cp "$samples"/* "$tmp/work/"

start_window_manager "$wm"
start_program "$(basename "$program")" "$tmp/work"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly samplesX=64 linesY=27 formBarX=300 formBarY=99 outsideX=400 outsideY=640
readonly closeBoxX=681 advancedX=556 advancedY=301 advancedBarX=600 advancedBarY=219
# How far the second form is dragged down, clear of the first one's title bar.
readonly dragged=40

# Opens a menu with the keys $@ and gives its window once it shows.
open_menu() {
    local before
    before=$(windows_shown)
    press "$@"
    wait_until new_window "$before" >/dev/null || fail "$* opened no menu"
    new_window "$before"
}
# Whether the active title bar (and only it) crosses the form's column at the height $1.
title_bar_at() {
    local y
    main_picture "$tmp/bars.png" || return 1
    for y in "$formBarY" $((formBarY + dragged)); do
        if [ "$y" = "$1" ]; then
            [ "$(colour_at "$tmp/bars.png" "$formBarX" "$y")" = "$highlight" ] || return 1
        else
            [ "$(colour_at "$tmp/bars.png" "$formBarX" "$y")" != "$highlight" ] || return 1
        fi
    done
}
# Opens the sample Lines from the Samples menu, with Enter, and waits for its form to take the
# keys.
open_lines() {
    open_menu alt+s >/dev/null
    press Return
    await_form "Enter in the Samples menu"
}
# Whether the form's title bar shows the active title colour at its place, as the form of Lines
# first showed it.
form_active() {
    main_picture "$tmp/bar.png" || return 1
    [ "$(colour_at "$tmp/bar.png" "$formBarX" "$formBarY")" = "$highlight" ]
}
# Waits for Esc to close the one frame left in the main window, which must have the keys; $1
# names it in the message.
esc_closes_the_last() {
    press Escape
    wait_until looks_as "$tmp/empty.png" || fail "Esc did not close $1"
}
# Waits for the form that $1 opened to cover the empty main window and take the keys, and for
# Esc to close it.
form_answers_esc() {
    await_form "$1"
    press Escape
    wait_until looks_as "$tmp/empty.png" || fail "Esc did not close the form that $1 opened"
}

main_area_picture "$tmp/empty.png"
[ ! -e "$tmp/prog/VantorWin.INI" ] || fail "the settings file was there before Quit"

# ---- Alt and another title's letter with a menu open ------------------------------------------

menu=$(open_menu alt+s)
before=$(windows_shown)
press alt+h
wait_until not window_shown "$menu" || fail "Alt+H left the Samples menu open"
wait_until new_window "$before" >/dev/null || fail "Alt+H in the Samples menu opened no Help menu"
helpMenu=$(new_window "$before")
press Escape
wait_until not window_shown "$helpMenu" || fail "Esc did not close the Help menu"
press Escape
press alt+p
form_answers_esc "Alt+P after Esc left the menu bar"

menu=$(open_menu F10 Right Return)
press alt+p
wait_until not window_shown "$menu" || fail "Alt+P left the Samples menu open"
form_answers_esc "Alt+P in the Samples menu opened from F10"

# ---- A click outside an open menu, and a click on an entry ------------------------------------

menu=$(open_menu alt+s)
click "$outsideX" "$outsideY"
wait_until not window_shown "$menu" || fail "a click outside did not close the Samples menu"
menu=$(open_menu alt+s)
click "$samplesX" "$linesY"
wait_until not window_shown "$menu" || fail "a click on Lines left the Samples menu open"
form_answers_esc "a click on Lines"

# ---- The help window gives the keys back --------------------------------------------------------

open_lines
main_picture "$tmp/lines.png" || fail "no picture of the main window"
highlight=$(colour_at "$tmp/lines.png" "$formBarX" "$formBarY")
await_focus "$main" "the main window with the form"
press F1
viewer=$(await_shown "^Windows Help$" "F1 in the form opened no help window")
await_focus "$viewer" "the help window"
press Escape
await_gone "^Windows Help$" "Esc did not close the help window"
await_focus "$main" "the main window after the help window"
wait_until form_active || fail "the form did not show that it took the keys back from help"
esc_closes_the_last "the form after the help window"

# ---- The About box gives the keys back ----------------------------------------------------------

# Reached with Alt+H and its letter, A; its Ok button lies at the middle of its bottom row.
for way in Escape Return Ok; do
    open_lines
    wait_until form_active || fail "the form of Lines did not take the keys"
    open_menu alt+h >/dev/null
    press a
    about=$(await_shown "^About Program$" "A in the Help menu opened no About box")
    await_focus "$about" "the About box"
    if [ "$way" = Ok ]; then
        eval "$(xdotool getwindowgeometry --shell "$about")"
        xdotool mousemove --window "$about" $((WIDTH / 2)) $((HEIGHT - 17)) click 1
    else
        press "$way"
    fi
    await_gone "^About Program$" "$way did not end the About box"
    await_focus "$main" "the main window after the About box ($way)"
    wait_until form_active || fail "the form did not take the keys back from the About box ($way)"
    esc_closes_the_last "the form after the About box ($way)"
done

# ---- Home and End in an open menu ------------------------------------------------------------

# The Help menu holds Help index, General help, a separator and About Program: End goes to About
# Program, Home back to Help index, passing over the separator as Up and Down do; Up from the
# first entry goes round to the last.
help_menu_opens() {
    open_menu alt+h >/dev/null
    press "${@:2}" Return
    await_shown "^$1\$" "${*:2} and Enter in the Help menu opened no window \"$1\"" >/dev/null
    [ "$1" = "About Program" ] || ! shown "^About Program$" >/dev/null ||
        fail "${*:2} and Enter in the Help menu opened the About box"
    await_focus "$(shown "^$1\$" | head -n1)" "the window that ${*:2} and Enter opened"
    press Escape
    await_gone "^$1\$" "Esc did not close the window that ${*:2} and Enter opened"
    await_focus "$main" "the main window after the window that ${*:2} and Enter opened"
}
help_menu_opens "About Program" End
help_menu_opens "Windows Help" End Home
help_menu_opens "About Program" Up
help_menu_opens "Windows Help" Home End Down

# ---- A click on a close box hands the keys on, a press released off it changes nothing ----------

# The form of Trigonometric opens over that of Lines: a click on its close box leaves the keys to
# Lines.
open_lines
main_area_picture "$tmp/lines-area.png"
open_menu alt+s >/dev/null
press Down Down Return
wait_until not looks_as "$tmp/lines-area.png" || fail "Trigonometric opened no form"
click "$closeBoxX" "$formBarY"
wait_until looks_as "$tmp/lines-area.png" ||
    fail "the close box of Trigonometric closed it, but Lines did not take the keys"
esc_closes_the_last "the form of Lines after the close box of Trigonometric"

# A press on the close box released 60 pixels below it leaves the form open with the keys.
open_lines
xdotool mousemove --window "$main" "$closeBoxX" "$formBarY" mousedown 1
xdotool mousemove --window "$main" "$closeBoxX" $((formBarY + 60)) mouseup 1
wait_until form_active || fail "a press released off the close box took the keys from the form"
esc_closes_the_last "the form after a press released off its close box"

# The form closed by its close box beside its Advanced dialog: the dialog keeps the keys it has,
# or takes them from the form that took them from it.
for active in advanced form; do
    open_lines
    click "$advancedX" "$advancedY"
    wait_until not looks_as "$tmp/lines-area.png" || fail "Advanced opened no dialog"
    wait_until bar_active_at "$advancedBarX" "$advancedBarY" ||
        fail "the Advanced dialog took no keys"
    if [ "$active" = form ]; then
        click "$formBarX" "$formBarY"
        wait_until bar_active_at "$formBarX" "$formBarY" ||
            fail "a click on its title bar did not give the form the keys"
    fi
    main_area_picture "$tmp/both.png"
    click "$closeBoxX" "$formBarY"
    wait_until not looks_as "$tmp/both.png" || fail "the close box did not close the form ($active)"
    esc_closes_the_last "the Advanced dialog left by its form ($active had the keys)"
done

# ---- Of two forms, the one left open takes the keys ---------------------------------------------

# The form of Trigonometric opens where that of Lines stands: dragged down by its title bar, it
# leaves the title bar of Lines free. A click there brings Lines to the front, and Esc closes it:
# the title bar of Trigonometric shows in the highlight colour, and the next Esc closes it too.
open_lines
open_menu alt+s >/dev/null
press Down Down Return
wait_until not looks_as "$tmp/lines.png" || fail "Trigonometric opened no form"
xdotool mousemove --window "$main" "$formBarX" "$formBarY" mousedown 1
xdotool mousemove --window "$main" "$formBarX" $((formBarY + dragged)) mouseup 1
wait_until title_bar_at $((formBarY + dragged)) || fail "the form did not follow its title bar"
click "$formBarX" "$formBarY"
wait_until title_bar_at "$formBarY" || fail "a click on its title bar did not activate Lines"
press Escape
wait_until title_bar_at $((formBarY + dragged)) ||
    fail "Esc closed the form of Lines, but that of Trigonometric did not take the keys"
press Escape
wait_until looks_as "$tmp/empty.png" ||
    fail "Esc did not close the form of Trigonometric after that of Lines"

# ---- Quit from an open menu ---------------------------------------------------------------------

open_menu alt+s >/dev/null
press alt+q
wait_until not kill -0 "$app" 2>/dev/null || fail "Alt+Q in the Samples menu did not end the program"
wait "$app" || fail "the program ended with an error"
app=""
[ -f "$tmp/prog/VantorWin.INI" ] || fail "Quit wrote no settings file"
echo "the keys reached a window that answers them${wm:+ under $wm}"
