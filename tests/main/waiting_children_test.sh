#!/usr/bin/env bash
# waiting_children_test.sh <package folder> <desktop> <case>: the main program with a print queue whose `lp`
# does not end, in a real terminal and in a real window, and the editor launcher with an editor that takes
# its time. Each case tells how long the program took to answer.
set -euo pipefail
source "$(dirname "$0")/../support/real_hosts.sh"
package=$(through_scratch "$1")
desktop=$2
export ORV_ROM="$PWD/my sky"

fail() {
    echo "FAILED: $*"
    terminal capture-pane -p 2>/dev/null || true
    exit 1
}

# The two stand-ins leave a grandchild that sleeps. The first reads the whole table; the second reads none
# of it and, with its grandchild, has to be killed.
mkdir bin
export PATH="$PWD/bin:$PATH"
lp_that() {
    rm -f lp.pid
    script bin/lp "echo \$\$ >$(printf %q "$PWD/lp.pid"); $1; sleep 600"
}
reads_and_sleeps() { lp_that "cat >$(printf %q "$PWD/printed")"; }
never_reads() { lp_that "trap '' TERM"; }

# took <what> <start>: tells how long it took. Seconds would keep a user waiting, and no test should.
took() {
    local seconds
    seconds=$(awk -v start="$2" -v now="$EPOCHREALTIME" 'BEGIN { printf "%.2f", now - start }')
    echo "$1 after $seconds s"
    awk -v seconds="$seconds" 'BEGIN { exit !(seconds < 5) }' || fail "$1 only after $seconds s"
}

# Zombies count too: they are children that nobody has reaped.
has_no_children() { [[ -z $(ps -o pid= --ppid "$(<program.pid)") ]]; }
shows_either() { shows "$1" || shows "$2"; }
lp_is_gone() { ! ps -eo pgid=,stat= | awk -v group="$(<lp.pid)" '$1 == group && $2 !~ /^Z/ { found = 1 } END { exit !found }'; }

# A killed process can take a moment to go.
expect_no_child_left() {
    local deadline=$((SECONDS + 5))
    until lp_is_gone; do
        ((SECONDS < deadline)) || fail "lp or its child is left: $(ps -eo pid,pgid,stat,args | awk -v group="$(<lp.pid)" '$2 == group')"
        sleep 0.02
    done
}

start_in_terminal() {
    terminal kill-session 2>/dev/null || true
    script session "sh -c 'echo \$\$ >program.pid; exec \"\$0\"' $(printf %q "$package/ORVANT.EXE"); echo status \$?; read -r"
    start_terminal 25 ./session
    eventually shows "BERLIN"
}

# A table of 3000 lines is more than a pipe holds, so an `lp` that does not read blocks a plain write.
start_table_in_terminal() {
    start_in_terminal
    terminal send-keys M-t e 1 Tab 3000 M-1 Enter
    eventually test -s lp.pid
    eventually shows "Warten auf den Druckauftrag; <MAUS R>∙<ESC>=Abbruch !"
}

EscFreesTheProgramFromAnLpThatSleepsOrNeverReads() {
    for lp in reads_and_sleeps never_reads; do
        $lp
        start_table_in_terminal
        start=$EPOCHREALTIME
        terminal send-keys Escape
        eventually shows "Drucker / Gerät nicht verfügbar !"
        eventually has_no_children
        took "$lp: Esc freed the program" "$start"
        expect_no_child_left
        shows "Wiederholen" && shows "E S C" || fail "the buttons of a refused job"

        terminal send-keys Escape
        eventually shows "F2=Editor"
        terminal send-keys M-o d Enter
        eventually shows "status 0"
    done
    [[ $(head -c 200 printed) == *"Mond, geozentrisch"* ]] || fail "the first lp has not had the table"
}

EverySignalEndsTheProgramInOrderWhileLpHangs() {
    for case in "TERM reads_and_sleeps" "TERM never_reads" "INT never_reads" "HUP reads_and_sleeps"; do
        read -r signal lp <<<"$case"
        $lp
        start_table_in_terminal
        rm "$ORV_ROM/OPTIONEN.MEM"
        start=$EPOCHREALTIME
        kill -s "$signal" "$(<program.pid)"
        eventually shows "status 0"
        took "SIG$signal with $lp: the program ended" "$start"
        expect_no_child_left
        [[ -s $ORV_ROM/OPTIONEN.MEM ]] || fail "the options were not saved"
    done
}

start_table_in_window() {
    "$package/ORVANT.EXE" &
    echo $! >program.pid
    eventually find_window
    eventually xdotool windowfocus --sync "$window"
    xdotool key alt+t e 1 Tab 3 0 0 0 alt+1 Return
    eventually test -s lp.pid
}

AFatalSignalWhileLpHangsEndsLpAndAllThatItStartedToo() {
    # The sanitizers take SIGSEGV for their reports; here it goes to the program, as when it ships.
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}handle_segv=0
    for signal in QUIT ABRT; do
        reads_and_sleeps
        start_table_in_terminal
        kill -s $signal "$(<program.pid)"
        eventually shows "status $((128 + $(kill -l $signal)))"
        expect_no_child_left
    done

    start_desktop 1280x1024
    local status
    for signal in ABRT SEGV; do
        reads_and_sleeps
        start_table_in_window
        kill -s $signal "$(<program.pid)"
        status=0
        wait "$(<program.pid)" || status=$?
        ((status == 128 + $(kill -l $signal))) || fail "SIG$signal in a window: status $status"
        expect_no_child_left
    done
}

ClosingTheWindowEndsTheProgramInOrderWhileLpHangs() {
    start_desktop 1280x1024
    never_reads
    "$package/ORVANT.EXE" &
    pid=$!
    echo "$pid" >program.pid
    eventually find_window
    eventually xdotool windowfocus --sync "$window"
    xdotool key alt+t e 1 Tab 3 0 0 0 alt+1 Return
    eventually test -s lp.pid
    sleep 3.5  # for the notice to come
    rm "$ORV_ROM/OPTIONEN.MEM"
    start=$EPOCHREALTIME
    "$desktop" close "$window"
    wait "$pid" || fail "status $?"
    took "Closing the window ended the program" "$start"
    expect_no_child_left
    [[ -s $ORV_ROM/OPTIONEN.MEM ]] || fail "the options were not saved"
}

# Some launchers and services leave SIGCHLD ignored, and exec keeps that: the kernel would then reap `lp`
# before the program could see how it ended. Perl hands a lone argument of a plain `exec` to the shell, which
# would split the program's path at a blank.
APrintJobIsSeenToEndWellWhenTheProgramIsStartedWithSigchldIgnored() {
    script bin/lp "cat >>$(printf %q "$PWD/printed")"
    terminal kill-session 2>/dev/null || true
    script session "perl -e '\$SIG{CHLD} = \"IGNORE\"; exec { \$ARGV[0] } @ARGV' $(printf %q "$package/ORVANT.EXE"); echo status \$?; read -r"
    start_terminal 25 ./session
    eventually shows "BERLIN"
    terminal send-keys M-t e 1 Tab 3 M-1 Enter
    eventually test -s printed
    # The dialog covers the Julian date until the job has ended one way or the other.
    eventually shows_either "Jul. Datum" "Drucker / Gerät nicht verfügbar !"
    ! shows "Drucker / Gerät nicht verfügbar !" || fail "a job that lp has taken is reported unavailable"
    terminal send-keys M-o d Enter
    eventually shows "status 0"
    [[ $(grep -c "Mond, geozentrisch" printed) == 1 ]] || fail "the table was printed $(grep -c "Mond, geozentrisch" printed) times"
}

# The editor shares the terminal, so the launcher waits for it; a signal meanwhile is kept until it is done.
TheEditorLauncherEndsInOrderOnASignalOnceTheEditorIsDone() {
    export VISUAL="$PWD/editor"
    script editor "until [[ -f $(printf %q "$PWD/done") ]]; do sleep 0.02; done; echo 'ÄSY-360 90' >>\"\$1\""
    for signal in TERM HUP; do
        rm -f done "$ORV_ROM/MOND.EPH"
        start_in_terminal
        terminal send-keys M-t e 1 Tab 3 Enter
        eventually grep -qs "Mond, geozentrisch" "$ORV_ROM/MOND.EPH"
        terminal send-keys F2
        eventually pgrep -f -P "$(<program.pid)" "$PWD/editor" >/dev/null

        kill -s $signal "$(<program.pid)"
        sleep 0.5
        pgrep -f -P "$(<program.pid)" "$PWD/editor" >/dev/null || fail "the editor was not waited for"
        touch done
        eventually shows "status 0"
        tail -c 12 "$ORV_ROM/MOND.EPH" | cmp -s - <(printf '\x8ESY-360 90\r\n') || fail "the edit is lost"
        ! shows "BERLIN" || fail "the main program came back"
    done
}

"$3"
