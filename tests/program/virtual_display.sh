# Sourced by the scripts that run the whole program: a temporary folder ($tmp) and a virtual X
# display of its own ($DISPLAY), both gone when the script ends, with the program ($app) if it
# still runs; `fail` ends the script with a message and a picture of the screen.
#
# The runs wait for what they need (a window, a menu, a form drawn, a file), never for a time:
# the sanitizer build on a machine that runs the whole suite beside other builds is many times
# slower than a quiet one. `wait_until` bounds each wait by the clock, $patience seconds.

tmp=$(mktemp -d)
# What the program's file dialogs remember (the folders visited, the last one) goes into a
# configuration folder of the run's own, never into the user's.
export XDG_CONFIG_HOME="$tmp/config"
mkdir "$XDG_CONFIG_HOME"
xvfb="" manager="" app=""
patience=${VANTOR_PATIENCE:-180}
# Ends what the run started, the program first and the X server last, also when the run
# failed half-way: none of it may outlive the run, holding its output open. A process that
# does not end on being asked is killed after a while.
cleanup() {
    set +e
    trap - ERR
    local pids=($app $manager $xvfb) killer
    [ ${#pids[@]} -gt 0 ] || { rm -rf "$tmp"; return; }
    kill "${pids[@]}" 2>/dev/null
    (sleep 10 && kill -KILL "${pids[@]}" 2>/dev/null) &
    killer=$!
    wait "${pids[@]}" 2>/dev/null
    kill "$killer" 2>/dev/null
    wait "$killer" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
# A step that fails without a message of its own still says which it was, with a picture of the
# screen, also inside the functions here and the command substitutions.
set -E
trap 'fail "${BASH_SOURCE[0]##*/}, line $LINENO: $BASH_COMMAND"' ERR
fail() {
    echo "FAILED: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "$tmp/screen.png" 2>/dev/null &&
        cp "$tmp/screen.png" "${TMPDIR:-/tmp}/vantor-program-failure.png" &&
        echo "the screen: ${TMPDIR:-/tmp}/vantor-program-failure.png" >&2
    exit 1
}

# Runs the command until it succeeds, for up to $patience seconds; false when it never did.
wait_until() {
    local started=$SECONDS
    until "$@"; do
        [ $((SECONDS - started)) -lt "$patience" ] || return 1
        sleep 0.1
    done
}

# Xvfb on a display number picked at random among many, told back once the server listens; a
# run may ask for another screen size ($screen, as Xvfb takes it) before it sources this. Left
# to pick the lowest free number itself, a server could take the number of a run that had just
# ended, whose server, still going away, could then remove the socket file of that name. A
# number that a running server holds makes Xvfb give up, and another is tried.
#
# The server never resets: by default it does so whenever its last client leaves, and the
# waits below connect, look and leave again and again, so the program or openbox, connecting
# while such a wait left, was now and then dropped ("could not connect to display").
x_server_settled() { [ -s "$tmp/display" ] || ! kill -0 "$xvfb" 2>/dev/null; }
start_x_server() {
    local display
    rm -f "$tmp/display"
    display=$((1000 + RANDOM % 30000))
    Xvfb ":$display" -displayfd 3 -screen 0 "${screen:-1280x1024x24}" -nolisten tcp -noreset \
        3>"$tmp/display" >/dev/null 2>&1 &
    xvfb=$!
    wait_until x_server_settled || fail "Xvfb did not start"
    [ -s "$tmp/display" ] && [ -S "/tmp/.X11-unix/X$display" ] && export DISPLAY=":$display" &&
        return 0
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
    return 1
}
for _ in $(seq 20); do
    start_x_server && break
done
[ -n "$xvfb" ] || fail "Xvfb found no free display"
unset QT_QPA_PLATFORM

# Starts a window manager ($1, openbox, or none when empty) and waits until it manages windows:
# openbox runs its startup command only then. It takes the screen some time before, and a
# window that the program shows meanwhile was, on a loaded machine, never shown at all. It takes
# none of the user's settings (the run's configuration folder holds none: those of the system
# apply) and keeps its log and sessions in the run's folder, not in the user's.
start_window_manager() {
    [ -n "$1" ] || return 0
    XDG_CACHE_HOME="$tmp/cache" "$1" --startup "touch $tmp/manager-started" >/dev/null 2>&1 &
    manager=$!
    wait_until test -e "$tmp/manager-started" || fail "$1 did not start"
}

# The windows shown now that xdotool's search "$@" finds, one a line; true when it finds any.
# xdotool walks the screen's window tree and gives up, with an X error, at a window that goes
# during the walk (a box just closed, its frame that a window manager takes away), having told
# only the windows before it: such a walk is made again.
search_shown() { search_made --onlyvisible "$@"; }
# The windows that xdotool's search "$@" finds, shown or not, one a line; true when it finds any.
search_made() {
    local found
    wait_until whole_search "$@" || fail "every search for windows met one that went"
    grep -x "[0-9][0-9]*" <<<"$found"
}
# One walk of xdotool's search "$@" into $found: true when no window went during it.
whole_search() {
    found=$(xdotool search "$@" 2>&1) || true
    ! grep -q "X Error" <<<"$found"
}
# The windows of that name shown now, if any.
shown() { search_shown --name "$1"; }
# The windows of that name that the program has made and not yet destroyed, shown or hidden.
made() { search_made --name "$1"; }
# Waits for a window of that name to show and gives its id; $2 says what failed.
await_shown() {
    local id
    wait_until shown "$1" >/dev/null || fail "$2"
    id=$(shown "$1" | head -n1)
    [ -n "$id" ] || fail "$2"
    echo "$id"
}
# Waits for every window of that name to go; $2 says what failed.
await_gone() { wait_until not shown "$1" >/dev/null || fail "$2"; }
not() { ! "$@"; }

# Starts the program copied into $tmp/prog in the folder $2 ($1 is its file name) and finds its
# main window ($main), shown on the screen and drawn: pictures taken of it from then on show
# what it shows.
start_program() {
    (cd "$2" && exec "$tmp/prog/$1") &
    app=$!
    main=$(await_shown "^Vantor, Version 1.1.4, 23.11.2005$" "the main window did not open")
    wait_until main_drawn || fail "the main window was never drawn"
}
# The colour of the picture $1 at $2,$3.
colour_at() { convert "$1" -crop 1x1+"$2"+"$3" -format "%[pixel:p{0,0}]" info:; }
# Whether the main window shows its menu bar lighter than its drawing area, neither black nor
# white: a window not painted yet shows the screen's black and white weave, or black.
main_drawn() {
    main_picture "$tmp/drawn.png" || return 1
    convert "$tmp/drawn.png" -format "%[fx:p{300,9}.intensity] %[fx:p{5,30}.intensity]\n" info: |
        awk '{ exit !($1 > $2 && $2 > 0.02 && $1 < 0.98) }'
}

# Whether the title bar of a frame inside the main window shows at $1,$2 the highlight colour of
# the frame that has the keys: a colour, where the bars of the others are grey.
bar_active_at() {
    main_picture "$tmp/bar.png" || return 1
    convert "$tmp/bar.png" -crop 1x1+"$1"+"$2" +repage \
        -format "%[fx:max(max(r, g), b) - min(min(r, g), b)]\n" info: | awk '{ exit !($1 > 0.15) }'
}
# Waits for the form that $1 opened over the empty main window, whose picture is
# $tmp/empty.png, to stand there with the keys: its title bar at $formBarX,$formBarY shows it.
await_form() {
    wait_until covers "$tmp/empty.png" || fail "$1 opened no form"
    wait_until bar_active_at "$formBarX" "$formBarY" || fail "the form that $1 opened took no keys"
}

# Clicks at a place of the main window, of its menu bar or of an opened menu, from its top-left,
# once a window the program shows is under the pointer there: a window manager takes down the
# frame of a window that has gone (a graph window closed by Esc) only as it gets to it, and a
# click into that frame, on a loaded machine, was now and then lost.
click() {
    xdotool mousemove --window "$main" "$1" "$2"
    wait_until program_under_pointer || fail "no window of the program under the pointer at $1,$2"
    xdotool click 1
}
# Whether the window under the pointer is one the program shows, or the frame that a window
# manager put around one: the frame's tree holds it.
program_under_pointer() {
    local under tree window
    under=$(xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^WINDOW=//p')
    [ -n "$under" ] || return 1
    tree=$(xwininfo -tree -id "$under" 2>/dev/null) || return 1
    for window in $(windows_shown); do
        [ "$window" = "$under" ] && return 0
        grep -q "^ *$(printf '0x%x' "$window") " <<<"$tree" && return 0
    done
    return 1
}
# Whether the field of the main window at $1,$2 shows that it has the keys: Qt draws the frame
# of that field in the highlight's blue, as no other part of a field (its text is black, its
# frame otherwise grey). The frame's top lies within 20 pixels above the place.
field_has_keys() {
    main_picture "$tmp/field.png" || return 1
    convert "$tmp/field.png" -crop "1x20+$1+$(($2 - 20))" +repage txt:- 2>/dev/null |
        sed -n 's/.*srgb(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p' |
        awk '$3 - $1 > 60 && $3 > 120 { found = 1 } END { exit !found }'
}
# Clicks into a field of the main window at $1,$2 and waits for the field to take the keys. The
# window taking them is not enough: a window manager takes each click first and hands it on when
# it gets to it, while the keys typed meanwhile go to where the keys were.
click_for_keys() {
    click "$1" "$2"
    await_focus "$main" "the main window clicked at $1,$2"
    wait_until field_has_keys "$1" "$2" || fail "the field at $1,$2 did not take the keys"
}

# The program's windows shown now, its open menus among them: their ids, one a line, sorted.
windows_shown() { search_shown --pid "$app" | sort || true; }
# The first window of the program shown now that the list $1 does not hold.
new_window() { comm -13 <(echo "$1") <(windows_shown) | head -n1 | grep .; }
window_shown() { windows_shown | grep -qx "$1"; }
# Opens the menu whose title lies at $1 on the menu bar and, once it shows, clicks its entry
# at $2 from the main window's top; waits until the menu has gone.
choose() {
    local before menu
    before=$(windows_shown)
    click "$1" 9
    wait_until new_window "$before" >/dev/null || fail "the menu at $1 did not open"
    menu=$(new_window "$before")
    click "$1" "$2"
    wait_until not window_shown "$menu" || fail "the menu at $1 did not close"
}

# A picture of the main window's inside.
main_picture() { import -window "$main" "$1" 2>/dev/null; }
# A picture of the main window's inside without the status line at its bottom, whose text
# changes as the program works and which grows upward over the drawing area to show a long one
# (the start-up line, a note of a reading): four lines of it, and the line above them.
main_area_picture() {
    main_picture "$1" || fail "no picture of the main window"
    convert "$1" -gravity south -chop 0x64 "$1"
}
# Pixels in which the main window's inside (but its status line) differs from the picture $1;
# but inside the rectangle $2 ("X0,Y0 X1,Y1"), where one is given.
differs_from() {
    local then=$1
    main_area_picture "$tmp/now.png"
    if [ -n "${2:-}" ]; then
        then="$tmp/then.png"
        convert "$1" -fill black -draw "rectangle $2" "$then" &&
            convert "$tmp/now.png" -fill black -draw "rectangle $2" "$tmp/now.png" || return 0
    fi
    compare -metric AE -fuzz 5% "$then" "$tmp/now.png" null: 2>&1 | cut -d' ' -f1 || true
}
# Whether the main window's inside shows what the picture $1 shows (but inside the rectangle
# $2, where one is given), give or take a blinking cursor and a focus frame: the frames opened
# since have gone.
looks_as() { [ "$(differs_from "$@")" -lt 400 ] 2>/dev/null; }
# Whether a frame stands over what the picture $1 shows.
covers() { [ "$(differs_from "$1")" -gt 20000 ] 2>/dev/null; }

# The program's windows from the bottom up: in the window manager's stacking order, or without
# one in the X server's (whose list of the screen's windows starts at the top).
stacking() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-f]*' || true)
    [ -n "$order" ] || order=$(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*' | tac)
    echo "$order" | tr -d ' '
}

# Whether the window $1 stands above the window $2 (as xdotool names them).
above() {
    local order upper lower
    order=$(stacking)
    upper=$(grep -nx "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1)
    lower=$(grep -nx "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1)
    [ -n "$upper" ] && [ -n "$lower" ] && [ "$upper" -gt "$lower" ]
}

# Whether the window $1 takes the keys.
has_keys() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Waits for the window $1 to take the keys; $2 names it in messages.
await_focus() { wait_until has_keys "$1" || fail "$2 did not take the keys"; }
press() { xdotool key "$@"; }
# Presses the keys $3... in the window $1 once it has the keys; $2 names it in messages.
press_in() {
    await_focus "$1" "$2"
    xdotool key "${@:3}"
}
# Types with the keyboard of the virtual display: `keys map LETTERS` gives each letter beyond
# ASCII a key of its own, `keys type TEXT` presses the keys of the text. xdotool maps each such
# letter onto one spare key in turn, and the program, reading a key after the next letter took
# it, loses or changes letters; here the keys are given once, while the program runs.
keys() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/keys.py" "$@"; }
# Replaces the text of the field that has the keys by $1.
retype() {
    xdotool key ctrl+a BackSpace
    [ -z "$1" ] || xdotool type "$1"
}
# Each argument, in turn, into the fields after the description form's data file field, at
# $fieldX,$fieldY: Tab goes to "X column:", "Y column:", "Skip lines:", "Delimiter:"; "-"
# leaves a field as it is.
fill_from_data_field() {
    click_for_keys "$fieldX" "$fieldY"
    local field
    for field in "$@"; do
        xdotool key Tab
        [ "$field" = - ] || retype "$field"
    done
}
# Whether a text of a description file is that name: in UTF-8, or in code page 1250 where that
# reads back as the same letters.
names() { [ "$1" = "$2" ] || [ "$(iconv -f CP1250 -t UTF-8 <<<"$1" 2>/dev/null)" = "$2" ]; }
no_box() { ! shown "Warning" >/dev/null; }
# Whether the main window's status line (its bottom 24 pixel rows) holds red text.
red_status() {
    import -window "$main" "$tmp/main.png" 2>/dev/null || return 1
    local red
    red=$(/usr/bin/convert "$tmp/main.png" -gravity South -crop 0x24+0+0 +repage \
        -fx "r > 0.5 && g < 0.3 && b < 0.3 ? 1 : 0" -format "%[fx:mean*w*h]" info:)
    awk -v n="$red" 'BEGIN { exit !(n > 20) }'
}
# Whether the reading of "Select" or "Min,Max" is done: its work log "MinMax.LOG" written in
# the program's folder $tmp/work, or a box shown.
ranges_or_box() { [ -s "$tmp/work/MinMax.LOG" ] || shown "^Warning" >/dev/null; }
# "Select" of the description form at $selectX,$selectY, its file dialog answered with the data
# file $1 (typed by the command $2, as answer_file_dialog takes it): the ranges found with no
# box, and the busy popup gone.
select_data_file() {
    rm -f "$tmp/work/MinMax.LOG"
    click "$selectX" "$selectY"
    answer_file_dialog "Data file, select:" "$1" "${2:-}"
    wait_until ranges_or_box || fail "Select found no ranges in $1"
    no_box || fail "Select showed a box on $1"
    await_gone "^Working\.\.\.$" "the busy popup of Select stayed"
}
# The graph title $1 typed into its field at $titleX,$titleY and "Plot" at $plotX,$buttonY: the
# graph window of that title opens and writes its picture "Graf.JPG" with no box.
plot_titled() {
    click_for_keys "$titleX" "$titleY"
    retype "$1"
    rm -f "$tmp/work/Graf.JPG"
    click "$plotX" "$buttonY"
    await_shown "^$1$" "Plot opened no graph window titled $1" >/dev/null
    wait_until test -s "$tmp/work/Graf.JPG" || fail "Plot wrote no picture of the graph $1"
    no_box || fail "Plot showed a box on the graph $1"
}
# The Delimiter field emptied, "Select" on the data file $1, "Plot" right after titled $2, both
# with nothing in red in the status line, Esc, and "Save as" into $description (at
# $saveAsX,$buttonY); $3 is what the saved description's lines $4... must hold, joined by "|",
# a check box's without the blanks after it. A picture of the graph is kept in $TMPDIR.
select_plot_and_save() {
    local file=$1 title=$2 proposal=$3 saved_now="" line
    shift 3
    fill_from_data_field - - - ""
    select_data_file "$file"
    red_status && fail "the status line is red after Select on $file"
    plot_titled "$title"
    red_status && fail "the status line is red after Plot on $file"
    import -window root "${TMPDIR:-/tmp}/vantor-$title${wm:+-$wm}.png" 2>/dev/null || true
    press_in "$(shown "^$title$" | head -n1)" "the graph window of $file" Escape
    await_gone "^$title$" "Esc did not close the graph window of $file"
    rm -f "$description"
    click "$saveAsX" "$buttonY"
    answer_file_dialog "Save data from window" "$description"
    wait_until test -s "$description" || fail "Save as wrote no description"
    for line in "$@"; do
        saved_now+="${saved_now:+|}$(sed -n "${line}p" "$description" | tr -d '\r' |
            sed 's/^\(\.[TF]\.\) *$/\1/')"
    done
    echo "Select on $(basename "$file") proposed: $saved_now"
    [ "$saved_now" = "$proposal" ] || fail "Select did not propose $proposal on $file"
}
# Whether the main window shows around its place $2,$3 something else than the picture $1
# showed there: a control drawn there since.
changed_at() {
    local area differ
    area="40x16+$(($2 - 20))+$(($3 - 8))"
    main_picture "$tmp/now.png" || return 1
    convert "$1" -crop "$area" +repage "$tmp/before-area.png" &&
        convert "$tmp/now.png" -crop "$area" +repage "$tmp/now-area.png" || return 1
    differ=$(compare -metric AE -fuzz 5% "$tmp/before-area.png" "$tmp/now-area.png" null: 2>&1 ||
        true)
    [ "${differ%% *}" -gt 20 ] 2>/dev/null
}

# Answers the file dialog of that title with a whole path ($2) typed into its name field by
# the command $3 (`xdotool`, or one that takes the same `type TEXT`), once the dialog has the
# keys: a dialog can show before it takes them, on a loaded machine without a window manager
# too, and keys typed then go elsewhere.
answer_file_dialog() {
    local dialog
    dialog=$(await_shown "^$1\$" "no file dialog \"$1\"")
    await_focus "$dialog" "the file dialog \"$1\""
    "${3:-xdotool}" type "$2"
    xdotool key Return
    await_gone "^$1\$" "the file dialog \"$1\" took no name"
}

# "Quit" of the menu bar must end the program without an error.
quit_program() {
    click 147 9
    wait_until not kill -0 "$app" 2>/dev/null || fail "Quit did not end the program"
    wait "$app" || fail "the program ended with an error"
    app=""
}
