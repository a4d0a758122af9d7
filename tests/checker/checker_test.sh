#!/usr/bin/env bash
# checker_test.sh <package folder> <case>: the real checker on a copy of the built package.
set -euxo pipefail
cd "$(mktemp -d -t "orvantis test.XXXXXX")"
trap 'rm -r "$PWD"' EXIT
cp -r "$1"/* .

expect_line() {
    grep -xF "$(printf '%b' "$1")" report
}

FindsAFreshPackageWhole() {
    ./PRUEFEN.EXE | tee report
    expect_line 'Das Softwarepaket ORVANTIS 4.50.20_AT wird überprüft...'
    expect_line 'ORVANT.EXE\tKein Anhalt für Veränderungen...'
    expect_line '  Geprüfte Dateien: \t 25'
    expect_line '  Fehlende Dateien:\t 0'
    expect_line 'Veränderte Dateien:\t 0'
}

FindsARemovedFileTwoSwappedBytesAndAnAddedZero() {
    rm AT_ORV_2.EXE
    printf 'LE' | dd of=AT_ORV_3.EXE bs=1 seek=1 conv=notrunc # in the magic word "ELF"
    printf '\0' >>ORVANT.EXE
    ./PRUEFEN.EXE | tee report
    expect_line 'AT_ORV_2.EXE\tACHTUNG - Datei nicht gefunden !\a'
    expect_line 'AT_ORV_3.EXE\tACHTUNG - Datei wurde verändert !\a'
    expect_line '  Fehlende Dateien:\t 1'
    expect_line 'Veränderte Dateien:\t 2'
}

"$2"
