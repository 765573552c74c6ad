#!/usr/bin/env bash
# scripts/soak, short: two stages through the lobby, and what it says to a bad command line.
set -uo pipefail
soak="$1/scripts/soak"
binary="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck source=MessageCases.sh
source "$(dirname "$0")/MessageCases.sh"

# name | arguments | exit status | start of the message
cases=(
  "too few arguments|$binary 2|2|usage: scripts/soak"
  "no program|$work/nosuch 2 $work/r.csv|2|soak: no program at $work/nosuch"
  "no stages|$binary 0 $work/r.csv|2|soak: STAGES must be a whole number above 0"
)
check_messages "$soak"

out="$("$soak" "$binary" 2 "$work/r.csv" 2>&1)" || fail "two stages: $out"
grep -q '^soak: 2 stages won in [0-9]* attempts; resident memory [0-9]* KiB' <<<"$out" || fail "two stages: said \"$out\""
[ "$(grep -c ',won,' "$work/r.csv")" -eq 2 ] || fail "two stages: the report has not two won rows"
[ "$failures" -eq 0 ]
