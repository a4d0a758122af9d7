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

# install_missing <entry>... keeps the installer's words in build/install.log, and shows them if it fails.
install_missing() {
    local entry missing=() as_root=()
    for entry; do
        is_present "${entry#*:}" || missing+=("${entry%%:*}")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    if ! is_present apt-get || { ((EUID != 0)) && ! is_present sudo; }; then
        echo "Please install these packages (Debian's names) and try again: ${missing[*]}" >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    mkdir -p "$root/build"
    local log=$root/build/install.log
    # Another installation that runs meanwhile is waited for, not failed on.
    local apt=(apt-get -qq -o DPkg::Lock::Timeout=600)
    # One unreachable repository fails the update, though the packages may all come from the others.
    "${as_root[@]}" "${apt[@]}" update &>"$log" || true
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        "${apt[@]}" install --no-install-recommends "${missing[@]}" &>>"$log"; then
        tail -n 20 "$log" >&2
        echo "The installation has failed; all that the installer said is in $log" >&2
        return 1
    fi
}

# build <preset> says nothing if there is nothing to do, and one line for a build that goes well. Two builds
# in one folder at once would delete each other's libraries and tools, so the second waits for the first.
build() (
    cd "$root"
    mkdir -p build
    exec {lock}>"build/$1.lock"
    if ! flock --nonblock "$lock"; then
        echo "Waiting for another build ($1) to end..."
        flock "$lock"
    fi
    # A build folder is of no use if it is unfinished, or if the project has moved since.
    if [[ ! -f build/$1/build.ninja ]] ||
        ! grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "build/$1/CMakeCache.txt"; then
        echo "Preparing the first build ($1)..."
        cmake --preset "$1" --fresh --log-level=WARNING >/dev/null
    fi
    # Ninja's progress lines become one; a warning or an error is shown whole.
    cmake --build --preset "$1" | awk -v preset="$1" '
        /^\[[0-9]+\/[0-9]+\] / { if (!started++) { print "Building (" preset ")..."; fflush() } next }
        /Re-checking globbed|no work to do|^-- / { next }
        { print; fflush() }'
)

# build_and_test <preset> [<option of ctest>...]
build_and_test() (
    build "$1"
    cd "$root"
    ctest --preset "$1" --parallel "$(nproc)" "${@:2}"
)
