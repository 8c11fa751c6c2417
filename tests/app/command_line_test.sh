#!/usr/bin/env bash
# Checks how the game answers its flags on a machine with no display. Takes the path of the executable.
set -uo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
failed=0

# expect CODE TEXT FLAG...: the game exits with CODE and says TEXT, in a single line unless all went well.
expect() {
    local code=$1 text=$2 said ended
    shift 2
    said=$("$game" "$@" 2>&1)
    ended=$?
    if [[ $ended != "$code" || $said != *"$text"* || ($code != 0 && $said == *$'\n'*) ]]; then
        echo "keeneye $*: expected exit code $code and \"$text\", got $ended and: $said"
        failed=1
    fi
}

expect 0 --config-url --help
expect 0 "Keen Eye" --version
expect 2 --nonsense --nonsense
expect 2 --data-dir --data-dir
expect 2 "http or https" --config-url file:///etc
expect 1 "no display" --fullscreen --data-dir "$scratch"

touch "$scratch/file"
SDL_VIDEODRIVER=dummy expect 1 "Cannot save in" --data-dir "$scratch/file/below"

# Saved progress that cannot be read is reported and left for somebody to rescue.
mkdir -p "$scratch/damaged/server"
echo "not a database" >"$scratch/damaged/server/server.db"
SDL_VIDEODRIVER=dummy expect 1 "It has been left as it is" --data-dir "$scratch/damaged"
if [[ $(cat "$scratch/damaged/server/server.db") != "not a database" ]]; then
    echo "keeneye changed a database that it could not read"
    failed=1
fi

exit $failed
