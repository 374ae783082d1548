# Shared by run.sh and test.sh, which source it from the repository's root. Each phase prints one line; what its
# commands print goes to a log under build/logs/PRESET/, which is shown when the phase fails.

logs=build/logs/default

# Prints the packages of packages.txt: those for the game, or with "tests" all of them.
list_packages() {
    local last='$'
    [ "$1" = tests ] || last='/^\[tests\]/'
    sed -n "1,${last}{/^[a-z0-9]/p}" packages.txt
}

# Prints the text indented, for what is shown under a message.
indent() {
    sed 's/^/    /'
}

# phase NAME TITLE RETRY COMMAND...: runs the command with its output in $logs/NAME.log. When it fails, shows the end
# of the log and the command to retry (one or more lines), and ends the script.
phase() {
    local name=$1 title=$2 retry=$3 status=0
    shift 3
    mkdir -p "$logs"
    echo "$title"
    "$@" >"$logs/$name.log" 2>&1 </dev/null || status=$?
    [ "$status" = 0 ] && return
    {
        echo "$title failed (status $status). The end of $logs/$name.log:"
        tail -n 40 "$logs/$name.log" | indent
        if [[ $retry == *$'\n'* ]]; then
            echo "To try again:"
            indent <<<"$retry"
        else
            echo "To try again: $retry"
        fi
    } >&2
    exit "$status"
}

apt_install() {
    "$@" apt-get update && "$@" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${missing[@]}"
}

# install_commands [sudo]: the commands that install the missing packages, one a line, the list of packages wrapped.
install_commands() {
    local sudo=${1:+$1 } line="" package
    echo "${sudo}apt-get update"
    echo "${sudo}apt-get install -y --no-install-recommends \\"
    for package in "${missing[@]}"; do
        if [ -n "$line" ] && [ $((${#line} + ${#package})) -ge 80 ]; then
            echo "    $line \\"
            line=""
        fi
        line+="${line:+ }$package"
    done
    echo "    $line"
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

    local count="${#missing[@]} packages"
    [ ${#missing[@]} -gt 1 ] || count="1 package"
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            {
                echo "Missing $count, and there is no sudo to install them. As root, run:"
                install_commands | indent
            } >&2
            exit 1
        fi
        as_root=(sudo)
        # Asked here, so that the password prompt does not vanish into the log.
        sudo -v
    fi
    phase install "Installing $count" "$(install_commands "${as_root[@]}")" apt_install "${as_root[@]}"
}

# build PRESET TARGET. Configuring each time is cheap, rebuilds nothing, and finds packages installed since.
build() {
    phase configure "Configuring" "cmake --preset $1" cmake --preset "$1"
    phase build "Building $2" "cmake --build --preset $1 --target $2" cmake --build --preset "$1" --target "$2"
}

# What a test printed, from the build folder's record of the last run: test_output RECORD NAME.
test_output() {
    awk -v name="$2" '
        /^[0-9]+\/[0-9]+ Test: / && substr($0, index($0, ": ") + 2) == name { found = 1; next }
        found && $0 == "Output:" { getline; inside = 1; next }
        inside && $0 == "<end of output>" { exit }
        inside { print }' "$1"
}

# run_tests PRESET [CTEST ARGUMENT]...: runs the tests with ctest's output in $logs/test.log and prints its closing
# line, after the number of tests skipped for each reason. When tests fail, names them and shows the end of what
# each printed, with the command to run them again, and ends the script.
run_tests() {
    local preset=$1 status=0 log=$logs/test.log build_dir record name
    shift
    mkdir -p "$logs"
    echo "Testing"
    ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@" >"$log" 2>&1 </dev/null || status=$?
    build_dir=$(sed -n 's/^-- Build files have been written to: //p' "$logs/configure.log" 2>/dev/null | tail -n 1)
    record=$build_dir/Testing/Temporary/LastTest.log
    [ -n "$build_dir" ] && [ -f "$record" ] || record=/dev/null

    local skipped
    skipped=$(grep -cE '^[[:space:]]*[0-9]+ - .* \(Skipped\)$' "$log" || true)
    if [ "$skipped" -gt 0 ]; then
        echo "Skipped $skipped (listed in $log), for these reasons:"
        awk '/: Skipped$/ { getline; print }' "$record" | sort | uniq -c | sed -E 's/^ *([0-9]+) /\1 as /' | indent
    fi
    local closing
    closing=$(grep -E '^[0-9]+% tests passed' "$log" || true)
    if [ -z "$closing" ]; then
        echo "Testing failed (status $status) before any test ran. The end of $log:" >&2
        tail -n 40 "$log" | indent >&2
        exit $((status == 0 ? 1 : status))
    fi
    if [ "$status" != 0 ]; then
        local failed
        failed=$(sed -n '/^The following tests FAILED:/,/^[^[:space:]]/{/^[[:space:]]/p}' "$log")
        {
            sed -E 's/^[[:space:]]+[0-9]+ - (.*) \([^)]*\)$/\1/' <<<"$failed" | while IFS= read -r name; do
                echo "$name printed, at its end:"
                test_output "$record" "$name" | tail -n 40 | indent
            done
            echo "The tests that failed (all that they printed is in $record):"
            sed 's/^[[:space:]]*/    /' <<<"$failed"
        } >&2
    fi
    echo "$closing"
    [ "$status" = 0 ] && return
    echo "To run them again: ctest --preset $preset --rerun-failed --output-on-failure" >&2
    exit "$status"
}
