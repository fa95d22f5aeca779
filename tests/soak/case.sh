#!/usr/bin/env bash
# For scripts/soak. Lists the cases of a check, one a line, or runs one of them in a folder of its own.
# A case prints nothing, or one line that says why it failed.
# usage: case.sh CHECK [CASE...]
set -euo pipefail
source "$soak/common.sh"
source "$soak/checks/$1.sh"
shift
if (($# == 0)); then
    cases
    exit
fi

name=$*
folder=$PWD/${name//[^A-Za-z0-9_]/-}
mkdir "$folder" && cd "$folder"
set +e # not an `if`, which would switch -e off inside the case too
(set -e && run "$@") &>log
if (($? == 0)); then rm -r "$folder"; else echo "$name: $(tail -n 1 log | cut -c 1-300) ($folder)"; fi
