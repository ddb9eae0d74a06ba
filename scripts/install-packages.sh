#!/usr/bin/env bash
# Installs the Debian packages named in the given lists that are not installed yet.
#   scripts/install-packages.sh LIST...
# A list holds one package a line; blank lines and lines starting with # are skipped.
# Prints nothing when every package is there.
set -euo pipefail

if [ "$#" -eq 0 ]; then
  echo "usage: $0 LIST..." >&2
  exit 2
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for list in "$@"; do
  if [ ! -f "$list" ]; then
    echo "install-packages: no package list $list" >&2
    exit 1
  fi
  while read -r pkg _; do
    case "$pkg" in ''|'#'*) continue ;; esac
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$pkg")
  done <"$list"
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "install-packages: installing ${missing[*]}"
  # An empty or day-old package list would make the install fail or fetch old versions.
  if [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -mmin -1440 2>/dev/null | head -n 1)" ]; then
    "${sudo_cmd[@]}" apt-get update -qq
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
