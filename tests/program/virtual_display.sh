# Sourced by the scripts that run the whole program: a temporary folder ($tmp) and a virtual X
# display of its own ($DISPLAY), both gone when the script ends, with the program ($app) if it
# still runs; `fail` ends the script with a message and a picture of the screen.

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

# Xvfb picks a free display itself and tells its number.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$tmp/display")"
unset QT_QPA_PLATFORM

# Starts the program copied into $tmp/prog in the folder $2 ($1 is its file name) and finds its
# main window ($main).
start_program() {
    (cd "$2" && exec "$tmp/prog/$1") &
    app=$!
    main=$(timeout 20 xdotool search --sync --name "^Vantor, Version 1.1.4, 23.11.2005$" |
        head -n1) || fail "the main window did not open"
    sleep 0.5
}

# Clicks at a place of the main window's menu bar or of an opened menu, from its top-left.
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.3; }

# "Quit" of the menu bar must end the program without an error.
quit_program() {
    click 147 9
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "Quit did not end the program"
    wait "$app" || fail "the program ended with an error"
    app=""
}
