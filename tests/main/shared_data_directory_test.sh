#!/usr/bin/env bash
# shared_data_directory_test.sh <package folder> <case>: two real programs in real terminals on one data
# directory, and links planted where the programs write. TRIES sets how often a race is run.
set -euo pipefail
source "$(dirname "$0")/../support/real_hosts.sh"
package=$(through_scratch "$1")
export ORV_ROM="$PWD/data" VISUAL="$PWD/editor"

fail() {
    echo "FAILED: $*"
    for name in a b; do
        terminal capture-pane -p -t "$name" 2>/dev/null || true
    done
    exit 1
}

# Each program runs in a tmux session of its name, with a folder of that name.
write_program "$package"
hides_in() { ! shows_in "$@"; }

terminal start-server \; set -s exit-empty off \; set -g status off \; set -g default-shell /bin/sh

# start_programs [<name>...]: a and b unless others are named.
start_programs() {
    local names=("$@") name
    (($#)) || names=(a b)
    terminal kill-session -t a \; kill-session -t b 2>/dev/null || true
    for name in "${names[@]}"; do
        rm -rf $name
        mkdir $name
        terminal new-session -d -s $name -x 80 -y 25 "cd $name && ../program"
    done
    for name in "${names[@]}"; do
        eventually shows_in $name BERLIN
    done
}

# Both at once, as when the terminal that holds them is closed.
hang_up_both() {
    kill -HUP "$(<a/pid)" "$(<b/pid)"
    eventually test -s a/status -a -s b/status
}

# ended_well <what>: a complaint for each program that did not end as it should, none if both did.
ended_well() {
    local name
    for name in a b; do
        [[ $(<$name/status) == 0 && ! -s $name/err ]] || echo "$1: $name ended with $(<$name/status) $(<$name/err)"
    done
    ls -A "$ORV_ROM" | grep '\.tmp$' | sed "s/^/$1: left behind: /" || true
}

# race <tries> <function>: runs the function, which prints a line for each thing that has gone wrong, on
# a fresh data directory the given number of times, and fails when anything went wrong in any try.
race() {
    local try failures=0 complaints
    for ((try = 1; try <= $1; ++try)); do
        rm -rf "$ORV_ROM"
        complaints=$("$2" "try $try") || true
        [[ -z $complaints ]] || { echo "$complaints"; ((++failures)); }
    done
    echo "$2: $1 tries, $failures failed"
    ((failures == 0)) || fail "$failures of $1 tries"
}

options_line() { sed -n "$1p" "$ORV_ROM/OPTIONEN.MEM"; }

# What the starter would copy, made without it.
fill_data_directory() {
    mkdir -p "$ORV_ROM"
    cp "$package"/{OPTIONEN.MEM,ORTE.DAT,TDT_UT.DIF,*.PAL,DEMO_?.PRG} "$ORV_ROM"
}

end_at_once() {
    start_programs
    terminal send-keys -t a M-s s Enter
    eventually shows_in a AACHEN
    hang_up_both
    ended_well "$1"
    [[ $(tr -cd '\n' <"$ORV_ROM/OPTIONEN.MEM" | wc -c) == 66 && $(grep -c $'\r$' "$ORV_ROM/OPTIONEN.MEM") == 66 &&
        $(options_line 65) =~ ^\"(AACHEN|BERLIN)\", ]] || echo "$1: OPTIONEN.MEM is not whole"
}

TwoProgramsThatEndAtOnceLeaveTheOptionsOfOneWhole() {
    race "${TRIES:-20}" end_at_once
}

delete_at_once() {
    start_programs
    terminal send-keys -t a M-s a Enter \; send-keys -t b M-s a Down Enter
    eventually shows_in a "Soll AACHEN aus der Datei ORTE.DAT entfernt werden ?"
    eventually shows_in b "Soll ADDIS ABEBA aus der Datei ORTE.DAT entfernt werden ?"
    terminal send-keys -t a Tab Enter \; send-keys -t b Tab Enter
    for name in a b; do
        eventually hides_in $name "Soll "
        eventually hides_in $name "Datei wird aktualisiert"
    done
    hang_up_both
    ended_well "$1"
    local places
    places=$(tr -c 'A-Z\n' ' ' <"$ORV_ROM/ORTE.DAT")
    [[ $places != *AACHEN* ]] || echo "$1: the deletion of AACHEN is lost"
    [[ $places != *"ADDIS ABEBA"* ]] || echo "$1: the deletion of ADDIS ABEBA is lost"
    (($(stat -c %s "$ORV_ROM/ORTE.DAT") == $(stat -c %s "$package/ORTE.DAT") - 2 * 28)) ||
        echo "$1: ORTE.DAT holds $(stat -c %s "$ORV_ROM/ORTE.DAT") bytes"
}

TwoProgramsThatDeleteAPlaceAtOnceBothDeleteIt() {
    race "${TRIES:-10}" delete_at_once
}

# tables_in <file>: a line for each table in the file, with the number of its dated lines and their step in
# days, or "broken" where the dates do not step evenly.
tables_in() {
    tr -d '\r' <"$1" | awk '
        function day(date, parts) {  # the Julian day number of "DD.MM.+YYYY"
            split(date, parts, ".")
            a = int((14 - parts[2]) / 12); y = parts[3] + 4800 - a; m = parts[2] + 12 * a - 3
            return parts[1] + int((153 * m + 2) / 5) + 365 * y + int(y / 4) - int(y / 100) + int(y / 400) - 32045
        }
        function report() { if (count) print (broken ? "broken" : count " " step) }
        /ORVANTIS 4\.50/ { report(); count = 0; broken = 0; step = 0 }
        $1 ~ /^[0-9][0-9]\.[0-9][0-9]\.\+[0-9]+$/ {
            if (count == 1) step = day($1) - last
            else if (count > 1 && day($1) - last != step) broken = 1
            last = day($1); ++count
        }
        END { report() }'
}

# table_at_once <lines> <answer keys> <name>: both programs make a rise and set table, of days one apart in a
# and two apart in b, while AU_ZEIT.EPH is there, and give the answer at once.
table_at_once() {
    fill_data_directory
    printf 'old\r\n' >"$ORV_ROM/AU_ZEIT.EPH"
    start_programs
    terminal send-keys -t a M-t u Enter 1 Tab "$1" Enter \; send-keys -t b M-t u Enter 2 Tab "$1" Enter
    for name in a b; do
        eventually shows_in $name "Die Datei AU_ZEIT.EPH wurde bereits erzeugt !"
    done
    terminal send-keys -t a $2 \; send-keys -t b $2
    # A program may wait for the other's lock before its table begins; the main screen's last row is back
    # once its table is written and the dialog has closed.
    for name in a b; do
        eventually hides_in $name "bereits erzeugt"
        eventually shows_in $name "F2=Editor"
    done
    hang_up_both
    ended_well "$3"
}

replace_table_at_once() {
    # Tables of many blocks, so that a splice is hard to miss.
    table_at_once 3000 "Tab Enter" "$1"
    [[ $(tables_in "$ORV_ROM/AU_ZEIT.EPH") == "3000 "[12] ]] ||
        echo "$1: AU_ZEIT.EPH holds $(tables_in "$ORV_ROM/AU_ZEIT.EPH" | tr '\n' ' ')"
}

TwoProgramsThatReplaceATableAtOnceLeaveOneWhole() {
    race "${TRIES:-20}" replace_table_at_once
}

add_to_table_at_once() {
    table_at_once 600 Enter "$1"
    [[ $(head -c 4 "$ORV_ROM/AU_ZEIT.EPH") == $'old\r' && $(tables_in "$ORV_ROM/AU_ZEIT.EPH" | sort) == $'600 1\n600 2' ]] ||
        echo "$1: AU_ZEIT.EPH holds $(tables_in "$ORV_ROM/AU_ZEIT.EPH" | tr '\n' ' ')"
}

TwoProgramsThatAddToATableAtOnceAddBothWholeOneAfterTheOther() {
    race "${TRIES:-5}" add_to_table_at_once
}

# The stand-in editor adds a line, in UTF-8.
script editor 'echo "ÄSY-360 90" >>"$1"'
ends_with_added_line() { tail -c 12 "$ORV_ROM/$1" | cmp -s - <(printf '\x8ESY-360 90\r\n'); }

# given_in <name>: the file that the editor in the program's terminal was given, as the stand-in editor below
# notes it.
given_in() { sed -n "s|^$(terminal display -p -t "$1" '#{pane_tty}') ||p" edits 2>/dev/null; }
was_given() { [[ -n $(given_in "$1") ]]; }

choose_at_once() {
    fill_data_directory
    printf 'sun\r\n' >"$ORV_ROM/AU_ZEIT.EPH"
    printf 'moon\r\n' >"$ORV_ROM/MOND.EPH"
    rm -f edits
    start_programs
    terminal send-keys -t a F2 \; send-keys -t b F2
    for name in a b; do
        eventually shows_in $name "AU_ZEIT.EPH"
    done
    terminal send-keys -t b Down
    eventually shows_in b "MOND.EPH"
    terminal send-keys -t a Enter \; send-keys -t b Enter
    for name in a b; do
        eventually was_given $name
        eventually shows_in $name "F2=Editor"
    done
    [[ $(given_in a) == */AU_ZEIT.EPH* ]] || echo "$1: a chose AU_ZEIT.EPH, and its editor was given $(given_in a)"
    [[ $(given_in b) == */MOND.EPH* ]] || echo "$1: b chose MOND.EPH, and its editor was given $(given_in b)"
    hang_up_both
    ended_well "$1"
}

TwoProgramsThatChooseAFileToEditAtOnceEachGiveTheirEditorTheirOwn() {
    script editor "echo \"\$(tty) \$1\" >>$(printf %q "$PWD")/edits"
    race "${TRIES:-5}" choose_at_once
}

# plant <name>...: a link in the data directory to a file of that name in another folder. The file exists
# if the data directory holds it; otherwise the link leads nowhere, and a write through it would make one.
plant() {
    local name
    for name; do
        [[ ! -e $ORV_ROM/$name ]] || mv "$ORV_ROM/$name" elsewhere/
        ln -s "$PWD/elsewhere/$name" "$ORV_ROM/$name"
    done
}

quit_and_expect_status() {
    eventually shows_in a "F2=Editor"
    terminal send-keys -t a M-o d Enter
    eventually test -s a/status
    [[ $(<a/status) == "$1" ]] || fail "status $(<a/status): $(<a/err)"
}

NoWriteFollowsALinkPlantedInTheDataDirectory() {
    fill_data_directory
    mkdir elsewhere
    # The names that earlier versions wrote through, and the files that are replaced.
    printf 'theirs\r\n' >elsewhere/AU_ZEIT.EPH
    plant OPTIONEN.MEM OPTIONEN.MEM.\$\$\$ ORTE.DAT.\$\$\$ ORTE.TMP ORVANT_2.CFG ORVANT_2.CFG.\$\$\$ \
        MOND.EPH MOND.EPH.\$\$\$ MOND.EPH.txt MOND.EPH.txt.\$\$\$ AU_ZEIT.EPH
    cp -a elsewhere before

    start_programs a
    terminal send-keys -t a M-s d
    eventually hides_in a "Datei wird sortiert"
    terminal send-keys -t a M-s t Aal Tab 54 Tab -10 Enter Escape \; send-keys -t a M-s a Enter Tab Enter
    eventually hides_in a "Datei wird aktualisiert"
    # A new table replaces a link. One that is added to is not written through it, for what the link leads to
    # is none of ours, nor replaces it, which would lose the table that the user meant to keep.
    terminal send-keys -t a M-t e 1 Tab 3 Enter
    eventually grep -qs "Mond, geozentrisch" "$ORV_ROM/MOND.EPH"
    terminal send-keys -t a M-t u Enter 1 Tab 3 Enter
    eventually shows_in a "Die Datei AU_ZEIT.EPH wurde bereits erzeugt !"
    terminal send-keys -t a Enter
    eventually shows_in a "Dateizugriff verweigert !"
    terminal send-keys -t a Escape M-t u Enter 1 Tab 3 Enter
    eventually shows_in a "Die Datei AU_ZEIT.EPH wurde bereits erzeugt !"
    terminal send-keys -t a Tab Enter
    eventually grep -qs "Auf- und Untergangszeiten" "$ORV_ROM/AU_ZEIT.EPH"
    terminal send-keys -t a F2
    eventually shows_in a "Editiert Ephemeridentabellen."
    terminal send-keys -t a Down Enter
    eventually ends_with_added_line MOND.EPH
    quit_and_expect_status 0

    diff -r before elsewhere || fail "a file outside the data directory has been written"
    local name
    for name in OPTIONEN.MEM ORTE.DAT ORVANT_2.CFG MOND.EPH AU_ZEIT.EPH; do
        [[ -f $ORV_ROM/$name && ! -L $ORV_ROM/$name ]] || fail "$name is not a file of its own"
    done
    [[ $(tr -c 'A-Z\n' ' ' <"$ORV_ROM/ORTE.DAT") == *AAL* ]] || fail "the new place is missing"

    # The places are read anew for a change, and what a link leads to is none of ours, so it is refused; as
    # is a link at the name of a lock, which is never replaced.
    local lock
    for lock in "" .ORTE.DAT.lock; do
        plant ORTE.DAT
        [[ -z $lock ]] || { rm "$ORV_ROM/$lock" && plant $lock; }
        rm -rf before && cp -a elsewhere before
        start_programs a
        terminal send-keys -t a M-s d
        eventually shows_in a "Dateizugriff verweigert !"
        terminal send-keys -t a Escape
        eventually hides_in a "Dateizugriff verweigert !"
        diff -r before elsewhere || fail "a file outside the data directory has been written"
        rm "$ORV_ROM/ORTE.DAT"
        mv elsewhere/ORTE.DAT "$ORV_ROM/"
    done
    [[ ! -e elsewhere/.ORTE.DAT.lock ]] || fail "the lock has been made outside the data directory"
}

# hold_places: another program holds the lock of the places, until `let_go`.
hold_places() {
    rm -f held
    perl -e 'use Fcntl ":flock"; open(my $lock, ">>", $ARGV[0]) or die; flock($lock, LOCK_EX) or die;
        open(my $held, ">", "held") or die; close($held); sleep 600' "$ORV_ROM/.ORTE.DAT.lock" &
    holder=$!
    eventually test -e held
}
let_go() { kill $holder && wait $holder 2>/dev/null || true; }

in_use="Die Datei ORTE.DAT wird von einem anderen Programm benutzt !"

# add_place_while_held <name>: leaves the program waiting for the lock a second time, the question closed.
add_place_while_held() {
    hold_places
    terminal send-keys -t a M-s t "$1" Tab 54 Tab -10 Enter
    eventually shows_in a "$in_use"
    terminal send-keys -t a Enter
    eventually hides_in a "$in_use"
}

APlaceAddedWhileAnotherProgramHoldsThePlacesIsStoredOnceItLetsGo() {
    fill_data_directory
    start_programs a
    add_place_while_held Aal
    eventually shows_in a "$in_use"
    let_go
    terminal send-keys -t a Enter
    eventually hides_in a "$in_use"
    terminal send-keys -t a Escape
    eventually hides_in a "Aal"
    [[ $(tr -c 'A-Z\n' ' ' <"$ORV_ROM/ORTE.DAT") == *AAL* ]] || fail "the new place is missing"
    quit_and_expect_status 0
}

AHangUpWhileWaitingForThePlacesEndsInOrderWithTheOptionsSaved() {
    fill_data_directory
    start_programs a
    terminal send-keys -t a M-s s Enter
    eventually shows_in a AACHEN
    add_place_while_held Aal
    kill -HUP "$(<a/pid)"
    eventually test -s a/status
    let_go
    [[ $(<a/status) == 0 && ! -s a/err ]] || fail "status $(<a/status): $(<a/err)"
    [[ $(options_line 65) =~ ^\"AACHEN\", ]] || fail "the options are not saved: $(options_line 65)"
}

# start_time_of <pid>: the 22nd field of /proc/<pid>/stat, counted after the name in brackets.
start_time_of() { sed 's/.*) //' "/proc/$1/stat" | cut -d ' ' -f 20; }

AScratchFileGoesAtTheNextStartOnlyWhenItsProgramHasSurelyEnded() {
    sleep 60 &
    local killed=$! started host boot namespace file
    started=$(start_time_of $killed)
    { kill -9 $killed && wait $killed; } 2>/dev/null || true
    host=$(hostname)
    host=${host//[^A-Za-z0-9]/_}
    boot=$(tr -d -- '-\n' </proc/sys/kernel/random/boot_id)
    namespace=$(stat -Lc %i /proc/self/ns/pid)
    fill_data_directory
    local here=$ORV_ROM/.ORTE.DAT.$host-$boot-$namespace
    local ended=$here-$killed-$started-0123456789abcdef.tmp
    local taken=$here-$$-$(($(start_time_of $$) - 1))-0123456789abcdef.tmp
    local running=$here-$$-$(start_time_of $$)-0123456789abcdef.tmp
    local elsewhere=$ORV_ROM/.ORTE.DAT.$host-$boot-1$namespace-$killed-$started-0123456789abcdef.tmp
    # Another host of the same name, whose first pid namespace has the same number as ours.
    local namesake=$ORV_ROM/.ORTE.DAT.$host-${boot//?/f}-$namespace-$killed-$started-0123456789abcdef.tmp
    # An earlier version, which named no boot id.
    local unbooted=$ORV_ROM/.ORTE.DAT.$host-$namespace-$killed-$started-0123456789abcdef.tmp
    local earlier=$ORV_ROM/.OPTIONEN.MEM.$killed-0123456789abcdef.tmp
    local old=$ORV_ROM/.ORTE.DAT.$killed-0123456789abcdef.tmp
    for file in "$ended" "$taken" "$running" "$elsewhere" "$namesake" "$unbooted" "$earlier" "$old"; do
        echo half >"$file"
    done
    touch -d '2 days ago' "$old"
    start_programs a
    [[ ! -e $ended && ! -e $taken && -e $running && -e $elsewhere && -e $namesake && -e $unbooted &&
        -e $earlier && ! -e $old ]] || fail "$(ls -A "$ORV_ROM")"
    quit_and_expect_status 0
}

"$2"
