# shellcheck shell=bash
# What ./run and ./run-tests share. Everything it says goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() {
    echo "==> $*" >&2
}

# packages_for game|tests
packages_for() {
    local last='$'
    [[ $1 == game ]] && last='/^# Tests and checks/'
    sed -n "1,${last}p" "$root/packages.txt" | grep -Ev '^(#|$)'
}

# install_missing game|tests
install_missing() {
    if ! command -v dpkg-query > /dev/null; then
        say "This is not Debian; assuming that the equivalents of packages.txt are installed"
        return
    fi

    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in $(packages_for "$1"); do
        # Debian's npm conflicts with other builds of Node, and any npm will do.
        [[ $package == npm ]] && command -v npm > /dev/null && continue
        grep -qxF "installed $package" <<< "$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo > /dev/null || { say "That takes root, and there is no sudo"; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2 < /dev/null || say "Some package lists could not be updated; trying anyway"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 < /dev/null
}

# build PRESET DIRECTORY [options of cmake --build]
build() {
    say "Building ($1)"
    (
        cd "$root" || exit
        [[ -f $2/build.ninja ]] || cmake --preset "$1" || exit
        cmake --build --preset "$1" "${@:3}"
    ) >&2 < /dev/null
}
