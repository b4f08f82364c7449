#!/usr/bin/env bash
# A game that is killed with its practice server has lost nothing that it showed: killed.sh BIN-DIRECTORY
set -euo pipefail
drive=$1/lumo-drive
work=$(mktemp -d)
game=''
trap 'kill -KILL $game 2> /dev/null || true; rm -rf "$work"' EXIT

fixtures=$(dirname "$(readlink -f "$0")")/../fixtures
login=$fixtures/logins/veteran.lumo
cp -R "$fixtures/veteran" "$work/home"

printf '%s\n' 'tap onNavg4' 'until HeroRecruitUI' 'wait 2' 'expect "Free refreshes: 3"' \
    'tap onButtonFresh' 'until "Free refreshes: 2"' "shot $work/seen.png" 'wait 600' > "$work/before.lumo"
"$drive" --strict --realtime --home "$work/home" "$login" "$work/before.lumo" &
game=$!
until [[ -e $work/seen.png ]]; do
    kill -0 $game
    sleep 0.05
done
kill -KILL $game
wait $game 2> /dev/null || true
game=''

printf '%s\n' 'tap onNavg4' 'until HeroRecruitUI' 'until "Free refreshes: 2"' |
    "$drive" --strict --home "$work/home" "$login" -
