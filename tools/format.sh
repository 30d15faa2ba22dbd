#!/usr/bin/env bash
# Applies .clang-format to every C++ file of the project: the .h and .cpp files
# under src/, tests/ and tools/. With --check nothing is changed: the files
# that differ from the format are reported and the script fails (the format
# test runs it so). CLANG_FORMAT names the formatter, clang-format by default.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
case "${1:-}" in
  --check) mode=check ;;
  "") mode=apply ;;
  *)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "$clang_format not found: install the clang-format package (tools/packages.sh)" >&2
  exit 1
fi

mapfile -d '' files < <(find src tests tools -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
if [ "$mode" = check ]; then
  "$clang_format" --dry-run --Werror "${files[@]}"
  echo "${#files[@]} files follow .clang-format"
else
  "$clang_format" -i "${files[@]}"
fi
