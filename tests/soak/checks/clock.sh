# The clock a year forward or back, in the middle of a mode or between two runs: every mode still opens and plays,
# and videos still earn their rewards.

readonly Year=31536000 # seconds

cases() {
    local mode
    [[ $form == long ]] || { echo "${modes%% *} -$Year clock" && echo "${modes##* } $Year restart" && return; }
    for mode in $modes; do printf "$mode %s\n" {,-}$Year\ {clock,restart}; done
}

run() {
    {
        printf '%s\n' "enter $1" "video none"
        romp "$1" "$(by_form 2 60)"
        printf '%s\n' "clock $2" "video complete"
        [[ $3 != restart ]] || echo restart
        printf '%s\n' "enter $1" walk
        earn_a_skin
        tour "$(by_form 0 60)"
    } | play moved
}
