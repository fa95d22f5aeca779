# What the checks share. $modes are those of the build, $form is "short" or "long".

readonly Hung=1500 # seconds of real time for one script

fail() {
    echo "$*" >&2
    exit 1
}

# by_form SHORT LONG
by_form() { if [[ $form == short ]]; then echo "$1"; else echo "$2"; fi; }

# play NAME [OPTION...]: plays standard input, and keeps it as NAME.play and its answers as NAME.out.
play() {
    local name=$1 why
    cat >"$name.play"
    timeout $Hung "$build/zibbits-playtest" "${@:2}" "$name.play" >"$name.out" 2>"$name.log" && return
    why=$(grep -m 1 '"ok":false' "$name.out" || grep -m 1 -E 'SUMMARY|runtime error' "$name.log" || echo "it crashed or hung")
    fail "${*:2} $name.play: $(grep -o 'line [0-9]* failed: .\{1,40\}' "$name.log" || true) $why"
}

# The names in every list among the answers on standard input, one a line.
items() { sed -n 's/.*"items":\[\(.\+\)\].*/\1/p' | tr -d '"' | tr , '\n'; }

# figure FIELD: that field of each answer on standard input that has it.
figure() { sed -n "s/.*\"$1\":\([0-9]*\).*/\1/p"; }

# The rest print pieces of scripts.

# begin_as new|veteran
begin_as() { if [[ $1 == veteran ]]; then cat "$soak/veteran.play"; fi; }

# romp MODE SECONDS: random play, after which the player can still walk.
romp() { printf '%s\n' "enter $1" "monkey $2 stay hop" walk; }

# tour SECONDS: a romp in every mode, and home.
tour() {
    local mode
    for mode in $modes; do romp "$mode" "$1"; done
    echo home
}

# Two videos in a row play to their end and are counted, given the time to load the first.
earn_a_skin() {
    printf '%s\n' home "wait 70" "tap SelectModePanel/Skins" "tap DevilClown" "until text 50%" \
        "wait 10" events "tap WatchVideo" "until text 100%" "expect event AdsReward_Displayed" dismiss
}
