#!/usr/bin/env bash
# Two games on one lumo-practice-server talk to each other: two-clients.sh BIN-DIRECTORY
set -euo pipefail
bin=$1
fixtures=$(dirname "$(readlink -f "$0")")/../fixtures
veteran=$fixtures/veteran
work=$(mktemp -d)
server='' rowan=''
trap 'kill $rowan $server 2> /dev/null || true; wait; rm -rf "$work"' EXIT

# await FILE PROCESS: until the file is there, which the process must live to see.
await() {
    until [[ -e $1 ]]; do
        kill -0 "$2"
        sleep 0.1
    done
}

# chat HOME LINE...: logs in on the shared server, opens the chat and plays the lines.
chat() {
    printf '%s\n' 'tap onButton3' 'until ChatMessageUI' 'tap m_editBack' "${@:2}" > "$work/$1.lumo"
    exec "$bin/lumo-drive" --strict --realtime --home "$work/$1" --servers "$servers" \
        "$fixtures/logins/veteran.lumo" "$work/$1.lumo"
}

# Ada registers in a copy of the veteran's world, and is then raised to the level at which chat opens.
cp -R "$veteran" "$work/rowan"
mkdir "$work/ada" "$work/server"
cp -R "$veteran/practice" "$work/ada"
"$bin/lumo-drive" --strict --home "$work/ada" "$fixtures/logins/newcomer.lumo"
mv "$work/ada/practice" "$work/server"
sed -i -E '0,/"level": ?1\b/s//"level": 3/' "$work/server/practice/players/2.json"

servers=$work/server/practice/SelectServer.tab
"$bin/lumo-practice-server" --home "$work/server" --port 0 --http-port 0 &
server=$!
await "$servers" $server

chat rowan "shot $work/listening.png" 'until "Is anyone there?" 120' 'expect "Ada"' 'expect chat_messageBg_other.png#2' \
    'type "Welcome, stranger\n"' 'until chat_messageBg_self.png' &
rowan=$!
await "$work/listening.png" $rowan

(chat ada 'type "Is anyone there?\n"' 'until "Welcome, stranger" 60' 'expect "Rowan"')
wait $rowan
rowan=''
