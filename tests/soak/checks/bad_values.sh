# Every key that a mode reads, seeded with each kind of bad value: the mode still starts and plays.
# The long form spoils one key at a time (one column at a time, of the leaderboards). The short form spoils all at
# once, giving neighbours different kinds.

repeated() { printf "$1%.0s" $(seq "$2"); }

readonly -A Values=(
    [zero]="int 0"
    [negative]="int -2147483648"
    [huge]="int 2147483647"
    [float_negative]="float -1.5"
    [float_huge]="float 3e38"
    [nan]="float nan"
    [empty]='text ""'
    [garbage]='text "<b>{}%s,,|x|-,\"é<color=#"'
    [text_nan]="text nan|inf|-inf"
    [text_huge]="text 1.7e308"
    [list_negative]="text -1,-7,-2147483648,-1"
    [list_huge]="text 2147483647,2147483647,1,2147483647,65537,99999999999"
    [date_far]='text "9999-12-31 23:59:59"'
    [long]="text $(repeated 1, 5000)1"
)
readonly Kinds=($(printf '%s\n' "${!Values[@]}" | sort))

cases() {
    { begin_as veteran && for mode in $modes; do echo "enter $mode"; done; } | play base --store base.db
    local mode kind column turn=0
    for mode in $modes; do
        cp base.db "$mode.db"
        { romp "$mode" "$(by_form 2 600)" && printf '%s\n' home reads; } | play "$mode" --store "$mode.db"
        items <"$mode.out" >"$mode.keys"
        if [[ $form == short ]]; then
            for _ in 1 2 3; do echo "$mode all $((turn++))"; done
            continue
        fi
        for turn in "${!Kinds[@]}"; do echo "$mode all $turn"; done
        for column in $(sed -E 's/_[0-9]+_/_[0-9]+_/' "$mode.keys" | sort -u); do
            for kind in "${Kinds[@]}"; do echo "$mode $column $kind"; done
        done
    done
}

# run MODE all TURN, or run MODE KEY_PATTERN KIND
run() {
    local mode=$1 key
    cp ../base.db save.db
    {
        if [[ $2 == all ]]; then
            local turn=$3
            while read -r key; do echo "set $key ${Values[${Kinds[turn++ % ${#Kinds[@]}]}]}"; done <"../$mode.keys"
        else
            grep -xE "$2" "../$mode.keys" | while read -r key; do echo "set $key ${Values[$3]}"; done
        fi
        romp "$mode" 6
        echo home
    } | play spoiled --store save.db --seed "$(cksum <<<"$*" | cut -d ' ' -f 1)"
}
