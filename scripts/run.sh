#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests or the
# benchmarks) and starts it in the folder this was run from, where its open
# and save dialogs begin.
set -euo pipefail
scripts="$(cd "$(dirname "$0")" && pwd)"
"$scripts/build.sh" skillwright
exec "$scripts/../build/skillwright" "$@"
