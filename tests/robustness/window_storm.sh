#!/usr/bin/env bash
# window_storm.sh <package folder> [<sessions> [<workers>]]: many short sessions of the real programs in real
# windows, each with hand-overs to the palette editor and the editor launcher between random keys, clicks,
# moves and resizes. Too slow for every test run: run it by hand after a change to the hosts or the hand-over.
# Every worker has an X server of its own. Prints one line for each failed session, and the figures.
set -euo pipefail
package=$(readlink -f "$1")
sessions=${2:-300}
workers=${3:-4}
here=$(dirname "$(readlink -f "$0")")

# worker <number> <sessions>: prints "sessions hand-overs huge-windows-handed-on failures".
worker() (
    source "$here/../support/real_hosts.sh"
    fail() {
        echo "worker $1: $*" >&2
        exit 1
    }
    RANDOM=$(($1 * 7919))
    export ORV_ROM="$PWD/data" VISUAL="$PWD/editor"
    # The stand-in editor takes its time, and counts its runs.
    script editor "sleep 0.\$((RANDOM % 5)); echo 'SY-360 90' >>\"\$1\"; echo >>$(printf %q "$PWD/edits")"
    touch edits
    start_desktop 1280x1024
    local finished=0 palettes=0 huge=0 failures=0 tooLarge=0

    # Within 20 s the expected program shows its window, or the session has failed.
    runs() { [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == */$1 ]] && find_window 2>/dev/null; }
    await() {
        local deadline=$((SECONDS + 20))
        until runs "$1"; do
            [[ -e /proc/$pid/exe ]] && ((SECONDS < deadline)) || return 1
            sleep 0.02
        done
        xdotool windowfocus "$window" 2>/dev/null || true
    }
    any_key() {
        local keys=(Up Down Left Right Return Tab space F1 F4 F7 F8 F9 a k 1 5 plus minus alt+z alt+o Escape)
        xdotool key "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null || true
    }
    # The desktop is 1280 x 1024. A move or a size may reach past its edges, and now and then as far as X
    # allows, past the 16384 pixels of SDL's largest window. Only the last two gestures can change what the
    # program shows.
    sides() {
        width=$((RANDOM % 20 ? RANDOM % 1536 + 150 : RANDOM))
        height=$((RANDOM % 20 ? RANDOM % 1228 + 150 : RANDOM))
    }
    shake() {
        sides
        case $((RANDOM % $1)) in
            0) xdotool windowmove "$window" $((width - 300)) $((height - 300)) ;;
            1)
                xdotool windowsize "$window" $width $height
                tooLarge=$((width > 16384 || height > 16384))
                ;;
            2) xdotool mousemove $((RANDOM % 1280)) $((RANDOM % 1024)) click $((RANDOM % 2 * 2 + 1)) ;;
            3) any_key ;;
        esac 2>/dev/null || true
    }
    to_palette_editor() {
        xdotool key F6
        await AT_ORV_3.EXE || return 1
        ((++palettes))
        for ((k = RANDOM % 6; k > 0; k--)); do xdotool key "$(shuf -n1 -e F5 F6 F7 Left Right plus minus)"; done
        xdotool key Escape j
    }
    to_editor() {
        xdotool key F2 Return Return
        await AT_ORV_2.EXE || true # a fast editor may be done before the launcher is seen
    }

    for ((session = 1; session <= $2; session++)); do
        rm -f errors
        "$package/ORVANT.EXE" 2>errors &
        pid=$!
        local ok=1
        await AT_ORV_1.EXE || ok=0
        for ((turn = RANDOM % 3 + 1; turn > 0 && ok; turn--)); do
            for ((k = RANDOM % 4; k > 0; k--)); do shake 2; done
            xdotool windowfocus "$window" 2>/dev/null || true
            huge=$((huge + tooLarge)) tooLarge=0
            if ((RANDOM % 2)); then to_palette_editor || ok=0; else to_editor; fi
            await AT_ORV_1.EXE || ok=0
        done
        if ((ok)); then
            for ((k = RANDOM % 12; k > 0; k--)); do shake 4; done
        fi
        kill -s TERM "$pid" 2>/dev/null || true
        local status=0
        wait "$pid" || status=$?
        if ((!ok)) || ((status != 0)) || [[ -s errors ]]; then
            ((++failures))
            echo "worker $1 session $session: status $status, $(tr '\n' ' ' <errors)" >&2
        fi
        ((++finished))
    done
    # Each visit to a sub-program is two hand-overs.
    echo "$finished $((2 * (palettes + $(wc -l <edits)))) $huge $failures"
)

figures=$(mktemp -d)
trap 'rm -r "$figures"' EXIT
for ((w = 1; w <= workers; w++)); do
    worker "$w" $(((sessions + workers - w) / workers)) >"$figures/$w" &
done
wait
cat "$figures"/* | awk -v workers="$workers" '
    { sessions += $1; handovers += $2; huge += $3; failures += $4 }
    END {
        if (NR != workers) {
            print "a worker broke off"
            exit 1
        }
        printf "%d sessions, %d hand-overs, %d windows too large for SDL handed on, %d failed\n",
            sessions, handovers, huge, failures
        exit failures > 0
    }'
