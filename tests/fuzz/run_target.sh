#!/usr/bin/env bash
# Runs one fuzz target for a bounded time: every seed first, then inputs grown from them.
# New inputs go to a corpus of the work folder, never into the seeds; an input that broke a
# rule is kept in the work folder as crash-*, leak-*, timeout-* or oom-*, and its name is in
# the log shown. The last line tells the runs made.
#
#   run_target.sh FUZZER SEEDS SECONDS WORKFOLDER [LIBFUZZER OPTION...]
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3 work=$4
shift 4

mkdir -p "$work/corpus" "$work/settings"
# Whatever Qt would remember goes into the work folder, never into the user's settings.
export XDG_CONFIG_HOME="$work/settings"
rm -f "$work/summary"
name=$(basename "$fuzzer")
status=0
"$fuzzer" "$work/corpus" "$seeds" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/" -print_final_stats=1 "$@" >"$work/log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/log"
    echo "$name: FAILED; the input is in $work" >&2
    exit "$status"
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
echo "$name: $runs runs in $seconds s" | tee "$work/summary"
