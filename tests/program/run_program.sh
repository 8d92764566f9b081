#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own and drives it as a user does, through
# xdotool: the About box opens from the Help menu and closes with Esc; the sample "Lines" opens
# its form, whose "Plot" opens the graph window and writes the picture "Graf.JPG", which must
# hold a drawn graph; the graph window is closed as a window manager closes it, and "Quit" ends
# the program, which leaves the settings file with the sample's description beside it. The
# program and its help file are copied into a temporary folder (its settings file goes there)
# and started in a copy of the samples.
#
#   run_program.sh PROGRAM HELPFILE SAMPLES_FOLDER
set -euo pipefail
program=$1 help=$2 samples=$3

source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
cp "$samples"/* "$tmp/work/"

start_program "$(basename "$program")" "$tmp/work"

# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly helpX=106 aboutY=72 samplesX=64 linesY=27 plotX=432 plotY=559

# The empty main window, before the About box stands over it and leaves it to be drawn again.
main_picture "$tmp/empty.png" || fail "no picture of the main window"
choose "$helpX" "$aboutY"
about=$(await_shown "^About Program$" "no About box")
press_in "$about" "the About box" Escape
await_gone "^About Program$" "Esc did not end the About box"

choose "$samplesX" "$linesY"
wait_until changed_at "$tmp/empty.png" "$plotX" "$plotY" || fail "the sample opened no form"
click "$plotX" "$plotY"
graph=$(await_shown "^Premice skozi izhodisce$" "Plot opened no graph window")
picture="$tmp/work/Graf.JPG"
wait_until test -s "$picture" || fail "no picture of the graph"
read -r width height spread < <(/usr/bin/identify -format "%w %h %[fx:standard_deviation]\n" "$picture")
[ "$width" -gt 500 ] && [ "$height" -gt 400 ] || fail "the picture is $width x $height"
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the picture holds no graph (spread $spread)"

# A window manager closes a window by asking it with WM_DELETE_WINDOW. The message is sent
# once the server answers for it: only flushed into a connection closed right after, it now and
# then never reached the program.
/usr/bin/python3 - "$graph" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
protocols, delete = d.intern_atom("WM_PROTOCOLS"), d.intern_atom("WM_DELETE_WINDOW")
window.send_event(protocol.event.ClientMessage(window=window, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0])))
d.sync()
PY
await_gone "^Premice skozi izhodisce$" "the graph window did not close"

quit_program

settings="$tmp/prog/VantorWin.INI"
[ -f "$settings" ] || fail "Quit wrote no settings file"
[ "$(grep -c $'\r$' "$settings")" -eq 60 ] || fail "the settings file does not hold 60 lines"
[ "$(head -n1 "$settings")" = $'Lines.DAT\r' ] || fail "the settings file holds another description"
echo "the program ran and quit"
