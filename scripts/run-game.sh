#!/usr/bin/env bash
# Sets up, builds (release) the game and import-texts, and runs the game headless with the
# built-in player and a trace; extra arguments go to the game after those two.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target candy-factory import-texts
exec build/release/app/candy-factory --autoplay --trace "$@"
