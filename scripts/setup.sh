#!/usr/bin/env bash
# Installs what the build needs and is missing. Quiet and quick when everything is there.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# The build's own list and the extra lists beside it (scripts/apt-packages-*.txt).
shopt -s nullglob
scripts/install-packages.sh scripts/apt-packages.txt scripts/apt-packages-*.txt
shopt -u nullglob

# npm packages for the content generator, pinned by package-lock.json.
if [ -f package-lock.json ]; then
  if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    if ! command -v npm >/dev/null 2>&1; then
      DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm >/dev/null
    fi
    npm ci --silent --no-audit --no-fund >/dev/null
  fi
fi
