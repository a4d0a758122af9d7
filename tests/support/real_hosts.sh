# For the scripts that drive a program on a real X server or in a real terminal. Each of them defines `fail`.
# Sourcing this moves into a scratch folder, which goes at the end with all that was started.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
cd "$(mktemp -d -t "orvantis test.XXXXXX")"
# Every program that the test starts, in a pane or not, inherits the scratch folder's name, by which the end
# finds those that are left, wherever they are now.
export ORVANTIS_TEST_SCRATCH=$PWD

# Programs go with their terminal or on SIGTERM, and may take a moment for it. One that is still there after a
# few seconds is stuck for good (a sanitizer's leak check can be, when the terminal goes while the checker has
# the program stopped), and is killed by its process number.
end_all_that_was_started() {
    terminal kill-server 2>/dev/null || true
    kill $(jobs -p) 2>/dev/null || true
    no_process_left "ORVANTIS_TEST_SCRATCH=$PWD" || true
    wait
    # A program in a terminal that goes with the server may still be writing its last words here for a moment.
    for _ in {1..50}; do rm -r "$PWD" 2>/dev/null && break; sleep 0.1; done
}
trap end_all_that_was_started EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER ORV_WINDOW XMODIFIERS TMUX
export SDL_AUDIODRIVER=dummy

# SDL leaves a block of D-Bus's behind when it quits.
echo leak:libdbus-1.so >known_leaks
# The sanitizers' options are split at blanks, but for a value in quotes.
export LSAN_OPTIONS="suppressions='$PWD/known_leaks':print_suppressions=0"

eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$*"
        sleep 0.02
    done
}

# through_scratch <path>: the path by a link in the scratch folder, so that every command line that names a
# program of the build holds the blank in the folder's name.
through_scratch() {
    ln -s "$1" "${1##*/}"
    echo "$PWD/${1##*/}"
}

log_ends_with() { [[ -f log && $(tr '\n' , <log) == *"$1," ]]; }

script() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$1"
    chmod +x "$1"
}

# start_desktop <width>x<height>
start_desktop() {
    # No key repeats (-r): on a busy machine, xdotool can be kept waiting between a press and its release.
    Xvfb -displayfd 3 -screen 0 "$1"x24 -nolisten tcp -noreset -r 3>display 2>/dev/null &
    eventually test -s display
    export DISPLAY=":$(<display)"
    setxkbmap de
    xdotool mousemove 0 0
}

find_window() { window=$(xdotool search --onlyvisible --name '^ORVANTIS 4\.50$'); }

terminal() { tmux -u -f /dev/null -S ./socket "$@"; }

# start_terminal <rows> <command>
start_terminal() {
    terminal set -s exit-empty off \; set -g status off \; set -g default-shell /bin/sh \; \
        new-session -d -x 80 -y "$1" "$2"
}

shows() { [[ $(terminal capture-pane -p -e) == *"$1"* ]]; }

# write_program <package folder>: ./program, run in a folder of its own in a tmux session, starts the package
# and leaves in that folder the process number (pid), stderr (err) and status of the program.
write_program() {
    cat >program <<EOF
#!/bin/sh
sh -c 'echo \$\$ >pid; exec "\$0" 2>err' $(printf %q "$1/ORVANT.EXE")
echo \$? >status
read -r line
EOF
    chmod +x program
}

# shows_in <tmux session> <text>
shows_in() { [[ $(terminal capture-pane -p -t "$1") == *"$2"* ]]; }
