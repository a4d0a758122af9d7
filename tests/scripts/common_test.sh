#!/usr/bin/env bash
# common_test.sh <case>: what ./run, ./test and .ci/run do before the programs start, with stand-ins for the
# build tools and the package installer.
set -euo pipefail
source "$(dirname "$0")/../support/real_hosts.sh"
root=$PWD/project

fail() {
    echo "FAILED: $*"
    tail -n +1 ./*.out log 2>/dev/null || true
    exit 1
}

mkdir -p bin
export PATH="$PWD/bin:$PATH"
for preset in release test; do
    mkdir -p "$root/build/$preset"
    touch "$root/build/$preset/build.ninja"
    echo "CMAKE_HOME_DIRECTORY:INTERNAL=$root" >"$root/build/$preset/CMakeCache.txt"
done
here=$(printf %q "$PWD")

# The stand-in build notes its start and end, and ends only once the file "go" is there. With the file
# "built" there, it says what Ninja says when there is nothing to do.
script bin/cmake "[[ \$1 == --build ]] || exit 0
if [[ -e $here/built ]]; then
    echo '[0/2] Re-checking globbed directories...'; echo 'ninja: no work to do.'; exit 0
fi
echo start >>$here/log
echo '[1/2] Building CXX object a.o'; echo '[2/2] Linking CXX static library liba.a'
until [[ -e $here/go ]]; do sleep 0.01; done
echo end >>$here/log"

# The stand-in tests note their start and end, and end only once the file "tested" is there. With the file
# "stray" there, they leave a process behind.
script bin/ctest "echo tests >>$here/log
if [[ -e $here/stray ]]; then
    ORVANTIS_TEST=Stray.Case sleep 600 &
    echo \$! >$here/stray.pid
fi
until [[ -e $here/tested ]]; do sleep 0.01; done
echo tested >>$here/log"

starts() { [[ $(grep -sc start log) == "$1" ]]; }
says() { grep -qsF "$2" "$1"; }
log_is() { [[ $(tr '\n' ' ' <log) == "$1" ]]; }

# Without the lock, the second build would start at once beside the first.
waits_or_starts() { says "$1" "Waiting for another build or test run (release) to end..." || starts 2; }

TwoBuildsInOneFolderTakeTurns() {
    build release >first.out 2>&1 &
    eventually starts 1
    build release >second.out 2>&1 &
    eventually waits_or_starts second.out
    touch go
    wait
    log_is "start end start end " || fail "the builds overlapped"
    [[ $(<first.out) == "Building (release)..." ]] || fail "the build said more than one line"
}

ABuildWithNothingToDoSaysNothing() {
    touch built
    build release >out 2>&1 || fail "status $?"
    [[ ! -s out ]] || fail "$(<out)"
}

TheBuildFolderStaysLockedUntilItsTestsHaveEnded() {
    touch go
    build_and_test test >first.out 2>&1 &
    eventually says log tests
    ! flock --nonblock "$root/build/test.lock" true || fail "the folder is free while the tests run"
    build_and_test test >second.out 2>&1 &
    eventually says second.out "Waiting for another build or test run (test) to end..."
    touch tested
    wait
    log_is "start end tests tested start end tests tested " || fail "a build ran beside the tests"
}

is_gone() { [[ ! $(ps -o stat= -p "$1") =~ [^Z] ]]; }

AProcessThatOutlivesTheTestsIsNamedAndEndedAndFailsTheRun() {
    touch go tested stray
    build_and_test test >out 2>&1 && fail "status 0"
    says out "These processes have outlived their tests:" || fail "$(<out)"
    says out "$(<stray.pid), of Stray.Case: sleep 600" || fail "$(<out)"
    eventually is_gone "$(<stray.pid)"
}

# The stand-in installer says much, and fails if it is asked to install "broken". While the file "lists" is
# there, another installer holds the package lists, and an update fails at once, as apt-get's does; while
# "packages" is there, it holds the packages, and an installation waits.
script bin/apt-get "if [[ \$* == *update && -e $here/lists ]]; then
    echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)'
    exit 100
fi
while [[ \$* == *install* && -e $here/packages ]]; do
    echo 'Waiting for cache lock: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)...'
    sleep 0.05
done
for n in {1..100}; do echo \"Unpacking part \$n of \$*\"; done
[[ \$* != *broken* ]]"
# Without root, the installer is run by sudo.
script bin/sudo '"$@"'

TheInstallerSaysOneLineAndKeepsItsWordsInALog() {
    install_missing orvantis-tool:orvantis-missing-tool >out 2>&1 || fail "status $?"
    [[ $(<out) == "Installing: orvantis-tool" ]] || fail "$(<out)"
    says "$root/build/install.log" "Unpacking part 100 of -q -o DPkg::Lock::Timeout=600 install" ||
        fail "the log lacks the installer's words"
}

AFailedInstallationShowsTheInstallersLastWordsAndNamesTheLog() {
    install_missing broken:orvantis-missing-tool >out 2>&1 && fail "status 0"
    [[ $(head -n 1 out) == "Installing: broken" ]] || fail "$(<out)"
    says out "Unpacking part 100 of" || fail "the installer's last words are missing"
    ! says out "Unpacking part 50 of" || fail "all of the installer's words are shown"
    [[ $(tail -n 1 out) == *"$root/build/install.log" ]] || fail "the log is not named"
}


WhileAnotherInstallerHoldsALockTheInstallationWaitsAndSaysSoOnce() {
    for lock in lists packages; do
        rm -f "$root/build/install.log"
        touch $lock
        install_missing orvantis-tool:orvantis-missing-tool >out 2>&1 &
        eventually says out "Waiting for the package manager..."
        rm $lock
        wait $! || fail "$lock: status $?"
        [[ $(<out) == $'Installing: orvantis-tool\nWaiting for the package manager...' ]] || fail "$lock: $(<out)"
        says "$root/build/install.log" "Unpacking part 100 of -q -o DPkg::Lock::Timeout=600 update" ||
            fail "$lock: the words of the update are missing"
    done
}

TwoInstallationsInOneFolderTakeTurnsAndKeepEachTheirWords() {
    touch packages
    install_missing orvantis-tool:orvantis-missing-tool >first.out 2>&1 &
    eventually says first.out "Waiting for the package manager..."
    install_missing other-tool:orvantis-other-missing-tool >second.out 2>&1 &
    eventually says second.out "Waiting for the package manager..."
    rm packages
    wait
    [[ $(<second.out) == $'Waiting for the package manager...\nInstalling: other-tool' ]] || fail "$(<second.out)"
    [[ $(grep -cxF "Unpacking part 100 of -q -o DPkg::Lock::Timeout=600 update" "$root/build/install.log") == 2 ]] ||
        fail "an update's words are lost"
    local tool
    for tool in orvantis-tool other-tool; do
        says "$root/build/install.log" "Unpacking part 100 of -q -o DPkg::Lock::Timeout=600 install --no-install-recommends $tool" ||
            fail "the words of the installation of $tool are lost"
    done
}

"$1"
