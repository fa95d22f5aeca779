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
        romp "$1" "$(by_form 2 60)"
        echo "clock $2"
        [[ $3 != restart ]] || echo restart
        romp "$1" "$(by_form 2 120)"
        earn_a_skin
        tour "$(by_form 0 60)"
    } | play moved
}
