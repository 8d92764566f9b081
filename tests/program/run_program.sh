#!/usr/bin/env bash
# Runs the real program on a virtual X display of its own and drives it as a user does, through
# xdotool: the About box opens from the Help menu and closes with Esc, and "Quit" ends the
# program, which leaves the settings file beside it. The program and its help file are copied
# into a temporary folder (its settings file goes there) and started in a copy of the samples.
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
readonly menuY=9 helpX=106 quitX=147 aboutY=72

click "$helpX" "$menuY"
click "$helpX" "$aboutY"
timeout 10 xdotool search --sync --name "^About Program$" >/dev/null || fail "no About box"
xdotool key Escape
for _ in $(seq 50); do xdotool search --name "^About Program$" >/dev/null || break; sleep 0.1; done
xdotool search --name "^About Program$" >/dev/null && fail "Esc did not end the About box"

click "$quitX" "$menuY"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Quit did not end the program"
wait "$app" || fail "the program ended with an error"
app=""

settings="$tmp/prog/VantorWin.INI"
[ -f "$settings" ] || fail "Quit wrote no settings file"
[ "$(grep -c $'\r$' "$settings")" -eq 60 ] || fail "the settings file does not hold 60 lines"
echo "the program ran and quit"
