#!/usr/bin/env bash
# Starts the real server and the real game, in a window of a virtual display, and stops them again.
set -euo pipefail
bin=$(cd "$(dirname "$0")/.." && pwd)/build/release/bin
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

# runs NAME LINE COMMAND...: it prints LINE, is still running a moment later, logs no problem and obeys SIGTERM.
runs() {
    local name=$1 line=$2 log=$work/$1.log
    shift 2
    "$@" >"$log" 2>&1 &
    local pid=$!
    for _ in {1..600}; do
        if grep -q "$line" "$log" || ! kill -0 $pid 2>/dev/null; then break; fi
        sleep 0.1
    done
    sleep 2
    if kill $pid && wait $pid && grep -q "$line" "$log" && ! grep -Eq '^[0-9:.]+ (warning|error) ' "$log"; then
        echo "$name: ok"
    else
        cat "$log"
        echo "$name: FAILED"
        exit 1
    fi
}

Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$work/display" 2>/dev/null &
for _ in {1..600}; do [ -s "$work/display" ] || sleep 0.1; done
DISPLAY=:$(<"$work/display")
export DISPLAY XDG_RUNTIME_DIR=$work

runs server "Local authentication: True" "$bin/vyrmane-server" --data-dir "$work/server" --port $((20000 + RANDOM % 10000))
runs login '' sh -c 'echo started; exec "$@"' sh "$bin/vyrmane" --data-dir "$work/game"
runs match "Connect to Game" "$bin/vyrmane" --data-dir "$work/game" --scene Game
