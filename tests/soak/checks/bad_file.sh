# A save file that is cut short or has garbage in it: every mode still starts and plays, and saving works again.

cases() {
    { begin_as veteran && for mode in $modes; do echo "enter $mode"; done; } | play base --store base.db
    local size=$(stat -c %s base.db) at
    for at in $(by_form 5000 "0 1 16 99 100 $(seq 1000 1000 "$size") $((size - 1))"); do
        echo "cut $at"
        echo "scribble $at"
    done
}

run() {
    cp ../base.db save.db
    case $1 in
        cut) truncate -s "$2" save.db ;;
        scribble) seq 200 | dd of=save.db bs=1 seek="$2" conv=notrunc status=none ;;
    esac
    { tour 1 && printf '%s\n' "set marker int 1" restart "expect key marker 1"; } | play damaged --store save.db
}
