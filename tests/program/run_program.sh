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

tmp=$(mktemp -d)
xvfb="" app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "$tmp/screen.png" 2>/dev/null &&
        cp "$tmp/screen.png" "${TMPDIR:-/tmp}/vantor-program-failure.png" &&
        echo "the screen: ${TMPDIR:-/tmp}/vantor-program-failure.png" >&2
    exit 1
}

mkdir -p "$tmp/prog" "$tmp/work"
cp "$program" "$help" "$tmp/prog/"
cp "$samples"/* "$tmp/work/"

# Xvfb picks a free display itself and tells its number.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$tmp/display")"
unset QT_QPA_PLATFORM

(cd "$tmp/work" && exec "$tmp/prog/$(basename "$program")") &
app=$!
main=$(timeout 20 xdotool search --sync --name "^Vantor, Version 1.1.4, 23.11.2005$" | head -n1) ||
    fail "the main window did not open"
sleep 0.5

# Clicks at a place of the main window's menu bar or of an opened menu, from its top-left.
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.3; }
# The places follow from the main window's fixed start size (800 x 700) and the form's grid.
readonly menuY=9 helpX=106 quitX=147 aboutY=72 samplesX=64 linesY=27 plotX=432 plotY=559

click "$helpX" "$menuY"
click "$helpX" "$aboutY"
timeout 10 xdotool search --sync --name "^About Program$" >/dev/null || fail "no About box"
xdotool key Escape
for _ in $(seq 50); do xdotool search --name "^About Program$" >/dev/null || break; sleep 0.1; done
xdotool search --name "^About Program$" >/dev/null && fail "Esc did not end the About box"

click "$samplesX" "$menuY"
click "$samplesX" "$linesY"
sleep 1
click "$plotX" "$plotY"
graph=$(timeout 20 xdotool search --sync --name "^Premice skozi izhodisce$" | head -n1) ||
    fail "Plot opened no graph window"
picture="$tmp/work/Graf.JPG"
for _ in $(seq 150); do [ -s "$picture" ] && break; sleep 0.1; done
[ -s "$picture" ] || fail "no picture of the graph"
read -r width height spread < <(/usr/bin/identify -format "%w %h %[fx:standard_deviation]\n" "$picture")
[ "$width" -gt 500 ] && [ "$height" -gt 400 ] || fail "the picture is $width x $height"
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the picture holds no graph (spread $spread)"

# A window manager closes a window by asking it with WM_DELETE_WINDOW.
/usr/bin/python3 - "$graph" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
protocols, delete = d.intern_atom("WM_PROTOCOLS"), d.intern_atom("WM_DELETE_WINDOW")
window.send_event(protocol.event.ClientMessage(window=window, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0])))
d.flush()
PY
for _ in $(seq 50); do xdotool search --name "^Premice skozi izhodisce$" >/dev/null || break; sleep 0.1; done
xdotool search --name "^Premice skozi izhodisce$" >/dev/null && fail "the graph window did not close"

click "$quitX" "$menuY"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Quit did not end the program"
wait "$app" || fail "the program ended with an error"
app=""

settings="$tmp/prog/VantorWin.INI"
[ -f "$settings" ] || fail "Quit wrote no settings file"
[ "$(grep -c $'\r$' "$settings")" -eq 60 ] || fail "the settings file does not hold 60 lines"
[ "$(head -n1 "$settings")" = $'Lines.DAT\r' ] || fail "the settings file holds another description"
echo "the program ran and quit"
