#!/usr/bin/env bash
# Runs the real programs in a real window, under Xvfb.
# usage: window_test.sh BUILD_FOLDER game|input|bad_conditions
set -euo pipefail
build=$1
work=$(mktemp -d)
export XDG_DATA_HOME=$work SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY DISPLAY SDL_VIDEODRIVER
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    cat "$work/log" 2>/dev/null
    exit 1
}

eventually() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    fail "never came true: $*"
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 -noreset -fbdir "$work" 3>"$work/display" 2>/dev/null &
    eventually test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
}

picture() { cksum <"$work/Xvfb_screen0"; }
has_picture() { (($(od -An -v -w4 -tx4 "$work/Xvfb_screen0" | uniq | sort -u | wc -l) > 500)); }
has_window() { window=$(xdotool search --onlyvisible --name "^$1\$"); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
is_idle() { (($(cpu_ticks && sleep 0.5) + 2 > $(cpu_ticks))); }
differs_from() { [[ $(picture) != "$1" ]]; }

# The program takes in input once a frame, and a slow machine draws few. Both of them always show something moving.
await_frames() { for _ in $(seq "$1"); do eventually differs_from "$(picture)"; done; }

# start TITLE COMMAND...
start() {
    "${@:2}" 2>"$work/log" &
    program=$!
    eventually has_window "$1"
    xdotool windowfocus "$window"
    eventually has_picture
}

expect_clean_exit() {
    wait "$program" || fail "it ended with status $?"
    ! grep -q 'fault:' "$work/log" || fail "it reported a fault"
}

# expect_refusal REASON COMMAND... (a driver that fails to load leaks)
expect_refusal() {
    local status=0
    ASAN_OPTIONS=detect_leaks=0 timeout 60 "${@:2}" 2>"$work/refusal" || status=$?
    [[ $status == 1 && $(grep -c '^zibbits: ' "$work/refusal") == 1 && $(<"$work/refusal") == *"$1"* ]] ||
        fail "wanted status 1 and one line with '$1', got $status and: $(<"$work/refusal")"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1 && await_frames 4; }
hold_key() { xdotool keydown "$1" && await_frames 8 && xdotool keyup "$1"; }
saved() { sqlite3 "$work/$1/save.db" "SELECT $2"; }

test_game() {
    start_display
    start Zibbits "$build/zibbits"
    xdotool mousemove --window "$window" 640 360 click 1 key w windowsize "$window" 960 720
    sleep 2
    has_picture || fail "nothing is drawn after a resize"
    "$build/close_window" "$window"
    expect_clean_exit
    [[ $(saved zibbits "count(*) FROM preferences") ]] || fail "there is no save"
}

test_input() {
    start_display
    start Sandbox "$build/zibbits-sandbox" --window
    hold_key w
    xdotool windowsize "$window" 960 540
    await_frames 4
    click 880 47  # the list's button, where it lies at the new size
    click 480 160 # its second row

    # Minimised, it sleeps, and still hears SIGTERM.
    xdotool windowunmap --sync "$window"
    eventually is_idle
    kill -TERM "$program"
    expect_clean_exit
    [[ $(saved zibbits-sandbox "value > 0.3 FROM preferences WHERE key = 'quit_at_z'") == 1 ]] || fail "W did not walk"
    [[ $(saved zibbits-sandbox "value FROM preferences WHERE key = 'row'") == 2 ]] || fail "the clicks missed"
}

test_bad_conditions() {
    expect_refusal "no display" env XDG_RUNTIME_DIR="$work" "$build/zibbits"
    start_display
    expect_refusal "OpenGL ES 3" env LIBGL_DRIVERS_PATH="$work" "$build/zibbits"

    # A copy of the game without its data folder.
    mkdir "$work/installed"
    cp -rL "$build/zibbits" "$build/fonts" "$work/installed"
    expect_refusal "the file is missing" "$work/installed/zibbits"

    mkdir -p "$work/zibbits-sandbox"
    echo "not a save" >"$work/zibbits-sandbox/save.db"
    start Sandbox "$build/zibbits-sandbox" --window
    grep -q "starts fresh" "$work/log" || fail "it did not mention the unreadable save"
    expect_refusal "another copy" "$build/zibbits-sandbox" --window
    kill -TERM "$program"
    expect_clean_exit
}

"test_$2"
