consent=GdprService.GDPR:0.0.1

# A desktop on which the window comes out at 360 × 640, half of the canvas.
start_display() {
    Xvfb -displayfd 3 -screen 0 800x711x24 -nolisten tcp -noreset "$@" 3>display 2>/dev/null &
    eventually test -s display
    export DISPLAY=:$(<display)
}

test_AMouseClickGivesConsentAndASignalQuitsInGoodOrder() {
    local x y game window
    IFS=, read -r x y < <(play 'where GdprView._acceptButton')
    start_display
    ferrowind &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Ferrowind)
    [[ $(xdotool getwindowgeometry "$window") == *360x640* ]] || fail "the window does not fit the desktop"

    click_and_check() {
        xdotool mousemove --window "$window" $((x / 2)) $((y / 2)) click 1
        grep -qsE "\"$consent\": ?1" ferrowind/preferences.json
    }
    eventually click_and_check
    fails_saying "save.db" ferrowind

    kill -TERM "$game"
    wait "$game" || fail "the game left with status $?"
    options="--data-dir ferrowind" play 'saved DataHelper_pause_time > 0' 'scene desert'
}

test_WhatStopsItIsSaidPlainly() {
    fails_saying "Usage:" ferrowind --frobnicate
    local said
    said=$(env -u XDG_RUNTIME_DIR ferrowind 2>&1) && fail "it started with no display"
    [[ $said == "Ferrowind cannot open its window, because there is no display." ]] || fail "it said: $said"
    SDL_VIDEODRIVER=dummy fails_saying "needs OpenGL ES 3.0" ferrowind
    touch file
    SDL_VIDEODRIVER=offscreen fails_saying "Cannot make the data folder" ferrowind --data-dir file/folder
}

test_AnInstalledCopyHasAllItsFiles() {
    cmake --install "$build" --prefix installed >/dev/null
    cp "$build/playtest" installed/bin/
    PATH=$PWD/installed/bin:$PATH play 'shot title.png' 'tap GdprView._acceptButton' 'scene desert' 'wait 1'
    [[ $(installed/bin/ferrowind --version) == Ferrowind* ]] || fail "no version"
}
