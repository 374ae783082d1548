#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. Arguments go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    source tools/setup.sh
    install_packages game
    build default porukane2
)
exec "$root/build/bin/porukane2" "$@"
