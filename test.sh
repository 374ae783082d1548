#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Arguments go to ctest: -R play runs the
# walkthroughs alone. PRESET=sanitize runs the tests under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
preset=${PRESET:-default}
logs=build/logs/$preset
install_packages tests
build "$preset" all
run_tests "$preset" "$@"
