#!/usr/bin/env bash
# Plays the first start on a machine that lacks packages, with stand-ins for the package tools: one line a phase,
# the output in a log that is shown on failure, and the commands to run as root when nothing else can install.
# Then runs a small project's tests: one line for them, and on a failure what failed tests printed.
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

# Many packages, so that the command to run as root must be wrapped.
printf '# Packages\n' >packages.txt
for n in $(seq 30); do echo "package-with-a-long-name-$n" >>packages.txt; done
run 1000 0
[ $? = 1 ] || fail "without sudo and root the start goes on"
[ "$(sed -n 1p err)" = "Missing 30 packages, and there is no sudo to install them. As root, run:" ] &&
    [ "$(sed -n 2,3p err)" = "$(printf '    apt-get update\n    apt-get install -y --no-install-recommends \\')" ] ||
    fail "the commands to run as root are not named one a line: $(cat err)"
[ "$(grep -o 'package-with-a-long-name-[0-9]*' err | wc -l)" = 30 ] && ! grep -q '.\{101\}' err &&
    [ "$(grep -c ' \\$' err)" = "$(($(wc -l <err) - 3))" ] ||
    fail "the list of packages is not wrapped into one command: $(cat err)"
[ ! -s out ] || fail "without sudo something was printed: $(cat out)"
printf '# Packages\ncmake\n\n[tests]\nxvfb\n' >packages.txt

run 0 0
[ $? = 0 ] || fail "an install that works fails"
[ "$(cat out)" = "Installing 1 package" ] || fail "an install prints more than its line: $(head -3 out)"
[ ! -s err ] || fail "an install that works warns: $(head -3 err)"
[ "$(grep -c Unpacking build/logs/default/install.log)" = 1600 ] || fail "the log lacks the output"

run 0 100
[ $? = 100 ] || fail "a failed install is not passed on"
grep -q 'Installing 1 package failed (status 100)' err && grep -q '    debconf: delaying' err &&
    [ "$(tail -n 4 err)" = "$(printf '%s\n' 'To try again:' '    apt-get update' \
        '    apt-get install -y --no-install-recommends \' '        cmake')" ] ||
    fail "a failed install does not show its log and the retry: $(cat err)"

# A project with a test that passes, one that is skipped and one that fails, built where its preset says.
mkdir tiny
cd tiny
cat >CMakeLists.txt <<'END'
cmake_minimum_required(VERSION 3.25)
project(tiny NONE)
enable_testing()
add_test(NAME passes COMMAND true)
add_test(NAME skips COMMAND sh -c "echo 'check.cpp:1: Skipped'; echo 'there is no server'; exit 4")
set_tests_properties(skips PROPERTIES SKIP_RETURN_CODE 4)
add_test(NAME fails COMMAND sh -c "seq 100; echo 'the last word'; exit 1")
END
cat >CMakePresets.json <<'END'
{
  "version": 6,
  "configurePresets": [{"name": "tiny", "generator": "Ninja", "binaryDir": "${sourceDir}/elsewhere"}],
  "buildPresets": [{"name": "tiny", "configurePreset": "tiny"}],
  "testPresets": [{"name": "tiny", "configurePreset": "tiny"}]
}
END
test_tiny() {
    bash -c "set -euo pipefail; source '$setup'; logs=build/logs/tiny; build tiny all; run_tests tiny $*" >out 2>err
}

test_tiny
status=$?
[ $status = 8 ] || fail "failing tests end with status $status"
[ "$(cat out)" = "$(printf '%s\n' Configuring 'Building all' Testing \
    'Skipped 1 (listed in build/logs/tiny/test.log), for these reasons:' '    1 as there is no server' \
    '67% tests passed, 1 tests failed out of 3')" ] || fail "failing tests print more than their lines: $(cat out)"
grep -qx 'fails printed, at its end:' err && grep -qx '    the last word' err && grep -qx '    62' err &&
    ! grep -qx '    61' err || fail "the end of what a failed test printed is not shown: $(cat err)"
grep -qx '    [0-9]* - fails (Failed)' err && ! grep -q 'passes\|skips' err ||
    fail "the failed tests are not named alone: $(cat err)"
[ "$(tail -n 1 err)" = "To run them again: ctest --preset tiny --rerun-failed --output-on-failure" ] ||
    fail "the command to run failed tests again is not named: $(tail -n 1 err)"
grep -q '^[0-9/]* Test *#[0-9]*: passes' build/logs/tiny/test.log || fail "the log lacks the passed test"

test_tiny -E fails
[ $? = 0 ] || fail "passing tests fail"
[ "$(tail -n 1 out)" = "100% tests passed, 0 tests failed out of 2" ] && [ ! -s err ] ||
    fail "passing tests do not end on ctest's closing line alone: $(cat out err)"

test_tiny -R nothing
[ $? != 0 ] && grep -q 'before any test ran' err || fail "running no test passes: $(cat out err)"

exit $((failures > 0))
