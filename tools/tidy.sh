#!/usr/bin/env bash
# Usage: tools/tidy.sh [FILE_REGEX...]
# Runs clang-tidy, with the checks of .clang-tidy, over the sources of the dev build, or those that match.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/dev/build.ninja ]] || cmake --preset dev >/dev/null
# The precompiled headers that the files are read with.
cmake --build --preset dev --target engine game unit_tests >/dev/null

run-clang-tidy-16 -quiet -p build/dev -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${@:-/(src|tests|tools|bench)/}"
