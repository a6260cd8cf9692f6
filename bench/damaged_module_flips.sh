#!/usr/bin/env bash
# How ddhost fares with damaged copies of a module file. Each copy has one
# byte flipped (every bit inverted), one copy per offset:
#   program headers   every offset of the program header table;
#   dynamic section   every offset of the dynamic segment's file bytes;
#   loaded part       200 distinct offsets, from a fixed seed, in the file
#                     bytes of the loadable segments;
# and one more copy has the first 4 KiB of its executable segment zeroed.
# Each copy runs as `ddhost --module COPY info` with a time limit. Exit 0
# (loaded) and exit 2 (refused on one line) are clean ends; a signal, a hang
# (the time limit) and any other exit status (the loader's own abort, 127)
# are not. Prints, per group, the copies of each kind, and the offsets of
# those that did not end cleanly.
#
#   bench/damaged_module_flips.sh [DDHOST [MODULE]]
#
# DDHOST defaults to build/bin/ddhost, MODULE to the module beside it; the
# copies are made in a temporary folder. DD_FLIP_SEED sets another seed for
# the loaded part (default 1), DD_FLIP_TIMEOUT the limit in seconds (10).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ddhost="${1:-$here/build/bin/ddhost}"
module="${2:-$(dirname "$ddhost")/SKDVTPB151C0201.so}"
seed="${DD_FLIP_SEED:-1}"
limit="${DD_FLIP_TIMEOUT:-10}"
[[ -x "$ddhost" ]] || { echo "damaged_module_flips: $ddhost is not built" >&2; exit 1; }
[[ -f "$module" ]] || { echo "damaged_module_flips: no module file $module" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
copy="$work/module.so"
cp "$module" "$copy"
ulimit -c 0

# Program header table, dynamic segment and loadable segments, as readelf
# reads them from the undamaged file.
header="$(readelf -hW "$module")"
field() { sed -n "s/^ *$1: *\([0-9]*\).*/\1/p" <<<"$header"; }
phoff="$(field 'Start of program headers')"
phsize=$(($(field 'Size of program headers') * $(field 'Number of program headers')))
segments="$(readelf -lW "$module")"
read -r dynoff dynsize < <(awk '$1 == "DYNAMIC" { print $2, $5 }' <<<"$segments")
dynoff=$((dynoff)) dynsize=$((dynsize))
# offset, file size and 1 when executable; the flags take one or two columns.
loads=()
while read -r start size executable; do
    loads+=("$((start)) $((size)) $executable")
done < <(awk '$1 == "LOAD" { flags = ""; for (i = 7; i < NF; ++i) flags = flags $i; print $2, $5, flags ~ /E/ }' \
    <<<"$segments")

byte_at() { od -An -tu1 -j "$1" -N1 "$copy" | tr -d ' '; }
put_byte() { printf "\\$(printf '%03o' "$2")" | dd of="$copy" bs=1 seek="$1" conv=notrunc status=none; }

# One run of ddhost on the copy as it is now: ok, refused, signal, hang or
# abort (with its exit status).
outcome() {
    local status=0
    timeout -k 2 "$limit" "$ddhost" --module "$copy" info </dev/null >/dev/null 2>"$work/err" || status=$?
    case "$status" in
    0) echo ok ;;
    2) echo refused ;;
    124 | 137) echo hang ;;
    *) if ((status > 128)); then echo "signal$((status - 128))"; else echo "abort$status"; fi ;;
    esac
}

declare -A tally
bad_offsets=()
# Flips the byte at each offset given, runs ddhost, and puts the byte back.
flip_each() {
    local group="$1" offset old result
    shift
    tally=()
    bad_offsets=()
    for offset in "$@"; do
        old="$(byte_at "$offset")"
        put_byte "$offset" $((old ^ 255))
        result="$(outcome)"
        put_byte "$offset" "$old"
        tally[$result]=$((${tally[$result]:-0} + 1))
        [[ "$result" == ok || "$result" == refused ]] || bad_offsets+=("$offset:$result")
    done
    report "$group" "$#"
}
report() {
    local group="$1" total="$2" kind kinds=""
    local bad=$((total - ${tally[ok]:-0} - ${tally[refused]:-0}))
    for kind in $(printf '%s\n' "${!tally[@]}" | sort); do kinds+=" $kind=${tally[$kind]}"; done
    printf '%-16s %4d of %4d copies end badly:%s\n' "$group" "$bad" "$total" "$kinds"
    ((${#bad_offsets[@]} == 0)) || printf '  at %s\n' "${bad_offsets[*]}"
}

flip_each "program headers" $(seq "$phoff" $((phoff + phsize - 1)))
flip_each "dynamic section" $(seq "$dynoff" $((dynoff + dynsize - 1)))

# Offsets into the loadable segments' file bytes laid end to end, drawn by a
# fixed linear congruential generator so that every run draws the same.
loaded=0
for load in "${loads[@]}"; do
    read -r _ size _ <<<"$load"
    loaded=$((loaded + size))
done
declare -A drawn
random=()
state="$seed"
while ((${#random[@]} < 200)); do
    state=$(((state * 1103515245 + 12345) % 2147483648))
    pick=$((state % loaded))
    for load in "${loads[@]}"; do
        read -r start size _ <<<"$load"
        if ((pick < size)); then
            pick=$((start + pick))
            break
        fi
        pick=$((pick - size))
    done
    [[ -n "${drawn[$pick]:-}" ]] && continue
    drawn[$pick]=1
    random+=("$pick")
done
flip_each "loaded part" "${random[@]}"

for load in "${loads[@]}"; do
    read -r start size executable <<<"$load"
    ((executable)) && break
done
cp "$module" "$copy"
dd if=/dev/zero of="$copy" bs=1 seek="$start" count=4096 conv=notrunc status=none
tally=()
bad_offsets=()
result="$(outcome)"
tally[$result]=1
[[ "$result" == ok || "$result" == refused ]] || bad_offsets+=("$start:$result")
report "zeroed code" 1
