# Random play in each mode, in the hub and across all of them: no fault, no stuck screen, and the way home works.

cases() {
    for place in $modes hub anywhere; do
        for seed in $(by_form 2 "1 2 3 4 5"); do echo "$place $seed"; done
    done
}

run() {
    local place=$1 seed=$2
    {
        ((seed % 2)) || begin_as veteran
        for _ in $(seq "$(by_form 1 30)"); do
            case $place in
                hub) printf '%s\n' home "monkey 60 stay" ;;
                anywhere) printf '%s\n' dismiss "monkey 60" ;;
                *) romp "$place" 60 ;;
            esac
        done
        echo home
    } | play monkey --seed "$seed"
}
