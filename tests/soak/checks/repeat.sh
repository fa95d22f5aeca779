# One seed and script give the same answers twice, and another seed does not.

cases() {
    local mode seed
    for mode in $modes; do
        for seed in $(by_form 1 "1 2 3"); do echo "$mode $seed"; done
    done
}

run() {
    local script=$(
        begin_as veteran
        romp "$1" "$(by_form 10 600)"
        printf '%s\n' 'objects ""' texts events store
    )
    play first --seed "$2" <<<"$script"
    # Another allocator's luck: an order that hangs on addresses shows.
    GLIBC_TUNABLES=glibc.malloc.tcache_count=0:glibc.malloc.perturb=90 play second --seed "$2" <<<"$script"
    cmp first.out second.out
    [[ $form == long ]] || return 0
    play other --seed $(($2 + 100)) <<<"$script"
    ! cmp -s first.out other.out || fail "the seed changes nothing"
}
