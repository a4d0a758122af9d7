#!/usr/bin/env bash
# starter_test.sh <ORVANT.EXE> <case>: the real starter in a package whose main program tells where it is.
set -euxo pipefail
earlier=$(dirname "$(readlink -f "$0")")/earlier_tdt_ut.dif
work=$(readlink -f "$(mktemp -d -t "orvantis test.XXXXXX")")
trap 'rm -r "$work"' EXIT
cd "$work"
unset ORV_ROM XDG_DATA_HOME

mkdir package
cp "$1" package
for name in OPTIONEN.MEM ORTE.DAT TDT_UT.DIF INVERS.PAL DEMO_1.PRG NEBEL.DAT; do
    echo shipped >package/$name
done
echo J2000 >package/NEBEL.DAT
printf '#!/bin/sh\necho "$(pwd -P) $ORV_ROM"\n' >package/AT_ORV_1.EXE
chmod +x package/AT_ORV_1.EXE

ChoosesTheDataDirectory() {
    export HOME=$work/home
    test "$(package/ORVANT.EXE)" = "$work/package $work/home/.local/share/orvantis"
    export XDG_DATA_HOME=$work/xdg
    test "$(package/ORVANT.EXE)" = "$work/package $work/xdg/orvantis"
    test "$(ORV_ROM='my sky' package/ORVANT.EXE)" = "$work/package $work/my sky"
    test -f "my sky/OPTIONEN.MEM"
    test "$(cat "my sky/NEBEL.TRA")" = J2000
}

CopiesOnlyTheUsersFilesThatAreMissing() {
    mkdir data
    echo mine | tee data/OPTIONEN.MEM data/orte.dat data/nebel.tra
    ln -s elsewhere data/INVERS.PAL
    ORV_ROM=data package/ORVANT.EXE
    cd data
    test "$(LC_ALL=C ls | xargs)" = "DEMO_1.PRG INVERS.PAL OPTIONEN.MEM TDT_UT.DIF nebel.tra orte.dat"
    test "$(cat DEMO_1.PRG OPTIONEN.MEM orte.dat nebel.tra | xargs)" = "shipped mine mine mine"
    test -L INVERS.PAL
}

BringsAnUnchangedTableOfAnEarlierPackageUpToDate() {
    mkdir unchanged changed
    cp "$earlier" unchanged/TDT_UT.DIF
    sed '1s/-720/-721/' "$earlier" >changed/TDT_UT.DIF
    ORV_ROM=unchanged package/ORVANT.EXE
    ORV_ROM=changed package/ORVANT.EXE
    test "$(cat unchanged/TDT_UT.DIF)" = shipped
    cmp <(sed '1s/-720/-721/' "$earlier") changed/TDT_UT.DIF
}

SaysWhatKeepsItFromStarting() {
    touch file
    test "$(ORV_ROM=file package/ORVANT.EXE 2>&1 || echo failed)" = \
        "ORVANTIS: Fehler beim Dateizugriff: $work/file"$'\nfailed'
}

"$2"
