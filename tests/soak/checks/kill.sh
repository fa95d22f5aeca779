# The process is killed in the middle of play. The save opens, and is exactly what a flush left: the last one that
# the game had reported, or one that it was about to report.

script() {
    echo flushes
    begin_as veteran
    printf '%s\n' "enter $1" flushes
    for _ in $(seq "$(by_form 10 40)"); do printf '%s\n' "monkey 1 stay hop" flushes; done
    printf '%s\n' home flushes
}

# One seed gives one run, so a whole run tells every state that the save of a killed one may be in.
cases() {
    local mode moment all=($modes)
    for mode in $(by_form "${all[0]}" "$modes"); do script "$mode" | play "$mode" --store "$mode.db"; done
    for moment in $(seq "$(by_form 3 200)"); do echo "$(by_form "${all[0]}" "${all[moment % ${#all[@]}]}") $moment"; done
}

run() {
    local mode=$1 answers
    RANDOM=$2
    answers=$((1 + RANDOM % $(wc -l <"../$mode.out")))

    # Its input stays open, so the game cannot come to the end of the script and quit.
    mkfifo input output
    "$build/zibbits-playtest" --store save.db <input >output &
    local game=$! line
    exec 3>input 4<output
    cat "../$mode.play" >&3
    while ((answers--)); do
        read -r -t $Hung line <&4 || fail "it ended by itself"
        echo "$line"
    done >killed.out
    sleep "0.00$((RANDOM % 10))"
    kill -KILL $game
    wait $game || true
    grep '}$' <&4 >>killed.out || true

    printf '%s\n' flushes "enter $mode" walk | play after --store save.db
    [[ ! -e save.db.unreadable ]] || fail "the save could not be read"
    local reported=$(items <killed.out | wc -l)
    local possible=$(items <"../$mode.out" | tail -n "+$reported")
    grep -qx "$(items <after.out)" <<<"$possible" || fail "the save is not as flush $reported or a later one left it"
}
