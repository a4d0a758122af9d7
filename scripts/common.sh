# What ./run, ./test and .ci/run share. The caller sets $root to the project's folder.

# Each entry is a Debian package and the command or header by which it is recognised on any system.
build_needs=(
    g++:c++
    cmake:cmake
    ninja-build:ninja
    libsdl2-dev:SDL2/SDL.h
    libx11-dev:X11/Xlib.h
    libncurses-dev:curses.h
)
test_needs=(
    libgtest-dev:gtest/gtest.h
    libgmock-dev:gmock/gmock.h
    libbenchmark-dev:benchmark/benchmark.h
    liberfa-dev:erfa.h
    imagemagick:import
    procps:ps
    tmux:tmux
    x11-xkb-utils:setxkbmap
    xauth:xauth
    xdotool:xdotool
    xvfb:Xvfb
)
fuzz_needs=(
    clang:clang++
    libclang-rt-dev:fuzzer/FuzzedDataProvider.h
)
style_needs=(
    clang-format:clang-format
    clang-tidy:clang-tidy
    perl-base:perl
)

# sees_header <compiler> <header>
sees_header() {
    printf '#if !__has_include(<%s>)\n#error\n#endif\n' "$2" | "$1" -E -x c++ - &>/dev/null
}

is_present() {
    if [[ $1 == *.h ]]; then
        sees_header c++ "$1" || sees_header clang++ "$1"
    else
        command -v "$1" >/dev/null
    fi
}

# install_missing <entry>... adds the installer's words to build/install.log, and shows them if it fails. Two
# runs in one folder take turns, and the second installs only what is missing still.
install_missing() (
    said_waiting=0
    missing_of "$@"
    ((${#missing[@]})) || return 0

    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    if ! is_present apt-get || { ((EUID != 0)) && ! is_present sudo; }; then
        echo "Please install these packages (Debian's names) and try again: ${missing[*]}" >&2
        return 1
    fi
    mkdir -p "$root/build"
    log=$root/build/install.log
    exec {install_lock}>>"$log"
    if ! flock --nonblock "$install_lock"; then
        say_waiting
        flock "$install_lock"
        missing_of "$@"
        ((${#missing[@]})) || return 0
    fi
    echo "Installing: ${missing[*]}"
    local first_line=$(($(wc -l <"$log") + 1))
    echo "$(date '+%F %T') ${0##*/} installs ${missing[*]}" >>"$log"
    # An update does not wait for the lock of the package lists as an installation waits for its own, so it is
    # tried again while another holds it. One unreachable repository fails it, though the packages may all come
    # from the others: then the installation goes on.
    local deadline=$((SECONDS + 600))
    until apt_get update || ((!apt_busy || SECONDS > deadline)); do
        sleep 1
    done
    if ! apt_get install --no-install-recommends "${missing[@]}"; then
        tail -n +"$first_line" "$log" | tail -n 20 >&2
        echo "The installation has failed; all that the installer said is in $log" >&2
        return 1
    fi
)

# missing_of <entry>... sets `missing` to the packages of those entries that are not present.
missing_of() {
    local entry
    missing=()
    for entry; do
        is_present "${entry#*:}" || missing+=("${entry%%:*}")
    done
}

say_waiting() {
    ((said_waiting)) || echo "Waiting for the package manager..."
    said_waiting=1
}

# apt_get <argument>... runs the installer as root, its words going to the log. While another installer holds
# the package manager, the installer says so, and waits for it or fails.
apt_get() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600 "$@" \
        {install_lock}>&- 2>&1 |
        tell_waiting 3>&1 >>"$log"
    local statuses=("${PIPESTATUS[@]}")
    apt_busy=$((statuses[1] != 0))
    ((!apt_busy)) || said_waiting=1
    return "${statuses[0]}"
}

# Copies the installer's words, and says once that it waits; fails if the installer has had to.
tell_waiting() {
    local line busy=0
    while IFS= read -r line; do
        printf '%s\n' "$line"
        if [[ $line == *"Could not get lock"* ]]; then
            ((busy)) || say_waiting >&3
            busy=1
        fi
    done
    ((!busy))
}

# build <preset> says nothing if there is nothing to do, and one line for a build that goes well.
build() (
    lock_build_folder "$1"
    build_in_lock "$1"
)

# build_and_test <preset> [<option of ctest>...] keeps the build folder until the tests have ended, so that
# no other build relinks or repacks what they use.
build_and_test() (
    lock_build_folder "$1"
    build_in_lock "$1"
    run_tests "$1" "${@:2}"
)

# lock_build_folder <preset> holds build/<preset>.lock for the rest of the calling subshell, and moves to the
# project's folder. Two builds in one folder at once would delete each other's libraries and tools, so the
# second waits for the first.
lock_build_folder() {
    cd "$root"
    mkdir -p build
    exec {build_lock}>"build/$1.lock"
    if ! flock --nonblock "$build_lock"; then
        echo "Waiting for another build or test run ($1) to end..."
        flock "$build_lock"
    fi
}

build_in_lock() {
    # A build folder is of no use if it is unfinished, or if the project has moved since.
    if [[ ! -f build/$1/build.ninja ]] ||
        ! grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "build/$1/CMakeCache.txt"; then
        echo "Preparing the first build ($1)..."
        cmake --preset "$1" --fresh --log-level=WARNING >/dev/null {build_lock}>&-
    fi
    # Ninja's progress lines become one; a warning or an error is shown whole. Ninja numbers the check of the
    # globbed folders as a step too, though it builds nothing.
    cmake --build --preset "$1" {build_lock}>&- | awk -v preset="$1" '
        /Re-checking globbed|no work to do|^-- / { next }
        /^\[[0-9]+\/[0-9]+\] / { if (!started++) { print "Building (" preset ")..."; fflush() } next }
        { print; fflush() }'
}

# run_tests <preset> [<option of ctest>...]: every process that the tests start inherits a mark of this run,
# and the run fails if one of them outlives CTest.
run_tests() {
    local mark="$BASHPID $EPOCHREALTIME" status=0
    ORVANTIS_TEST_RUN=$mark ctest --preset "$1" --parallel "$(nproc)" "${@:2}" {build_lock}>&- || status=$?
    no_process_left "ORVANTIS_TEST_RUN=$mark" || status=1
    return "$status"
}

# no_process_left <name>=<value> gives the processes of that variable a few seconds to go, then names and
# kills those that are left, and fails.
no_process_left() {
    local deadline=$((SECONDS + 5)) left pid
    while left=$(processes_with "$1") && [[ -n $left ]] && ((SECONDS < deadline)); do
        sleep 0.1
    done
    local named=0 state args
    for pid in $left; do
        # One that has ended since, if only to a zombie, is passed over.
        read -r state args < <(ps -o stat=,args= -p "$pid") && [[ $state != Z* ]] || continue
        ((named++)) || echo "These processes have outlived their tests:" >&2
        echo "  $pid, of $(variable_of "$pid" ORVANTIS_TEST): $args" >&2
        kill -s KILL "$pid" 2>/dev/null || true
    done
    ((!named))
}

# processes_with <name>=<value>: the processes started with that variable. A process's environment is the one
# that it was started with, so neither this shell nor its subshells are among them when the variable was
# exported later.
processes_with() {
    local file
    for file in $(env -u "${1%%=*}" grep -lsxzF "$1" /proc/[0-9]*/environ); do
        file=${file#/proc/}
        echo "${file%/environ}"
    done
}

# variable_of <process> <name>: the value with which the process was started, or "?".
variable_of() {
    tr '\0' '\n' 2>/dev/null <"/proc/$1/environ" | sed -n "s/^$2=//p" | grep . || echo "?"
}
