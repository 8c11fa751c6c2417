#!/usr/bin/env bash
# Plays the game in a real window with a real pointer, from an empty data folder through the tutorial's first match.
# Takes the path of the executable.
#
# The game is only watched through its log and its server's database. A tap that comes too early does nothing, and a
# miss costs nothing in the first match, so each tap is repeated until what it should bring about has happened.
set -euo pipefail
game=$1
packs=$(dirname "$game")/../content/packs
scratch=$(mktemp -d)
data=$scratch/data
log=$data/game.log
deadline=$((SECONDS + 270))

# Places on the canvas of 1920 x 1080, from its middle and with y up.
play_button=(700 -420)
hint_button=(-832 -416)
continue_button=(270 -326)
left_picture=(-188 -12)

clean_up() {
    local job
    for job in $(jobs -pr); do kill "$job" || true; done
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "$*"
    tail -n 30 "$scratch"/*.out "$log" | cut -c 1-300
    exit 1
}

# await CONDITION...: polls until it holds, and meanwhile runs the command in `nudge` now and then.
await() {
    local polls=0
    until "$@"; do
        ((SECONDS < deadline)) || fail "Waited in vain for: $*"
        kill -0 "${game_pid:-$display_pid}" || fail "The game or its display ended while waiting for: $*"
        if ((polls++ % 5 == 0)); then ${nudge:-}; fi
        sleep 0.1
    done
    echo "${SECONDS} s: $*"
}

logged() { grep -qsE "$1" "$log"; }
account() { sqlite3 -readonly "$data/server/server.db" 'SELECT player FROM accounts' | jq -er "$1"; }
stored() { account "$1" >/dev/null 2>&1; }

tap() {
    xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * WIDTH / 1920)) $((HEIGHT / 2 - $2 * HEIGHT / 1080)) click 1
}

# The guide brings the hint button up for the very last difference, and lets nobody go on without trying it.
take_hint_and_tap() {
    tap "${hint_button[@]}"
    tap "$@"
}

# "ID X Y" for each difference of a picture.
differences() {
    unzip -p "$packs/$1" "$1.template" |
        jq -r '.children[] | (.components[] | select(.type == "UIDifference").id) as $id
               | "\($id) \(.position[0] | round) \(.position[1] | round)"'
}

solve() {
    local places place id x y
    mapfile -t places < <(differences "$1")
    ((${#places[@]} > 0)) || fail "The pack $1 lists no differences"
    for place in "${places[@]}"; do
        read -r id x y <<<"$place"
        nudge="take_hint_and_tap $((left_picture[0] + x)) $((left_picture[1] + y))" \
            await logged "found_difference.*\"picture_id\":\"$1\",\"difference_id\":$id,"
    done
}

Xvfb -displayfd 3 -screen 0 1200x675x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.out" 2>&1 &
display_pid=$!
await test -s "$scratch/display"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
DISPLAY=:$(<"$scratch/display")
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

"$game" --data-dir "$data" >"$scratch/game.out" 2>&1 &
game_pid=$!
await logged "Start tutorial type = FirstMatch"
window=$(xdotool search --onlyvisible --name "Keen Eye") || fail "The game has no window"
eval "$(xdotool getwindowgeometry --shell "$window")"

# The first of these taps ends the guide's greeting.
nudge="tap ${play_button[*]}" await stored '.match.id != ""'
mapfile -t pictures < <(account '.levels[] | select(.[0] == 1)[1].rounds[0][]')
((${#pictures[@]} == 2)) || fail "The first level should have two pictures, not: ${pictures[*]}"
for picture in "${pictures[@]}"; do solve "$picture"; done
await stored '.level == 2 and .win_count == 1 and .stars == 2'
nudge="tap ${continue_button[*]}" await stored '.tutorial_steps == [100]'

kill -TERM "$game_pid"
wait "$game_pid" || fail "The game ended with code $?"
! logged "^[^ ]* error:" || fail "The game logged errors: $(grep ' error:' "$log")"

# A fullscreen window fills the screen, also where no window manager is there to make it.
shown() { xdotool search --onlyvisible --name "Keen Eye" >/dev/null; }
"$game" --data-dir "$data" --fullscreen >"$scratch/fullscreen.out" 2>&1 &
game_pid=$!
await shown
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name "Keen Eye")")"
((WIDTH == 1200 && HEIGHT == 675)) || fail "The fullscreen window is ${WIDTH} x ${HEIGHT} on a screen of 1200 x 675"
kill -TERM "$game_pid"
wait "$game_pid" || fail "The game ended with code $?"
