#!/usr/bin/env bash
# Plays the first start on a machine that lacks a package, with stand-ins for the package tools: one line a phase,
# the output in a log that is shown on failure, and the command to run as root when nothing else can install.
# Argument: tools/setup.sh.
set -uo pipefail
setup=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() {
    echo "FAILED: $1" >&2
    failures=$((failures + 1))
}

# Only these commands, and no sudo.
mkdir tools
for tool in bash env grep mkdir sed tail; do ln -s "$(command -v $tool)" "tools/$tool"; done
cat >tools/dpkg-query <<'END'
#!/bin/bash
echo not-installed
END
cat >tools/id <<'END'
#!/bin/bash
echo "$FAKE_UID"
END
cat >tools/apt-get <<'END'
#!/bin/bash
for line in $(seq 800); do echo "Unpacking package $line ..."; done
echo "debconf: delaying package configuration, since apt-utils is not installed" >&2
exit "$FAKE_APT_STATUS"
END
chmod +x tools/*
ln -s "$(command -v seq)" tools/seq
printf '# Packages\ncmake\n\n[tests]\nxvfb\n' >packages.txt

# run UID APT_STATUS: the status of install_packages, with its standard output in out and its errors in err.
run() {
    FAKE_UID=$1 FAKE_APT_STATUS=$2 PATH="$work/tools" bash -c "set -euo pipefail; source '$setup'; install_packages game" \
        >out 2>err
}

run 1000 0
[ $? = 1 ] || fail "without sudo and root the start goes on"
grep -q 'as root, run' err && grep -q 'apt-get install -y --no-install-recommends cmake$' err ||
    fail "the command to run as root is not named: $(cat err)"
[ ! -s out ] || fail "without sudo something was printed: $(cat out)"

run 0 0
[ $? = 0 ] || fail "an install that works fails"
[ "$(cat out)" = "Installing 1 package" ] || fail "an install prints more than its line: $(head -3 out)"
[ ! -s err ] || fail "an install that works warns: $(head -3 err)"
[ "$(grep -c Unpacking build/logs/install.log)" = 1600 ] || fail "the log lacks the output"

run 0 100
[ $? = 100 ] || fail "a failed install is not passed on"
grep -q 'Installing 1 package failed (status 100)' err && grep -q '    debconf: delaying' err &&
    grep -q 'To try again: apt-get update && apt-get install -y --no-install-recommends cmake' err ||
    fail "a failed install does not show its log and the retry: $(cat err)"

exit $((failures > 0))
