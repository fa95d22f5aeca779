# Modes played in every order lose none of each other's progress: a visit in which the player does nothing leaves
# every stored value as the modes before it left it, and playing changes only what the mode reads.

# What moves by itself: the boards' rivals, dates, the income that gathers in Fendly's and Sleeping Giants' slots
# (read there only for a slot that holds a zibbit), a slap that was put away, which is in the hand again at the next
# start, the seconds of a freeze of the rivals, which run on in either house mode, and the seconds spent in a chapter
# of Toy Town Dash or Robot Rally, which count while it is open.
readonly Restless='^(LB_|Leaderboard|PlayerLeaderboardRank|Last.*Time|s_m\||slot_money_|slap_equip\|0|time_freeze_ai\||cd_C[0-9]+\|)'
# What a mode sets back whenever it starts, by its rules: the house modes' portal server, which House Rivals sets back
# to the one with rivals.
readonly ResetOnStart='^server_t\|'
# What is written and never read, so holds no progress: a copy of the worn skin, and the world Dash Sweep was left in
# (every entry starts in its first world).
readonly WriteOnly='^(C_C_T|CurrentWorldType)\|'

# The long form plays every mode after every other, from a new save and from a veteran's: each pair of modes, there
# and back.
cases() {
    local a b start
    [[ $form == long ]] || { echo veteran $modes && return; }
    local -a list=($modes)
    for a in "${!list[@]}"; do for ((b = a + 1; b < ${#list[@]}; b++)); do
        for start in new veteran; do echo "$start ${list[a]} ${list[b]} ${list[a]}"; done
    done; done
}

saved() {
    sqlite3 save.db 'SELECT key, value FROM preferences' | grep -vE "$Restless" | grep -vE "$ResetOnStart" |
        grep -vE "$WriteOnly" | sort
}

run() {
    local mode step=0 lost
    { begin_as "$1" && for mode in $modes; do [[ $1 == veteran ]] || echo "enter $mode"; done; } |
        play start --store save.db
    for mode in "${@:2}"; do
        saved >before
        ((++step))
        printf '%s\n' "enter $mode" "wait 2" home | play "visit$step" --store save.db
        lost=$(comm -23 before <(saved) | xargs)
        [[ ! $lost ]] || fail "a visit to $mode changed $lost"
        # Playing may change what the mode reads, and nothing else.
        saved >before
        { romp "$mode" "$(by_form 5 300)" && printf '%s\n' home reads; } | play "romp$step" --store save.db --seed $step
        lost=$(comm -23 before <(saved) | cut -d '|' -f 1 | { grep -vxF -f <(items <"romp$step.out") || true; } | xargs)
        [[ ! $lost ]] || fail "playing $mode changed $lost, which it does not read"
    done
}
