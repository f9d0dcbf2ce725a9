# Saved games, preferences and cloud copies that hold what the game never writes. Each is borne, with a logged
# warning where a value is refused, or ends the game with a clear message; nothing crashes or logs an error, and the
# monkey finds no NaN and no balance below 0.

# Every place of the game, then a few random taps.
look_around=('scene desert' 'load tower' 'wait 1' 'load mine' 'wait 1' 'load laboratory' 'wait 1' 'load map' 'wait 1'
    'load desert' 'monkey 4')

test_OddValuesInTheSaveAreBorneOrRefused() {
    local kind key value
    while read -r kind key value; do
        play "include $veteran" "given $kind $key $value" "${look_around[@]}" >/dev/null 2>log ||
            fail "with $key at $value: $(<log)"
    done <<'CASES'
long PlayerState.DIAMOND -1
long PlayerState.DIAMOND -9223372036854775808
double PlayerState.MONEY -1e300
double PlayerState.MONEY inf
double PlayerState.PRODUCT_A -1
double PlayerState.PRODUCT_EVENT -inf
double PlayerState.PRODUCT_UNIQ 1e308
long TOOLS_COUNT_PICK -5
long TOOLS_COUNT_BOMB -9223372036854775808
long LEVEL_ROBOTS_ 9223372036854775807
long LEVEL_ROBOTS_ -9223372036854775808
long TYPE_ROBOT_ 99
long SECONDARY_MACHINE_LVL_111 9223372036854775807
long SECONDARY_MACHINE_LVL_111 -1
long SECONDARY_MACHINE_STATE_111 99
long SECONDARY_MACHINE_MINING_TYPE_111 -4
long LOCATION_STATE_JUNGLE 99
long LOCATION_MACHINE_PLACE_STATE_PLACE_DESERT_04 -3
long CHARACTER_LVL 9223372036854775807
long CHARACTER_LVL -9223372036854775808
long OPEN_FLOOR_COUNT 9223372036854775807
long OPEN_FLOOR_COUNT -1
long StateTutor_ 99999
long LVL_BUILDINGS_MINE_FIRST_PLANT 9223372036854775807
long ENERGY_LVL_STORAGE 9223372036854775807
double ENERGY_CURRENT -1e300
long START_ACTIVATE_BONUS_10 9223372036854775807
long TIME_START_BUILD_ -9223372036854775808
long TIME_START_CREATE_PICK 9223372036854775807
long LAST_REWARD_TIME 9223372036854775807
long DAY_REWARD_COUNT -1
long DataHelper_pause_time 9223372036854775807
long COUNT_NORMAL_CHESTS_ -1
long STATE_CELL_CHEST_1 99
double TASK_PROGRESS1 -inf
double TASK_PROGRESS220 -inf
double LAST_COST_SELL_PRODUCT -1
CASES
}

test_AValueOfTheWrongTypeEndsTheGameClearly() {
    options="--data-dir data" play "include $veteran" 'scene desert' >/dev/null
    for change in "UPDATE HashedLong SET Value = 'many' WHERE PrefName = 'CHARACTER_LVL'" \
        "UPDATE HashedDouble SET Value = x'00ff' WHERE PrefName = 'PlayerState.MONEY'"; do
        cp data/save.db kept.db
        sqlite3 data/save.db "$change"
        options="--data-dir data" fails_saying "Cannot open the saved game" play 'scene desert'
        mv kept.db data/save.db
    done
    head -c 4096 /dev/urandom >data/save.db
    options="--data-dir data" fails_saying "file is not a database" play 'scene desert'
}

# A save that has lost a table or the key on the record's name, or another program's database in the save's place:
# the game ends at once, naming the file and the reason, and leaves the file exactly as it was.
test_ASaveMissingATableOrItsKeyOrAnotherProgramsFileIsRefusedAndLeftAsItIs() {
    local change reason status
    while IFS='|' read -r change reason; do
        rm -rf data
        options="--data-dir data" play "include $veteran" 'scene desert' >/dev/null
        if [[ $change == notes ]]; then
            rm data/save.db*
            sqlite3 data/save.db "CREATE TABLE notes (line TEXT); INSERT INTO notes VALUES ('Buy milk.')"
        else
            sqlite3 data/save.db "$change"
        fi
        cp data/save.db kept.db
        status=0
        options="--data-dir data" play 'scene desert' 2>log || status=$?
        ((status == 1)) || fail "with $reason, playtest left with status $status: $(<log)"
        grep -qF "Cannot open the saved game data/save.db: $reason. It has been left as it is." log ||
            fail "with $reason, it said: $(<log)"
        cmp -s data/save.db kept.db || fail "with $reason, the save was changed"
        [[ ! -e data/save.db-wal && ! -e data/save.db-shm ]] || fail "with $reason, a log was left: $(ls data)"
    done <<'CASES'
DROP TABLE HashedLong|its table HashedLong is missing
ALTER TABLE HashedLong RENAME TO Keyed; CREATE TABLE HashedLong (PrefName TEXT, Value INTEGER, Hash TEXT); INSERT INTO HashedLong SELECT * FROM Keyed; DROP TABLE Keyed|its table HashedLong has no key on PrefName
notes|it holds none of the game's tables, but notes
CASES
}

test_DamagedPreferencesFallBackToTheirDefaults() {
    local preferences
    while IFS= read -r preferences; do
        rm -rf data && mkdir data
        printf '%s' "$preferences" >data/preferences.json
        options="--data-dir data" play 'tap? GdprView._acceptButton' "${look_around[@]}" >/dev/null 2>log ||
            fail "with $preferences: $(<log)"
    done <<'CASES'
{"language": 42, "music_volume": "loud", "effects_volume": -5, "MachineSliderType": 1e300}
{"language": "Klingon", "music_volume": 1e308, "GdprService.GDPR:0.0.1": "yes", "MusicPlayer_enabled": [1]}
[1, 2, 3]
{"unfinished":
null
CASES
}

test_ACloudCopyWithOddValuesIsBorneOrRefused() {
    options="--data-dir data" play "include $veteran" 'scene desert' 'tap #settings' 'tap SettingsDialog._saveButton' \
        'gone SettingsDialog._lastSaveDate["-"]' >/dev/null
    local copy=(data/cloud/*)
    sed -i -E 's/(PlayerState.DIAMOND\\",\\"Value\\":)[0-9]+/\1-7/; s/(PlayerState.MONEY\\",\\"Value\\":)[0-9.]+/\1\\"NaN\\"/;
        s/(PlayerState.PRODUCT_A\\",\\"Value\\":)[0-9.]+/\1-1e300/;
        s/(LAST_COST_SELL_PRODUCT\\",\\"Value\\":)[0-9.]+/\1\\"NaN\\"/' "${copy[0]}"
    grep -q 'DIAMOND\\",\\"Value\\":-7' "${copy[0]}" && grep -q 'PRODUCT\\",\\"Value\\":\\"NaN' "${copy[0]}" ||
        fail "the copy was not changed"
    options="--data-dir data" play 'scene desert' 'tap #settings' 'tap SettingsDialog._loadButton' 'scene restoring' \
        "${look_around[@]}" >/dev/null 2>log || fail "$(<log)"
    grep -q 'The saved double PlayerState.MONEY holds nan, which is no finite number, and is read as 0' log ||
        fail "the log does not name the value that is no number: $(<log)"
}

# A copy of the late game made hollow, doubled or too large, or a pipe in its place: the load is refused at once, with
# the file and the reason, and the game goes on as it was.
test_AHollowDoubledOrHugeCloudCopyIsRefused() {
    options="--data-dir data" play "include $veteran" 'scene desert' 'tap #settings' 'tap SettingsDialog._saveButton' \
        'gone SettingsDialog._lastSaveDate["-"]' >/dev/null
    local whole reason
    whole=$(<data/cloud/data)
    local huge
    huge=$(printf '{"Library.Data.PrefLong":"%*s"}' $((5 << 20)) '')
    while IFS='|' read -r copy reason; do
        rm -f data/cloud/data
        case $copy in
            pipe) mkfifo data/cloud/data ;;
            doubled) printf '%s' "${whole%\}},\"Library.Data.HashedLong\":\"[]\"}" >data/cloud/data ;;
            huge) printf '%s' "$huge" >data/cloud/data ;;
            *) printf '%s' "$copy" >data/cloud/data ;;
        esac
        timeout 60 playtest --data-dir data - >/dev/null 2>log <<'PLAY' ||
scene desert
tap #settings
tap SettingsDialog._loadButton
wait 3
scene desert
saved StateTutor_ = 1000
saved CHARACTER_LVL = 30
PLAY
            fail "with the $copy copy: $(<log)"
        grep -q "data/cloud/data.*$reason" log || fail "with the $copy copy, the log does not say \"$reason\": $(<log)"
    done <<'CASES'
{"Library.Data.PrefLong":"[]"}|it lacks Library.Data.HashedLong
doubled|it names "Library.Data.HashedLong" twice
huge|it is larger than
pipe|it is a named pipe
CASES
}

# Names and a text that are not UTF-8, put into the save by another program: a copy could not hold them as they are,
# so a cloud save keeps the copy that is there, byte for byte, says why and shows no save time.
test_ACloudSaveThatALoadWouldRefuseKeepsTheCopyThatWas() {
    options="--data-dir data" play "include $veteran" 'scene desert' 'tap #settings' 'tap SettingsDialog._saveButton' \
        'gone SettingsDialog._lastSaveDate["-"]' >/dev/null
    cp data/cloud/data kept
    sqlite3 data/save.db "INSERT INTO HashedLong VALUES (CAST(x'ff' AS TEXT), 1, ''), (CAST(x'fe' AS TEXT), 2, '');
        INSERT INTO HashedString VALUES ('SOME_TEXT', CAST(x'41ff42' AS TEXT), '');
        DELETE FROM HashedLong WHERE PrefName = 'GameStateUtils.LAST_SAVE'"
    options="--data-dir data" play 'scene desert' 'tap #settings' 'tap SettingsDialog._saveButton' 'wait 1' \
        'see SettingsDialog._lastSaveDate["-"]' >/dev/null 2>log || fail "$(<log)"
    grep -q 'The game is not copied to data/cloud/data.*of a Library.Data.HashedLong record is not UTF-8 text' log ||
        fail "the log does not say why: $(<log)"
    cmp kept data/cloud/data || fail "the copy that was there has changed"
}

# Preferences nested far too deep, or a pipe in their place: they are set aside, with the file and the reason, and
# the game starts at once on the defaults.
test_HostilePreferencesAreSetAsideAndTheGameStarts() {
    local kind
    for kind in 100000 3000 pipe; do
        rm -rf data && mkdir data
        if [[ $kind == pipe ]]; then
            mkfifo data/preferences.json
        else
            printf '{"volume": %s%s}' "$(printf '%*s' "$kind" '' | tr ' ' '[')" "$(printf '%*s' "$kind" '' | tr ' ' ']')" \
                >data/preferences.json
        fi
        timeout 60 playtest --data-dir data - >/dev/null 2>log <<'PLAY' ||
tap? GdprView._acceptButton
scene desert
PLAY
            fail "with $kind: $(<log)"
        grep -q "preferences cannot be read from data/preferences.json" log || fail "with $kind: $(<log)"
        [[ -e data/preferences.json.unreadable && $(stat -c %s data/preferences.json) -lt 4096 ]] ||
            fail "with $kind: $(ls -l data)"
    done
}

# A named pipe where the game writes the draft of its preferences or of a cloud copy: the draft is made anew, so that
# neither the start nor a cloud save waits for something to read the pipe.
test_APipeInTheDraftsPlaceHoldsUpNothing() {
    mkdir data && mkfifo data/preferences.json.new
    timeout 60 playtest --data-dir data - >/dev/null 2>log <<'PLAY' || fail "with a pipe for the preferences' draft: $(<log)"
tap? GdprView._acceptButton
scene desert
saved GdprService.GDPR:0.0.1 = 1
PLAY
    [[ -f data/preferences.json ]] || fail "the preferences are not a file: $(ls -l data)"
    rm -rf data
    options="--data-dir data" play "include $veteran" 'scene desert' >/dev/null
    mkdir -p data/cloud && mkfifo data/cloud/data.new
    timeout 60 playtest --data-dir data - >/dev/null 2>log <<'PLAY' || fail "with a pipe for the cloud copy's draft: $(<log)"
scene desert
tap #settings
tap SettingsDialog._saveButton
gone SettingsDialog._lastSaveDate["-"]
PLAY
    [[ -f data/cloud/data ]] || fail "the cloud copy is not a file: $(ls -l data/cloud)"
}

# A named pipe where SQLite keeps its files beside the save: the game ends at once, naming it, and leaves it there.
test_APipeBesideTheSaveEndsTheGameClearly() {
    options="--data-dir data" play "include $veteran" 'scene desert' >/dev/null
    local file
    for file in save.db-journal save.db-wal; do
        mkfifo "data/$file"
        fails_saying "Cannot open the saved game data/save.db: data/$file is a named pipe" \
            timeout 60 playtest --data-dir data - <<<'scene desert'
        [[ -p data/$file ]] || fail "data/$file is gone"
        rm "data/$file"
    done
}

test_AGameKilledAtRandomMomentsAlwaysOpensItsSave() {
    "$(dirname "${BASH_SOURCE[0]}")/../../tools/kill-soak.sh" 5 "$build" >/dev/null
}
