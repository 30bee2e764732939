#!/usr/bin/env bash
# Sets up, builds (release) and runs the game headless; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target candy-factory
if [ $# -eq 0 ]; then set -- --autoplay --trace; fi
exec build/release/app/candy-factory "$@"
