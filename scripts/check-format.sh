#!/usr/bin/env bash
# The C++ sources in the project's clang-format style (.clang-format at the top).
#   scripts/check-format.sh          lists every file that differs from the style; fails if any
#   scripts/check-format.sh --fix    formats them in place (`make format`)
# Covers src/, tests/, bench/, fuzz/ and assets/.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
if [ "${1:-}" = --fix ]; then fix=1; fi
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null 2>&1; then
  echo "check-format: $format is missing (scripts/apt-packages.txt installs it)" >&2
  exit 2
fi

mapfile -t files < <(find src tests bench fuzz assets -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ "$fix" = 1 ]; then
  "$format" --style=file -i "${files[@]}"
  exit 0
fi

# One run over all files: clang-format names each place that differs.
mapfile -t flagged < <("$format" --style=file --dry-run "${files[@]}" 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: \(warning\|error\): code should be clang-formatted.*/\1/p' | sort -u)
if [ "${#flagged[@]}" -gt 0 ]; then
  echo "check-format: not in the project's style (make format mends them):" >&2
  printf '  %s\n' "${flagged[@]}" >&2
  exit 1
fi
