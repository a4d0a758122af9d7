#!/usr/bin/env bash
# common_test.sh <case>: what ./run, ./test and .ci/run do before the programs start, with stand-ins for the
# build tools and the package installer.
set -euo pipefail
common=$(readlink -f "$(dirname "$0")/../../scripts/common.sh")
source "$(dirname "$0")/../support/real_hosts.sh"
root=$PWD/project
source "$common"

fail() {
    echo "FAILED: $*"
    tail -n +1 ./*.out log 2>/dev/null || true
    exit 1
}

mkdir -p bin "$root/build/release"
export PATH="$PWD/bin:$PATH"
touch "$root/build/release/build.ninja"
echo "CMAKE_HOME_DIRECTORY:INTERNAL=$root" >"$root/build/release/CMakeCache.txt"

# The stand-in build notes its start and end, and ends only once the file "go" is there.
script bin/cmake "[[ \$1 == --build ]] || exit 0
echo start >>$(printf %q "$PWD/log")
echo '[1/2] Building CXX object a.o'; echo '[2/2] Linking CXX static library liba.a'
until [[ -e $(printf %q "$PWD/go") ]]; do sleep 0.01; done
echo end >>$(printf %q "$PWD/log")"

starts() { [[ $(grep -sc start log) == "$1" ]]; }
says() { grep -qsF "$2" "$1"; }

# Without the lock, the second build would start at once beside the first.
waits_or_starts() { says "$1" "Waiting for another build (release) to end..." || starts 2; }

TwoBuildsInOneFolderTakeTurns() {
    build release >first.out 2>&1 &
    eventually starts 1
    build release >second.out 2>&1 &
    eventually waits_or_starts second.out
    touch go
    wait
    [[ $(tr '\n' ' ' <log) == "start end start end " ]] || fail "the builds overlapped"
    [[ $(<first.out) == "Building (release)..." ]] || fail "the build said more than one line"
}

# The stand-in installer says much, and fails if it is asked to install "broken".
script bin/apt-get "for n in {1..100}; do echo \"Unpacking part \$n of \$*\"; done
[[ \$* != *broken* ]]"
# Without root, the installer is run by sudo.
script bin/sudo '"$@"'

TheInstallerSaysOneLineAndKeepsItsWordsInALog() {
    install_missing orvantis-tool:orvantis-missing-tool >out 2>&1 || fail "status $?"
    [[ $(<out) == "Installing: orvantis-tool" ]] || fail "$(<out)"
    says "$root/build/install.log" "Unpacking part 100 of -qq -o DPkg::Lock::Timeout=600 install" ||
        fail "the log lacks the installer's words"
}

AFailedInstallationShowsTheInstallersLastWordsAndNamesTheLog() {
    install_missing broken:orvantis-missing-tool >out 2>&1 && fail "status 0"
    [[ $(head -n 1 out) == "Installing: broken" ]] || fail "$(<out)"
    says out "Unpacking part 100 of" || fail "the installer's last words are missing"
    ! says out "Unpacking part 50 of" || fail "all of the installer's words are shown"
    [[ $(tail -n 1 out) == *"$root/build/install.log" ]] || fail "the log is not named"
}

"$1"
