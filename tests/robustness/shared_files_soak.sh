#!/usr/bin/env bash
# shared_files_soak.sh <package folder> [<rounds>]: real programs change the files that they share while they
# are killed at random moments, while others change them at once, and while an editor saves a show's script
# as the show ends. Each file must be wholly old or wholly new afterwards, no save may be lost, and no program
# may end with the fatal screen. Too slow for every test run: run it by hand after a change to how a shared
# file is written. Prints one line of figures for each part, and fails at the first fault.
set -euo pipefail
package=$(readlink -f "$1")
rounds=${2:-20}
source "$(dirname "$(readlink -f "$0")")/../support/real_hosts.sh"
export ORV_ROM="$PWD/data" VISUAL="$PWD/editor"

fail() {
    echo "FAILED: $*"
    terminal capture-pane -p -t a 2>/dev/null || true
    exit 1
}

terminal start-server \; set -s exit-empty off \; set -g status off \; set -g default-shell /bin/sh

# Each program runs in a tmux session of its name, with a folder of that name.
write_program "$package"

start_program() {
    terminal kill-session -t "$1" 2>/dev/null || true
    rm -rf "$1" && mkdir "$1"
    # The shows' X server is for the shows.
    terminal new-session -d -s "$1" -x 80 -y 25 "cd $1 && env -u DISPLAY ../program"
    eventually shows_in "$1" BERLIN
}

# kill_at_random <name> <most milliseconds>: kill -9 after a random time, and wait until it has ended.
kill_at_random() {
    local pid
    pid=$(<"$1/pid")
    sleep "$(printf '0.%03d' $((RANDOM % $2)))"
    kill -9 "$pid" 2>/dev/null || true
    eventually test -s "$1/status"
}

no_fatal_screen() {
    ! shows_in "$1" "F  E  H  L  E  R" || fail "$2: the fatal screen"
}

fresh_data_directory() {
    rm -rf "$ORV_ROM"
    mkdir -p "$ORV_ROM"
    cp "$package"/{OPTIONEN.MEM,ORTE.DAT,TDT_UT.DIF,*.PAL,DEMO_?.PRG} "$ORV_ROM"
}

# judge <file> <old copy> <new copy> <what>: counts the outcome, and fails on anything between.
declare -A outcome
judge() {
    if cmp -s "$1" "$2"; then
        outcome[$4 old]=$((${outcome[$4 old]:-0} + 1))
    elif cmp -s "$1" "$3"; then
        outcome[$4 new]=$((${outcome[$4 new]:-0} + 1))
    else
        outcome[$4 between]=$((${outcome[$4 between]:-0} + 1))
        echo "$4: $(basename "$1") is neither old nor new ($(stat -c %s "$1") bytes)"
    fi
}

report() {
    echo "$1: ${outcome[$1 old]:-0} old, ${outcome[$1 new]:-0} new, ${outcome[$1 between]:-0} between"
    ((${outcome[$1 between]:-0} == 0)) || fail "$1"
}

# A table that is written in place grows for as long as its progress is shown.
table_done() { ! shows_in a "der Tabelle berechnet"; }
add_table() { terminal send-keys -t a M-t u Enter 1 Tab 2000 Enter; }
add_place() { terminal send-keys -t a M-s t "$1" Tab 54 Tab -10 Enter Escape; }

# undisturbed <file> <action...>: runs the action to its end once, and keeps the file before and after.
undisturbed() {
    local file=$1
    shift
    cp "$ORV_ROM/$file" old
    start_program a
    "$@"
    eventually bash -c "! cmp -s old $(printf %q "$ORV_ROM/$file")"
    eventually table_done
    cp "$ORV_ROM/$file" new
    terminal send-keys -t a M-o d Enter
    eventually test -s a/status
}

# A table of the day for the programs to add to, kept as base_table.
make_base_table() {
    fresh_data_directory
    start_program a
    add_table
    eventually grep -qs "Auf- und Untergangszeiten" "$ORV_ROM/AU_ZEIT.EPH"
    eventually table_done
    terminal send-keys -t a M-o d Enter
    eventually test -s a/status
    cp "$ORV_ROM/AU_ZEIT.EPH" base_table
}

killed_table_adds() {
    make_base_table
    undisturbed AU_ZEIT.EPH table_and_add
    local round
    for ((round = 1; round <= rounds; ++round)); do
        cp old "$ORV_ROM/AU_ZEIT.EPH"
        start_program a
        table_and_add
        kill_at_random a 150
        judge "$ORV_ROM/AU_ZEIT.EPH" old new "a table add"
    done
    report "a table add"
}
table_and_add() {
    add_table
    eventually shows_in a "Die Datei AU_ZEIT.EPH wurde bereits erzeugt !"
    terminal send-keys -t a Enter
}

killed_place_adds() {
    fresh_data_directory
    undisturbed ORTE.DAT add_place Aal
    local round
    for ((round = 1; round <= rounds; ++round)); do
        cp old "$ORV_ROM/ORTE.DAT"
        start_program a
        python3 on_lock "$ORV_ROM/.ORTE.DAT.lock" 3 kill "$(<a/pid)" >armed &
        eventually grep -qs armed armed
        add_place Aal
        wait $!
        eventually test -s a/status
        judge "$ORV_ROM/ORTE.DAT" old new "a place add"
    done
    report "a place add"
}

# The editor adds a line; the copy then goes back, under the file's lock, while the launcher is killed.
killed_copy_backs() {
    fresh_data_directory
    start_program a
    terminal send-keys -t a M-t e 1 Tab 300 Enter
    eventually grep -qs "Mond, geozentrisch" "$ORV_ROM/MOND.EPH"
    eventually table_done
    terminal send-keys -t a M-o d Enter
    eventually test -s a/status
    script editor "echo 'SY-360 90' >>\"\$1\""
    undisturbed MOND.EPH edit_a_table
    local round
    for ((round = 1; round <= rounds; ++round)); do
        cp old "$ORV_ROM/MOND.EPH"
        rm -f "$ORV_ROM"/MOND.EPH*.txt
        start_program a
        python3 on_lock "$ORV_ROM/.MOND.EPH.lock" 3 kill "$(<a/pid)" >armed &
        eventually grep -qs armed armed
        edit_a_table
        wait $!
        eventually test -s a/status
        judge "$ORV_ROM/MOND.EPH" old new "an F2 copy-back"
    done
    report "an F2 copy-back"
}
# With one table and no graphics, F2 has nothing to ask.
edit_a_table() { terminal send-keys -t a F2; }

# Two to six programs add a place each, and to one table, at the same moment; all of it must stand.
programs_at_once() {
    local count round name names places=(AAL BAD CHUR DAUN EMS FULDA) total=0
    [[ -f base_table ]] || make_base_table
    for count in 2 3 4 5 6; do
        for ((round = 1; round <= 4; ++round)); do
            fresh_data_directory
            cp base_table "$ORV_ROM/AU_ZEIT.EPH"
            names=()
            for ((name = 0; name < count; ++name)); do
                names+=("p$name")
                start_program "p$name"
            done
            for ((name = 0; name < count; ++name)); do
                terminal send-keys -t "p$name" M-s t "${places[name]}" Tab 54 Tab -10 Enter Escape \; \
                    send-keys -t "p$name" M-t u Enter 1 Tab 3 Enter
            done
            for ((name = 0; name < count; ++name)); do
                eventually shows_in "p$name" "Die Datei AU_ZEIT.EPH wurde bereits erzeugt !"
                terminal send-keys -t "p$name" Enter
            done
            for ((name = 0; name < count; ++name)); do
                eventually bash -c "grep -q '${places[name]}' <(tr -c 'A-Z\n' ' ' <$(printf %q "$ORV_ROM/ORTE.DAT"))"
                no_fatal_screen "p$name" "$count at once"
                terminal send-keys -t "p$name" M-o d Enter
            done
            for ((name = 0; name < count; ++name)); do
                eventually test -s "p$name/status"
                [[ $(<"p$name/status") == 0 ]] || fail "$count at once: p$name ended with $(<"p$name/status")"
            done
            local tables
            tables=$(grep -c "Auf- und Untergangszeiten" "$ORV_ROM/AU_ZEIT.EPH")
            ((tables == count + 1)) || fail "$count at once: $tables tables in AU_ZEIT.EPH"
            ((total += 1))
        done
    done
    echo "programs at once: $total rounds of 2 to 6, every place and every table whole, no fatal screen"
}

# on_lock <file> <most milliseconds> <command...>: runs the command a random time after a program next opens
# the lock of the file, which a show does only to write its listing. Prints when it has armed itself.
cat >on_lock <<'EOF'
import ctypes, os, random, struct, sys, time
path, most, command = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
libc = ctypes.CDLL(None, use_errno=True)
watch = libc.inotify_init()
folder, name = os.path.split(path)
libc.inotify_add_watch(watch, folder.encode(), 0x20)  # IN_OPEN
print("armed", flush=True)
while True:
    events = os.read(watch, 65536)
    while events:
        _, _, _, length = struct.unpack_from("iIII", events)
        if events[16:16 + length].rstrip(b"\0").decode() == name:
            time.sleep(random.uniform(0, most / 1000))
            # At once, with no program to start, as an editor would.
            if command[0] == "kill":
                os.kill(int(command[1]), 9)
            elif command[0] == "rename":
                os.rename(command[1], command[2])
            else:
                with open(command[2], "wb") as script:
                    script.write(open(command[1], "rb").read())
            sys.exit()
        events = events[16 + length:]
EOF

in_window() { [[ $(readlink "/proc/$pid/exe") == */AT_ORV_1.EXE ]] && find_window; }
no_window() { ! find_window; }
start_in_window() {
    [[ -f display ]] || start_desktop 1280x1024
    eventually no_window  # a killed program's window may stay for a moment
    "$package/ORVANT.EXE" 2>errors &
    pid=$!
    eventually in_window
    xdotool windowfocus --sync "$window"
    sleep 0.2  # an Alt that comes together with the focus does not count as pressed
}
# A key that comes with the list's window, before the list can take it, would be lost.
start_show() {
    xdotool key --window "$window" alt+g p
    sleep 0.3
    xdotool key --window "$window" Return
}

show_script=$'e+m\r\npause 1\r\nunsinn\r\n'
show_listing=$'E+M\r\nPAUSE 1\r\n:UNSINN                                  Syntaxfehler !\r\n'

# A show's end, killed at random moments after it takes the lock of its script.
killed_show_ends() {
    fresh_data_directory
    printf %s "$show_script" >old
    printf %s "$show_listing" >new
    local round
    for ((round = 1; round <= rounds; ++round)); do
        cp old "$ORV_ROM/A.PRG"
        start_in_window
        python3 on_lock "$ORV_ROM/.A.PRG.lock" 3 kill "$pid" >armed &
        eventually grep -qs armed armed
        start_show
        wait "$pid" || true
        judge "$ORV_ROM/A.PRG" old new "a show's end"
    done
    report "a show's end"
}

# saves_while_shows_end <rename|write in place>: an editor saves the script a random time after the show takes
# the lock to write its listing, and the save must stand. What it saves is a listing of its own, so that a
# show that reads it leaves it as it is.
saves_while_shows_end() {
    fresh_data_directory
    start_in_window
    local round saved=0 lost=0
    for ((round = 1; round <= rounds * 2; ++round)); do
        printf %s "$show_script" >"$ORV_ROM/A.PRG"
        printf -- $'- gespeichert %d\r\nE+M\r\n' "$round" >save
        cp save "$ORV_ROM/.A.PRG.new"
        python3 on_lock "$ORV_ROM/.A.PRG.lock" 3 "${1%% *}" "$ORV_ROM/.A.PRG.new" "$ORV_ROM/A.PRG" >armed &
        eventually grep -qs armed armed
        start_show
        wait $!
        # The listing, had it won, would be in place within a moment of the save; the user looks later.
        sleep 0.5
        cmp -s "$ORV_ROM/A.PRG" save || ((++lost))
        ((++saved))
    done
    xdotool key --window "$window" Escape Return
    wait "$pid" || fail "saving $1: status $?"
    [[ ! -s errors ]] || fail "saving $1: $(<errors)"
    echo "an editor that saves by $1 while shows end: $saved saves, $lost lost"
    ((lost == 0)) || fail "saving $1"
}
saves_by_rename() { saves_while_shows_end "rename"; }
saves_in_place() { saves_while_shows_end "write in place"; }

parts=("$@")
((${#parts[@]} > 2)) || parts=(x x killed_table_adds killed_place_adds killed_copy_backs programs_at_once
    killed_show_ends saves_by_rename saves_in_place)
for part in "${parts[@]:2}"; do
    "$part"
done
