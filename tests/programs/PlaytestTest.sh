test_AFailedStepNamesItsLineAndItsReason() {
    fails_saying '-:2: see "48": it is not on screen' play 'load kit' 'see "48"'
    fails_saying 'still on screen' play 'load kit' 'gone "Drill Rig"'
    fails_saying 'it is not on screen' play 'load kit' 'tap "Drill Rig 5"'
    fails_saying 'is covered by' play 'load kit' 'tap #choice' 'tap "Exit"'
    fails_saying 'another scene' play 'scene kit'
    fails_saying 'COUNT is 3' play 'given long COUNT 3' 'saved COUNT > 3'
    fails_saying 'the game goes on' play 'quits'
    fails_saying 'logged an error' play 'load nowhere'
    fails_saying '-:3: scene kit' play 'restart' 'restart' 'scene kit'
    fails_saying 'has not come' play 'until "Never"' 'end'
}

test_AMistakeInAScriptIsNeverPassedOver() {
    fails_saying 'no such command' play 'jump'
    fails_saying 'usage: hold TARGET SECONDS' play 'hold #close'
    fails_saying 'no component Buton' play 'gone Buton'
    fails_saying 'no field colour' play 'load kit' 'gone Toggle[colour=red]'
    fails_saying 'CONUT is unset' play 'given long COUNT 0' 'saved CONUT 0'
    fails_saying 'has no end' play 'repeat 2'
    fails_saying 'has started' play 'wait 1' 'given long COUNT 1'
    echo 'include circle.play' >circle.play
    fails_saying 'circle' playtest circle.play
}

test_TargetsAndGesturesReachTheRealControls() {
    play 'load kit' \
        'see Toggle[on=true]["Rigs"]' 'tap "Shop"' 'see Toggle[on=true]/"Shop"' 'gone Toggle[on=true]["Rigs"]' \
        'tap ToggleGroup/Toggle[1]' 'see Toggle[on=true]["Rigs"]' \
        'tap #field' 'key backspace' 'type n two' 'see InputField.label["Orvin two"]' 'key enter' \
        'gone "Drill Rig 5"' 'until "Drill Rig 5"' 'drag #list 0 -100' 'end' 'gone #list/"Drill Rig 0"' \
        'wheel #list 20' 'see "Drill Rig 0"' 'tap? "Nothing"' \
        'resize 1600x900' 'tap #choice' 'tap "Radium"' 'gone "Uranium"'
}

test_ARestartKeepsTheSaveTheClockAndThePlaceInALoop() {
    play 'given double AMOUNT 2.5' 'given string NAME "Two words"' 'given long THEN now-60' 'given pref VOLUME 0.3' \
        'repeat 2' 'repeat 2' 'restart' 'away 1000' 'end' 'end' \
        'saved AMOUNT 2.5' 'saved NAME "Two words"' 'saved VOLUME 0.3' 'saved OTHER unset' \
        'saved THEN < now-4059' 'saved THEN > now-4061' 'saved DataHelper_pause_time > now-1001'
}

test_TheSameArgumentsGiveTheSameRun() {
    for run in first:1 again:1 other:2; do
        options="--seed ${run#*:} --size 270x480" play 'load kit' 'monkey 20' "shot ${run%:*}.png"
    done
    cmp first.png again.png
    if cmp -s first.png other.png; then fail "the seed changes nothing"; fi
}

test_AnEmptyDataFolderIsRefused() {
    echo 'wait 1' >one.play
    refuses_saying "--data-dir: an empty name is no folder" playtest --data-dir "" one.play
    refuses_saying "--data-dir: an empty name is no folder" playtest --data-dir= one.play
}

test_TheClockStartsOnlyAtAWholeUtcMoment() {
    echo 'wait 1' >one.play
    local now
    for now in -5-01-01T00:00:00Z 2030--01--15T12:00:00Z 2030-01-15T12:00:00 2030-01-15T12:00:00+00:00 \
        "2030-01-15 12:00:00Z" 2030-1-15T12:00:00Z +2030-01-15T12:00:00Z 12030-01-15T12:00:00Z 2030-01-15T12:00Z \
        2030-01-15t12:00:00z " 2030-01-15T12:00:00Z" 2030-01-15T12:00:00ZZ ""; do
        refuses_saying "--now: \"$now\" is not a UTC moment in the form 2030-01-15T12:00:00Z" playtest --now "$now" one.play
    done
    refuses_saying '--now: "" is not a UTC moment in the form' playtest --now= one.play
    # Written so, but no moment of the game's calendar, which has no leap second.
    for now in 2030-02-29T12:00:00Z 2030-13-01T12:00:00Z 2030-01-15T24:00:00Z 2016-12-31T23:59:60Z \
        0000-01-01T00:00:00Z; do
        refuses_saying "--now: \"$now\" is not a UTC moment: the calendar of the years 1 to 9999 has no such day or second" \
            playtest --now "$now" one.play
    done
    # Ticks of 100 ns from the year 1, which begins 62135596800 s before 1970.
    for now in 0001-01-01T00:00:00Z 2024-02-29T23:59:59Z 9999-12-31T23:59:59Z; do
        options="--now $now" play 'given long THEN now' "saved THEN $((($(date -u -d "$now" +%s) + 62135596800) * 10 ** 7))"
    done
}

test_AwayGoesAsFarAsTheCalendarButNeverByNaN() {
    fails_saying '-:1: away nan: nan is not a number' play 'away nan'
    fails_saying '-:3: away -nan: -nan is not a number' play 'load kit' 'wait 1' 'away -nan'
    # How far the clock is sent, and where it stops: the last tick of the year 9999, or the first of the year 1. The
    # game plays on from there, and pauses within seconds of it.
    local case seconds stop
    for case in 1e18:3155378975999999999 inf:3155378975999999999 -1e18:0 -inf:0; do
        IFS=: read -r seconds stop <<<"$case"
        play "away $seconds" 'given long THEN now' "saved THEN $stop" 'load kit' "away $seconds" 'wait 1' 'away 0' \
            "saved DataHelper_pause_time >= $stop" "saved DataHelper_pause_time < $((stop + 10 * 10 ** 7))"
    done
}
