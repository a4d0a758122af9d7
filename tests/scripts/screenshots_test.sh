#!/usr/bin/env bash
# screenshots_test.sh <package folder> <case>: the README's pictures against the program that the tests built.
set -euo pipefail
root=$(readlink -f "$(dirname "$0")/../..")
package=$1

TheReadmesPicturesShowWhatTheProgramDrawsNow() {
    "$root/scripts/screenshots" --check "$package"
}

"$2"
