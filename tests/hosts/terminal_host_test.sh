#!/usr/bin/env bash
# terminal_host_test.sh <probe> <case>: drives the probe in a real terminal, which tmux provides.
set -euo pipefail
source "$(dirname "$0")/../support/real_hosts.sh"
probe=$(through_scratch "$1")

fail() {
    echo "FAILED: $*"
    terminal capture-pane -p -e || true
    cat log
    exit 1
}

modes_are() { [[ $(terminal display -p '#{alternate_on}#{mouse_any_flag}#{cursor_flag}') == "$1" ]]; }
shows_probe() { shows "╔═ Dämmerung ▲" && shows "Ende" && modes_are 110; }

# All of the pane's modes that a program may change, and must give back.
pane_modes() {
    terminal display -p '#{alternate_on}#{cursor_flag}#{insert_flag}#{keypad_flag}#{keypad_cursor_flag}'\
'#{mouse_all_flag}#{mouse_any_flag}#{mouse_button_flag}#{mouse_sgr_flag}#{mouse_standard_flag}'\
'#{mouse_utf8_flag}#{origin_flag}#{wrap_flag}'
}
modes_are_as_before() { [[ $(pane_modes) == "$(<pane_before)" ]]; }

# start <rows> <TERM>: in the C locale, and with a shell that stays to tell how the probe ended. It notes the
# terminal's and the pane's modes before. The probe is a job of its own, as from an interactive shell, which
# is there while it is stopped and takes a line to bring it back.
start() {
    terminal kill-session 2>/dev/null || true
    rm -f log
    script session "trap : INT; ulimit -c 0; stty -g >before; $(declare -f terminal pane_modes); pane_modes >pane_before
        set -m
        LC_ALL=C TERM=$2 sh -c 'echo \$\$ >pid; exec \"\$0\" log' $(printf %q "$probe")
        status=\$?
        while ((status == 128 + $(kill -l STOP) || status == 128 + $(kill -l TSTP))); do
            echo 'Stopped, back with Enter'; read -r; fg; status=\$?
        done
        stty -g >after; echo \"status \$status\"; read -r"
    start_terminal "$1" ./session
    eventually log_ends_with "ready in a terminal"
}

start_and_see() {
    start 25 "${1:-xterm-256color}"
    eventually shows_probe
}

expect_restored_with_status() {
    eventually shows "status $1"
    eventually modes_are_as_before
    cmp before after || fail "the terminal's modes have changed"
}

hides() { ! shows "$1"; }
is_stopped() {
    local state
    read -r _ _ state _ <"/proc/$(<pid)/stat"
    [[ $state == T ]]
}

DeliversKeysAndClicksInOrder() {
    start_and_see
    terminal send-keys a F1 BTab M-d C-End IC BSpace C-z Enter
    terminal send-keys -H c3 a4
    terminal send-keys -l $'\e[<0;80;25M\e[<0;80;25m'
    terminal send-keys Escape
    eventually log_ends_with "key 97,key 1059,key 1015,altDown,key 1032,altUp,key 1117,key 1082,key 8,key 13,\
key 132,press left 632 192,release left 632 192,key 27"
}

ShowsColoursAsWellAsTheTerminalCan() {
    start_and_see xterm-256color
    shows $'\e[38;5;227m\e[48;5;19m╔' || fail "yellow on blue"
    start_and_see xterm
    shows $'\e[1m\e[33m\e[44m╔' || fail "bold brown on blue"
    [[ $(terminal capture-pane -p -e -S 24) == *$'\e[2m'*Ende* ]] || fail "dim grey"
}

ShowsTheCursorWhetherOrNotTheTerminalCanShapeIt() {
    for type in xterm screen; do
        start_and_see $type
        terminal send-keys F9
        eventually modes_are 111
        terminal send-keys F2
        expect_restored_with_status 3
    done
}

AsksForALargerTerminalAndThenGoesOn() {
    start 24 xterm-256color
    eventually shows "mindestens 80 x 25 Zeichen vergrößern"
    terminal resize-window -x 100 -y 30
    eventually shows_probe
    terminal send-keys a
    eventually log_ends_with "key 97"
}

RestoresTheTerminalOnEveryWayOut() {
    start_and_see
    terminal send-keys F2
    expect_restored_with_status 3
    shows "last words" || fail "the diagnostic"

    start_and_see
    terminal send-keys F3
    expect_restored_with_status 1
    shows "out of order" || fail "the exception"

    for signal in TERM INT HUP; do
        start_and_see
        kill -s $signal "$(<pid)"
        expect_restored_with_status 0
        log_ends_with shutdown || fail "SIG$signal"
    done
}

# The first Ctrl+C asks for the end; those that follow must not cut it short. TRIES sets the number of bursts.
KeepsToItsOrderlyEndThroughABurstOfCtrlC() {
    local try
    for ((try = 1; try <= ${TRIES:-20}; ++try)); do
        start_and_see
        perl -e 'my $pid = shift; 1 while kill "INT", $pid' "$(<pid)"
        eventually shows "status "
        shows "status 0" || fail "burst $try: $(terminal capture-pane -p | grep status)"
        eventually modes_are_as_before
    done
}

EndsAsEachFatalSignalWouldButGivesTheTerminalBackFirst() {
    # The sanitizers take three of them for their reports; here they go to the program, as when it ships.
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}handle_segv=0:handle_sigbus=0:handle_sigfpe=0
    for signal in QUIT ABRT SEGV BUS FPE ILL PIPE USR1 USR2 ALRM VTALRM XCPU XFSZ SYS RTMIN+1; do
        start_and_see
        terminal send-keys F9  # a shaped and visible cursor, to be hidden again
        eventually modes_are 111
        kill -s "$signal" "$(<pid)"
        expect_restored_with_status $((128 + $(kill -l "$signal")))
    done
}

# newterm() sets the terminal's modes before the probe has drawn anything. A stand-in for the user watches the
# modes and sends SIGQUIT the moment that they change; TRIES sets how often.
GivesTheTerminalBackOnAFatalSignalFromTheMomentItIsTaken() {
    local try
    for ((try = 1; try <= ${TRIES:-10}; ++try)); do
        terminal kill-session 2>/dev/null || true
        rm -f go pid after
        script session "trap : INT; ulimit -c 0; stty -g >before
            until [[ -e go ]]; do sleep 0.01; done
            sh -c 'echo \$\$ >pid; exec \"\$0\" log' $(printf %q "$probe")
            status=\$?; stty -g >after; echo \"status \$status\"; read -r"
        start_terminal 25 ./session
        perl -e 'use POSIX; open(my $tty, "<", $ARGV[0]) or die; my $modes = POSIX::Termios->new;
            open(my $go, ">", "go") or die; close($go);
            do { $modes->getattr(fileno($tty)) } while ($modes->getlflag & ICANON);
            open(my $pid, "<", "pid") or die; kill("QUIT", <$pid> + 0)' "$(terminal display -p '#{pane_tty}')"
        eventually shows "status "
        shows "status $((128 + $(kill -l QUIT)))" || fail "try $try: $(terminal capture-pane -p | grep status)"
        cmp -s before after || fail "try $try: the terminal's modes have changed"
    done
}

GivesTheTerminalBackWhileStoppedAndDrawsAllAnewAfterwards() {
    start_and_see
    kill -s TSTP "$(<pid)"
    eventually is_stopped
    eventually modes_are_as_before
    eventually hides "Dämmerung"
    [[ $(stty -g -F "$(terminal display -p '#{pane_tty}')") == "$(<before)" ]] || fail "the terminal's modes"
    terminal send-keys Enter
    eventually shows_probe

    # A stop that cannot be caught leaves the screen to whoever writes on it.
    kill -s STOP "$(<pid)"
    eventually is_stopped
    printf '\e[2J' >"$(terminal display -p '#{pane_tty}')"
    eventually hides "Dämmerung"
    terminal send-keys Enter
    eventually shows_probe
    terminal send-keys a
    eventually log_ends_with "key 97"
}

EndsInOrderWhenTheTerminalVanishes() {
    start_and_see
    terminal kill-server
    eventually log_ends_with shutdown
}

StartsTheNextProgramOrSaysWhyNot() {
    start_and_see
    terminal send-keys F4
    expect_restored_with_status 1
    shows "Datei nicht gefunden: NEXT.EXE" || fail "the missing program"

    script next.exe 'exit 7'
    start_and_see
    terminal send-keys F4
    expect_restored_with_status 7
}

# A Ctrl+C from the moment that one program has read its last key to the moment that the next takes over the
# signals waits for the next, which ends in order: here the stand-in for the rest of a burst comes first.
ACtrlCDuringTheHandOverEndsTheNextProgramInOrder() {
    script next.exe "kill -s INT \$\$; exec $(printf %q "$probe") log"
    start_and_see
    terminal send-keys F4
    expect_restored_with_status 0
    log_ends_with "ready in a terminal,shutdown" || fail "$(tr '\n' , <log)"
}

LendsTheTerminalToAChildAndSurvivesItsCtrlC() {
    script child 'stty -g >lent; echo "child is here"; read -r'
    start_and_see
    terminal send-keys F5
    eventually shows "child is here"
    modes_are_as_before && cmp before lent || fail "the child's terminal"
    terminal send-keys C-c
    eventually log_ends_with "child failed"
    eventually shows_probe
    terminal send-keys a
    eventually log_ends_with "key 97"
}

no_screen="ORVANTIS benötigt eine grafische Oberfläche oder ein Terminal, das TERM nennt."

SaysSoIfThereIsNeitherDisplayNorTerminal() {
    if "$probe" log </dev/null >output 2>errors; then
        fail "status 0"
    fi
    [[ ! -s output && $(<errors) == "$no_screen" ]] || fail "$(<errors)"
}

SaysSoInATerminalThatTermDoesNotDescribe() {
    script session "TERM=dumb $(printf %q "$probe") log 2>errors; echo status \$?; read -r"
    start_terminal 25 ./session
    eventually shows "status 1"
    [[ $(<errors) == "$no_screen" ]] || fail "$(<errors)"
}

"$2"
