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

test_AnEmptyDataFolderIsRefusedAndTheDefaultOneLeftAlone() {
    SDL_VIDEODRIVER=offscreen refuses_saying "--data-dir: an empty name is no folder" ferrowind --data-dir ""
    # With an equals sign the folder is as empty, and the next argument is no folder.
    SDL_VIDEODRIVER=offscreen refuses_saying "--data-dir: an empty name is no folder" ferrowind --data-dir= --debug
    [[ ! -e $XDG_DATA_HOME/ferrowind ]] || fail "the game played in the default folder"
    [[ ! -e --debug ]] || fail "the game played in a folder named after the next argument"
}

test_TheHelpNamesTheDefaultDataFolder() {
    # The folder that the help says is the default, and the environment it is asked in.
    local cases=(
        "$XDG_DATA_HOME/ferrowind|HOME=/home/orvin"
        "/home/orvin/.local/share/ferrowind|-u XDG_DATA_HOME HOME=/home/orvin"
        "/home/orvin/.local/share/ferrowind|XDG_DATA_HOME= HOME=/home/orvin"
        "/home/orvin/.local/share/ferrowind|XDG_DATA_HOME=relative HOME=/home/orvin"
        "neither gives a folder|-u XDG_DATA_HOME -u HOME"
    )
    local case folder environment said
    for case in "${cases[@]}"; do
        IFS='|' read -r folder environment <<<"$case"
        said=$(env $environment ferrowind --help) || fail "no help with $environment"
        [[ $said == *'$XDG_DATA_HOME/ferrowind'*'~/.local/share/ferrowind'* ]] || fail "no rule for the folder: $said"
        [[ $said == *"$folder"* ]] || fail "with $environment the help should say $folder: $said"
    done
}

test_AnInstalledCopyRunsFromAnyFolder() {
    local game
    cmake --install "$build" --prefix "$PWD/installed" >/dev/null
    mkdir elsewhere
    cd elsewhere
    [[ $(../installed/bin/ferrowind --version) == Ferrowind* ]] || fail "no version"

    SDL_VIDEODRIVER=offscreen ../installed/bin/ferrowind --data-dir game 2>log &
    game=$!
    running() {
        kill -0 "$game" 2>/dev/null || fail "the installed game stopped: $(<log)"
        test -s game/save.db
    }
    eventually running
    sleep 1
    kill -TERM "$game"
    wait "$game" || fail "the installed game left with status $?: $(<log)"
    ! grep -q ' error: ' log || fail "the installed game logged an error: $(<log)"

    # The same game with a script: the title, the consent and the first scene, all from the installed files.
    cp "$build/playtest" ../installed/bin/
    PATH=$PWD/../installed/bin:$PATH options="--data-dir game" play 'saved DataHelper_pause_time > 0' \
        'shot title.png' 'tap GdprView._acceptButton' 'scene desert' 'wait 1'
}

test_ASmallDiskKeepsTheSaveOrTheQuitSaysWhatWasLost() {
    local game
    small_disk disk 300k
    options="--data-dir disk/data" play "include $veteran" 'scene desert' >/dev/null
    # Some 15 s of a late game wrote more than the disk has room for, before the log was kept small.
    SDL_VIDEODRIVER=offscreen ferrowind --data-dir disk/data 2>log &
    game=$!
    sleep 16
    kill -TERM "$game"
    wait "$game" || fail "the game left with status $?: $(<log)"
    ! grep -q ' error: ' log || fail "the game logged an error: $(<log)"

    cp disk/data/save.db kept.db
    leave_free disk 36
    SDL_VIDEODRIVER=offscreen ferrowind --data-dir disk/data 2>log &
    game=$!
    sleep 3
    kill -TERM "$game"
    wait "$game" && fail "the game left with status 0 though its changes were lost"
    grep -qE "^Cannot write the saved game .*disk/data/save.db: database or disk is full. The last [0-9]+ changes" log ||
        fail "it said: $(<log)"
    options="--data-dir disk/data" fails_saying "database or disk is full" play 'scene desert' 'wait 5'
    rm disk/filler
    cmp -s disk/data/save.db kept.db || fail "the save was changed"
    options="--data-dir disk/data" play 'scene desert' >/dev/null
}

# run_for SECONDS: the game on data/, ended with SIGTERM after that long; its log in log, and its status as the result.
run_for() {
    local game
    SDL_VIDEODRIVER=offscreen ferrowind --data-dir data 2>log &
    game=$!
    sleep "$1"
    kill -TERM "$game"
    wait "$game"
}

# As a killed game leaves the settings, so that the quit has one of them to write: the curtain's mark of a run.
as_after_a_kill() {
    sed -i 's/"loading": 0/"loading": 1/' data/preferences.json
    grep -q '"loading": 1' data/preferences.json || fail "no mark of a run in: $(<data/preferences.json)"
}

test_SettingsThatTheQuitCannotWriteMakeItAFailure() {
    options="--data-dir data" play "include $veteran" 'scene desert' >/dev/null
    as_after_a_kill
    mkdir -p data/preferences.json.new/notes
    run_for 2 && fail "the game left with status 0 though a setting was lost"
    grep -qxF "Cannot write the preferences data/preferences.json: a folder stands at data/preferences.json.new, where \
the new file is written first. The changes to 1 of the settings are lost." log || fail "it said: $(<log)"
    [[ -d data/preferences.json.new/notes ]] || fail "the folder in the way was taken: $(ls -l data)"

    rm -r data/preferences.json.new
    run_for 2 || fail "the game left with status $? once the way was clear: $(<log)"
    grep -q '"loading": 0' data/preferences.json || fail "the settings were not written: $(<data/preferences.json)"
}

# The curtain's mark of a run, which a file that never held it reads as 0, is set and put back to 0: a quit that cannot
# write it loses nothing of it, and is no failure.
test_SettingsThatTheQuitCannotWriteButTheFileGivesAreNoLoss() {
    options="--data-dir data" play "include $veteran" >/dev/null
    ! grep -q '"loading"' data/preferences.json || fail "the file holds a mark of a run: $(<data/preferences.json)"
    mkdir -p data/preferences.json.new/notes
    run_for 3 || fail "the game left with status $? though no setting was lost: $(<log)"
    ! grep -q "settings are lost" log || fail "it said: $(<log)"
}

# A data folder that no program may change any more, during play and then at the start.
test_ADataFolderMadeReadOnlyLosesNoSettingInSilence() {
    options="--data-dir data" play "include $veteran" 'scene desert' >/dev/null
    as_after_a_kill
    local game status=0
    SDL_VIDEODRIVER=offscreen ferrowind --data-dir data 2>log &
    game=$!
    sleep 2
    if ! chattr +i data 2>/dev/null; then
        kill -TERM "$game"
        skip "cannot make a folder unchangeable here"
    fi
    sleep 1
    kill -TERM "$game"
    wait "$game" || status=$?
    chattr -i data
    ((status != 0)) || fail "the game left with status 0 though a setting was lost"
    grep -qF "Cannot write the preferences data/preferences.json: Operation not permitted. The changes to 1 of the" log ||
        fail "it said: $(<log)"

    # A bad file that cannot be set aside is not said to be kept.
    printf '[1, 2]' >data/preferences.json
    chattr +i data
    run_for 2 || true
    chattr -i data
    grep -qF "it is not a JSON object. Nor can they be set aside as data/preferences.json.unreadable: Operation not \
permitted. The defaults are used" log || fail "it said: $(<log)"
    ! grep -q "kept as" log || fail "it said that they were kept: $(<log)"
    [[ $(<data/preferences.json) == '[1, 2]' ]] || fail "the bad file was changed"
}

# log_holds_changes FOLDER: the game has written changes to the log of the save there, past its header.
log_holds_changes() {
    (($(stat -c %s "$1/save.db-wal" 2>/dev/null || echo 0) > 32))
}

# A backup brought back while the game runs, renamed or copied over the save: within a second the game writes to the
# file no more, keeps the game as played in save-2.db beside it, and says so, naming both. A quit then says again where
# the game is, and leaves with 0, since nothing is lost. Neither a quit nor a kill leaves anything of the game's beside
# the file put there, which the next start opens as it was put there; save-2.db, renamed to save.db, plays the game
# as played, with what changed after the backup was put in place.
test_ASavePutInItsPlaceWhileTheGameRunsIsLeftAsItWasPutAndTheGameKeptBesideIt() {
    options="--data-dir start" play "include $veteran" 'scene desert' >/dev/null
    local round way signal said game status diamonds
    diamonds=$(sqlite3 start/save.db "SELECT Value FROM HashedLong WHERE PrefName = 'PlayerState.DIAMOND'")
    for round in 'mv TERM' 'mv KILL' 'cp TERM' 'cp KILL'; do
        read -r way signal <<<"$round"
        rm -rf data played && cp -a start data
        cp start/save.db backup.db
        sqlite3 backup.db "PRAGMA journal_mode = DELETE; UPDATE HashedLong SET Value = 777 WHERE PrefName = 'PlayerState.DIAMOND'" >/dev/null
        cp backup.db put.db
        SDL_VIDEODRIVER=offscreen ferrowind --data-dir data 2>log &
        game=$!
        # Once a pass has written to the log, the game has begun to watch the file. The log is made, empty, as soon
        # as the save is read, which on a busy machine may be well over a second sooner.
        eventually log_holds_changes data
        "$way" backup.db data/save.db
        said="another program wrote over it while the game ran, and it is left as it is"
        [[ $way == cp ]] || said="another file was put in its place while the game ran, and is left as it is"
        eventually grep -qF "The saved game $PWD/data/save.db is not the game's any more: $said. The game as played is \
kept in $PWD/data/save-2.db instead, and saved there from now on: rename it to save.db to play it." log
        # The game goes on producing, and writes what it produces into its own file.
        sleep 2
        kill "-$signal" "$game"
        status=0
        wait "$game" || status=$?
        if [[ $signal == TERM ]]; then
            ((status == 0)) || fail "$round: the game left with status $status: $(<log)"
            grep -qF "The game as played is kept in $PWD/data/save-2.db, not in $PWD/data/save.db: rename it to save.db \
to play it." log || fail "$round: it said: $(<log)"
            [[ $(ls data) == $'preferences.json\nsave-2.db\nsave.db' ]] || fail "$round: the folder holds $(ls data)"
        fi
        ! grep -q ' error: ' log || fail "$round: the game logged an error: $(<log)"
        cmp -s data/save.db put.db || fail "$round: the file put there was changed"
        [[ ! -e data/save.db-wal && ! -e data/save.db-shm ]] || fail "$round: the folder holds $(ls data)"
        mkdir played && cp data/preferences.json played/
        for file in data/save-2.db*; do mv "$file" "played/save.db${file#data/save-2.db}"; done
        options="--data-dir data" play 'scene desert' 'saved PlayerState.DIAMOND = 777' >/dev/null
        options="--data-dir played" play 'scene desert' "saved PlayerState.DIAMOND = $diamonds" >/dev/null
    done
}

# A cloud save that finds its disk full is told as failed, naming the file and the reason, and what it wrote of the
# copy is taken away again, so that the disk has the room that it had.
test_ACloudSaveOnAFullDiskFailsAndTakesNoRoom() {
    options="--data-dir data" play "include $veteran" 'scene desert' >/dev/null
    small_disk data/cloud 4k
    local free
    free=$(stat -f -c %a data/cloud)
    options="--data-dir data" play 'scene desert' 'tap #settings' 'tap SettingsDialog._saveButton' 'wait 1' \
        'see SettingsDialog._lastSaveDate["-"]' >/dev/null 2>log || fail "$(<log)"
    grep -qF "Cannot write data/cloud/data: No space left on device" log || fail "it said: $(<log)"
    [[ -z $(ls data/cloud) ]] || fail "a copy was left: $(ls -l data/cloud)"
    (($(stat -f -c %a data/cloud) == free)) || fail "the disk has less room than before"
}
