# In and out of a mode, again and again: what is alive back in the hub does not grow.
# Models are kept once they have been built, so the heap is compared only over rounds that are alike. Rounds of random
# play open the panels and take the prizes.

readonly HeapSlackKb=64 # the allocator's own caches count as in use

cases() {
    local mode kind
    for mode in $modes; do
        for kind in $(by_form alike "alike random"); do echo "$mode $kind"; done
    done
}

run() {
    local rounds=$(by_form 4 50)
    {
        begin_as veteran
        for _ in $(seq "$rounds"); do
            case $2 in
                alike) printf '%s\n' "seed 1" "enter $1" walk "wait $(by_form 1 10)" ;;
                random) romp "$1" 30 ;;
            esac
            printf '%s\n' home "wait 3" events census
        done
    } | play rounds

    # The first half warms up, and what is alive at its busiest is the line. Some of it comes and goes by itself: the
    # last mode's music plays on in the hub, with its wait, until another mode starts its own.
    local half=$((rounds / 2)) field counts
    for field in objects listeners tweens tasks $([[ $2 == random ]] || echo heap_kb); do
        mapfile -t counts < <(figure $field <rounds.out)
        local before=$(printf '%s\n' "${counts[@]:0:half}" | sort -n | tail -n 1) after=${counts[-1]} slack=0
        [[ $field != heap_kb ]] || slack=$HeapSlackKb
        ((after <= before + slack)) || fail "$field grew from $before to $after in $half rounds"
    done
}
