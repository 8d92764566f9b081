#!/usr/bin/env bash
# scripts/run builds the program and what it needs to run, not the tests and benchmarks, and
# then starts it in the build folder's samples; scripts/build without targets, as scripts/test
# calls it, still builds everything in both builds. It runs here on a copy of the scripts, with
# a cmake that only notes its arguments and makes what a build of the program would leave.
#
#   run_script_test.sh SCRIPTS_FOLDER
set -euo pipefail
scripts=$1

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAILED: $*" >&2
    echo "cmake was called:" >&2
    cat "$tmp/cmake.log" >&2
    exit 1
}

mkdir -p "$tmp/tree/scripts" "$tmp/bin"
cp "$scripts/run" "$scripts/build" "$tmp/tree/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$tmp/tree/scripts/setup"
cat >"$tmp/bin/cmake" <<'FAKE'
#!/bin/sh
echo "$*" >>"$LOG"
case "$1" in
    --build)
        mkdir -p "$2/samples" "$2/app"
        printf '#!/bin/sh\npwd >"$STARTED"\n' >"$2/app/vantor"
        chmod +x "$2/app/vantor" ;;
    *) mkdir -p "$4" && touch "$4/build.ninja" ;;
esac
FAKE
chmod +x "$tmp/tree/scripts/setup" "$tmp/bin/cmake"
: >"$tmp/cmake.log"

LOG="$tmp/cmake.log" STARTED="$tmp/started" PATH="$tmp/bin:$PATH" "$tmp/tree/scripts/run" ||
    fail "scripts/run failed"

grep -q -- "-B build " "$tmp/cmake.log" || fail "the build folder was not configured"
builds=$(grep -c -- "^--build " "$tmp/cmake.log")
[ "$builds" -eq 1 ] || fail "$builds builds instead of one"
grep -qx -- "--build build --target vantor" "$tmp/cmake.log" ||
    fail "the build was not of the program alone"
[ "$(cat "$tmp/started" 2>/dev/null)" = "$tmp/tree/build/samples" ] ||
    fail "the program did not start in build/samples"

: >"$tmp/cmake.log"
for build in "" sanitize; do
    LOG="$tmp/cmake.log" PATH="$tmp/bin:$PATH" "$tmp/tree/scripts/build" $build ||
        fail "scripts/build $build failed"
done
grep -q -- "-B build-asan .*-DVANTOR_SANITIZE=ON" "$tmp/cmake.log" ||
    fail "the sanitizer build was not configured"
[ "$(grep -- "^--build " "$tmp/cmake.log")" = "$(printf -- '--build build\n--build build-asan')" ] ||
    fail "the builds of scripts/test are not whole"
echo "scripts/run builds the program alone; scripts/test's builds are whole"
