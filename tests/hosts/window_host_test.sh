#!/usr/bin/env bash
# window_host_test.sh <probe> <desktop> <case>: drives the probe in a real window, on an X server of its own.
# The desktop has 1600 x 1200 pixels, so a new window has its corner at 160, 120.
set -euo pipefail
source "$(dirname "$0")/../support/real_hosts.sh"
probe=$(through_scratch "$1")
desktop=$2
export LC_ALL=C

fail() {
    echo "FAILED: $*"
    cat log
    exit 1
}

# How many moves a desktop reports is its own affair, so they are left out.
events_end_with() { [[ $(grep -v ^move log | tr '\n' ,) == *"$1," ]]; }
pixel_is() { [[ $("$desktop" pixel "$1" "$2") == "$3" ]]; }
pointer_is_at() { [[ $(xdotool getmouselocation) == "x:$1 y:$2 "* ]]; }
is_hidden() { ! find_window; }
geometry_is() { [[ $(xdotool getwindowgeometry "$window") == *"Position: $1 "*"Geometry: $2" ]]; }

# The pause is no wait for the probe: an Alt that comes together with the focus does not count as pressed.
take_focus() {
    eventually find_window
    xdotool windowfocus --sync "$window" key space
    eventually events_end_with "key 32"
    sleep 0.05
}

start() {
    [[ -f display ]] || start_desktop 1600x1200
    rm -f log
    "$probe" log &
    pid=$!
    eventually grep -qs "ready in a window" log
    take_focus
}

expect_status() {
    local status=0
    wait "$pid" || status=$?
    ((status == $1)) || fail "status $status"
}

DeliversKeysAndClicksInOrderHoweverShort() {
    start
    kill -s STOP "$pid"
    xdotool key a mousemove 1439 1079 click 1 key Alt_L click 3 key F1 shift+Tab ctrl+End Return Escape
    kill -s CONT "$pid"
    eventually events_end_with "key 97,press left 639 199,release left 639 199,altDown,altUp,\
press right 639 199,release right 639 199,key 1059,key 1015,key 1117,key 13,key 27"
}

# The numbers are X key codes, that is places on the keyboard.
FollowsTheKeyboardLayout() {
    start
    xdotool key 48 shift+47 20 86 82 63 106 80 104
    eventually events_end_with "key 132,key 153,key 225,key 43,key 45,key 42,key 47,key 1072,key 13"
    xdotool keydown 108 key 24 keyup 108 keydown 64 key 29 keyup 64 key 77 80
    eventually events_end_with "key 13,key 64,altDown,key 1044,altUp,key 56"
}

AltForTheDesktopIsNeitherATapNorStuck() {
    start
    xdotool key alt+Tab a
    eventually events_end_with "key 32,altDown,altLost,key 97"

    xdotool keydown Alt_L
    "$desktop" grab
    xdotool keyup Alt_L key b
    eventually events_end_with "key 97,altDown,altLost,key 98"

    xdotool mousemove 160 120 mousedown 1
    eventually events_end_with "press left 0 0"
    xdotool keydown Alt_L
    eventually events_end_with "press left 0 0,altDown"
    xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
    eventually events_end_with "press left 0 0,altDown,altLost,release left 0 0"
    xdotool mouseup 1 windowfocus --sync "$window" keyup Alt_L key c
    eventually events_end_with "altLost,release left 0 0,key 99"
}

HitsExactPixelsInEveryModeAndSize() {
    start
    xdotool key F6 mousemove 361 221 click 1 mousemove 362 222 click 1
    eventually events_end_with "release left 100 50,press left 101 51,release left 101 51"
    eventually pixel_is 362 222 FFFFFF
    pixel_is 361 222 000000 || fail "the tip of the arrow"

    xdotool windowsize --sync "$window" 1000 540 key F7
    eventually events_end_with "key 1065"
    xdotool mousemove 1019 659 click 1 mousemove 301 120 click 1
    eventually events_end_with "release left 719 347,press left 1 0,release left 1 0"
}

PlacesAndConfinesItsCursorButNeverCapturesThePointer() {
    start
    xdotool key F6 F8
    eventually pixel_is 360 220 FFFFFF
    pointer_is_at 0 0 || fail "a pointer outside the window was moved"

    xdotool mousemove 1000 900 click 1
    eventually events_end_with "release left 200 100"
    eventually pixel_is 560 320 FFFFFF
    pointer_is_at 1000 900 || fail "the pointer was held"

    xdotool key F8
    eventually pointer_is_at 361 221
}

BlinksWhileItWaits() {
    start
    eventually pixel_is 160 120 0000AA
    xdotool key F9
    for colour in AAAAAA 000000 AAAAAA; do
        eventually pixel_is 165 175 $colour
    done
}

EndsInOrderWhenClosedOrSignalled() {
    set -m # or a background job would ignore SIGINT
    for way in close TERM INT HUP; do
        start
        if [[ $way == close ]]; then
            "$desktop" close "$window"
        else
            kill -s $way "$pid"
        fi
        eventually log_ends_with shutdown
        expect_status 0
    done
}

FitsASmallDesktopAndHandsItsPlaceToTheNextProgram() {
    start_desktop 1366x768
    script NEXT.EXE "exec $(printf %q "$probe") log"
    start
    geometry_is 203,24 960x720 || fail "$(xdotool getwindowgeometry "$window")"
    xdotool windowmove --sync "$window" 30 40 windowsize --sync "$window" 800 600 key a
    eventually events_end_with "key 97"
    xdotool key F4
    eventually eval '[[ $(<log) == "ready in a window" ]]'
    eventually find_window
    eventually geometry_is 30,40 800x600
}

TakesTheStandardPlaceForOneTheDesktopCannotGive() {
    script NEXT.EXE "exec $(printf %q "$probe") log"
    for place in "0 0 20000 15000" "1700 100 800 600" "-900 0 800 600"; do
        ORV_WINDOW=$place start
        geometry_is 160,120 1280x960 || fail "$place: $(xdotool getwindowgeometry "$window")"
        kill "$pid"
        expect_status 0
    done

    start
    xdotool windowsize --sync "$window" 20000 15000 key F4
    eventually eval '[[ $(<log) == "ready in a window" ]]'
    eventually find_window
    eventually geometry_is 160,120 1280x960
}

MakesWayForAChild() {
    script child 'until [[ -f done || ! -f log ]]; do sleep 0.02; done'
    start
    xdotool key F5
    eventually is_hidden
    touch done
    eventually events_end_with "child succeeded"
    eventually pixel_is 160 120 0000AA
    take_focus
    xdotool key F2
    expect_status 3
}

TakesNoDriverWithoutAScreenForADisplay() {
    start_desktop 800x600
    for driver in dummy offscreen; do
        if SDL_VIDEODRIVER=$driver "$probe" log </dev/null >/dev/null 2>errors; then
            fail "status 0"
        fi
        [[ $(<errors) == "ORVANTIS benötigt"* ]] || fail "$(<errors)"
    done
}

"$3"
