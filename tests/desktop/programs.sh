#!/usr/bin/env bash
# The programs as a user meets them: programs.sh BIN-DIRECTORY refusals|window|box|installed
set -euo pipefail
bin=$1
work=$(mktemp -d)
game='' server=''
trap '[[ -z $game ]] || kill "$game"; [[ -z $server ]] || kill "$server"; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
# The display's libraries leak, and that is not ours to find.
export ASAN_OPTIONS=detect_leaks=0
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# refuses TEXT COMMAND...: the command fails with one line, which holds the text.
refuses() {
    local said
    if said=$("${@:2}" 2>&1 < /dev/null) || [[ $said != *"$1"* || $said == *$'\n'* ]]; then
        echo "Expected '${*:2}' to fail with one line about '$1', but it said: $said"
        exit 1
    fi
}

# Without a display, where no refusal waits in a box.
refusals() {
    unset DISPLAY
    [[ $("$bin/lumo" --version) == "lumo "[0-9]* ]]
    touch "$work/file"
    # A damaged copy of the pack is refused; one whose tables are another server's is not.
    cp -R "$bin/../pack" "$work/pack"
    echo 'not a picture' > "$work/pack/phone/Published-iOS/resources-iphonehd/loginenter.png"
    mv "$work/pack/phone/Published-iOS/UserLogin.ccbi" "$work/UserLogin.ccbi"
    cp -R "$bin/../pack" "$work/other-server"
    echo '# another server' >> "$work/other-server/phone/config/Lang.tab"
    echo 'wait 0.1' | "$bin/lumo-drive" --resources "$work/other-server" --home "$work/other-home" -
    for program in lumo lumo-drive; do
        refuses "phone/Published-iOS/UserLogin.ccbi is missing" "$bin/$program" --resources "$work/pack"
        refuses --frobnicate "$bin/$program" --frobnicate
        refuses WxH "$bin/$program" --size 640x0
        refuses "home directory" "$bin/$program" --home "$work/file/home"
        refuses "no content pack" "$bin/$program" --resources "$work"
        refuses "server table" "$bin/$program" --servers "$work/gone.tab"
    done
    mv "$work/UserLogin.ccbi" "$work/pack/phone/Published-iOS"
    refuses "phone/Published-iOS/resources-iphonehd/loginenter.png is damaged" "$bin/lumo-drive" --resources "$work/pack"
    refuses "no display" env -u DISPLAY "$bin/lumo"
    refuses "display does not answer" env DISPLAY=:4321 "$bin/lumo"
    refuses "can't read the script" "$bin/lumo-drive" "$work/gone.lumo"

    # A practice server on its own holds its home as a game does.
    "$bin/lumo-practice-server" --home "$work/served" --port 0 --http-port 0 > /dev/null &
    server=$!
    until [[ -e $work/served/practice/SelectServer.tab ]]; do
        kill -0 "$server"
        sleep 0.1
    done
    refuses "practice server is using" "$bin/lumo-drive" --home "$work/served"
    refuses "practice server is using" "$bin/lumo-practice-server" --home "$work/served" --port 0 --http-port 0
    kill -TERM "$server"
    wait "$server"
    server=''
}

# On a 1024 x 600 display.
window() {
    "$bin/lumo" --size 640x1136 &
    game=$!
    eval "$(timeout 120 xdotool search --sync --onlyvisible --name '^Lumo$' getwindowgeometry --shell)"
    ((HEIGHT <= 600 && WIDTH * 100 / HEIGHT == 56)) || { echo "The window is $WIDTH x $HEIGHT"; exit 1; }
    refuses "another game" env -u DISPLAY "$bin/lumo"

    kill -TERM "$game"
    wait "$game"
    game=''
    [[ -s $XDG_DATA_HOME/lumo/settings.xml ]]
}

# boxed TEXT OPTION...: on a display, a game that can't start says why in a box as well, one that fits the display,
# and waits for its OK.
boxed() {
    local before box
    before=$(xdotool search --onlyvisible --maxdepth 1 --classname '' || true)
    "$bin/lumo" "${@:2}" 2> "$work/said" &
    game=$!
    # The box's title is not one that xdotool can read, so it is the window that was not there before.
    until box=$(comm -13 <(sort <<< "$before") <(xdotool search --onlyvisible --maxdepth 1 --classname '' | sort)) &&
        [[ -n $box ]]; do
        kill -0 "$game" 2> /dev/null && ((SECONDS < 120)) || { echo "The game showed no box"; exit 1; }
        sleep 0.2
    done
    sleep 1
    kill -0 "$game" || { echo "The game did not wait for the box"; exit 1; }
    local display X WIDTH
    display=$(xdotool getdisplaygeometry)
    eval "$(xdotool getwindowgeometry --shell "$box")"
    ((X >= 0 && X + WIDTH <= ${display% *})) || { echo "The box is $WIDTH wide at $X on a display $display"; exit 1; }
    xdotool key --window "$box" Return 2> /dev/null
    if wait "$game"; then echo "The game started with ${*:2}"; exit 1; fi
    game=''
    [[ $(< "$work/said") == *"$1"* ]] || { echo "It said: $(< "$work/said")"; exit 1; }
}

box() {
    mkdir -p "$work/damaged"
    echo damaged > "$work/damaged/device-id"
    boxed "holds no device id" --home "$work/damaged"
    cp -R "$bin/../pack" "$work/pack"
    echo 'not a picture' > "$work/pack/phone/Published-iOS/resources-iphonehd/loginenter.png"
    boxed "loginenter.png is damaged" --home "$work/home" --resources "$work/pack"
}

# The desktop entry's own command starts the game, which reads the pack that was installed with it.
installed() {
    local entry="$work/a prefix/share/applications/lumo.desktop"
    cmake --install "$bin/.." --prefix "$work/a prefix" > /dev/null
    [[ -s $(sed -n 's/^Icon=//p' "$entry") ]]
    eval "local command=($(sed -n 's/^Exec=//p' "$entry"))"

    cd "$work"
    SDL_VIDEODRIVER=dummy "${command[@]}" &
    game=$!
    local log=$XDG_DATA_HOME/lumo/lumo.log
    until grep -qs "checking the resources" "$log"; do
        kill -0 "$game" && ((SECONDS < 200)) || { echo "The game did not get past its logo"; exit 1; }
        sleep 0.2
    done
    kill -TERM "$game"
    wait "$game"
    game=''
    if grep -E ' (warning|error): ' "$log"; then exit 1; fi

    rm -r "$work/a prefix/share/lumo/phone"
    refuses "no content pack in $work/a prefix/share/lumo" env -u DISPLAY "${command[@]}"
}

"$2"
