# Shared by run.sh and test.sh, which source it from the repository's root.

# Prints the packages of packages.txt: those for the game, or with "tests" all of them.
list_packages() {
    local last='$'
    [ "$1" = tests ] || last='/^\[tests\]/'
    sed -n "1,${last}{/^[a-z0-9]/p}" packages.txt
}

# Installs the packages that are missing, through sudo unless run by root.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: taking the packages of packages.txt for installed." >&2
        return
    fi
    for package in $(list_packages "$1"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "There is no sudo: install them as root." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET. Configuring each time is cheap, rebuilds nothing, and finds packages installed since.
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "$2"
}
