#!/usr/bin/env bash
# Installs what is missing, builds and starts Skillwright.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec ./build/skillwright "$@"
