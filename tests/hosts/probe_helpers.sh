# What the scripts that drive the probe share. Each of them defines `fail`.

eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$*"
        sleep 0.02
    done
}

log_ends_with() { [[ -f log && $(tr '\n' , <log) == *"$1," ]]; }

script() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$1"
    chmod +x "$1"
}
