# Each mode's walk of its main road with the view watched, and Sleeping Giants' walks into its zone, on other shapes of
# screen: CTest plays the walks at 1280x720, and the long form plays them at the widest and the squarest shapes as well.

cases() {
    local walk size
    if [[ $form == short ]]; then
        # One walk on the squarest screen, so that the other shapes stay in use between releases.
        echo "$(realpath "$soak/../play/ormund/view_walk.play") 1024x768"
        return
    fi
    for walk in "$soak"/../play/*/view_walk*.play "$soak"/../play/lunvik/views*.play; do
        for size in 1280x720 2400x1080 1024x768; do echo "$(realpath "$walk") $size"; done
    done
}

run() {
    play walk --size "$2" <"$1"
}
