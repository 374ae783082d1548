# Shared by run.sh and test.sh, which source it from the repository's root. Each phase prints one line; what its
# commands print goes to a log under build/logs/, which is shown when the phase fails.

logs=build/logs

# Prints the packages of packages.txt: those for the game, or with "tests" all of them.
list_packages() {
    local last='$'
    [ "$1" = tests ] || last='/^\[tests\]/'
    sed -n "1,${last}{/^[a-z0-9]/p}" packages.txt
}

# phase NAME TITLE RETRY COMMAND...: runs the command with its output in $logs/NAME.log. When it fails, shows the end
# of the log and the command to retry, and ends the script.
phase() {
    local name=$1 title=$2 retry=$3 status=0
    shift 3
    mkdir -p "$logs"
    echo "$title"
    "$@" >"$logs/$name.log" 2>&1 </dev/null || status=$?
    [ "$status" = 0 ] && return
    echo "$title failed (status $status). The end of $logs/$name.log:" >&2
    tail -n 40 "$logs/$name.log" | sed 's/^/    /' >&2
    echo "To try again: $retry" >&2
    exit "$status"
}

apt_install() {
    "$@" apt-get update && "$@" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${missing[@]}"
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

    local retry="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing: ${missing[*]}. There is no sudo to install them: as root, run" >&2
            echo "    $retry" >&2
            exit 1
        fi
        as_root=(sudo)
        retry="sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}"
        # Asked here, so that the password prompt does not vanish into the log.
        sudo -v
    fi
    local count="${#missing[@]} packages"
    [ ${#missing[@]} -gt 1 ] || count="1 package"
    phase install "Installing $count" "$retry" apt_install "${as_root[@]}"
}

# build PRESET TARGET. Configuring each time is cheap, rebuilds nothing, and finds packages installed since.
build() {
    phase configure "Configuring" "cmake --preset $1" cmake --preset "$1"
    phase build "Building $2" "cmake --build --preset $1 --target $2" cmake --build --preset "$1" --target "$2"
}
