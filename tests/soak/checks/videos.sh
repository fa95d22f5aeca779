# Videos that fail, never load or are closed early lock nothing: play goes on, and they pay again once they work.

cases() {
    local mode endings=(fail none skip) turn=0
    for mode in $modes; do
        # The short form gives each mode the next ending.
        if [[ $form == short ]]; then echo "$mode ${endings[turn++ % 3]}"; else printf "$mode %s\n" "${endings[@]}"; fi
    done
}

run() {
    {
        printf '%s\n' "enter $1" "video $2"
        for _ in $(seq "$(by_form 1 10)"); do romp "$1" "$(by_form 20 60)"; done
        printf '%s\n' home "monkey $(by_form 10 60) stay" "expect no-key outfit_video_watched" "video complete"
        earn_a_skin
        romp "$1" 1
    } | play refused
}
