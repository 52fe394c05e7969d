#!/usr/bin/env bash
# lint.sh JOBS [FOLDER]...: runs clang-tidy over the game and its tools.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$1
shift
(($#)) || set -- src tools

# Debian's default clang-tidy is too old for the standard library's ranges.
tools/setup/install-packages.sh clang-tidy-19

# clang cannot read g++'s precompiled header.
mkdir -p build/lint
sed -E 's/ -Winvalid-pch -include [^ ]+//; s/ -Werror//' build/debug/compile_commands.json >build/lint/compile_commands.json
find "$@" -name '*.cpp' -print0 |
  xargs -0 -P "$jobs" -n 4 clang-tidy-19 -p build/lint --quiet --extra-arg=-w 2> >(grep -v 'warnings\? generated' >&2)
