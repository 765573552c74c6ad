#!/usr/bin/env bash
# scripts/plot-balance: what it says to bad input (and that it writes nothing then), and a picture from a
# small report.
set -uo pipefail
plot="$1/scripts/plot-balance"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck source=MessageCases.sh
source "$(dirname "$0")/MessageCases.sh"

header="stage,small_stage,result,deaths,kills,coins_earned,coins_spent,attack_level,health_level,sp_level,seconds,run_seconds,rss_kib,peak_rss_kib"
printf '%s\n' "$header" \
  "1,4,lost,1,18,180,10,2,1,1,89.3,96.4,33864,33864" \
  "1,4,won,0,18,434,180,6,2,2,77.6,188.3,33924,33924" \
  "2,2,lost,1,7,120,400,8,5,2,30.0,220.0,33924,33924" >"$work/good.csv"
printf '%s\n' "$header" >"$work/header-only.csv"
: >"$work/empty.csv"
printf 'a,b,c\n1,2,3\n' >"$work/other.csv"

# name | arguments | exit status | start of the message
cases=(
  "no arguments||2|usage: scripts/plot-balance"
  "no picture|$work/good.csv|2|usage: scripts/plot-balance"
  "missing report|$work/nosuch.csv $work/out.png|2|plot-balance: no such report: $work/nosuch.csv"
  "empty report|$work/empty.csv $work/out.png|2|plot-balance: $work/empty.csv is empty"
  "header only|$work/header-only.csv $work/out.png|2|plot-balance: $work/header-only.csv has no rows"
  "another file|$work/other.csv $work/out.png|2|plot-balance: $work/other.csv is not a balance report"
  "not a png|$work/good.csv $work/out.csv|2|plot-balance: the last argument is the picture to write"
  "unwritable picture|$work/good.csv $work/nosuch/out.png|1|plot-balance: cannot write $work/nosuch/out.png"
)
no_picture() { [ ! -e "$work/out.png" ] || fail "$1: wrote a picture"; }
check_messages "$plot" no_picture

"$plot" "$work/good.csv" "$work/good.csv" "$work/both.png" >/dev/null || fail "two reports: not drawn"
[ "$(head -c 8 "$work/both.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "two reports: not a PNG"
[ "$failures" -eq 0 ]
