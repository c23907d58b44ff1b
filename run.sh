#!/usr/bin/env bash
# Installs what is missing, builds, lays out the loft folder when it is absent, and starts Corvane.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
install_missing
build
dir=${BUILD_DIR:-build}
"$dir/app/corvane-install" "$dir/esheet/CORVANES"
exec "$dir/app/Corvane" "$@"
