#!/usr/bin/env bash
# How ddhost fares when the module file is replaced while it starts. Two
# copies of the module are made, one whole and one cut short: half of the
# bytes up to the end of its loadable segments, so that the check refuses it
# and a loader that maps it meets pages past the end of the file (half the
# whole file would keep every loadable byte of a build with debug sections);
# a background loop renames them over one path in turn (rename(2): the path
# names one copy or the other at every instant, never a file half written),
# and meanwhile `ddhost --module PATH info` runs N times, one run after the
# other, each with a time limit. Prints how many runs ended in each way: exit
# 0 (loaded), exit 2 (refused on one line: the check met the short copy, or
# the path changed between the check and its confirmation), a signal by name
# (the path changed after the confirmation, and the loader mapped the short
# copy), a hang (the time limit) and any other exit status; and how many
# renames the loop made, and how fast.
#
#   bench/module_swap_during_load.sh [DDHOST [MODULE]]
#
# DDHOST defaults to build/bin/ddhost, MODULE to the module beside it; the
# copies are made in a temporary folder. DD_SWAP_RUNS sets the number of runs
# (default 300), DD_SWAP_PAUSE_MS a pause in milliseconds between renames
# (default 0: as fast as the loop can), DD_SWAP_TIMEOUT the limit of one run
# in seconds (10). Needs python3 for the loop.
#
# The counts are chances, not properties of the build: a run crashes when a
# rename falls in the few system calls between ddhost's confirmation and the
# loader's open of the path. They depend on how often the path changes (the
# rate printed: the pause, the machine, the temporary folder's file system)
# and on how long that gap lasts (the build, the machine and whatever else it
# runs at the time). Give them as a range over several runs, with the command
# and the pause.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ddhost="${1:-$here/build/bin/ddhost}"
module="${2:-$(dirname "$ddhost")/SKDVTPB151C0201.so}"
runs="${DD_SWAP_RUNS:-300}"
pause="${DD_SWAP_PAUSE_MS:-0}"
limit="${DD_SWAP_TIMEOUT:-10}"
fail() { echo "module_swap_during_load: $*" >&2; exit 1; }
[[ -x "$ddhost" ]] || fail "$ddhost is not built"
[[ -f "$module" ]] || fail "no module file $module"
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || fail "DD_SWAP_RUNS=$runs is not a whole number above 0"
[[ "$pause" =~ ^[0-9]+(\.[0-9]+)?$ ]] || fail "DD_SWAP_PAUSE_MS=$pause is not a number of milliseconds"
[[ "$limit" =~ ^[1-9][0-9]*$ ]] || fail "DD_SWAP_TIMEOUT=$limit is not a whole number of seconds above 0"
command -v python3 >/dev/null || fail "python3 is needed for the rename loop"

work="$(mktemp -d)"
loop=""
# The loop is ended by its own id, then waited for, before its folder goes.
finish() {
    if [[ -n "$loop" ]]; then
        kill "$loop" 2>/dev/null || true
        wait "$loop" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
ulimit -c 0

good="$work/good.so"
short="$work/short.so"
path="$work/module.so"
cp "$module" "$good"
loaded_end=0
while read -r start size; do
    ((start + size > loaded_end)) && loaded_end=$((start + size))
done < <(readelf -lW "$module" | awk '$1 == "LOAD" { print $2, $5 }')
((loaded_end > 0)) || fail "no loadable segment in $module"
head -c $((loaded_end / 2)) "$module" >"$short"
ln "$good" "$path"

# Each step links the other copy under a spare name and renames that over
# the path, so both copies stay whole on disk and the path is never missing.
python3 - "$good" "$short" "$path" "$pause" "$work/renames" <<'EOF' &
import os, signal, sys, time

good, short, path, pause, tally = sys.argv[1:6]
pause = float(pause) / 1000
spare = path + ".next"
renames, start = 0, time.monotonic()


def stop(*_):
    with open(tally, "w") as out:
        out.write(f"{renames} {time.monotonic() - start:.3f}\n")
    sys.exit(0)


signal.signal(signal.SIGTERM, stop)
open(tally + ".started", "w").close()
while True:
    for copy in (short, good):
        os.link(copy, spare)
        os.rename(spare, path)
        renames += 1
        if pause:
            time.sleep(pause)
EOF
loop=$!
# Python may take a while to start (an interpreter shim); no run before the
# loop renames.
until [[ -e "$work/renames.started" ]]; do
    kill -0 "$loop" 2>/dev/null || { loop=""; fail "the rename loop did not start"; }
    sleep 0.05
done

declare -A tally
for ((run = 0; run < runs; ++run)); do
    status=0
    # timeout dies of ddhost's signal; the braces keep bash's line about it.
    { timeout -k 2 "$limit" "$ddhost" --module "$path" info </dev/null >/dev/null; } 2>/dev/null || status=$?
    case "$status" in
    0) kind="exit 0 (loaded)" ;;
    2) kind="exit 2 (refused)" ;;
    124 | 137) kind="hang (time limit)" ;;
    *) if ((status > 128)); then kind="SIG$(kill -l $((status - 128)))"; else kind="exit $status"; fi ;;
    esac
    tally[$kind]=$((${tally[$kind]:-0} + 1))
done
kill "$loop"
wait "$loop" || true
loop=""

read -r renames seconds <"$work/renames"
echo "$runs runs of ddhost --module PATH info, pause between renames $pause ms:"
printf '%s\n' "${!tally[@]}" | sort | while read -r kind; do printf '  %-20s %5d\n' "$kind" "${tally[$kind]}"; done
awk -v n="$renames" -v s="$seconds" 'BEGIN { printf "renames: %d in %.1f s (%.0f per second)\n", n, s, (s > 0 ? n / s : 0) }'
