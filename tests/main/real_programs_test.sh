#!/usr/bin/env bash
# real_programs_test.sh <package folder> <case>: the programs of the package hand over to each other,
# in a real window and in a real terminal.
set -euo pipefail
source "$(dirname "$0")/../support/real_hosts.sh"
package=$(through_scratch "$1")
export ORV_ROM="$PWD/my sky" VISUAL="$PWD/editor"

fail() {
    echo "FAILED: $*"
    terminal capture-pane -p 2>/dev/null || true
    exit 1
}

# The stand-in editor adds a line, in UTF-8, and notes the permissions of what it was given.
script editor "stat -c %a \"\$1\" >>$(printf %q "$PWD/modes"); echo 'ÄSY-360 90' >>\"\$1\""
ends_with_added_line() { tail -c 12 "$ORV_ROM/$1" | cmp -s - <(printf '\x8ESY-360 90\r\n'); }

# A program's window can only be told from its predecessor's once the process has become that program.
runs() { [[ $(readlink "/proc/$pid/exe") == */$1 ]] && find_window && xdotool windowfocus "$window" 2>/dev/null; }
has_ended() { [[ ! -e /proc/$pid/exe ]]; }

start_in_window() {
    start_desktop 1280x1024
    "$package/ORVANT.EXE" &
    pid=$!
    eventually runs AT_ORV_1.EXE
}

quit_in_window() {
    eventually runs AT_ORV_1.EXE
    xdotool key Escape Return
    eventually has_ended
    wait "$pid" || fail "status $?"
}

AScriptGoesToTheEditorAndTheMainProgramComesBack() {
    start_in_window
    xdotool key F2 Return Down Return
    eventually ends_with_added_line DEMO_2.PRG
    quit_in_window
}

APaletteGoesToItsEditorAndTheMainProgramComesBack() {
    start_in_window
    xdotool key F6
    eventually runs AT_ORV_3.EXE
    xdotool key F7 plus plus Escape j
    eventually grep -q '^0,0,2.$' "$ORV_ROM/STANDARD.PAL"
    quit_in_window
}

InATerminalATableIsPrintedWrittenAndEdited() {
    mkdir bin
    script bin/lp "cat >$(printf %q "$PWD/printed")"
    script session "PATH=\$PWD/bin:\$PATH $(printf %q "$package/ORVANT.EXE"); echo status \$?; read -r"
    start_terminal 25 ./session
    eventually shows "BERLIN"

    # A table in the making passes over every key but Esc, so nothing is typed ahead of its output. The main
    # screen's last row is back once the table has gone to lp or to its file and the dialog has closed.
    terminal send-keys M-t u Enter 1 Tab 3 M-1 Enter
    eventually grep -qs "Objekt: Mond" printed
    eventually shows "F2=Editor"
    terminal send-keys M-t e 1 Tab 3 Enter
    eventually grep -qs "Mond, geozentrisch" "$ORV_ROM/MOND.EPH"
    eventually shows "F2=Editor"
    chmod 600 "$ORV_ROM/MOND.EPH"
    terminal send-keys F2
    eventually ends_with_added_line MOND.EPH
    [[ $(<modes) == 600 && $(stat -c %a "$ORV_ROM/MOND.EPH") == 600 ]] || fail "copied as $(<modes)"

    eventually shows "F2=Editor"
    terminal send-keys M-o d Enter
    eventually shows "status 0"
}

# A burst of Ctrl+C that begins as F2 hands over to the editor launcher, once the main program has saved
# its options and reads no more input, ends the launcher in order. TRIES sets how often.
InATerminalABurstOfCtrlCAtTheHandOverEndsInOrder() {
    script session "sh -c 'echo \$\$ >pid; exec \"\$0\"' $(printf %q "$package/ORVANT.EXE") 2>errors
        echo status \$?; read -r"
    local try saved
    for ((try = 1; try <= ${TRIES:-15}; ++try)); do
        terminal kill-session 2>/dev/null || true
        start_terminal 25 ./session
        eventually shows "BERLIN"
        if [[ ! -e $ORV_ROM/MOND.EPH ]]; then
            terminal send-keys M-t e 1 Tab 3 Enter
            eventually grep -qs "Mond, geozentrisch" "$ORV_ROM/MOND.EPH"
            eventually shows "F2=Editor"
        fi
        saved=$(stat -c %i "$ORV_ROM/OPTIONEN.MEM")
        terminal send-keys F2
        perl -e 'my ($pid, $options, $saved) = @ARGV; my $end = time + 60;
            1 while (stat $options)[1] == $saved && time < $end;
            1 while kill "INT", $pid' "$(<pid)" "$ORV_ROM/OPTIONEN.MEM" "$saved"
        eventually shows "status "
        shows "status 0" || fail "burst $try: $(terminal capture-pane -p | grep status)"
        [[ ! -s errors ]] || fail "burst $try: $(<errors)"
    done
}

# The launcher as the main program leaves it after a Ctrl+C during the hand-over: SIGINT blocked and waiting.
InATerminalACtrlCThatCameWithTheHandOverEndsTheLauncherBeforeTheEditor() {
    script session "$(printf %q "$package/ORVANT.EXE"); echo status \$?; read -r"
    start_terminal 25 ./session
    eventually shows "BERLIN"
    terminal send-keys M-o d Enter
    eventually shows "status 0"

    printf 'ort berlin\r\n' >"$ORV_ROM/A.PRG"
    terminal kill-session
    script session "cd $(printf %q "$package")
        perl -e 'use POSIX; sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGINT)); kill \"INT\", \$\$; exec @ARGV' \
            ./AT_ORV_2.EXE $(printf %q "$ORV_ROM/A.PRG"); echo status \$?; read -r"
    start_terminal 25 ./session
    eventually shows "status 0"
    [[ ! -e modes ]] || fail "the editor was started"
    ! shows "BERLIN" || fail "the main program came back"
}

InATerminalAForcedGraphicsModeCountsAsTextOnly() {
    mkdir "$ORV_ROM"
    printf '12,"VGA",0\r\n' >"$ORV_ROM/ORVANT_1.CFG"
    script session "$(printf %q "$package/ORVANT.EXE") 2>errors; echo status \$?; read -r"
    start_terminal 25 ./session
    eventually shows "F2=Editor  --------------  F4=Kalender"
    terminal send-keys F3 M-o d Enter
    eventually shows "status 0"
    [[ ! -s errors ]] || fail "$(<errors)"
}

# A line feed in the name would end the line of ORVANT_2.CFG that names the file to edit.
ADataDirectoryWhoseNameHoldsALineFeedIsRefused() {
    local expected='Der Name des Datenverzeichnisses darf kein Steuerzeichen enthalten: "'$PWD'/my\x0Asky"'
    ORV_ROM=$'my\nsky' "$package/ORVANT.EXE" 2>errors && fail "status 0"
    [[ $(<errors) == "ORVANTIS: $expected" ]] || fail "$(<errors)"
    [[ ! -e $'my\nsky' ]] || fail "the directory was made"

    script session "cd $(printf %q "$package"); ORV_ROM=\$'$PWD/my\\nsky' ./AT_ORV_1.EXE 2>$(printf %q "$PWD/errors")
        echo status \$?; read -r"
    start_terminal 25 ./session
    eventually shows "status 1"
    [[ $(<errors) == "$expected" ]] || fail "$(<errors)"
}

"$2"
