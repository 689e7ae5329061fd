#!/usr/bin/env bash
# Checks that every tracked C++ file (*.cpp, *.h) is formatted as the
# repository's .clang-format says; lists the files that are not and fails.
# `clang-format -i FILE` formats one. Needs clang-format (scripts/setup.sh
# installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is missing; scripts/setup.sh installs it" >&2
  exit 1
fi
unformatted=()
while IFS= read -r -d '' file; do
  if ! clang-format --style=file --dry-run -Werror "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ "${#unformatted[@]}" -gt 0 ]; then
  echo "check-format: not formatted with .clang-format (clang-format -i FILE):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "check-format: all C++ files formatted"
