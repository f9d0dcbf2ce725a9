#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/install-packages.sh"
"$root/tools/build.sh" release ferrowind
exec "$root/build/release/ferrowind" "$@"
